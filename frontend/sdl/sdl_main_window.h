#pragma once
// The main window of ZumFE: start-up, the repaint timer, the frame, the keys, the messages.
#include <SDL_rect.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Clock.h"
#include "Frame.h"
#include "FrameSchedule.h"
#include "FrontendState.h"
#include "ItemActions.h"
#include "LaunchProgram.h"
#include "MainLoopLinks.h"
#include "Messages.h"
#include "ScreenFit.h"
#include "StartUp.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;

namespace zum {

class SdlWindow;
class SdlImageList;
class PictureReadAhead;
class TtfText;

// What the window takes from the other layers; each part may stay empty.
struct MainWindowLinks {
    // Ends the loop from outside; empty: only the window and close() end it.
    EndRequested endRequested;
    ClockFormats clockFormats;
    // Empty, or none found: every text measures 0 wide and a message says so. Asked once,
    // for the theme's face, on the start-up thread that decodes the pictures.
    FontFinder findFont;
    // The wait on the display connection of the window; empty, or none made: SDL's own wait.
    std::function<std::unique_ptr<EventWait>(SDL_Window*)> makeEventWait;
};

class MainWindow : private StartUpWindow, private RepaintTimer, private FrontendControl {
  public:
    // Runs the start-up sequence in `programFolder`; its message waits for run().
    MainWindow(std::filesystem::path programFolder, MainWindowLinks links);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shows the window and runs the message loop until the window closes, close(), or the
    // end is requested (MainWindowLinks::endRequested); returns the exit status, 0.
    int run();
    void close() { running_ = false; }

    // For the item actions and the folder list, plugged in before run().
    void setItemActions(ItemActions& actions) { actions_ = &actions; }
    void setFolderListActions(FolderListActions& folderList) { folderList_ = &folderList; }
    // The repaint timer is off while a program is being started; with it off no frame is
    // drawn, and keys wait their turn.
    void setRepaintTimer(bool enabled) { schedule_.setTimer(enabled); }
    bool repaintTimer() const { return schedule_.timerOn(); }
    // The same switch, and quit and the focus, for the item actions.
    RepaintTimer& repaintTimerControl() { return *this; }
    FrontendControl& control() { return *this; }

    FrontendState& state() { return state_; }
    SdlWindow& window() { return *window_; }
    // The messages for the user; the one on screen is drawn over the frame and takes the keys.
    MessageQueue& messages() { return messages_; }
    const std::filesystem::path& programFolder() const { return programFolder_; }
    // What the last drawn frame held, and how many frames were presented.
    const Frame& lastFrame() const { return lastFrame_; }
    // Where the theme's frame lies in the window (FillScreen scales it to the screen).
    const ScreenFit& screenFit() const { return fit_; }
    unsigned long presentedFrames() const { return schedule_.framesShown(); }

  private:
    void startUp();
    void tick();
    void drawFrame();
    void handleKey(const SDL_KeyboardEvent& key);
    void handle(const SDL_Event& event);
    void waitForEvents(int timeoutMs);
    const std::string& clockText();
    bool endRequested() const { return links_.endRequested && links_.endRequested(); }

    void moveWindow(int left, int top) override;
    void setClientSize(int width, int height) override;
    void hidePointer() override;

    void stop() override { schedule_.setTimer(false); }
    void start() override { schedule_.setTimer(true); }
    void terminate() override { running_ = false; }
    void takeFocus() override;

    std::filesystem::path programFolder_;
    MainWindowLinks links_;
    FrontendState state_;
    // Where and how large the window is until the theme says otherwise.
    SDL_Point windowPosition_{290, 375};
    ScreenFit fit_ = themeSized(ThemeLayout().ScreenWidth, ThemeLayout().ScreenHeight);
    // The theme face's file, found beside the pictures; set when the search ran. Before the
    // read-ahead, whose thread sets it: it outlives that thread.
    std::optional<std::string> themeFontFile_;
    std::unique_ptr<PictureReadAhead> readAhead_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlImageList> images_;
    std::unique_ptr<TtfText> text_;
    std::unique_ptr<EventWait> eventWait_;
    MessageQueue messages_;
    ReportOnce missingPictures_{messages_};
    // An error of the frame comes again with every frame; it is shown once.
    ReportOnce frameErrors_{messages_};
    ItemActions noActions_;
    FolderListActions noFolderList_;
    ItemActions* actions_ = &noActions_;
    FolderListActions* folderList_ = &noFolderList_;
    std::string startUpMessage_;
    std::string shownMessage_;
    // When to wait, build and show; it holds the repaint timer.
    FrameSchedule schedule_;
    Frame lastFrame_;
    // The clock's text changes once a second; it is formatted only then.
    long long clockSecond_ = -1;
    std::string clock_;
    std::string lastClock_;
    bool running_ = false;
};

}  // namespace zum
