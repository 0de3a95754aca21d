/*
 * Checks how a theme is picked to suit a screen size and how the choice reaches the settings file.
 * The first tests work on plain values: a table of themes and screens for the choice, and texts
 * for the size parser. The later ones run on a temporary cabinet folder, where theme sizes come
 * from each theme's resolution.txt and the chosen name goes into ZumTV.ini. Saving can change that
 * folder, so each case there builds a new one.
 */
#include "ThemeForScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;

// The order matters: HD and Also HD share a size, and the first of them has to win.
const std::vector<ThemeSize> kThemes = {
    {"Small", {640, 480}},     {"HD", {1280, 720}},      {"Wide", {2560, 720}},
    {"Full HD", {1920, 1080}}, {"Square", {1080, 1080}}, {"Also HD", {1280, 720}},
};

// An exact size wins; otherwise the theme with the largest area among those that fit in both width
// and height. On 1366x768 only Small (307,200 pixels) and HD (921,600) fit, so HD is chosen. In
// the tie, 1200 * 600 and 900 * 800 both make 720,000 and the earlier entry is taken.
TEST(ThemeForScreen, ChoiceTable) {
    struct Case {
        const char* what;
        std::vector<ThemeSize> themes;
        ThemeScreenSize screen;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"the screen's own size", kThemes, {1920, 1080}, "Full HD"},
        {"exact, the first of two", kThemes, {1280, 720}, "HD"},
        {"exact beats a larger one that fits",
         {{"Big", {1024, 768}}, {"Exact", {800, 600}}},
         {800, 600},
         "Exact"},
        {"the largest that fits", kThemes, {1366, 768}, "HD"},
        {"by area, not by width", kThemes, {2000, 1100}, "Full HD"},
        {"too wide does not fit",
         {{"Wide", {2560, 720}}, {"Small", {640, 480}}},
         {1920, 1080},
         "Small"},
        {"too tall does not fit", {{"Tall", {1080, 1920}}}, {1920, 1080}, std::nullopt},
        {"a tie in area: the first", {{"A", {1200, 600}}, {"B", {900, 800}}}, {1280, 1024}, "A"},
        {"none fits", kThemes, {320, 240}, std::nullopt},
        {"no themes", {}, {1920, 1080}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(themeForScreen(c.themes, c.screen), c.expected) << c.what;
}

// The whole text must be two numbers joined by an x, with no sign, blank or further part. The
// width is tested on both sides of its limit, 16384 and 16385, and with a number too large for 32
// bits, which must be refused and not wrap round.
TEST(ThemeForScreen, ScreenSizeText) {
    struct Case {
        const char* text;
        std::optional<ThemeScreenSize> expected;
    };
    const Case cases[] = {
        {"1920x1080", ThemeScreenSize{1920, 1080}},
        {"1x1", ThemeScreenSize{1, 1}},
        {"16384x16384", ThemeScreenSize{16384, 16384}},
        {"16385x100", std::nullopt},
        {"0x720", std::nullopt},
        {"1280x", std::nullopt},
        {"x720", std::nullopt},
        {"1280 720", std::nullopt},
        {"1280x720x1", std::nullopt},
        {"-1280x720", std::nullopt},
        {" 1280x720", std::nullopt},
        {"", std::nullopt},
        {"99999999999x1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseScreenSize(c.text), c.expected) << c.text;
}

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A cabinet folder with themes of the given layout files and a settings file.
struct Cabinet : TempFolder {
    // Two themes are readable, one with CRLF and a third line, one with bare LF. The other three
    // each fail differently: a blank after the digits, a width over the limit, and no layout file.
    // The settings use bare LF, so any rewrite shows up as CRLF.
    Cabinet() {
        write("Themes/Default/resolution.txt", "1280\r\n720\r\nDejaVu Sans\r\n");
        write("Themes/Default 1080p/resolution.txt", "1920\n1080\n");
        write("Themes/Broken/resolution.txt", "1920 \n1080\n");  // a blank after the digits
        write("Themes/Huge/resolution.txt", "99999\n1\n");
        fs::create_directories(path / "Themes" / "No layout");
        write("ZumTV.ini",
              "[ZumFE]\nTheme=Default\nDisableScreensaver=0\nFillScreen=1\nUpKey=38\n\n"
              "[ZumJoy]\nButton1=13\n");
    }
};

TEST(ThemeForScreen, SizesOfTheCabinetsThemes) {
    Cabinet cabinet;
    const std::vector<ThemeSize> sizes = themeSizes(cabinet.path);
    // Stops here on a wrong count, since the lines below index both entries. They also expect a
    // fixed order, which listing a directory does not promise by itself.
    ASSERT_EQ(sizes.size(), 2u) << "themes without a readable size are left out";
    EXPECT_EQ(sizes[0].name, "Default");
    EXPECT_EQ(sizes[0].size, (ThemeScreenSize{1280, 720}));
    EXPECT_EQ(sizes[1].name, "Default 1080p");
    EXPECT_EQ(sizes[1].size, (ThemeScreenSize{1920, 1080}));
}

TEST(ThemeForScreen, WritesTheThemeAndKeepsTheOtherKeys) {
    Cabinet cabinet;
    const ThemeForScreenResult result = setThemeForScreen(cabinet.path, {1920, 1080});
    EXPECT_EQ(result.theme, "Default 1080p");
    EXPECT_TRUE(result.written);
    EXPECT_EQ(contents(cabinet.path / "ZumTV.ini"),
              "[ZumFE]\r\nTheme=Default 1080p\r\nDisableScreensaver=0\r\nFillScreen=1\r\n"
              "UpKey=38\r\n\r\n[ZumJoy]\r\nButton1=13\r\n\r\n");
}

// Two reasons to write nothing: for 1280x720 and 1366x768 the choice is Default, which is already
// set, and on 800x600 even the 1280 wide theme does not fit, so there is no choice and the old
// theme stays.
TEST(ThemeForScreen, LeavesTheFileAsItIsWhenNothingChanges) {
    for (const ThemeScreenSize screen :
         {ThemeScreenSize{1280, 720}, ThemeScreenSize{1366, 768}, ThemeScreenSize{800, 600}}) {
        Cabinet cabinet;
        const std::string before = contents(cabinet.path / "ZumTV.ini");
        const ThemeForScreenResult result = setThemeForScreen(cabinet.path, screen);
        EXPECT_FALSE(result.written) << screen.width;
        EXPECT_EQ(result.theme,
                  screen.width == 800 ? std::nullopt : std::optional<std::string>("Default"));
        // Comparing bytes also catches a rewrite with the same values, because that would change
        // the line ends.
        EXPECT_EQ(contents(cabinet.path / "ZumTV.ini"), before) << screen.width;
    }
}

}  // namespace
}  // namespace zum
