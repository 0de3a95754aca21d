// Loading a large menu file and answering one query from its image; the front end asks
// for every item's name and icon at every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "IniImage.h"
#include "MenuSchema.h"

namespace {

// Both benchmarks read one generated menu file with this many items: the first times whole loads,
// the second loads once and times single lookups. The file is written on the first call to
// menuFile() and reused for the rest of the process.
constexpr int kItems = 10000;

const std::filesystem::path& menuFile() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / "zum-bench-Menu.ini";
        // Binary mode keeps the written CR LF pairs as they are. The stream closes when the lambda
        // returns, so the file is complete before a caller gets the path.
        std::ofstream out(p, std::ios::binary);
        out << "[Main]\r\nNumItems=" << kItems << "\r\n";
        for (int n = 1; n <= kItems; ++n) {
            const std::string item = "Item" + std::to_string(n);
            // Ten lines per item; with the two header lines, 10000 items make 100002 lines. Item
            // 50 gets emu1 and game0.bmp.
            out << item << "Name=Game number " << n << "\r\n"
                << item << "Type=LAUNCHER\r\n"
                << item << "Link=\r\n"
                << item << "Path=\r\n"
                << item << "EXE=C:\\Emulators\\emu" << n % 7 << "\\emu.exe\r\n"
                << item << "Params=-fullscreen rom" << n << ".zip\r\n"
                << item << "ParamsOrder=0\r\n"
                << item << "Wait=1\r\n"
                << item << "UseQuote=0\r\n"
                << item << "Icon=game" << n % 50 << ".bmp\r\n";
        }
        return p;
    }();
    return path;
}

std::size_t lineCount() {
    std::ifstream in(menuFile(), std::ios::binary);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

void BM_LoadMenuFile(benchmark::State& state) {
    for (auto _ : state) {
        // The image is also destroyed in each pass, so freeing it is part of the measured time.
        zum::IniImage image = zum::IniImage::load(menuFile());
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel(std::to_string(kItems) + " items, " + std::to_string(lineCount()) + " lines, " +
                   std::to_string(std::filesystem::file_size(menuFile()) / 1024) + " KiB");
}
BENCHMARK(BM_LoadMenuFile)->Unit(benchmark::kMillisecond);

void BM_TextQuery(benchmark::State& state) {
    const zum::IniImage image = zum::IniImage::load(menuFile());
    int n = 1;
    std::string keys[64];
    // As the front end asks for them.
    for (int i = 0; i < 64; ++i) keys[i] = zum::itemKey(1 + i * 151, zum::ItemField::Name);
    for (auto _ : state) {
        // The mask wraps the index at 64, which must stay a power of two and match the array size.
        std::string value = image.readString("main", keys[n++ & 63], "");
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel("text query on the image of " + std::to_string(kItems) + " items");
}
BENCHMARK(BM_TextQuery)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
