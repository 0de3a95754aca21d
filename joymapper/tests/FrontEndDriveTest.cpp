// End to end: the real poll tick, keystroke injector and XTEST injector, fed by an SDL
// virtual joystick, drive the built front end on a private X server; and the built ZumJoy,
// fed by a pad on an emulated event device, does the same.
// The build names the front end (ZUM_FRONTEND), ZumJoy (ZUM_ZUMJOY) and the default cabinet
// (ZUM_CABINET).
// The cabinet's first item must be a menu, and its joystick section must map the stick and
// buttons 1 and 2 to the front end's own keys (the default cabinet does both).
// Our headers first, then X11.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "EmulatedPad.h"
#include "FileNames.h"
#include "IniImage.h"
#include "JoystickKeys.h"
#include "SuiteFiles.h"
#include "TempFolder.h"
#include "WaitUntil.h"
#include "WindowOfProcess.h"
#include "sdl_joystick.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using zum::test::ChildProcess;
using zum::test::TempFolder;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned long> pixels;
};

// A built program started in `folder`, ended when the test ends.
ChildProcess startIn(const fs::path& folder, const fs::path& program,
                     std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
    ChildProcess::Start start;
    start.argv = {program.string()};
    start.folder = folder;
    start.environment = std::move(env);
    return ChildProcess(std::move(start));
}

// The program's window once it shows one; 0 when the program ends first or shows none.
Window windowWhenShown(Display* d, ChildProcess& program) {
    Window w = 0;
    zum::test::waitUntil(
        [&] {
            w = zum::test::windowOfProcess(d, program.pid());
            return w != 0 || !program.running();
        },
        20s, [] { std::this_thread::sleep_for(50ms); });
    return w;
}

Shot capture(Display* d, Window w) {
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    Shot s;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return s;
    s.width = a.width;
    s.height = a.height;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) s.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return s;
}

// The pixels that differ, from row `firstRow` down; -1 for shots of different sizes.
long differing(const Shot& a, const Shot& b, int firstRow = 0) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    long n = 0;
    for (std::size_t i = std::size_t(firstRow) * std::size_t(a.width); i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// The front end works in its own folder: the default cabinet goes beside a copy of it.
// Returns the copy.
fs::path layOutCabinet(const TempFolder& cabinet) {
    fs::copy(ZUM_CABINET, cabinet.path, fs::copy_options::recursive);
    const fs::path program = cabinet.path / "ZumFE";
    fs::copy_file(ZUM_FRONTEND, program);
    return program;
}

// The clock at the top of the frame changes every second by itself: the waits for what a
// key did look below it (the grid starts lower).
long differingBelowTheClock(const Shot& a, const Shot& b) {
    return differing(a, b, a.height / 5);
}

// A drawn frame (more than one colour) that is the same below the clock as the look before
// it; `previous` keeps each look for the next call.
bool steadyFrame(Shot& previous, const Shot& s) {
    const bool drawn = std::any_of(s.pixels.begin(), s.pixels.end(),
                                   [&](unsigned long p) { return p != s.pixels.front(); });
    const bool same = differingBelowTheClock(previous, s) == 0;
    previous = s;
    return drawn && same;
}

}  // namespace

TEST(FrontEndDrive, AVirtualJoystickDrivesTheFrontEndThroughXTest) {
    TempFolder cabinet;
    const fs::path program = layOutCabinet(cabinet);

    // The cabinet's own joystick section, and the front end's keys it must send.
    const zum::JoystickMapping mapping = zum::loadJoystickMapping(cabinet.path);
    const zum::IniImage settings =
        zum::IniImage::load(zum::resolveFileName(std::string(zum::kSettingsFile), cabinet.path));
    ASSERT_NE(mapping.right, 0);
    ASSERT_EQ(mapping.right, settings.readInteger("Zumfe", "RightKey", 0));
    ASSERT_EQ(mapping.left, settings.readInteger("Zumfe", "LeftKey", 0));
    ASSERT_EQ(mapping.buttons[0], settings.readInteger("Zumfe", "SelectKey", 0));
    ASSERT_EQ(mapping.buttons[1], settings.readInteger("Zumfe", "CancelKey", 0));

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "no X display";
    zum::XTestInjector injector;
    zum::XkbKeyboardLayout layout;
    zum::SdlJoystickSubsystem sdl;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    zum::SdlJoystick joystick(index);
    zum::JoystickKeys keys(mapping, joystick, injector, layout);
    zum::JoystickPoll& poll = keys.poll();
    // The program's 33 ms timer, with a look at the window after each tick, until the
    // window shows what `done` waits for; a busy machine may take a while, so for up to
    // twenty seconds. Returns the last look.
    Window w = 0;
    auto ticksUntil = [&](const std::function<bool(const Shot&)>& done) {
        Shot s;
        auto next = std::chrono::steady_clock::now();
        zum::test::waitUntil(
            [&] {
                poll.tick();
                s = capture(d, w);
                return done(s);
            },
            20s, [&] { std::this_thread::sleep_until(next += 33ms); });
        return s;
    };
    // Ticks enough for the poll to have read the joystick's state (it reads it on each).
    auto settle = [&] {
        for (int i = 0; i < 3; ++i) poll.tick();
    };
    auto stick = [&](int x, const std::function<bool(const Shot&)>& done) {
        SDL_JoystickSetVirtualAxis(pad, 0, Sint16(x));
        const Shot s = ticksUntil(done);
        SDL_JoystickSetVirtualAxis(pad, 0, 0);
        settle();
        return s;
    };
    auto button = [&](int n, const std::function<bool(const Shot&)>& done) {
        SDL_JoystickSetVirtualButton(pad, n - 1, 1);
        const Shot s = ticksUntil(done);
        SDL_JoystickSetVirtualButton(pad, n - 1, 0);
        settle();
        return s;
    };
    settle();

    ChildProcess frontEnd = startIn(cabinet.path, program);
    w = windowWhenShown(d, frontEnd);
    ASSERT_NE(w, 0u) << "the front end shows no window";
    // No window manager here: give the front end the keyboard as a desktop would.
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    // The first frame: more than one colour, and the same at the next look.
    Shot previous;
    const Shot start = ticksUntil([&](const Shot& s) { return steadyFrame(previous, s); });
    ASSERT_EQ(differingBelowTheClock(previous, start), 0) << "the front end draws no steady frame";

    const Shot right =
        stick(32767, [&](const Shot& s) { return differingBelowTheClock(start, s) > 100; });
    const long moved = differing(start, right);
    const Shot back = stick(-32768, [&](const Shot& s) {
        const long n = differingBelowTheClock(start, s);
        return n >= 0 && n * 4 < moved;
    });
    const long returned = differing(start, back);
    EXPECT_GT(moved, 100) << "pushing the stick right moves the highlight";
    EXPECT_GE(returned, 0);
    EXPECT_LT(returned * 4, moved) << "pushing it left brings the highlight back";

    const Shot opened =
        button(1, [&](const Shot& s) { return differingBelowTheClock(start, s) > moved; });
    const long changed = differing(start, opened);
    EXPECT_GT(changed, moved) << "button 1 opens the highlighted sub-menu";
    const Shot closed = button(2, [&](const Shot& s) {
        const long n = differingBelowTheClock(start, s);
        return n >= 0 && n * 4 < changed;
    });
    const long left = differing(start, closed);
    EXPECT_GE(left, 0);
    EXPECT_LT(left * 4, changed) << "button 2 goes back to the main menu";
    EXPECT_TRUE(frontEnd.running()) << "the front end still runs";

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    XCloseDisplay(d);
}

