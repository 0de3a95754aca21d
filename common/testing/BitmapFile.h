#pragma once
// Windows bitmap files written byte by byte: any header a test needs, plausible or not,
// without a graphics library.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zum::test {

// BITMAPFILEHEADER and BITMAPINFOHEADER, then `dataBytes` bytes of pixel data.
inline std::string bitmapFile(std::int32_t width, std::int32_t height, int bpp,
                              std::size_t dataBytes, std::uint32_t compression = 0) {
    std::string b(54, '\0');
    auto put = [&b](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(54 + dataBytes), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<std::uint32_t>(bpp), 2);
    put(30, compression, 4);
    b.append(dataBytes, '\x7f');
    return b;
}

}  // namespace zum::test
