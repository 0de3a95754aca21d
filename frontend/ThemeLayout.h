#pragma once
// The theme's layout file "resolution.txt": ten lines, one value each.
#include <string>
#include <string_view>

#include "Frame.h"
#include "ThemeScreenSize.h"

namespace zum {

struct ThemeLayout {
    // The window's client size until the layout file gives its own.
    int ScreenWidth = 508;
    int ScreenHeight = 284;
    std::string FontName;
    int FontSize = 0;
    Rgb FontColor = kBlack;
    int HighlightSize = 0;
    int IconSize = 0;
    int ColumnGap = 0;
    int RowGap = 0;
    int Columns = 0;  // 0 until a layout file has been read: no grid is drawn
};

// Reads the layout file's text into `layout`, line by line from the first: lines 1 and 2
// are the window's width and height, line 3 the font name, 4 the font size, 5 the colour
// identifier (returned, for the caller to convert), 6 to 10 the highlight size, icon size,
// column gap, row gap and columns. A missing line reads as empty text, lines after the
// tenth are ignored, and CR, LF or CRLF end a line.
//
// Raises zum::Error at the first bad line, leaving the values of the lines before it in
// `layout`: "'%s' is not a valid integer value" with the line's text for a line that is not
// an integer, and a message naming `fileLabel` and the line for a window side outside 1 to
// kMaxScreenSide or a column count below 1.
std::string readLayoutFile(std::string_view content, std::string_view fileLabel,
                           ThemeLayout& layout);

}  // namespace zum
