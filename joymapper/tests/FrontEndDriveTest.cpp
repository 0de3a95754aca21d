// End to end: the real poll tick, keystroke injector and XTEST injector, fed by an SDL
// virtual joystick, drive the built front end on a private X server.
// The build names the front end (ZUM_FRONTEND) and the default cabinet (ZUM_CABINET).
// The cabinet's first item must be a menu, and its joystick section must map the stick and
// buttons 1 and 2 to the front end's own keys (the default cabinet does both).
// Our headers first, then X11.
#include <gtest/gtest.h>

#include "FileNames.h"
#include "IniImage.h"
#include "JoystickPoll.h"
#include "KeystrokeString.h"
#include "Sendkeys.h"
#include "SuiteFiles.h"
#include "TempFolder.h"
#include "sdl_joystick.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using zum::test::TempFolder;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned long> pixels;
};

class FrontEnd {
  public:
    FrontEnd(const fs::path& program, const fs::path& folder) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::string path = program.string();
        char* argv[] = {path.data(), nullptr};
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~FrontEnd() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status;
            waitpid(pid_, &status, 0);
        }
    }
    pid_t pid() const { return pid_; }
    bool running() {
        int status;
        return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
    }

  private:
    pid_t pid_ = -1;
};

// The mapped top-level window of a process, by the _NET_WM_PID that SDL sets.
Window windowOf(Display* d, pid_t pid) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data && items == 1 &&
            static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
            found = children[i];
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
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

long differing(const Shot& a, const Shot& b) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    long n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

}  // namespace

TEST(FrontEndDrive, AVirtualJoystickDrivesTheFrontEndThroughXTest) {
    // The front end works in its own folder: the cabinet goes beside a copy of it.
    TempFolder cabinet;
    fs::copy(ZUM_CABINET, cabinet.path, fs::copy_options::recursive);
    const fs::path program = cabinet.path / "ZumFE";
    fs::copy_file(ZUM_FRONTEND, program);

    // The cabinet's own joystick section, and the front end's keys it must send.
    const zum::JoystickMapping mapping = zum::loadJoystickMapping(cabinet.path);
    const zum::IniImage settings =
        zum::IniImage::load(zum::resolveFileName(std::string(zum::kSettingsFile), cabinet.path));
    ASSERT_NE(mapping.RightKey, 0);
    ASSERT_EQ(mapping.RightKey, settings.readInteger("Zumfe", "RightKey", 0));
    ASSERT_EQ(mapping.LeftKey, settings.readInteger("Zumfe", "LeftKey", 0));
    ASSERT_EQ(mapping.Button[0], settings.readInteger("Zumfe", "SelectKey", 0));
    ASSERT_EQ(mapping.Button[1], settings.readInteger("Zumfe", "CancelKey", 0));

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "no X display";
    zum::XTestInjector injector;
    zum::XkbKeyboardLayout layout;
    zum::SdlJoystickSubsystem sdl;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    zum::SdlJoystick joystick(index);
    zum::TSendkeys sendkeys(injector, layout);
    zum::JoystickPoll poll(mapping, joystick,
                           [&](zum::KeyCode k) { sendkeys.SendKeys(zum::keystrokeStringFor(k)); });
    // The program's 33 ms timer, for a while.
    auto ticks = [&](std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        auto next = std::chrono::steady_clock::now();
        while (next < end) {
            poll.Timer1Timer();
            next += 33ms;
            std::this_thread::sleep_until(next);
        }
    };
    auto stick = [&](int x) {
        SDL_JoystickSetVirtualAxis(pad, 0, Sint16(x));
        ticks(200ms);
        SDL_JoystickSetVirtualAxis(pad, 0, 0);
        ticks(400ms);
    };
    auto button = [&](int n) {
        SDL_JoystickSetVirtualButton(pad, n - 1, 1);
        ticks(200ms);
        SDL_JoystickSetVirtualButton(pad, n - 1, 0);
        ticks(600ms);
    };
    ticks(100ms);

    FrontEnd frontEnd(program, cabinet.path);
    Window w = 0;
    for (int i = 0; i < 200 && !w && frontEnd.running(); ++i) {
        std::this_thread::sleep_for(50ms);
        w = windowOf(d, frontEnd.pid());
    }
    ASSERT_NE(w, 0u) << "the front end shows no window";
    std::this_thread::sleep_for(1s);
    // No window manager here: give the front end the keyboard as a desktop would.
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    ticks(300ms);

    const Shot start = capture(d, w);
    stick(32767);
    const Shot right = capture(d, w);
    stick(-32768);
    const Shot back = capture(d, w);
    const long moved = differing(start, right), returned = differing(start, back);
    EXPECT_GT(moved, 100) << "pushing the stick right moves the highlight";
    EXPECT_GE(returned, 0);
    EXPECT_LT(returned * 4, moved) << "pushing it left brings the highlight back";

    button(1);
    const Shot opened = capture(d, w);
    const long changed = differing(start, opened);
    EXPECT_GT(changed, moved) << "button 1 opens the highlighted sub-menu";
    button(2);
    const Shot closed = capture(d, w);
    const long left = differing(start, closed);
    EXPECT_GE(left, 0);
    EXPECT_LT(left * 4, changed) << "button 2 goes back to the main menu";
    EXPECT_TRUE(frontEnd.running()) << "the front end still runs";

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    XCloseDisplay(d);
}
