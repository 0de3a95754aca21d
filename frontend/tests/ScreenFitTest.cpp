// Where the theme's frame lies when it fills a screen of another size.
#include <gtest/gtest.h>

#include "ScreenFit.h"

namespace zum {
namespace {

// Checks the arithmetic that places a theme's frame on a screen: one scale for both axes, the
// smaller of the two size ratios, with the space left over split evenly into bars. Table rows go
// through fitToScreen, and the mapping functions are then held to the frame it returned. With no
// screen size or no theme width, the theme's own size comes back unscaled.
struct FitCase {
    const char* what;
    int themeW, themeH, screenW, screenH;
    // Expected window, then frame.
    int windowW, windowH, left, top, width, height;
};

TEST(ScreenFit, LargestFrameOfTheThemesShapeCentredOnTheScreen) {
    // In the first row the scale is 768 / 720, so the width is 1280 * 768 / 720 = 1365.33, cut to
    // 1365. The one column left over is too little for a bar on the left, hence left = 0.
    const FitCase cases[] = {
        {"720p on 1366x768: height decides", 1280, 720, 1366, 768, 1366, 768, 0, 0, 1365, 768},
        {"1080p on 4K: exactly twice", 1920, 1080, 3840, 2160, 3840, 2160, 0, 0, 3840, 2160},
        {"720p on 1080p", 1280, 720, 1920, 1080, 1920, 1080, 0, 0, 1920, 1080},
        {"4:3 on 16:9: bars left and right", 640, 480, 1280, 720, 1280, 720, 160, 0, 960, 720},
        {"16:9 on 4:3: bars above and below", 1280, 720, 1024, 768, 1024, 768, 0, 96, 1024, 576},
        {"1080p on 720p: scaled down", 1920, 1080, 1280, 720, 1280, 720, 0, 0, 1280, 720},
        {"same size: as the theme draws it", 1280, 720, 1280, 720, 1280, 720, 0, 0, 1280, 720},
        {"screen unknown: as the theme draws it", 1280, 720, 0, 0, 1280, 720, 0, 0, 1280, 720},
        {"no theme size: nothing to scale", 0, 720, 1920, 1080, 0, 720, 0, 0, 0, 720},
    };
    for (const FitCase& c : cases) {
        const ScreenFit fit = fitToScreen(c.themeW, c.themeH, c.screenW, c.screenH);
        EXPECT_EQ(fit.windowWidth, c.windowW) << c.what;
        EXPECT_EQ(fit.windowHeight, c.windowH) << c.what;
        EXPECT_EQ(fit.left, c.left) << c.what;
        EXPECT_EQ(fit.top, c.top) << c.what;
        EXPECT_EQ(fit.width, c.width) << c.what;
        EXPECT_EQ(fit.height, c.height) << c.what;
        // The frame's corners land on the frame's edges, so no seam shows at the bars.
        if (c.themeW > 0) {
            EXPECT_EQ(fit.mapX(0), fit.left) << c.what;
            EXPECT_EQ(fit.mapY(0), fit.top) << c.what;
            EXPECT_EQ(fit.mapX(c.themeW), fit.left + fit.width) << c.what;
            EXPECT_EQ(fit.mapY(c.themeH), fit.top + fit.height) << c.what;
        }
    }
}

TEST(ScreenFit, ThemeSizedMapsEveryPointToItself) {
    const ScreenFit fit = themeSized(1280, 720);
    EXPECT_FALSE(fit.scaled());
    for (int v : {-7, 0, 1, 639, 1280}) {
        EXPECT_EQ(fit.mapX(v), v);
        EXPECT_EQ(fit.mapY(v), v);
        EXPECT_EQ(fit.mapLength(v), v);
    }
}

TEST(ScreenFit, LengthsScaleAndAPenNeverVanishes) {
    const ScreenFit down = fitToScreen(1920, 1080, 640, 360);  // a third
    EXPECT_TRUE(down.scaled());
    // 5 / 3 = 1.67 rounds to 2. A length of 1 would round to 0 and is raised to 1, while 0 itself
    // stays 0.
    EXPECT_EQ(down.mapLength(5), 2);
    EXPECT_EQ(down.mapLength(1), 1);
    EXPECT_EQ(down.mapLength(0), 0);
    const ScreenFit up = fitToScreen(640, 480, 1280, 720);  // one and a half, 160 to the right
    // 5 * 1.5 = 7.5 rounds up to 8. Lengths ignore the frame's offset but points include it: x =
    // 160 + 150, and y = 0 + 150.
    EXPECT_EQ(up.mapLength(5), 8);
    EXPECT_EQ(up.mapX(100), 310);
    EXPECT_EQ(up.mapY(100), 150);
}

}  // namespace
}  // namespace zum
