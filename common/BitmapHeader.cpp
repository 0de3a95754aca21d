/*
 * Decides from the first bytes of a bitmap file and its total size whether the declared picture
 * can be loaded. The little-endian readers do no bounds checks, so the checks run in a fixed
 * order: signature and header length come before the fields, the size limits before the products,
 * and the pixel offset before the subtraction that gives the data size. The first fault ends the
 * check with a reason, and a header is returned after the last one passes.
 */
#include "BitmapHeader.h"

#include <cstring>

namespace zum {

namespace {
// The caller must make sure that at + 1 lies inside b. The casts to unsigned char keep a byte such
// as 0xFF from being widened to -1 and setting the upper bits.
std::uint32_t u16(std::string_view b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t u32(std::string_view b, std::size_t at) {
    return u16(b, at) | (u16(b, at + 2) << 16);
}
// Copies the bit pattern instead of converting the value, so 0xFFFFFFFF becomes -1.
std::int32_t s32(std::string_view b, std::size_t at) {
    const std::uint32_t v = u32(b, at);
    std::int32_t s;
    std::memcpy(&s, &v, sizeof s);
    return s;
}

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;
}  // namespace

std::optional<BitmapHeader> checkBitmap(std::string_view bytes, std::uint64_t fileSize,
                                        std::string& reason) {
    if (fileSize == 0) {
        reason = "the file is empty";
        return std::nullopt;
    }
    // Eighteen bytes cover the file header and the info header's own size field, the furthest that
    // the two reads below reach.
    if (bytes.size() < kFileHeader + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        reason = "it is not a Windows bitmap file";
        return std::nullopt;
    }
    const std::uint32_t pixelOffset = u32(bytes, 10);
    const std::uint32_t infoSize = u32(bytes, kFileHeader);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 &&
        infoSize != 108 && infoSize != 124) {
        reason = "its header is of an unknown kind";
        return std::nullopt;
    }
    // From here on the fixed offsets are in range: the 12-byte kind is read up to byte 25, the
    // others up to byte 33.
    if (bytes.size() < kFileHeader + infoSize) {
        reason = "the file is truncated";
        return std::nullopt;
    }
    BitmapHeader h;
    h.pixelOffset = pixelOffset;
    if (infoSize == 12) {
        h.width = u16(bytes, 18);
        h.height = u16(bytes, 20);
        h.bitsPerPixel = static_cast<int>(u16(bytes, 24));
    } else {
        h.width = s32(bytes, 18);
        h.height = s32(bytes, 22);
        // A negative height marks rows stored top to bottom. The field is 64 bits wide, so even
        // -2147483648 can be negated.
        if (h.height < 0) {
            h.height = -h.height;
            h.topDown = true;
        }
        h.bitsPerPixel = static_cast<int>(u16(bytes, 28));
        h.compression = u32(bytes, 30);
    }
    if (h.width < 1 || h.height < 1) {
        reason = "it declares no pixels";
        return std::nullopt;
    }
    if (h.width > kMaxBitmapSide || h.height > kMaxBitmapSide ||
        h.width * h.height > kMaxBitmapPixels) {
        reason = "it declares " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                 " pixels; a theme picture may have at most " + std::to_string(kMaxBitmapSide) +
                 " on a side and " + std::to_string(kMaxBitmapPixels) + " in all";
        return std::nullopt;
    }
    const int bpp = h.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        reason = "it declares " + std::to_string(bpp) + " bits per pixel";
        return std::nullopt;
    }
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    if (h.compression != kRgb && !rle && h.compression != kBitfields &&
        h.compression != kAlphaBitfields) {
        reason = "its compression is not supported";
        return std::nullopt;
    }
    // Must come before the subtraction, which is unsigned and would wrap to a huge data size.
    if (pixelOffset > fileSize) {
        reason = "the file is truncated";
        return std::nullopt;
    }
    const std::uint64_t dataBytes = fileSize - pixelOffset;
    const std::int64_t pixels = h.width * h.height;
    if (rle) {
        // The most a run-length picture's bytes can paint: a run (count, colour) paints at
        // most 255 pixels with 2 bytes, in RLE4 as in RLE8, where the count counts pixels;
        // absolute runs paint fewer per byte, and end of line, delta and end of picture
        // paint none (the decoder leaves those pixels blank). A header that declares more
        // asks for memory that no data fills.
        const std::uint64_t runsNeeded = static_cast<std::uint64_t>((pixels + 254) / 255);
        // For example, 640 x 480 is 307200 pixels, which need 1205 runs and so at least 2410
        // bytes.
        if (runsNeeded > dataBytes / 2) {
            reason = "it declares " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                     " pixels, more than its " + std::to_string(dataBytes) +
                     " bytes of run-length data can paint";
            return std::nullopt;
        }
    } else {
        // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, which take 12
        // bytes.
        const std::int64_t rowBytes = ((h.width * bpp + 31) / 32) * 4;
        if (dataBytes < static_cast<std::uint64_t>(rowBytes * h.height)) {
            reason = "the file is truncated";
            return std::nullopt;
        }
    }
    return h;
}

}  // namespace zum
