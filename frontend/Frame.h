#pragma once
// A frame as a list of drawing commands. The logic computes it without any graphics
// library; the canvas layer executes it. Two frames that compare equal look the same, so
// the window is not presented again for an unchanged frame.
#include <cstdint>
#include <string>
#include <vector>

namespace zum {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlue{0, 0, 255};

struct DrawCommand {
    enum class Kind : std::uint8_t {
        Picture,    // `text` names the picture; its top-left corner at (x1, y1), own size
        Rectangle,  // filled with `color`, outlined by a pen of `penWidth` in `penColor`
        FillRect,   // (x1, y1) to (x2, y2), right and bottom edges excluded, in `color`
        Text,       // `text` (UTF-8) at (x1, y1) in `color`; on `background` when opaque
    };
    Kind kind = Kind::Picture;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color;
    Rgb penColor;
    int penWidth = 0;
    bool opaque = false;
    Rgb background;
    std::string text;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using Frame = std::vector<DrawCommand>;

// The band a pen of `width` pixels covers around an edge line: it starts `penBefore`
// pixels before the line and ends `width - penBefore - 1` pixels after it.
constexpr int penBefore(int width) {
    return width > 0 ? width / 2 : 0;
}

}  // namespace zum
