#pragma once
// The icon grid's arithmetic: where the rows start, where the grid top is, where each
// icon, label and the highlight go. Key navigation mirrors the same rows.
#include <cstdint>

#include "ThemeLayout.h"

namespace zum {

struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// Integer division and remainder truncate toward zero, as C++ does, negative values too.
// Sizes and gaps are taken within +-kGridValueLimit so that no product overflows; a grid
// that large is far outside any window either way.
inline constexpr std::int64_t kGridValueLimit = std::int64_t(1) << 20;

struct GridLayout {
    std::int64_t W = 0, H = 0;  // window
    std::int64_t N = 0;         // items of the current menu
    std::int64_t C = 1;         // columns, at least 1
    std::int64_t S = 0;         // icon size
    std::int64_t HS = 0;        // highlight size
    std::int64_t GX = 0, GY = 0;
    std::int64_t full = 0;  // N div C
    std::int64_t rem = 0;   // N mod C
    std::int64_t R = 0;     // rows
    std::int64_t T = 0;     // grid top

    // Needs layout.Columns >= 1.
    static GridLayout compute(const ThemeLayout& layout, std::int64_t numItems);

    // x0(m): the left edge of a row of m icons centred in the window.
    std::int64_t rowOrigin(std::int64_t m) const;
    // How far below its icon's top a label starts.
    std::int64_t labelDrop() const { return 3 * (S / 4); }
    // Columns the partial row is moved right by its centring, as the cursor counts them.
    std::int64_t partialRowShift() const { return (C - rem) / 2; }
    // Whether index i lies in the partial row (i > N - 1 - rem).
    bool inPartialRow(std::int64_t i) const { return i > N - 1 - rem; }
    // The icon position of item i (0-based), also for the grid cursor.
    GridPoint iconPosition(std::int64_t i) const;
    // The label of an icon at `icon` whose text is `textWidth` wide, row `row`.
    GridPoint labelPosition(GridPoint icon, std::int64_t row, std::int64_t textWidth) const;
    // Where the highlight picture goes for grid cursor k: centred on the icon.
    GridPoint highlightPosition(std::int64_t k) const;
};

}  // namespace zum
