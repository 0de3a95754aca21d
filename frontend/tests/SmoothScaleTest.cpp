// The smooth stretch of FillScreen: weights at pixel centres, and bands that make the same
// picture as the whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SmoothScale.h"

namespace zum {
namespace {

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
    PixelsView view() { return {pixels.data(), width, height, std::ptrdiff_t{width} * 4}; }
};

Picture scaled(Picture& from, int w, int h) {
    Picture to(w, h);
    scaleSmoothly(from.view(), to.view(), 0, h);
    return to;
}

TEST(SmoothScale, MixesTheNeighboursByTheirDistanceFromEachPixelCentre) {
    Picture line(2, 1);
    line.pixels = {0xFF000000u, 0xFFFFFFFFu};
    // Twice as wide: centres at -0.25, 0.25, 0.75 and 1.25 source pixels; the edges stay.
    EXPECT_EQ(scaled(line, 4, 1).pixels,
              (std::vector<std::uint32_t>{0xFF000000u, 0xFF3F3F3Fu, 0xFFBFBFBFu, 0xFFFFFFFFu}));
    // Half as wide: each result pixel lies midway between two source pixels.
    Picture four(4, 1);
    four.pixels = {0x00000000u, 0xFEFEFEFEu, 0x10203040u, 0x30405060u};
    EXPECT_EQ(scaled(four, 2, 1).pixels, (std::vector<std::uint32_t>{0x7F7F7F7Fu, 0x20304050u}));
    // The same size is the same picture; one row or one column is stretched along one side.
    Picture any(3, 2);
    any.pixels = {1, 2, 3, 0xFFFFFFFFu, 0x80808080u, 0};
    EXPECT_EQ(scaled(any, 3, 2).pixels, any.pixels);
    Picture column(1, 2);
    column.pixels = {0xFF0000FFu, 0xFF0000FFu};
    EXPECT_EQ(scaled(column, 3, 5).pixels, std::vector<std::uint32_t>(15, 0xFF0000FFu));
}

TEST(SmoothScale, BandsMakeTheSamePictureAsTheWhole) {
    Picture from(37, 23);
    for (std::size_t i = 0; i < from.pixels.size(); ++i)
        from.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
    for (const auto& [w, h] : {std::pair{74, 46}, {100, 61}, {20, 9}, {37, 50}}) {
        const Picture whole = scaled(from, w, h);
        Picture banded(w, h);
        for (int first = 0; first < h; first += 7)
            scaleSmoothly(from.view(), banded.view(), first, first + 7);
        EXPECT_EQ(banded.pixels, whole.pixels) << w << " x " << h;
    }
}

}  // namespace
}  // namespace zum
