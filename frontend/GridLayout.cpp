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
    g.W = layout.ScreenWidth;
    g.H = layout.ScreenHeight;
    g.N = numItems;
    g.C = std::max(layout.Columns, 1);
    g.S = limited(layout.IconSize);
    g.HS = limited(layout.HighlightSize);
    g.GX = limited(layout.ColumnGap);
    g.GY = limited(layout.RowGap);
    g.full = g.N / g.C;
    g.rem = g.N % g.C;
    g.R = g.full + (g.rem != 0 ? 1 : 0);
    const std::int64_t pitches = g.R * (g.S + g.GY);
    // A grid whose row pitches fit in the lower half starts at the middle; a taller one
    // moves up so that it ends half an icon above the bottom edge.
    g.T = (g.H / 2 < pitches) ? g.H - (pitches + g.S / 2) : g.H / 2;
    return g;
}

std::int64_t GridLayout::rowOrigin(std::int64_t m) const {
    return (W - (m * S + (m - 1) * GX)) / 2;
}

GridPoint GridLayout::iconPosition(std::int64_t i) const {
    const std::int64_t r = i / C;
    const std::int64_t c = i % C;
    const std::int64_t x0 = inPartialRow(i) ? rowOrigin(rem) : rowOrigin(C);
    return {x0 + c * (S + GX), T + r * (S + GY)};
}

GridPoint GridLayout::labelPosition(GridPoint icon, std::int64_t row,
                                    std::int64_t textWidth) const {
    return {icon.x - (textWidth - S) / 2, T + labelDrop() + row * (S + GY)};
}

GridPoint GridLayout::highlightPosition(std::int64_t k) const {
    const GridPoint icon = iconPosition(k);
    const std::int64_t d = (HS - S) / 2;
    return {icon.x - d, icon.y - d};
}

}  // namespace zum
