/*
 * Turns the text of a layout file into a ThemeLayout, cutting out ten lines up front and padding
 * them with empty text, so that the fixed indexes stay in range however short the content is.
 */
#include "ThemeLayout.h"

#include <vector>

#include "TextLines.h"
#include "ThemeScreenSize.h"

namespace zum {

namespace {
std::vector<std::string_view> firstLines(std::string_view content, std::size_t count) {
    std::vector<std::string_view> lines;
    TextLines text(content);
    while (lines.size() < count) {
        const auto line = text.next();
        if (!line) break;
        lines.push_back(*line);
    }
    lines.resize(count);  // missing lines read as empty text
    return lines;
}
}  // namespace

std::string readLayoutFile(std::string_view content, std::string_view fileLabel,
                           ThemeLayout& layout) {
    const auto lines = firstLines(content, 10);
    layout.ScreenWidth = readLayoutScreenSide(lines[0], fileLabel, 1);
    layout.ScreenHeight = readLayoutScreenSide(lines[1], fileLabel, 2);
    layout.FontName = std::string(lines[2]);
    layout.FontSize = readLayoutInteger(lines[3]);
    const std::string colorIdentifier(lines[4]);
    layout.HighlightSize = readLayoutInteger(lines[5]);
    layout.IconSize = readLayoutInteger(lines[6]);
    layout.ColumnGap = readLayoutInteger(lines[7]);
    layout.RowGap = readLayoutInteger(lines[8]);
    const int columns = readLayoutInteger(lines[9]);
    // The grid divides by the column count at every frame and every key.
    if (columns < 1) refuseLayoutLine(fileLabel, 10, "Columns must be at least 1", lines[9]);
    // Stored only once checked, so a refused count leaves the earlier value, such as the initial
    // 0.
    layout.Columns = columns;
    return colorIdentifier;
}

}  // namespace zum
