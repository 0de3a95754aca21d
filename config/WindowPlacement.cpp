#include "WindowPlacement.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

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

long long overlapArea(const ScreenRect& a, const ScreenRect& b) {
    const int width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
}

ScreenPoint placeAmongOpen(const ScreenRect& frame, const ScreenRect& anchor,
                           std::span<const ScreenRect> open, const ScreenRect& screen) {
    // The places worth trying: each edge of the screen, and beside, above and below every
    // window open, main window included.
    std::vector<int> xs{screen.x, screen.x + screen.width - frame.width};
    std::vector<int> ys{screen.y, screen.y + screen.height - frame.height};
    const auto around = [&](const ScreenRect& r) {
        xs.insert(xs.end(), {r.x, r.x + r.width + kBesideGap, r.x - kBesideGap - frame.width});
        ys.insert(ys.end(), {r.y, r.y + r.height + kBesideGap, r.y - kBesideGap - frame.height});
    };
    around(anchor);
    for (const ScreenRect& r : open) around(r);
    std::vector<ScreenPoint> candidates;
    for (const int y : ys)
        for (const int x : xs)
            candidates.push_back(keptOnScreen({x, y, frame.width, frame.height}, screen));
    // Top first, then left: the windows fill the screen from its top left, leaving the
    // largest room below and beside them for the next one.
    std::sort(candidates.begin(), candidates.end(), [](ScreenPoint a, ScreenPoint b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });

    // What a place covers: of the tool windows first, then of the main window.
    using Cover = std::pair<long long, long long>;
    Cover least{std::numeric_limits<long long>::max(), 0};
    ScreenPoint best = candidates.front();
    for (const ScreenPoint p : candidates) {
        const ScreenRect placed{p.x, p.y, frame.width, frame.height};
        Cover cover{0, overlapArea(placed, anchor)};
        for (const ScreenRect& r : open) cover.first += overlapArea(placed, r);
        if (cover == Cover{0, 0}) return p;
        if (cover < least) {
            least = cover;
            best = p;
        }
    }
    return best;
}

}  // namespace zum
