/*
 * Computes pixel positions for a grid of icons centred in the window. compute derives the row
 * counts and the grid top once, and the position methods work from those stored values. Labels and
 * the highlight are placed relative to an icon's position.
 */
#include "GridLayout.h"

#include <algorithm>

namespace zum {

namespace {
std::int64_t limited(std::int64_t v) {
    return std::clamp(v, -kGridValueLimit, kGridValueLimit);
}
}  // namespace

GridLayout GridLayout::compute(const ThemeLayout& layout, std::int64_t numItems) {
    GridLayout g;
    g.windowWidth = layout.ScreenWidth;
    g.windowHeight = layout.ScreenHeight;
    g.itemCount = numItems;
    // At least 1, since the item count is divided by it below.
    g.columns = std::max(layout.Columns, 1);
    g.iconSize = limited(layout.IconSize);
    g.highlightSize = limited(layout.HighlightSize);
    g.columnGap = limited(layout.ColumnGap);
    g.rowGap = limited(layout.RowGap);
    g.fullRows = g.itemCount / g.columns;
    g.partialRowItems = g.itemCount % g.columns;
    g.rows = g.fullRows + (g.partialRowItems != 0 ? 1 : 0);
    // With H = 600, S = 100 and GY = 20, two rows give 240 and start at 300; three give 360 and
    // start at 600 - 410 = 190.
    const std::int64_t pitches = g.rows * (g.iconSize + g.rowGap);
    // A grid whose row pitches fit in the lower half starts at the middle; a taller one
    // moves up so that it ends half an icon above the bottom edge.
    g.gridTop = (g.windowHeight / 2 < pitches) ? g.windowHeight - (pitches + g.iconSize / 2)
                                               : g.windowHeight / 2;
    return g;
}

std::int64_t GridLayout::rowOrigin(std::int64_t m) const {
    return (windowWidth - (m * iconSize + (m - 1) * columnGap)) / 2;
}

GridPoint GridLayout::iconPosition(std::int64_t i) const {
    const std::int64_t r = i / columns;
    const std::int64_t c = i % columns;
    // With 7 items in 3 columns, item 6 is alone in its row and is centred as a row of one.
    const std::int64_t x0 = inPartialRow(i) ? rowOrigin(partialRowItems) : rowOrigin(columns);
    return {x0 + c * (iconSize + columnGap), gridTop + r * (iconSize + rowGap)};
}

GridPoint GridLayout::labelPosition(GridPoint icon, std::int64_t row,
                                    std::int64_t textWidth) const {
    return {icon.x - (textWidth - iconSize) / 2, gridTop + labelDrop() + row * (iconSize + rowGap)};
}

GridPoint GridLayout::highlightPosition(std::int64_t k) const {
    const GridPoint icon = iconPosition(k);
    // Negative for a highlight smaller than the icon, which moves it inward and keeps it centred.
    const std::int64_t d = (highlightSize - iconSize) / 2;
    return {icon.x - d, icon.y - d};
}

}  // namespace zum
