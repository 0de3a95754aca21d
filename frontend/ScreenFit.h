#pragma once
// Where the theme's frame lies on a screen of another size: scaled to the largest size that
// fits with the theme's aspect ratio, centred, black bars around it.

namespace zum {

struct ScreenFit {
    // The window: the whole screen when scaled, else the theme's size.
    int windowWidth = 0;
    int windowHeight = 0;
    // The frame inside the window.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double scale = 1.0;

    bool scaled() const { return scale != 1.0 || left != 0 || top != 0; }
    // A point of the theme's frame in the window; the frame's far edges map to left + width
    // and top + height.
    int mapX(int x) const;
    int mapY(int y) const;
    // A length of the theme (a pen's width, a picture's side) at the scale, at least 1 when
    // it was.
    int mapLength(int length) const;
};

// The frame as the theme draws it: the window is the theme's size.
ScreenFit themeSized(int themeWidth, int themeHeight);

// The frame filling a screen: when the screen's size is known (both above 0), differs from
// the theme's and the theme's size is above 0, the window covers the screen and the frame is
// scaled into it; otherwise the theme's own size.
ScreenFit fitToScreen(int themeWidth, int themeHeight, int screenWidth, int screenHeight);

}  // namespace zum
