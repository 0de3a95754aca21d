#pragma once
// 24-bit Windows bitmap files made in memory, for the preview's tests: no graphics library
// needed on the logic side.
#include <cstdint>
#include <functional>
#include <string>

namespace zum::test {

// `colour(x, y)` gives 0xRRGGBB with y = 0 the top row.
inline std::string bitmapFile(int width, int height,
                              const std::function<std::uint32_t(int, int)>& colour) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
    std::string b;
    const auto put = [&b](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) b += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    b += "BM";
    put(14 + 40 + pixelBytes, 4);
    put(0, 4);
    put(14 + 40, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);  // rows stored bottom up
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) put(colour(x, y), 3);  // blue, green, red
        for (int pad = width * 3; pad < rowBytes; ++pad) b += '\0';
    }
    return b;
}

inline std::string plainBitmap(int width, int height, std::uint32_t rgb) {
    return bitmapFile(width, height, [rgb](int, int) { return rgb; });
}

}  // namespace zum::test
