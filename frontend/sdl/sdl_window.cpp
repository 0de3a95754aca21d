#include "sdl_window.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Error.h"

namespace zum {

namespace {
// A machine without a GPU device has only software GL, which costs far more than SDL's own
// software renderer: Linux GPU drivers show themselves as DRI or NVIDIA device nodes.
bool hasGpuDevice() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// Whether an OpenGL renderer runs on a software rasterizer (llvmpipe and the like, as an
// X server without a GPU offers).
bool onSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (name == nullptr) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"}) {
        if (std::strstr(name, soft) != nullptr) return true;
    }
    return false;
}

// Where no display answers SDL falls back to drivers that draw into memory: a front end that
// nobody can see. Only one who names such a driver (a test) gets it.
bool showsNothing(const char* driver) {
    for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
        if (driver != nullptr && std::strcmp(driver, invisible) == 0) return true;
    }
    return false;
}

std::string noDisplayMessage() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return "No display to show the front end on: DISPLAY is not set";
    }
    return std::string("No display to show the front end on: the X display ") + display +
           " cannot be opened";
}
}  // namespace

void SdlWindow::startVideo(bool disableScreensaver) {
    // SDL keeps the screen saver off unless told before the video subsystem starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, disableScreensaver ? "0" : "1");
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverAskedFor = asked != nullptr && *asked != '\0';
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("Cannot start SDL: ") + SDL_GetError());
    if (!driverAskedFor && showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw Error(noDisplayMessage());
    }
    if (disableScreensaver) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    if (TTF_Init() != 0) throw Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

void SdlWindow::stopVideo() {
    TTF_Quit();
    SDL_Quit();
}

SdlWindow::SdlWindow(const char* title, int left, int top, int width, int height) {
    window_ = SDL_CreateWindow(title, left, top, width, height,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) throw Error(std::string("Cannot create the window: ") + SDL_GetError());
    // Six keys drive the front end; no text is typed, so no input method is asked for.
    SDL_StopTextInput();
    createRenderer();
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::createRenderer() {
    if (hasGpuDevice()) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ != nullptr && onSoftwareGl(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (renderer_ == nullptr) {
        // Without this SDL would show the software renderer's frames through GL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (renderer_ == nullptr) {
        throw Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
}

Uint32 SdlWindow::pixelFormat() const {
    const Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (format == SDL_PIXELFORMAT_UNKNOWN) return SDL_PIXELFORMAT_ARGB8888;
    return format;
}

SDL_Point SdlWindow::screenSizeAt(int x, int y) {
    const SDL_Point point{x, y};
    SDL_Rect first{};
    const int screens = SDL_GetNumVideoDisplays();
    for (int i = 0; i < screens; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_PointInRect(&point, &bounds)) return {bounds.w, bounds.h};
        if (i == 0) first = bounds;
    }
    return {first.w, first.h};
}

void SdlWindow::show() {
    SDL_ShowWindow(window_);
}

void SdlWindow::hidePointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

void SdlWindow::takeFocus() {
    SDL_RaiseWindow(window_);
    // Moves the X input focus even when no window manager would.
    SDL_SetWindowInputFocus(window_);
}

bool SdlWindow::canDraw() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

}  // namespace zum
