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

// Beside each field, the short symbol the formulas in the comments use.
struct GridLayout {
    std::int64_t windowWidth = 0, windowHeight = 0;  // W, H
    std::int64_t itemCount = 0;                      // N: items of the current menu
    std::int64_t columns = 1;                        // C, at least 1
    std::int64_t iconSize = 0;                       // S
    std::int64_t highlightSize = 0;                  // HS
    std::int64_t columnGap = 0, rowGap = 0;          // GX, GY
    std::int64_t fullRows = 0;                       // full: N div C
    std::int64_t partialRowItems = 0;                // rem: N mod C, 0 without a partial row
    std::int64_t rows = 0;                           // R: full rows and the partial one
    std::int64_t gridTop = 0;                        // T: the first row's icon top

    // Needs layout.Columns >= 1.
    static GridLayout compute(const ThemeLayout& layout, std::int64_t numItems);

    // x0(m): the left edge of a row of m icons centred in the window.
    std::int64_t rowOrigin(std::int64_t m) const;
    // How far below its icon's top a label starts.
    std::int64_t labelDrop() const { return 3 * (iconSize / 4); }
    // Columns the partial row is moved right by its centring, as the cursor counts them.
    std::int64_t partialRowShift() const { return (columns - partialRowItems) / 2; }
    // Whether index i lies in the partial row (i > N - 1 - rem).
    bool inPartialRow(std::int64_t i) const { return i > itemCount - 1 - partialRowItems; }
    // The icon position of item i (0-based), also for the grid cursor.
    GridPoint iconPosition(std::int64_t i) const;
    // The label of an icon at `icon` whose text is `textWidth` wide, row `row`.
    GridPoint labelPosition(GridPoint icon, std::int64_t row, std::int64_t textWidth) const;
    // Where the highlight picture goes for grid cursor k: centred on the icon.
    GridPoint highlightPosition(std::int64_t k) const;
};

}  // namespace zum
