/*
 * Places the theme's frame on a screen and maps the theme's coordinates into the window.
 * fitToScreen() fixes scale and offsets once; mapX(), mapY() and mapLength() only apply them, so
 * points move with the frame while lengths are merely scaled.
 */
#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace zum {

int ScreenFit::mapX(int x) const {
    return left + static_cast<int>(std::lround(x * scale));
}

int ScreenFit::mapY(int y) const {
    return top + static_cast<int>(std::lround(y * scale));
}

int ScreenFit::mapLength(int length) const {
    const int scaled = static_cast<int>(std::lround(length * scale));
    return length > 0 ? std::max(scaled, 1) : scaled;
}

ScreenFit themeSized(int themeWidth, int themeHeight) {
    ScreenFit fit;
    fit.windowWidth = fit.width = themeWidth;
    fit.windowHeight = fit.height = themeHeight;
    return fit;
}

ScreenFit fitToScreen(int themeWidth, int themeHeight, int screenWidth, int screenHeight) {
    // Sizes of zero or less must not reach the divisions below.
    if (themeWidth <= 0 || themeHeight <= 0 || screenWidth <= 0 || screenHeight <= 0 ||
        (themeWidth == screenWidth && themeHeight == screenHeight)) {
        return themeSized(themeWidth, themeHeight);
    }
    ScreenFit fit;
    fit.windowWidth = screenWidth;
    fit.windowHeight = screenHeight;
    // An 800 x 600 theme on 1920 x 1080 has the ratios 2.4 and 1.8; 1.8 wins, giving a frame of
    // 1440 x 1080 with left 240 and top 0.
    fit.scale = std::min(static_cast<double>(screenWidth) / themeWidth,
                         static_cast<double>(screenHeight) / themeHeight);
    // The side that decides the scale fills the screen exactly; the other one is rounded.
    fit.width = std::min(screenWidth, static_cast<int>(std::lround(themeWidth * fit.scale)));
    fit.height = std::min(screenHeight, static_cast<int>(std::lround(themeHeight * fit.scale)));
    fit.left = (screenWidth - fit.width) / 2;
    fit.top = (screenHeight - fit.height) / 2;
    return fit;
}

}  // namespace zum
