// ZumFE handing the keyboard to the programs it starts, and closing them over D-Bus, on the
// X server of $DISPLAY (no window manager) and the session bus of DBUS_SESSION_BUS_ADDRESS:
// - from the started program asking for its window to be mapped to its focus (as the
//   program sees it; the program reads its own map and focus events together when the
//   focus is quick, so its map event is no reference);
// - from CloseProgram to the front end's first frame presented after it, for a program that
//   closes at the polite request.
// Keys go in through XTest; frames are noted by the present probe preloaded into ZumFE.
// Usage: launch_focus_bench [runs]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramSession.h"

namespace fs = std::filesystem;
using namespace zum::bench;

namespace {

// Lines of a file that start with `word`, each with the number after it.
std::vector<long long> numbersAfter(const fs::path& file, const std::string& word) {
    std::ifstream in(file);
    std::vector<long long> values;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        long long value = 0;
        if (fields >> first && first == word && fields >> value) values.push_back(value);
    }
    return values;
}

// Presents noted by the probe: "<count> <ns>" a line.
std::vector<long long> presents(const fs::path& file) {
    std::ifstream in(file);
    std::vector<long long> times;
    unsigned long count = 0;
    long long ns = 0;
    while (in >> count >> ns) times.push_back(ns);
    return times;
}

template <class Done>
bool waitFor(Done done, double seconds = 10) {
    const long long until = nowNs() + static_cast<long long>(seconds * 1e9);
    while (!done()) {
        if (nowNs() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void press(Display* display, KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

Window focus(Display* display) {
    Window window = None;
    int revert = 0;
    XGetInputFocus(display, &window, &revert);
    return window;
}

bool closeProgram(sd_bus* bus) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int began = 0;
    const int r =
        sd_bus_call_method(bus, "org.zumcabinet.FrontEnd", "/org/zumcabinet/FrontEnd",
                           "org.zumcabinet.FrontEnd1", "CloseProgram", &error, &reply, "");
    if (r >= 0) sd_bus_message_read(reply, "b", &began);
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return r >= 0 && began;
}

void report(const char* what, std::vector<double> ms, const char* target) {
    if (ms.empty()) {
        std::printf("%-58s no figure (see above)\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s median %6.2f ms, max %6.2f ms over %zu runs   (target: %s)\n", what,
                ms[ms.size() / 2], ms.back(), ms.size(), target);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    Display* display = XOpenDisplay(nullptr);
    sd_bus* bus = nullptr;
    if (display == nullptr || sd_bus_open_user(&bus) < 0) {
        std::fprintf(stderr, "launch_focus_bench needs $DISPLAY and a session bus\n");
        return 1;
    }
    // A cabinet with the default theme whose item 1 starts the window recorder, waited for.
    const fs::path folder =
        fs::temp_directory_path() / ("zum-focus-bench-" + std::to_string(getpid()));
    fs::create_directories(folder / "Themes" / "Programs");
    fs::copy(fs::path(ZUM_CABINET) / "Themes" / "Default", folder / "Themes" / "Default",
             fs::copy_options::recursive);
    fs::copy_file(fs::path(ZUM_CABINET) / "ZumTV.ini", folder / "ZumTV.ini");
    fs::copy_file(ZUM_FRONTEND, folder / "ZumFE");
    fs::create_directories(folder / "Programs");
    fs::copy_file(ZUM_WINDOW_RECORDER, folder / "Programs" / "window_recorder");
    const fs::path record = folder / "record";
    {
        std::ofstream menu(folder / "Menu.ini", std::ios::binary);
        menu << "[Main]\r\nNumItems=1\r\nItem1Name=Program\r\nItem1Icon=games.bmp\r\n"
             << "Item1Type=LAUNCHER\r\nItem1EXE=Programs/window_recorder\r\n"
             << "Item1Params=" << record.string() << "\r\nItem1Wait=1\r\n";
    }
    const fs::path probeFile = folder / "presents";
    const pid_t pid =
        spawnWithProbe(folder, folder / "ZumFE", ZUM_PROBE, probeFile, ProgramErrors::Shown);
    Window frontEnd = None;
    const bool up = pid > 0 && waitFor([&] { return !presents(probeFile).empty(); }) &&
                    waitFor([&] { return (frontEnd = focus(display)) > PointerRoot; });
    std::vector<double> toFocus, toFrame;
    for (int i = 0; up && i < runs; ++i) {
        press(display, XK_Return);
        if (!waitFor([&] { return numbersAfter(record, "focus").size() > std::size_t(i); })) {
            std::fprintf(stderr, "run %d: the program did not get the focus\n", i);
            break;
        }
        toFocus.push_back(
            double(numbersAfter(record, "focus").back() - numbersAfter(record, "mapping").back()) /
            1e6);
        press(display, XK_Escape);
        if (!waitFor([&] { return focus(display) == frontEnd; })) break;
    }
    for (int i = 0; up && i < runs; ++i) {
        const std::size_t focusedBefore = numbersAfter(record, "focus").size();
        press(display, XK_Return);
        if (!waitFor([&] { return numbersAfter(record, "focus").size() > focusedBefore; })) break;
        const long long asked = nowNs();
        if (!closeProgram(bus)) {
            std::fprintf(stderr, "run %d: CloseProgram did not begin a close\n", i);
            break;
        }
        long long frame = 0;
        if (!waitFor([&] {
                for (const long long t : presents(probeFile))
                    if (t > asked) return (frame = t), true;
                return false;
            }))
            break;
        toFrame.push_back(double(frame - asked) / 1e6);
        if (!waitFor([&] { return focus(display) == frontEnd; })) break;
    }
    report("window mapped to its focus, no window manager", toFocus, "at most 20 ms");
    report("CloseProgram to the front end's frame in front", toFrame, "at most 300 ms");
    if (pid > 0) stop(pid);
    sd_bus_flush_close_unref(bus);
    XCloseDisplay(display);
    fs::remove_all(folder);
    return 0;
}