namespace {

// Looks at the window every 20 ms until `done` holds or twenty seconds have gone by; the
// last look.
Shot lookUntil(Display* d, Window w, const std::function<bool(const Shot&)>& done) {
    Shot s;
    zum::test::waitUntil(
        [&] {
            s = capture(d, w);
            return done(s);
        },
        20s, [] { std::this_thread::sleep_for(20ms); });
    return s;
}

}  // namespace

// The built ZumJoy reads an emulated pad through the event devices and drives the built
// front end with the cabinet's mapping: the D-pad (the hat) and the stick move the
// highlight, button 1 opens the highlighted menu.
TEST(FrontEndDrive, ZumJoyDrivesTheFrontEndFromAnEmulatedPad) {
    TempFolder cabinet;
    const fs::path frontEndProgram = layOutCabinet(cabinet);
    const zum::JoystickMapping mapping = zum::loadJoystickMapping(cabinet.path);
    ASSERT_EQ(mapping.joystickId, 0);
    ASSERT_NE(mapping.right, 0);
    ASSERT_NE(mapping.left, 0);
    ASSERT_NE(mapping.buttons[0], 0);

    zum::test::EmulatedPads pads;
    const std::string pad = pads.plug(zum::test::xbox360Pad(), 0);

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "no X display";
    ChildProcess frontEnd = startIn(cabinet.path, frontEndProgram);
    const Window w = windowWhenShown(d, frontEnd);
    ASSERT_NE(w, 0u) << "the front end shows no window";

    ChildProcess zumJoy = startIn(cabinet.path, ZUM_ZUMJOY, {{"QT_QPA_PLATFORM", "xcb"}});
    // No tray on this server: ZumJoy shows its window once it runs. Below the front end,
    // and the keyboard to the front end, as a desktop would have it.
    const Window joyWindow = windowWhenShown(d, zumJoy);
    ASSERT_NE(joyWindow, 0u) << "ZumJoy shows no window";
    XLowerWindow(d, joyWindow);
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);

    Shot previous;
    const Shot start = lookUntil(d, w, [&](const Shot& s) { return steadyFrame(previous, s); });
    ASSERT_EQ(differingBelowTheClock(previous, start), 0) << "the front end draws no steady frame";

    // Held until the front end shows the effect, then let go: ZumJoy may open the pad
    // after the press, and a held press counts then.
    const auto hold = [&](unsigned type, unsigned code, int value,
                          const std::function<bool(const Shot&)>& done) {
        pads.send(pad, {zum::test::event(type, code, value)});
        const Shot s = lookUntil(d, w, done);
        pads.send(pad, {zum::test::event(type, code, 0)});
        return s;
    };
    const Shot right = hold(EV_ABS, ABS_HAT0X, 1,
                            [&](const Shot& s) { return differingBelowTheClock(start, s) > 100; });
    const long moved = differing(start, right);
    EXPECT_GT(moved, 100) << "the D-pad to the right moves the highlight";
    const Shot back = hold(EV_ABS, ABS_X, -32768, [&](const Shot& s) {
        const long n = differingBelowTheClock(start, s);
        return n >= 0 && n * 4 < moved;
    });
    const long returned = differing(start, back);
    EXPECT_GE(returned, 0);
    EXPECT_LT(returned * 4, moved) << "the stick to the left brings the highlight back";

    const Shot opened = hold(EV_KEY, BTN_SOUTH, 1, [&](const Shot& s) {
        return differingBelowTheClock(start, s) > moved;
    });
    EXPECT_GT(differing(start, opened), moved) << "button 1 opens the highlighted sub-menu";
    EXPECT_TRUE(frontEnd.running()) << "the front end still runs";
    EXPECT_TRUE(zumJoy.running()) << "ZumJoy still runs";
    XCloseDisplay(d);
}
