// ZumFE as the user runs it, on the X server of $DISPLAY, in a copy of the default cabinet:
// - from process start (just before the spawn) to the first frame presented, several runs;
// - CPU over 10 s of an unchanging menu, from /proc, and how many frames were presented;
// - resident memory (VmRSS, and its peak VmHWM).
// Frames are noted by a probe preloaded into the program; the program itself is unchanged.
// Usage: frontend_session [runs] [idle seconds] [theme] [fill]: the cabinet's settings then
// name that theme, with FillScreen on when `fill` is 1; the start is also measured for a
// bare SDL window of the screen's size showing one full-screen texture, side by side.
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

struct Present {
    unsigned long count = 0;
    long long ns = 0;
};

// The last line the probe wrote, if any.
bool lastPresent(const fs::path& file, Present& p) {
    std::ifstream in(file);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        std::istringstream(line) >> p.count >> p.ns;
        any = true;
    }
    return any;
}

pid_t spawn(const fs::path& program, const fs::path& probeFile) {
    return spawnWithProbe(program.parent_path(), program, ZUM_PROBE, probeFile,
                          ProgramErrors::Shown);
}

bool waitForPresent(const fs::path& file, Present& p, double seconds) {
    const long long until = nowNs() + static_cast<long long>(seconds * 1e9);
    while (nowNs() < until) {
        if (lastPresent(file, p)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all;
    std::getline(in, all);
    // Fields after the command name (which may hold blanks): state is field 3.
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// One start of `program` to its first frame presented, in ms; negative on failure.
double firstFrameMs(const fs::path& program, const fs::path& probeFile) {
    // The X server and the kernel take a while to free what the last program held (a 4K
    // window and its pictures are over 100 MB): a start right after it would time that too.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long long start = nowNs();
    const pid_t pid = spawn(program, probeFile);
    Present p;
    if (pid < 0 || !waitForPresent(probeFile, p, 10)) {
        if (pid > 0) stop(pid);
        return -1;
    }
    stop(pid);
    return (p.ns - start) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "frontend_session: needs an X server (bench/frontend_session.sh)\n");
        return 2;
    }
    char pattern[] = "/tmp/zumfe-session-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    fs::copy(ZUM_CABINET, folder, fs::copy_options::recursive);
    fs::copy_file(ZUM_FRONTEND, folder / "ZumFE");
    const fs::path program = folder / "ZumFE";
    const std::string theme = argc > 3 ? argv[3] : "Default";
    const bool fill = argc > 4 && std::string(argv[4]) == "1";
    {
        std::ofstream ini(folder / "ZumTV.ini", std::ios::binary | std::ios::trunc);
        ini << "[ZumFE]\r\nTheme=" << theme << "\r\nFillScreen=" << (fill ? 1 : 0) << "\r\n";
    }

    // ZumFE and the bare window take turns, so that both meet the machine as it is.
    std::vector<double> firstFrame;
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        const double zumfe = firstFrameMs(program, folder / ("presents-" + std::to_string(i)));
        const double window =
            firstFrameMs(ZUM_BARE_WINDOW, folder / ("presents-bare" + std::to_string(i)));
        if (zumfe < 0 || window < 0) {
            std::fprintf(stderr, "frontend_session: no frame from %s\n",
                         zumfe < 0 ? "ZumFE" : "the bare window");
            fs::remove_all(folder);
            return 1;
        }
        firstFrame.push_back(zumfe);
        bare.push_back(window);
    }
    std::sort(firstFrame.begin(), firstFrame.end());
    const char* display = std::getenv("ZUM_SCREEN");
    std::printf("ZumFE, theme \"%s\", FillScreen %s, on a %s Xvfb\n", theme.c_str(),
                fill ? "on" : "off", display ? display : "");
    std::printf(
        "  process start to first frame presented: median %.1f ms, best %.1f ms, "
        "worst %.1f ms (%d runs)\n",
        median(firstFrame), firstFrame.front(), firstFrame.back(), runs);
    std::printf(
        "  a bare SDL window of the screen's size with one full-screen texture, started in "
        "turn: median %.1f ms; ZumFE takes %.2f times as long (target: at most 1.3)\n",
        median(bare), median(firstFrame) / median(bare));

    const fs::path file = folder / "presents-idle";
    const pid_t pid = spawn(program, file);
    Present first;
    if (pid < 0 || !waitForPresent(file, first, 10)) {
        std::fprintf(stderr, "frontend_session: no frame from ZumFE\n");
        if (pid > 0) stop(pid);
        fs::remove_all(folder);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Present before;
    lastPresent(file, before);
    const long ticksBefore = cpuTicks(pid);
    const long long t0 = nowNs();
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const long ticksAfter = cpuTicks(pid);
    const double elapsed = (nowNs() - t0) / 1e9;
    Present after;
    lastPresent(file, after);
    const double cpu = 100.0 * (ticksAfter - ticksBefore) / sysconf(_SC_CLK_TCK) / elapsed;
    std::printf(
        "  CPU showing an unchanging menu: %.2f %% of one core over %.1f s "
        "(%lu frames presented: the clock's seconds)\n",
        cpu, elapsed, after.count - before.count);
    std::printf("  resident memory: %ld kB now, %ld kB at most\n", statusKb(pid, "VmRSS"),
                statusKb(pid, "VmHWM"));
    stop(pid);
    fs::remove_all(folder);
    return 0;
}
