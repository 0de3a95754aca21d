/*
 * Turns the first two lines of a layout text into a window size. Each line is parsed as an integer
 * and then checked against the limits, and a failure throws, so a caller gets both sides or none.
 * The width is checked first, so when both lines are bad its error is the one raised.
 */
#include "ThemeScreenSize.h"

#include <string>

#include "Error.h"
#include "IniImage.h"
#include "TextLines.h"

namespace zum {

int readLayoutInteger(std::string_view text) {
    const auto value = parseInteger(text);
    if (!value) throw Error(formatMessage("'%s' is not a valid integer value", text));
    return *value;
}

void refuseLayoutLine(std::string_view fileLabel, int lineNumber, std::string_view what,
                      std::string_view text) {
    throw Error(std::string(fileLabel) + ", line " + std::to_string(lineNumber) + ": " +
                std::string(what) + " (the line says '" + std::string(text) + "')");
}

int readLayoutScreenSide(std::string_view text, std::string_view fileLabel, int lineNumber) {
    const std::string_view what = lineNumber == 1 ? "the window width" : "the window height";
    const int value = readLayoutInteger(text);
    // Both limits are allowed: 1 and 16384 pass, 0 and 16385 are refused.
    if (value < 1 || value > kMaxScreenSide) {
        refuseLayoutLine(
            fileLabel, lineNumber,
            std::string(what) + " must be between 1 and " + std::to_string(kMaxScreenSide), text);
    }
    return value;
}

ThemeScreenSize readThemeScreenSize(std::string_view content, std::string_view fileLabel) {
    TextLines text(content);
    const std::string_view first = text.next().value_or(std::string_view());
    const std::string_view second = text.next().value_or(std::string_view());
    ThemeScreenSize size;
    size.width = readLayoutScreenSide(first, fileLabel, 1);
    size.height = readLayoutScreenSide(second, fileLabel, 2);
    return size;
}

}  // namespace zum
