// From the launch call to the started program's main: LaunchProgram (existence test,
// command line, Windows-style reading of it, posix_spawn) against a bare posix_spawn of the
// same program, which is the program's own start. Prints the figures; asserts nothing.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "LaunchProgram.h"
#include "posix_spawn_launcher.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The recorder's first field is the monotonic time at its main.
long long startOf(const fs::path& record) {
    std::ifstream in(record, std::ios::binary);
    std::string key, value;
    std::getline(in, key, '\0');
    std::getline(in, value, '\0');
    return key == "start" ? std::stoll(value) : -1;
}

struct Figures {
    std::vector<double> ms;
    void add(long long ns) { ms.push_back(static_cast<double>(ns) / 1e6); }
    double at(double q) {
        std::sort(ms.begin(), ms.end());
        return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
    }
};

void print(const char* what, Figures& f) {
    std::printf("%-44s median %6.3f ms   p90 %6.3f ms   min %6.3f ms   max %6.3f ms  (n=%zu)\n",
                what, f.at(0.5), f.at(0.9), f.at(0.0), f.at(1.0), f.ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::random_device rd;
    const fs::path cabinet =
        fs::temp_directory_path() / ("zum-bench-launch-" + std::to_string(rd()));
    const fs::path exe = cabinet / "Emulators" / "My Emu" / "recorder";
    fs::create_directories(exe.parent_path());
    fs::copy_file(ZUM_RECORDER, exe);
    const fs::path record = exe.parent_path() / "recording";
    auto launcher = zum::makePosixSpawnLauncher();

    Figures bare, launch;
    for (int i = 0; i < rounds; ++i) {
        // The program's own start: posix_spawn of the same file, nothing else.
        fs::remove(record);
        std::string exeText = exe.string();
        char* args[] = {exeText.data(), nullptr};
        pid_t pid = 0;
        long long t0 = nowNs();
        if (posix_spawn(&pid, exeText.c_str(), nullptr, nullptr, args, environ) != 0) return 1;
        int status = 0;
        waitpid(pid, &status, 0);
        bare.add(startOf(record) - t0);

        // The select key's path: stored name, resolution, command line, spawn.
        fs::remove(record);
        t0 = nowNs();
        zum::LaunchProgram("Emulators\\My Emu\\recorder", "-fullscreen \"Game One.zip\"",
                           zum::kShowWindow, 1, *launcher, cabinet);
        launch.add(startOf(record) - t0);
    }
    Figures overhead;
    for (std::size_t i = 0; i < launch.ms.size(); ++i) {
        overhead.ms.push_back(launch.ms[i] - bare.ms[i]);
    }
    std::printf("Launch call -> started program's main (%d rounds each)\n", rounds);
    print("bare posix_spawn -> main (program's start)", bare);
    print("LaunchProgram -> main", launch);
    print("difference per round (our part)", overhead);
    std::printf("%-44s %6.3f ms\n", "median LaunchProgram - median bare spawn",
                launch.at(0.5) - bare.at(0.5));
    fs::remove_all(cabinet);
    return 0;
}
