#pragma once
// The front end's window: borderless, placed and sized by start-up, with a renderer that
// presents on the vertical blank, or SDL's software renderer when there is no GPU.
#include <SDL.h>

#include <string>

namespace zum {

class SdlWindow {
  public:
    // Starts SDL's video and SDL_ttf. The screen-saver setting has to be known first: SDL
    // decides at start whether the screen saver may run. Raises zum::Error on failure, and
    // when no display answers and SDL could only draw where nobody sees it (offscreen,
    // dummy), unless SDL_VIDEODRIVER names the driver to use.
    static void startVideo(bool disableScreensaver);
    static void stopVideo();

    // A hidden, borderless window. Raises zum::Error when neither it nor a renderer can be
    // made.
    SdlWindow(const char* title, int left, int top, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& rendererName() const { return rendererName_; }
    bool softwareRenderer() const { return software_; }
    // The window's own pixel format: pictures in it are drawn by plain copies.
    Uint32 pixelFormat() const;

    // The size of the screen that holds the point (x, y), the first screen's when none does;
    // 0 x 0 when SDL cannot tell. Asked before the window is made.
    static SDL_Point screenSizeAt(int x, int y);

    void show();
    void hidePointer();
    // Raises the window and takes the keyboard focus back, also with no window manager to
    // do it (a kiosk session), e.g. after a program the front end waited for has ended.
    void takeFocus();
    // Whether a frame can be drawn now (the window is shown and not minimised).
    bool canDraw() const;

  private:
    void createRenderer();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool software_ = false;
};

}  // namespace zum
