#include "sdl_main_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "Canvas.h"
#include "Error.h"
#include "MenuScreen.h"
#include "Navigation.h"
#include "TextEncoding.h"
#include "sdl_canvas.h"
#include "sdl_image_list.h"
#include "sdl_keys.h"
#include "sdl_window.h"
#include "ttf_text.h"

namespace zum {

MainWindow::MainWindow(std::filesystem::path programFolder, MainWindowLinks links)
    : programFolder_(std::move(programFolder)), links_(std::move(links)) {
    startUp();
}

MainWindow::~MainWindow() {
    eventWait_.reset();
    text_.reset();
    images_.reset();
    window_.reset();
    SdlWindow::stopVideo();
}

void MainWindow::startUp() {
    const std::string fileProblems = startUpSettings(state_, programFolder_);
    SdlWindow::startVideo(state_.disableScreensaver);
    // The layout says where the window goes and how large it is, and the window is made so:
    // made at another size, the software renderer would make its frame buffer twice. It
    // also says the frame's scale, at which the pictures are stretched.
    StartUpOutcome outcome = startUpLayout(state_, *this);
    window_ = std::make_unique<SdlWindow>("ZumFE", windowPosition_.x, windowPosition_.y,
                                          fit_.windowWidth, fit_.windowHeight);
    // The theme's pictures are decoded on a thread, then the fonts looked into, while the
    // background's texture is made and filled. Not before SDL has started: it may fork (D-Bus
    // starting a session bus), and a child forked beside a busy thread can hang on a lock it
    // held. Nor while the window is made: on two cores it would keep the X server from
    // answering. Unscaled, a background is read straight into its texture.
    std::function<void()> findFont;
    if (links_.findFont) {
        findFont = [this, family = state_.layout.FontName] {
            themeFontFile_ = links_.findFont(family);
        };
    }
    readAhead_ = std::make_unique<PictureReadAhead>(
        state_.cabinetFolder, state_.theme,
        fit_.scale != 1.0 ? kMaxThemePixels : SdlImageList::kReadStraightPixels, fit_.scale,
        std::move(findFont));
    if (links_.makeEventWait) eventWait_ = links_.makeEventWait(window_->window());
    images_ = std::make_unique<SdlImageList>(window_->renderer(), window_->pixelFormat(),
                                             !window_->softwareRenderer());
    // The pictures are made at the frame's scale.
    images_->setScale(fit_.scale);
    images_->takeFrom(readAhead_.get());
    startUpPictures(state_, *this, *images_, outcome);
    images_->takeFrom(nullptr);
    readAhead_.reset();
    // A start-up that stopped before the pictures has said so; every picture missing from
    // the frames would only repeat it.
    missingPictures_.setMuted(!outcome.picturesLoaded);
    // A file that was too large to read is told first; the theme's part comes after it.
    startUpMessage_ = fileProblems;
    if (!startUpMessage_.empty() && !outcome.message.empty()) startUpMessage_ += '\n';
    startUpMessage_ += outcome.message;
    // The thread is done: what it found is read here.
    FontFinder themeFont = links_.findFont;
    if (themeFontFile_) themeFont = [file = *themeFontFile_](std::string_view) { return file; };
    text_ = std::make_unique<TtfText>(window_->renderer(), state_.layout.FontName,
                                      state_.layout.FontSize, themeFont, fit_.scale);
    if (!text_->error().empty()) {
        if (!startUpMessage_.empty()) startUpMessage_ += '\n';
        startUpMessage_ += text_->error();
    }
}

// Start-up's layout part places the window before it is made.
void MainWindow::moveWindow(int left, int top) {
    windowPosition_ = {left, top};
}

void MainWindow::setClientSize(int width, int height) {
    if (state_.fillScreen) {
        const SDL_Point screen = SdlWindow::screenSizeAt(windowPosition_.x, windowPosition_.y);
        fit_ = fitToScreen(width, height, screen.x, screen.y);
    } else {
        fit_ = themeSized(width, height);
    }
}

void MainWindow::hidePointer() {
    window_->hidePointer();
}

int MainWindow::run() {
    window_->show();
    window_->takeFocus();
    // The start-up's troubles and the first frame's are one moment: one message.
    if (!startUpMessage_.empty()) messages_.showMessage(startUpMessage_);
    startUpMessage_.clear();
    schedule_.forceRedraw();
    drawFrame();

    running_ = !endRequested();
    schedule_.startAt(SDL_GetTicks64());
    while (running_) {
        const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        const int timeout = schedule_.waitMs(SDL_GetTicks64(), untilFrameChanges(wall.count()));
        SDL_Event event;
        bool any = SDL_PollEvent(&event) != 0;
        if (!any && timeout != 0) {
            waitForEvents(timeout);
            any = SDL_PollEvent(&event) != 0;
        }
        if (any) {
            handle(event);
            while (running_ && SDL_PollEvent(&event)) handle(event);
        }
        // Also after a program the front end waited for: the wait ends with the signal.
        if (endRequested()) running_ = false;
        if (running_ && schedule_.tickDue(SDL_GetTicks64())) tick();
    }
    return 0;
}

void MainWindow::waitForEvents(int timeoutMs) {
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    if (eventWait_) {
        eventWait_->wait(timeoutMs);
        return;
    }
    // Other video drivers (the tests' offscreen one): SDL's wait, in steps short enough for a
    // termination signal to be seen soon.
    constexpr int kStep = 100;
    SDL_WaitEventTimeout(nullptr, timeoutMs < 0 ? kStep : std::min(timeoutMs, kStep));
}

void MainWindow::handle(const SDL_Event& event) {
    schedule_.eventHandled();
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                schedule_.forceRedraw();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            schedule_.forceRedraw();
            break;
        case SDL_RENDER_DEVICE_RESET:
            images_->restore();
            text_->dropTextures();
            schedule_.forceRedraw();
            break;
        default:
            break;
    }
}

