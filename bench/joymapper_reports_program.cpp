// ZumJoy as it is, with an emulated Xbox 360 pad that reports a thousand times a second (a
// noisy stick, a pad polled at 1 kHz); bench/joymapper_reports.sh runs it under
// umockdev-wrapper and measures ZumJoy's CPU without the threads that play and serve the
// emulated pad.
// ZUM_REPORTS_MODE: "wobble" (the stick trembles inside its neutral zone, no key goes out)
// or "sweep" (the stick swings from full left to full right and back twice a second, so
// that Left and Right go out at each end). ZUM_REPORTS_RATE: reports a second.
#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "EmulatedPad.h"
#include "zumjoy_program.h"

namespace {

int rate() {
    const char* r = std::getenv("ZUM_REPORTS_RATE");
    const int n = r ? std::atoi(r) : 1000;
    return n > 0 ? n : 1000;
}

// The stick's position at report `i`: a little noise around the centre, or a triangle from
// -32768 to 32767 and back every half second.
std::pair<int, int> position(bool sweep, long i, int perSecond) {
    if (!sweep) {
        // A cheap noise of a few hundred units, well inside the neutral zone.
        const unsigned h = static_cast<unsigned>(i) * 2654435761u;
        return {static_cast<int>(h >> 23) - 256, static_cast<int>((h >> 7) & 0x1FF) - 256};
    }
    const long period = std::max(2, perSecond / 2);
    const long t = i % period;
    const long half = period / 2;
    const long up = t < half ? t : period - t;  // 0 .. half .. 0
    return {static_cast<int>(-32768 + up * 65535 / half), 0};
}

// The emulated device is a terminal, which hands a reader at most 4095 bytes at once: a
// larger backlog would be read with an event cut in two, which no kernel device does. So a
// report is left out while the reader is behind, as a kernel device drops events then.
// The reader's end is opened a second time, through the testbed's own folder.
int backlogWatch(const std::string& node) {
    const char* root = std::getenv("UMOCKDEV_DIR");
    const int fd = root ? ::open((std::string(root) + node).c_str(),
                                 O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)
                        : -1;
    int backlog = 0;
    if (fd < 0 || ::ioctl(fd, FIONREAD, &backlog) != 0)
        std::fprintf(stderr, "pad player: cannot see the reader's backlog\n");
    return fd;
}

void playThePad(zum::test::EmulatedPads& pads, const std::string& node, bool sweep) {
    const int perSecond = rate();
    const int watch = backlogWatch(node);
    bool caughtUp = false, toldBehind = false, toldStopped = false;
    long leftOut = 0;  // in a row
    const long step = 1'000'000'000L / perSecond;
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (long i = 0;; ++i) {
        next.tv_nsec += step;
        while (next.tv_nsec >= 1'000'000'000L) {
            next.tv_nsec -= 1'000'000'000L;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        int backlog = 0;
        if (watch >= 0 && ::ioctl(watch, FIONREAD, &backlog) == 0 && backlog > 1024) {
            if (caughtUp && !toldBehind)
                std::fprintf(stderr, "pad player: ZumJoy fell behind, reports were left out\n");
            toldBehind = toldBehind || caughtUp;
            if (caughtUp && ++leftOut > perSecond && !toldStopped)
                std::fprintf(stderr, "pad player: ZumJoy stopped reading the pad\n");
            toldStopped = toldStopped || leftOut > perSecond;
            continue;
        }
        leftOut = 0;
        caughtUp = caughtUp || backlog == 0;
        const auto [x, y] = position(sweep, i, perSecond);
        pads.send(node, {zum::test::event(EV_ABS, ABS_X, x), zum::test::event(EV_ABS, ABS_Y, y)});
    }
}

std::set<std::string> threads() {
    std::set<std::string> tasks;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        tasks.insert(entry.path().filename().string());
    return tasks;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = std::getenv("ZUM_REPORTS_MODE");
    const bool sweep = mode && std::string(mode) == "sweep";
    std::optional<zum::test::EmulatedPads> pads;
    return zum::runZumJoy(argc, argv, [&] {
        const std::set<std::string> before = threads();
        pads.emplace();
        const std::string node = pads->plug(zum::test::xbox360Pad(), 0);
        // The threads the emulation started serve the emulated device: named apart, so
        // that the measurement can leave them out with the player.
        for (const std::string& task : threads())
            if (!before.count(task))
                std::ofstream("/proc/self/task/" + task + "/comm") << "umockdev";
        // Ends with the process; the script stops it with a signal.
        std::thread player([&pads, node, sweep] { playThePad(*pads, node, sweep); });
        pthread_setname_np(player.native_handle(), "pad-player");
        player.detach();
    });
}
