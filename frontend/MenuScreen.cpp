#include "MenuScreen.h"

#include <algorithm>

#include "FrameSchedule.h"
#include "GridLayout.h"
#include "TextEncoding.h"

namespace zum {

namespace {
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

struct IndexRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

// The indices r in [0, n) for which lo < a + r * p < hi.
IndexRange openRange(std::int64_t a, std::int64_t p, std::int64_t n, std::int64_t lo,
                     std::int64_t hi) {
    IndexRange range;
    if (p > 0) {
        range.first = floorDiv(lo - a, p) + 1;
        range.last = ceilDiv(hi - a, p) - 1;
    } else if (p < 0) {
        range.first = floorDiv(hi - a, p) + 1;
        range.last = ceilDiv(lo - a, p) - 1;
    } else if (lo < a && a < hi) {
        range.last = n - 1;
    }
    range.first = std::max<std::int64_t>(range.first, 0);
    range.last = std::min<std::int64_t>(range.last, n - 1);
    return range;
}

// Items looked at per frame at most. Only a grid whose icons overlap one another in the
// thousands comes near it; what such a grid draws beyond it could not be told apart.
constexpr std::int64_t kMaxItemsPerFrame = 20000;
}  // namespace

std::int64_t untilFrameChanges(std::int64_t wallMs) {
    // The long time format shows seconds.
    constexpr std::int64_t kClockStepMs = 1000;
    return untilNextStep(wallMs, kClockStepMs);
}

void DrawTextBox(const FrontendState& state, Canvas& canvas, std::int64_t x, std::int64_t y,
                 std::string_view utf8) {
    const TextSize size = canvas.textExtent(utf8);
    canvas.brush = {kWhite, false};
    canvas.pen = {kBlack, kTextBoxPen};
    canvas.fontColor = state.layout.FontColor;
    // The fill covers the inner half of the wide pen: the frame shows just outside the text.
    canvas.rectangle(x, y, x + size.width, y + size.height);
    canvas.fillRect(x, y, x + size.width, y + size.height);
    canvas.brush.clear = true;
    canvas.textOut(x, y, utf8);
}

void DrawCursor(const FrontendState& state, Canvas& canvas) {
    if (state.layout.Columns < 1) return;
    const GridLayout g =
        GridLayout::compute(state.layout, state.menuFile.numItems(state.currentMenu));
    const GridPoint at = g.highlightPosition(state.gridCursor);
    canvas.draw(kHighlightPicture, at.x, at.y);
}

void DrawMenu(const FrontendState& state, Canvas& canvas) {
    if (state.layout.Columns < 1) return;
    const std::string& menu = state.currentMenu;
    const MenuFile& file = state.menuFile;
    const GridLayout g = GridLayout::compute(state.layout, file.numItems(menu));
    if (g.itemCount <= 0) return;

    // Only rows and columns that can reach the window are looked at. An item reaches at
    // most its largest picture and its label (text box pen included) from its icon
    // position; labels are taken as at most twice the window wide.
    const PictureSize largest = canvas.pictures().largest();
    const std::int64_t pen = kTextBoxPen;
    const std::int64_t labelDown = g.labelDrop();
    const std::int64_t top = std::min<std::int64_t>(0, labelDown) - pen;
    const std::int64_t bottom =
        std::max<std::int64_t>(largest.height, labelDown + canvas.text().lineHeight()) + pen;
    const std::int64_t labelHalf =
        (2 * g.windowWidth + (g.iconSize < 0 ? -g.iconSize : g.iconSize)) / 2 + 1;
    const std::int64_t left = std::min<std::int64_t>(0, g.iconSize / 2 - labelHalf) - pen;
    const std::int64_t right =
        std::max<std::int64_t>(largest.width, g.iconSize / 2 + labelHalf + 1) + pen;

    const IndexRange rows =
        openRange(g.gridTop, g.iconSize + g.rowGap, g.rows, -bottom, g.windowHeight - top);
    std::int64_t budget = kMaxItemsPerFrame;
    for (std::int64_t r = rows.first; r <= rows.last && budget > 0; ++r) {
        const std::int64_t m = r < g.fullRows ? g.columns : g.partialRowItems;
        const std::int64_t x0 = g.rowOrigin(m);
        const std::int64_t y = g.gridTop + r * (g.iconSize + g.rowGap);
        const IndexRange cols =
            openRange(x0, g.iconSize + g.columnGap, m, -right, g.windowWidth - left);
        for (std::int64_t c = cols.first; c <= cols.last && budget > 0; ++c, --budget) {
            const std::int64_t item = r * g.columns + c + 1;
            const GridPoint icon{x0 + c * (g.iconSize + g.columnGap), y};
            canvas.draw(file.icon(menu, item), icon.x, icon.y);
            const std::string label = displayText(file.name(menu, item));
            const TextSize size = canvas.textExtent(label);
            const GridPoint at = g.labelPosition(icon, r, size.width);
            DrawTextBox(state, canvas, at.x, at.y, label);
        }
    }
}

void drawFrame(FrontendState& state, Canvas& canvas, std::string_view clockText,
               FolderListActions& folderList) {
    if (!canvas.draw(kBackgroundPicture, 0, 0)) {
        // Without a background the frame starts from black, not from the last frame.
        canvas.brush = {kBlack, false};
        canvas.fillRect(0, 0, canvas.width(), canvas.height());
    }
    if (state.folderListMode) {
        folderList.drawListMenu(state, canvas);
        return;
    }
    DrawCursor(state, canvas);
    DrawMenu(state, canvas);
    const TextSize size = canvas.textExtent(clockText);
    DrawTextBox(state, canvas, std::int64_t(state.layout.ScreenWidth) - size.width - kClockMargin,
                kClockMargin, clockText);
}

}  // namespace zum
