// The default themes' layout files: the menu grid has room below the header for a menu of
// up to twelve items at each size, and a larger one moves up as the grid arithmetic says.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DefaultThemes.h"
#include "GridLayout.h"
#include "ThemeLayout.h"

namespace zum {
namespace {

ThemeLayout layoutOf(const std::string& theme) {
    const std::string file =
        std::string(ZUM_CABINET_SOURCE) + "/Themes/" + theme + "/resolution.txt";
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(in) << file;
    ThemeLayout layout;
    readLayoutFile(text, file, layout);
    return layout;
}

struct ThemeCase {
    const char* theme;
    int width, height;
};
constexpr ThemeCase kThemes[] = {{"Default", 1280, 720}, {"Default 1080p", 1920, 1080}};

TEST(DefaultThemes, TwelveItemsFitBetweenTheHeaderAndTheBottom) {
    for (const ThemeCase& t : kThemes) {
        const ThemeLayout layout = layoutOf(t.theme);
        EXPECT_EQ(layout.ScreenWidth, t.width) << t.theme;
        EXPECT_EQ(layout.ScreenHeight, t.height) << t.theme;
        const std::int64_t header = kHeaderBottomPer720 * t.height / 720;
        // A label is one line of the theme's font: points at 96 DPI, with room for the
        // face's ascent and descent and the label box's frame.
        const std::int64_t labelHeight = layout.FontSize * 96 / 72 * 5 / 4 + 3;
        for (const int items : {1, 6, 7, 12}) {
            const GridLayout g = GridLayout::compute(layout, items);
            const std::int64_t d = (g.highlightSize - g.iconSize) / 2;
            for (int i = 0; i < items; ++i) {
                const GridPoint icon = g.iconPosition(i);
                const std::int64_t row = i / g.columns;
                const std::string what = std::string(t.theme) + ", " + std::to_string(items) +
                                         " items, item " + std::to_string(i + 1);
                EXPECT_GE(icon.y - d, header) << what << ": the highlight covers the header";
                EXPECT_GE(icon.x - d, 0) << what;
                EXPECT_LE(icon.x + g.iconSize + d, t.width) << what;
                const std::int64_t labelTop = g.labelPosition(icon, row, 0).y;
                EXPECT_LE(labelTop + labelHeight, t.height) << what << ": the label is cut off";
                // A label ends before the next row's highlight starts.
                EXPECT_LE(labelTop + labelHeight, icon.y + g.iconSize + g.rowGap - d) << what;
            }
        }
        // Thirteen items take a fourth row: the grid moves up into the header.
        const GridLayout thirteen = GridLayout::compute(layout, 13);
        EXPECT_EQ(thirteen.rows, 4) << t.theme;
        EXPECT_LT(thirteen.gridTop, header) << t.theme;
    }
}

}  // namespace
}  // namespace zum
