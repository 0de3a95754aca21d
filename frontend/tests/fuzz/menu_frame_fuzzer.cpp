// The menu file "Menu.ini" as the front end reads it: each of its menus (the first few)
// shown in the default theme, a frame painted at every step while the keys walk the grid,
// open linked menus and come back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zum;
    static const ThemeLayout layout = [] {
        ThemeLayout l;
        readLayoutFile(fuzz::cabinetFile("Themes/Default/resolution.txt"), "resolution.txt", l);
        return l;
    }();
    static const test::FakePictures pictures = fuzz::picturesFor(layout);

    FrontendState state;
    state.layout = layout;
    state.menuFile =
        MenuFile(IniImage::parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    fuzz::walkAndPaint(state, std::string(kMainMenu), pictures);
    const std::vector<std::string> menus = state.menuFile.image().sectionNames();
    for (std::size_t i = 0; i < menus.size() && i < 8; ++i) {
        fuzz::walkAndPaint(state, menus[i], pictures);
    }
    return 0;
}
