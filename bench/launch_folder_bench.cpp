// Entering a folder list: listing a folder of 1,000 to 100,000 files and sorting the names
// without regard to case (the folder is in the page cache, as after the first visit).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "FolderList.h"

namespace {

namespace fs = std::filesystem;

const fs::path& root() {
    static const fs::path path = [] {
        const fs::path p = fs::temp_directory_path() / "zum-bench-folders";
        fs::create_directories(p);
        return p;
    }();
    return path;
}

// A folder of `count` game files with mixed-case names in no useful order, and a few
// sub-folders that the list leaves out. Made once and kept for later runs.
std::string folderOf(int count) {
    const std::string name = "Roms" + std::to_string(count);
    const fs::path folder = root() / name;
    const fs::path done = root() / (name + ".done");
    if (!fs::exists(done)) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::mt19937 random(static_cast<unsigned>(count));
        const char* words[] = {"Super", "mega", "Street", "final", "Star", "dragon", "Zone"};
        for (int i = 0; i < count; ++i) {
            std::string file = std::string(words[random() % 7]) + " " + words[random() % 7] + " " +
                               std::to_string(random() % 100000) + " (" + std::to_string(i) +
                               ").zip";
            std::ofstream(folder / file) << 'x';
        }
        for (int i = 0; i < 10; ++i)
            fs::create_directories(folder / ("Folder " + std::to_string(i)));
        std::ofstream(done) << count;
    }
    return name;
}

void BM_EnterFolder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string name = folderOf(count);
    std::size_t files = 0;
    for (auto _ : state) {
        const zum::FolderListing listing = zum::listFolder(name, root());
        files = listing.files.size();
        benchmark::DoNotOptimize(listing.files.data());
    }
    if (files != static_cast<std::size_t>(count)) state.SkipWithError("wrong file count");
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_EnterFolder)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
