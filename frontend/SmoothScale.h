#pragma once
// A picture stretched smoothly (bilinear, pixel centres aligned) to another size, for
// FillScreen. Any band of the result's rows can be made on its own, the same as when the
// whole is made at once: a 4K background is made in bands on two threads.
#include <cstddef>
#include <cstdint>

namespace zum {

struct PixelsView {
    std::uint32_t* pixels = nullptr;  // 32-bit pixels, the four bytes stretched alike
    int width = 0;
    int height = 0;
    std::ptrdiff_t pitchBytes = 0;
};

// Makes rows [firstRow, endRow) of `to` from the whole of `from`.
void scaleSmoothly(const PixelsView& from, const PixelsView& to, int firstRow, int endRow);

}  // namespace zum