void MainWindow::handleKey(const SDL_KeyboardEvent& key) {
    const KeyCode code = virtualKeyFromSdl(key.keysym);
    if (messages_.current() != nullptr) {
        // A held key repeats: only a new press answers the message it may have caused.
        if (key.repeat == 0) messages_.keyDown(code, state_.keys);
        return;
    }
    // An error ends the key's handling; the front end goes on. Keys that came in while a
    // program was waited for are still in SDL's queue and follow in order.
    zum::handleKey(state_, code, *actions_, *folderList_, messages_);
}

void MainWindow::takeFocus() {
    window_->takeFocus();
    schedule_.forceRedraw();
}

const std::string& MainWindow::clockText() {
    // The same clock as the one the loop sleeps by until the next second.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (static_cast<long long>(now) != clockSecond_) {
        clockSecond_ = now;
        const std::tm* local = std::localtime(&now);
        // The locale's formats may write month or day names in its own encoding.
        clock_ = local ? displayText(ClockText(*local, links_.clockFormats)) : std::string();
    }
    return clock_;
}

void MainWindow::tick() {
    if (schedule_.buildOnTick(clockText() != lastClock_)) drawFrame();
}

void MainWindow::drawFrame() {
    if (!window_->canDraw()) return;
    const std::string clock = clockText();
    lastClock_ = clock;

    Frame frame;
    frame.reserve(lastFrame_.size());
    Canvas canvas(state_.layout.ScreenWidth, state_.layout.ScreenHeight, *text_, *images_,
                  missingPictures_, frame);
    try {
        zum::drawFrame(state_, canvas, clock, *folderList_);
    } catch (const Error& e) {
        frameErrors_.report(e.what(), e.what());
    }
    // What came up since the last frame is one message, on screen in this very frame.
    messages_.endMoment();
    if (const std::string* message = messages_.current()) {
        DrawMessageBox(canvas, *message, state_.layout.FontColor);
        if (*message != shownMessage_) {
            shownMessage_ = *message;
            // Without a font the box is empty: the message is still told somewhere.
            if (!text_->error().empty()) std::fprintf(stderr, "ZumFE: %s\n", message->c_str());
        }
    } else {
        shownMessage_.clear();
    }
    // A frame that looks like the last one is not drawn and shown again.
    if (!schedule_.frameBuilt(frame == lastFrame_)) return;
    SdlCanvas sdl(window_->renderer(), *images_, *text_, fit_);
    sdl.execute(frame);
    sdl.present();
    lastFrame_ = std::move(frame);
    schedule_.frameShown();
}

}  // namespace zum
