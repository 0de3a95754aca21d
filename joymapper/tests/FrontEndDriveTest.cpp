// End to end: the real poll tick, keystroke injector and XTEST injector, fed by an SDL
// virtual joystick, drive the built front end on a private X server.
// Usage: joymapper_frontend_e2e ZUMFE CABINET-FOLDER
// The cabinet's first item must be a menu, and its joystick section must map the stick and
// buttons 1 and 2 to the front end's own keys (the default cabinet does both).
// Our headers first, then X11.
#include "../../common/tests/TempFolder.h"
#include "FileNames.h"
#include "IniImage.h"
#include "JoystickPoll.h"
#include "KeystrokeString.h"
#include "Sendkeys.h"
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

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

int failures = 0;
void check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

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

void save(const Shot& s, const std::string& name) {
    std::ofstream out(name, std::ios::binary);
    out << "P6\n" << s.width << " " << s.height << "\n255\n";
    for (unsigned long p : s.pixels) {
        const char rgb[3] = {char((p >> 16) & 0xFF), char((p >> 8) & 0xFF), char(p & 0xFF)};
        out.write(rgb, 3);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ZUMFE CABINET-FOLDER\n", argv[0]);
        return 2;
    }
    // The front end works in its own folder: the cabinet goes beside a copy of it.
    TempFolder cabinet;
    fs::copy(argv[2], cabinet.path, fs::copy_options::recursive);
    const fs::path program = cabinet.path / "ZumFE";
    fs::copy_file(argv[1], program);

    // The cabinet's own joystick section, and the front end's keys it must send.
    const zum::JoystickMapping mapping = zum::loadJoystickMapping(cabinet.path);
    const zum::IniImage settings =
        zum::IniImage::load(zum::resolveFileName("ZumTV.ini", cabinet.path));
    check(mapping.RightKey != 0 &&
              mapping.RightKey == settings.readInteger("Zumfe", "RightKey", 0) &&
              mapping.LeftKey == settings.readInteger("Zumfe", "LeftKey", 0) &&
              mapping.Button[0] == settings.readInteger("Zumfe", "SelectKey", 0) &&
              mapping.Button[1] == settings.readInteger("Zumfe", "CancelKey", 0),
          "the cabinet maps the stick and buttons 1 and 2 to the front end's keys");

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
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
    check(w != 0, "the front end shows its window");
    if (!w) return 1;
    std::this_thread::sleep_for(1s);
    // No window manager here: give the front end the keyboard as a desktop would.
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    ticks(300ms);

    const Shot start = capture(d, w);
    save(start, "e2e-start.ppm");
    stick(32767);
    const Shot right = capture(d, w);
    save(right, "e2e-right.ppm");
    stick(-32768);
    const Shot back = capture(d, w);
    save(back, "e2e-back.ppm");
    const long moved = differing(start, right), returned = differing(start, back);
    std::printf("pixels changed: stick right %ld, right then left %ld\n", moved, returned);
    check(moved > 100, "pushing the stick right moves the highlight");
    check(returned >= 0 && returned * 4 < moved, "pushing it left brings the highlight back");

    button(1);
    const Shot opened = capture(d, w);
    save(opened, "e2e-select.ppm");
    const long changed = differing(start, opened);
    std::printf("pixels changed: button 1 %ld\n", changed);
    check(changed > moved, "button 1 opens the highlighted sub-menu");
    button(2);
    const Shot closed = capture(d, w);
    save(closed, "e2e-cancel.ppm");
    const long left = differing(start, closed);
    std::printf("pixels changed: button 1 then button 2 %ld\n", left);
    check(left >= 0 && left * 4 < changed, "button 2 goes back to the main menu");
    check(frontEnd.running(), "the front end still runs");

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    XCloseDisplay(d);
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
} catch (const std::exception& e) {
    std::fprintf(stderr, "joymapper_frontend_e2e: %s\n", e.what());
    return 1;
}
