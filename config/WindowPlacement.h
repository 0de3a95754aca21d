#pragma once
// Where a ZumConf window goes when it is shown: fully on the screen, which on a cabinet is
// often a 1280x720 TV with no window manager to place anything, and over no other tool
// window that is open.
#include <span>

namespace zum {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The smallest screen every window, frame included, fits.
inline constexpr ScreenRect kSmallestScreen{0, 0, 1280, 720};

// The frame a window manager adds around a window (title bar and borders), counted before
// the window manager has said what it adds.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
inline constexpr FrameMargins kFrameAllowance{6, 36, 6, 6};

// The frame around a window of `width` x `height` at (0, 0).
inline ScreenRect framed(int width, int height, const FrameMargins& margins) {
    return {0, 0, width + margins.left + margins.right, height + margins.top + margins.bottom};
}

// Room between a window and the one it is shown beside.
inline constexpr int kBesideGap = 8;

// Where the frame `frame` (its position is ignored) goes the first time it is shown:
// right of `anchor`, else left of it, where the screen has room; else over the anchor.
// Then fully on `screen`.
ScreenPoint firstPlacement(const ScreenRect& frame, const ScreenRect& anchor,
                           const ScreenRect& screen);

// Where the frame `frame` (its position is ignored) goes the first time it is shown, with
// `open` the frames of the other tool windows open now and `anchor` the main window's: the
// topmost, then leftmost place fully on `screen` that covers no open window, among the
// screen's edges and the places beside, above and below each open window. Where none is
// free, the one that covers the least of the tool windows, then of the main window.
ScreenPoint placeAmongOpen(const ScreenRect& frame, const ScreenRect& anchor,
                           std::span<const ScreenRect> open, const ScreenRect& screen);

// How much of `a` and `b` lie over each other, in pixels.
long long overlapArea(const ScreenRect& a, const ScreenRect& b);

// The frame moved the least that puts it fully on `screen`; its top left stays on the screen
// where the frame is larger than the screen.
ScreenPoint keptOnScreen(const ScreenRect& frame, const ScreenRect& screen);

// True when the frame is wholly inside the screen.
bool fitsOn(const ScreenRect& frame, const ScreenRect& screen);

}  // namespace zum
