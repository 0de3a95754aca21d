#pragma once
// A theme's window size: lines 1 and 2 of its layout file "resolution.txt". The front end
// sizes its window by them; ZumConf picks the theme made for the screen by them.
#include <string_view>

namespace zum {

// Window sizes beyond this are refused: the back buffer alone would take gigabytes.
inline constexpr int kMaxScreenSide = 16384;

struct ThemeScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ThemeScreenSize&, const ThemeScreenSize&) = default;
};

// The layout file's line rules, one for every reader of it. An integer line: raises
// zum::Error "'%s' is not a valid integer value" with the line's text when it is not one.
int readLayoutInteger(std::string_view line);
// Raises zum::Error naming `fileLabel`, the line's number, what is wrong and the line.
[[noreturn]] void refuseLayoutLine(std::string_view fileLabel, int lineNumber,
                                   std::string_view what, std::string_view line);
// Line 1 (the width) or 2 (the height): an integer from 1 to kMaxScreenSide.
int readLayoutScreenSide(std::string_view line, std::string_view fileLabel, int lineNumber);

// Reads the first two lines of a layout file's text (CR, LF or CRLF end a line; a missing
// line reads as empty text). Raises zum::Error for the first bad one: "'%s' is not a valid
// integer value" with the line's text, or a message naming `fileLabel` and the line for a
// side outside 1 to kMaxScreenSide.
ThemeScreenSize readThemeScreenSize(std::string_view content, std::string_view fileLabel);

}  // namespace zum
