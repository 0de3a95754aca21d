// The theme's layout file "resolution.txt": any text is either read into a layout that the
// window and the grid can live with, or refused with a message. A layout that is read is
// then used as the front end uses it: frames of the default cabinet's menus, and of a menu
// of as many items as a menu can have, painted while the keys walk the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ColorIdentifiers.h"
#include "Error.h"
#include "FuzzFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zum;
    static const MenuFile menus(
        IniImage::parse(fuzz::cabinetFile("Menu.ini") + "\r\n[Many]\r\nNumItems=2147483647\r\n"));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FrontendState state;
    try {
        const std::string color = readLayoutFile(text, "Themes/Fuzz/resolution.txt", state.layout);
        if (const auto rgb = colorFromIdentifier(color)) state.layout.FontColor = *rgb;
    } catch (const Error& e) {
        if (std::string_view(e.what()).empty()) std::abort();
        return 0;
    }
    const ThemeLayout& l = state.layout;
    if (l.ScreenWidth < 1 || l.ScreenWidth > kMaxScreenSide || l.ScreenHeight < 1 ||
        l.ScreenHeight > kMaxScreenSide || l.Columns < 1)
        std::abort();
    state.menuFile = menus;
    const test::FakePictures pictures = fuzz::picturesFor(l);
    fuzz::walkAndPaint(state, "Main", pictures);
    fuzz::walkAndPaint(state, "Many", pictures);
    return 0;
}
