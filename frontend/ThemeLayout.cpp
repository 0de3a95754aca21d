#include "ThemeLayout.h"

#include <vector>

#include "Error.h"
#include "IniImage.h"
#include "TextLines.h"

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

int integerLine(std::string_view text) {
    const auto value = parseInteger(text);
    if (!value) throw Error(formatMessage("'%s' is not a valid integer value", text));
    return *value;
}

[[noreturn]] void refuse(std::string_view fileLabel, int lineNumber, std::string_view what,
                         std::string_view text) {
    throw Error(std::string(fileLabel) + ", line " + std::to_string(lineNumber) + ": " +
                std::string(what) + " (the line says '" + std::string(text) + "')");
}

int screenSide(std::string_view text, std::string_view fileLabel, int lineNumber,
               std::string_view what) {
    const int value = integerLine(text);
    if (value < 1 || value > kMaxScreenSide) {
        refuse(fileLabel, lineNumber,
               std::string(what) + " must be between 1 and " + std::to_string(kMaxScreenSide),
               text);
    }
    return value;
}
}  // namespace

std::string readLayoutFile(std::string_view content, std::string_view fileLabel,
                           ThemeLayout& layout) {
    const auto lines = firstLines(content, 10);
    layout.ScreenWidth = screenSide(lines[0], fileLabel, 1, "the window width");
    layout.ScreenHeight = screenSide(lines[1], fileLabel, 2, "the window height");
    layout.FontName = std::string(lines[2]);
    layout.FontSize = integerLine(lines[3]);
    const std::string colorIdentifier(lines[4]);
    layout.HighlightSize = integerLine(lines[5]);
    layout.IconSize = integerLine(lines[6]);
    layout.ColumnGap = integerLine(lines[7]);
    layout.RowGap = integerLine(lines[8]);
    const int columns = integerLine(lines[9]);
    // The grid divides by the column count at every frame and every key.
    if (columns < 1) refuse(fileLabel, 10, "Columns must be at least 1", lines[9]);
    layout.Columns = columns;
    return colorIdentifier;
}

}  // namespace zum
