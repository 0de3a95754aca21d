// ZumConf as the user runs it, on the X server of $DISPLAY, in a copy of the default
// cabinet (targets in brackets):
// - process start (just before the spawn) to the main window's first paint on the X
//   server, several runs (at most 250 ms), each beside a bare Qt6 Widgets window (a tab
//   widget with a few controls) started the same way: ZumConf within 1.3 times its time;
// - resident memory once every window is created: the tool windows are made just after the
//   main window's first paint, well before the figure is read (at most 60 MB);
// - CPU while idle with the joystick dialog's monitor watching, without a joystick (at most
//   0.3 % of one core) and with an idle pad on an emulated event device (at most 0.1 %,
//   within the 0.2 % a plugged pad may cost).
// Paints are noted by a probe preloaded into the program; the program itself is unchanged.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramSession.h"

namespace fs = std::filesystem;
using namespace zum::bench;

namespace {

// The first paint, once the probe has written it: when, and the CPU time used until then.
struct Paint {
    long long ns = 0;
    long long cpuNs = 0;
};
bool waitForPaint(const fs::path& file, Paint& paint, double seconds) {
    const long long until = nowNs() + static_cast<long long>(seconds * 1e9);
    while (nowNs() < until) {
        std::ifstream in(file);
        if (in >> paint.ns >> paint.cpuNs) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// CPU time of every thread of a process in nanoseconds: the scheduler's own count, finer
// than the 10 ms ticks of /proc/PID/stat.
long long cpuNs(pid_t pid) {
    long long sum = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns) sum += ns;
    }
    return sum;
}

struct Session {
    fs::path folder;
    int probes = 0;

    fs::path nextProbeFile() { return folder / ("paint-" + std::to_string(probes++)); }

    // Starts the program and waits for its main window's first paint; -1 when it fails.
    pid_t start(const fs::path& program, long long& startNs, Paint& paint) {
        const fs::path file = nextProbeFile();
        startNs = nowNs();
        // Qt's notes about the bench's bare X session are not the figures.
        const pid_t pid =
            spawnWithProbe(folder, program, ZUM_PAINT_PROBE, file, ProgramErrors::Hidden);
        if (pid < 0) return -1;
        if (!waitForPaint(file, paint, 10)) {
            stop(pid);
            return -1;
        }
        return pid;
    }
};

bool idleFigures(Session& s, const fs::path& program, const char* name, const char* target,
                 int seconds) {
    long long startNs = 0;
    Paint paint;
    const pid_t pid = s.start(program, startNs, paint);
    if (pid < 0) return false;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long before = cpuNs(pid);
    const long long t0 = nowNs();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long long used = cpuNs(pid) - before;
    const double elapsed = (nowNs() - t0) / 1e9;
    std::printf("  %s:\n", name);
    std::printf(
        "    CPU while idle, monitor watching: %.3f %% of one core over %.1f s "
        "(%.1f ms)   [target: at most %s]\n",
        100.0 * used / 1e9 / elapsed, elapsed, used / 1e6, target);
    std::printf(
        "    resident memory, every window created: %.1f MB (peak %.1f MB)   "
        "[target: at most 60 MB]\n",
        statusKb(pid, "VmRSS") / 1024.0, statusKb(pid, "VmHWM") / 1024.0);
    stop(pid);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "config_session: needs an X server (bench/config_session.sh)\n");
        return 2;
    }
    char pattern[] = "/tmp/zumconf-session-XXXXXX";
    Session s{mkdtemp(pattern)};
    for (const char* name : {"ZumTV.ini", "Menu.ini"})
        fs::copy_file(fs::path(ZUM_CABINET) / name, s.folder / name);
    fs::copy(fs::path(ZUM_CABINET) / "Themes", s.folder / "Themes", fs::copy_options::recursive);

    // ZumConf and the bare window in turn, so that both meet the same load.
    std::vector<double> painted, cpu, bare;
    for (int i = 0; i < runs; ++i) {
        for (const bool zumConf : {true, false}) {
            long long startNs = 0;
            Paint paint;
            const pid_t pid = s.start(zumConf ? ZUM_CONF : ZUM_BARE_WINDOW, startNs, paint);
            if (pid < 0) {
                std::fprintf(stderr, "config_session: %s painted no window\n",
                             zumConf ? "ZumConf" : "the bare Qt window");
                fs::remove_all(s.folder);
                return 1;
            }
            (zumConf ? painted : bare).push_back((paint.ns - startNs) / 1e6);
            if (zumConf) cpu.push_back(paint.cpuNs / 1e6);
            stop(pid);
        }
    }
    std::sort(painted.begin(), painted.end());
    std::sort(cpu.begin(), cpu.end());
    std::sort(bare.begin(), bare.end());
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    std::printf("ZumConf, default cabinet, on Xvfb (load average %.2f on %ld cores)\n", load,
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf(
        "  process start to main window painted: median %.1f ms, best %.1f ms, "
        "worst %.1f ms (%d runs)   [target: at most 250 ms]\n",
        painted[painted.size() / 2], painted.front(), painted.back(), runs);
    std::printf(
        "    of which the program's own CPU time: median %.1f ms (the rest is loading "
        "and waiting for the CPU and the X server)\n",
        cpu[cpu.size() / 2]);
    const double ratio = painted[painted.size() / 2] / bare[bare.size() / 2];
    std::printf(
        "  bare Qt6 Widgets window (tab widget, a few controls), same way: median %.1f ms, "
        "best %.1f ms, worst %.1f ms\n"
        "    ZumConf / bare window: %.2f times   [target: at most 1.3 times]\n",
        bare[bare.size() / 2], bare.front(), bare.back(), ratio);

    const bool ok =
        idleFigures(s, ZUM_CONF, "no joystick present", "0.3 %", idleSeconds) &&
        idleFigures(s, ZUM_CONF_JOYSTICK, "idle emulated pad", "0.1 % (0.2 % floor)", idleSeconds);
    fs::remove_all(s.folder);
    if (!ok) std::fprintf(stderr, "config_session: ZumConf painted no window\n");
    return ok ? 0 : 1;
}
