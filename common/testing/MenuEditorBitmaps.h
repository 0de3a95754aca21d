#pragma once
// 24-bit Windows bitmap files painted in memory, for the preview's tests and benchmarks: the
// shared header writer with real pixels in place of its filler.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "BitmapFile.h"

namespace zum::test {

// `colour(x, y)` gives 0xRRGGBB with y = 0 the top row.
inline std::string paintedBitmap(int width, int height,
                                 const std::function<std::uint32_t(int, int)>& colour) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string b = bitmapFile(width, height, 24, static_cast<std::size_t>(rowBytes) * height);
    std::size_t at = 54;  // the pixels follow the two headers, rows stored bottom up
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            for (int shift : {0, 8, 16}) b[at++] = static_cast<char>((c >> shift) & 0xFF);  // BGR
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) b[at++] = '\0';
    }
    return b;
}

inline std::string plainBitmap(int width, int height, std::uint32_t rgb) {
    return paintedBitmap(width, height, [rgb](int, int) { return rgb; });
}

}  // namespace zum::test
