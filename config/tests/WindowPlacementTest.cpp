// Where a ZumConf window goes when shown: beside the main window where there is room, else
// over it, over no open tool window where the screen has room, and always fully on the
// screen.
#include <gtest/gtest.h>

#include <vector>

#include "WindowPlacement.h"

namespace zum {
namespace {

struct FirstCase {
    const char* what;
    ScreenRect frame;   // only its size counts
    ScreenRect anchor;  // the main window's frame
    ScreenPoint expected;
};

TEST(WindowPlacement, FirstShownBesideTheMainWindowElseOverIt) {
    const ScreenRect screen = kSmallestScreen;
    const FirstCase cases[] = {
        {"room on the right", {0, 0, 560, 500}, {20, 30, 240, 220}, {268, 30}},
        {"no room on the right, room on the left",
         {0, 0, 400, 300},
         {900, 10, 240, 220},
         {492, 10}},
        {"no room either side: over the main window",
         {0, 0, 900, 500},
         {300, 100, 240, 220},
         {300, 100}},
        {"over it, pulled up to stay on screen", {0, 0, 900, 690}, {300, 100, 240, 220}, {300, 30}},
        {"beside, pulled up to stay on screen", {0, 0, 560, 690}, {0, 500, 240, 220}, {248, 30}},
        {"taller than the screen: top on the screen",
         {0, 0, 560, 900},
         {0, 200, 240, 220},
         {248, 0}},
    };
    for (const FirstCase& c : cases) {
        const ScreenPoint p = firstPlacement(c.frame, c.anchor, screen);
        EXPECT_EQ(p, c.expected) << c.what << ": " << p.x << "," << p.y;
        if (c.frame.height <= screen.height) {
            EXPECT_TRUE(fitsOn({p.x, p.y, c.frame.width, c.frame.height}, screen)) << c.what;
        }
    }
}

// A tool window shown while others are open: the topmost, then leftmost free place; over
// the main window only where no place is free of tool windows.
TEST(WindowPlacement, FirstShownOverNoOpenToolWindow) {
    struct Case {
        const char* what;
        ScreenRect screen;
        ScreenRect frame;
        ScreenRect anchor;
        std::vector<ScreenRect> open;
        ScreenPoint expected;
    };
    const ScreenRect fullHd{0, 0, 1920, 1080};
    const ScreenRect centred1080{817, 395, 287, 290};
    const ScreenRect centred720{497, 215, 287, 290};
    const Case cases[] = {
        {"nothing open, the main window in the middle: the top left corner",
         fullHd,
         {0, 0, 356, 383},
         centred1080,
         {},
         {0, 0}},
        {"the main window at the top left: beside it",
         kSmallestScreen,
         {0, 0, 356, 383},
         {0, 0, 287, 290},
         {},
         {295, 0}},
        {"the menu editor after the key dialog: beside the main window, not over the dialog",
         fullHd,
         {0, 0, 499, 423},
         centred1080,
         {{0, 0, 356, 383}},
         {1112, 0}},
        {"no place free of both: over the main window, the least of it, never the editor",
         kSmallestScreen,
         {0, 0, 710, 501},
         centred720,
         {{0, 0, 499, 423}},
         {570, 0}},
    };
    for (const Case& c : cases) {
        const ScreenPoint p = placeAmongOpen(c.frame, c.anchor, c.open, c.screen);
        EXPECT_EQ(p, c.expected) << c.what << ": " << p.x << "," << p.y;
        const ScreenRect placed{p.x, p.y, c.frame.width, c.frame.height};
        EXPECT_TRUE(fitsOn(placed, c.screen)) << c.what;
        for (const ScreenRect& r : c.open) EXPECT_EQ(overlapArea(placed, r), 0) << c.what;
    }
}

TEST(WindowPlacement, KeptOnAScreenThatDoesNotStartAtZero) {
    const ScreenRect screen{1920, 0, 1280, 720};  // the second of two screens
    struct Case {
        ScreenRect frame;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {{2000, 100, 400, 300}, {2000, 100}},  // already on it: not moved
        {{100, 100, 400, 300}, {1920, 100}},   // left of it
        {{3000, 600, 400, 300}, {2800, 420}},  // past its right and bottom edges
        {{2000, -50, 400, 300}, {2000, 0}},    // above it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keptOnScreen(c.frame, screen), c.expected) << c.frame.x << "," << c.frame.y;
    }
}

}  // namespace
}  // namespace zum
