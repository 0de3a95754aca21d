// The window layer on a real X server (Xvfb): the renderer chosen without a GPU, the
// screen-saver setting as the X server's own screen-saver state shows it, and taking the
// keyboard focus back with no window manager.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "WaitUntil.h"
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
    // Runs the window's event loop until `done` holds.
    void pumpUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(test::waitUntil(
            [&] {
                SDL_PumpEvents();
                return done();
            },
            std::chrono::seconds(30), [] { SDL_Delay(20); }))
            << "the condition never came";
    }
    bool viewable(::Window w) {
        XWindowAttributes a;
        return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
    }
    ::Window inputFocus() {
        ::Window focus;
        int revert;
        XGetInputFocus(display, &focus, &revert);
        return focus;
    }
    // MIT-SCREEN-SAVER's state (ScreenSaverOn once the saver has come on) and the
    // server's own count of milliseconds since the last input.
    struct Saver {
        int state;
        unsigned long idleMs;
    };
    Saver screenSaver() {
        XScreenSaverInfo* info = XScreenSaverAllocInfo();
        XScreenSaverQueryInfo(display, DefaultRootWindow(display), info);
        const Saver saver{info->state, info->idle};
        XFree(info);
        return saver;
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
    pumpUntil([&] { return screenSaver().state == ScreenSaverOn; });
}

TEST_F(SdlX11Test, DisableScreensaverOneKeepsItOff) {
    shortTimeout();
    start(true);
    // Idle, by the server's own count, for twice the saver's timeout: long enough for a
    // saver that was not held off to have come on.
    Saver saver{};
    pumpUntil([&] {
        saver = screenSaver();
        return saver.idleMs >= 2000;
    });
    EXPECT_EQ(saver.state, ScreenSaverOff);
}

TEST_F(SdlX11Test, TakeFocusMovesTheInputFocusWithoutWindowManager) {
    start(true);
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window->window(), &wm));
    const ::Window ours = wm.info.x11.window;
    pumpUntil([&] { return viewable(ours); });

    // Another program's window takes the focus, as a started program would.
    const ::Window other =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    XMapRaised(display, other);
    XSync(display, False);
    pumpUntil([&] { return viewable(other); });
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
    ASSERT_EQ(inputFocus(), other);

    window->takeFocus();
    pumpUntil([&] { return inputFocus() == ours; });
    EXPECT_EQ(inputFocus(), ours);
    XDestroyWindow(display, other);
}

}  // namespace
}  // namespace zum
