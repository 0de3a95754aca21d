#include "WindowPlacement.h"

#include <algorithm>

namespace zum {

namespace {

int keptInside(int start, int length, int screenStart, int screenLength) {
    const int last = screenStart + screenLength - length;  // the last start that still fits
    return std::max(screenStart, std::min(start, last));
}

}  // namespace

ScreenPoint keptOnScreen(const ScreenRect& frame, const ScreenRect& screen) {
    return {keptInside(frame.x, frame.width, screen.x, screen.width),
            keptInside(frame.y, frame.height, screen.y, screen.height)};
}

ScreenPoint firstPlacement(const ScreenRect& frame, const ScreenRect& anchor,
                           const ScreenRect& screen) {
    ScreenRect placed = frame;
    placed.y = anchor.y;
    const int right = anchor.x + anchor.width + kBesideGap;
    const int left = anchor.x - kBesideGap - frame.width;
    if (right + frame.width <= screen.x + screen.width)
        placed.x = right;
    else if (left >= screen.x)
        placed.x = left;
    else
        placed.x = anchor.x;
    return keptOnScreen(placed, screen);
}

bool fitsOn(const ScreenRect& frame, const ScreenRect& screen) {
    return frame.x >= screen.x && frame.y >= screen.y &&
           frame.x + frame.width <= screen.x + screen.width &&
           frame.y + frame.height <= screen.y + screen.height;
}

}  // namespace zum
