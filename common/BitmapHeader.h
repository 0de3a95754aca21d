#pragma once
// What a Windows bitmap file declares, checked before a loader allocates anything for it:
// a header may claim any size, and a truncated file must not be read past its end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zum {

// A theme picture may be at most this wide or high, and have at most this many pixels
// (an 8K television picture fits).
inline constexpr std::int64_t kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t(1) << 25;

struct BitmapHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;  // positive for both row orders
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelOffset = 0;  // where the rows start in the file
    bool topDown = false;           // rows stored top to bottom
};

// The bytes a check needs from the start of a file: the file header and the largest info
// header.
inline constexpr std::size_t kBitmapHeadBytes = 14 + 124;

// Checks the file and info headers at the start of a bitmap file (`head`, the first
// kBitmapHeadBytes or all of a shorter file) against the file's size: the rows of an
// uncompressed picture must be in the file, and a run-length picture may declare no more
// pixels than its data can paint. On a fault, the reason in words (for a message that
// names the file) and no header.
std::optional<BitmapHeader> checkBitmap(std::string_view head, std::uint64_t fileSize,
                                        std::string& reason);
// The same for a whole file in memory.
inline std::optional<BitmapHeader> checkBitmap(std::string_view file, std::string& reason) {
    return checkBitmap(file, file.size(), reason);
}

}  // namespace zum
