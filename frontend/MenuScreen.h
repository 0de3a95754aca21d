#pragma once
// The menu screen: one whole frame out of the front-end state, the menu file and the
// theme, drawn on a recording canvas.
#include <cstdint>
#include <string_view>

#include "Canvas.h"
#include "FrontendState.h"
#include "ItemActions.h"

namespace zum {

inline constexpr std::string_view kBackgroundPicture = "background.bmp";
inline constexpr std::string_view kHighlightPicture = "activemenuitem.bmp";
// The clock's distance from the top and right edges.
inline constexpr int kClockMargin = 25;
// Pen width of the text box frame.
inline constexpr int kTextBoxPen = 5;

// One frame: the background, then the file list in folder-list mode, otherwise the
// highlight, the icons with their labels and the clock (`clockText`) in the top-right
// corner. Without the background picture the frame starts from black.
void drawFrame(FrontendState& state, Canvas& canvas, std::string_view clockText,
               FolderListActions& folderList);

// How long from `wallMs` (the wall clock, milliseconds since the epoch) the frame stays the
// same without an event: until the clock shows its next second. A part of the frame that
// changes by itself (a clock without seconds, a picture panel) answers here as well.
std::int64_t untilFrameChanges(std::int64_t wallMs);

// The highlight picture, centred on the icon under the grid cursor.
void DrawCursor(const FrontendState& state, Canvas& canvas);
// The icons and labels of the current menu, full rows first, then the partial row.
void DrawMenu(const FrontendState& state, Canvas& canvas);
// A text in the theme font and colour on white, with a black frame just outside it.
void DrawTextBox(const FrontendState& state, Canvas& canvas, std::int64_t x, std::int64_t y,
                 std::string_view utf8);

}  // namespace zum
