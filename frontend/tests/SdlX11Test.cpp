// The window layer on a real X server (Xvfb): the renderer chosen without a GPU, the
// screen-saver setting as the X server's own screen-saver state shows it, and taking the
// keyboard focus back with no window manager.
#include <gtest/gtest.h>

#include "sdl_window.h"
// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace zum {
namespace {

class SdlX11Test : public ::testing::Test {
  protected:
    void SetUp() override {
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr) << "no X server";
    }
    void TearDown() override {
        window.reset();
        SdlWindow::stopVideo();
        if (display) XCloseDisplay(display);
    }
    void start(bool disableScreensaver) {
        SdlWindow::startVideo(disableScreensaver);
        window = std::make_unique<SdlWindow>("ZumFE", 0, 0, 320, 200);
        window->show();
    }
    void pump(int milliseconds) {
        for (int t = 0; t < milliseconds; t += 20) {
            SDL_PumpEvents();
            SDL_Delay(20);
        }
    }
    // MIT-SCREEN-SAVER's state: ScreenSaverOn once the saver has come on.
    int screenSaverState() {
        XScreenSaverInfo* info = XScreenSaverAllocInfo();
        XScreenSaverQueryInfo(display, DefaultRootWindow(display), info);
        const int state = info->state;
        XFree(info);
        return state;
    }
    // The saver comes on after one idle second.
    void shortTimeout() {
        int event, error;
        ASSERT_TRUE(XScreenSaverQueryExtension(display, &event, &error));
        XSetScreenSaver(display, 1, 0, DontPreferBlanking, AllowExposures);
        XForceScreenSaver(display, ScreenSaverReset);
        XSync(display, False);
    }

    Display* display = nullptr;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlX11Test, SoftwareRendererWithoutGpu) {
    start(true);
    EXPECT_TRUE(window->softwareRenderer());
    EXPECT_EQ(window->rendererName(), "software");
}

TEST_F(SdlX11Test, DisableScreensaverZeroLetsTheScreenSaverRun) {
    shortTimeout();
    start(false);
    pump(2500);
    EXPECT_EQ(screenSaverState(), ScreenSaverOn);
}

TEST_F(SdlX11Test, DisableScreensaverOneKeepsItOff) {
    shortTimeout();
    start(true);
    pump(2500);
    EXPECT_EQ(screenSaverState(), ScreenSaverOff);
}

TEST_F(SdlX11Test, TakeFocusMovesTheInputFocusWithoutWindowManager) {
    start(true);
    pump(200);
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window->window(), &wm));
    const ::Window ours = wm.info.x11.window;

    // Another program's window takes the focus, as a started program would.
    const ::Window other =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    XMapRaised(display, other);
    XSync(display, False);
    for (int i = 0; i < 50; ++i) {
        XWindowAttributes a;
        XGetWindowAttributes(display, other, &a);
        if (a.map_state == IsViewable) break;
        SDL_Delay(10);
    }
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
    ::Window focus;
    int revert;
    XGetInputFocus(display, &focus, &revert);
    ASSERT_EQ(focus, other);

    window->takeFocus();
    pump(200);
    XGetInputFocus(display, &focus, &revert);
    EXPECT_EQ(focus, ours);
    XDestroyWindow(display, other);
}

}  // namespace
}  // namespace zum
