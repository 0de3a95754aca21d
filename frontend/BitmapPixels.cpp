/*
 * Turns bitmap pixels into 32-bit drawn pixels in which magenta becomes 0 and any other colour is
 * made opaque. readBitmapRows() does so while reading an uncompressed file piece by piece;
 * applyColorKey() does it in place for pixels already in memory. Both report whether any magenta
 * was met. The caller owns the pixel memory, which needs room for the whole picture even when a
 * few rows are read, as rows go to their final place.
 */
#include "BitmapPixels.h"

#include <algorithm>
#include <vector>

namespace zum {

namespace {
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kUncompressed = 0;
// Rows are read in pieces of about this many bytes: few reads, little memory.
constexpr std::size_t kReadPiece = 256 * 1024;

// The pitch counts bytes and may exceed width * 4, so the step is made on a byte pointer.
std::uint32_t* rowAt(std::uint32_t* pixels, std::ptrdiff_t pitchBytes, std::int64_t y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(pixels) +
                                            y * pitchBytes);
}

// One file row (blue, green, red[, unused] a pixel) into drawn pixels; true when any was
// magenta.
bool convertRow(const unsigned char* from, int bytesPerPixel, std::uint32_t* to, int width) {
    bool keyed = false;
    for (int x = 0; x < width; ++x, from += bytesPerPixel) {
        const std::uint32_t rgb =
            (std::uint32_t{from[2]} << 16) | (std::uint32_t{from[1]} << 8) | std::uint32_t{from[0]};
        if (rgb == kMagenta) {
            to[x] = 0;
            keyed = true;
        } else {
            to[x] = kOpaque | rgb;
        }
    }
    return keyed;
}
}  // namespace

// Run it once on a picture: a second pass would turn the pixels cleared to 0 into opaque black.
bool applyColorKey(std::uint32_t* pixels, std::ptrdiff_t pitchBytes, int width, int height) {
    bool keyed = false;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = rowAt(pixels, pitchBytes, y);
        for (int x = 0; x < width; ++x) {
            // The top byte is masked off, so magenta is found whatever that byte holds.
            if ((row[x] & 0xFFFFFF) == kMagenta) {
                row[x] = 0;
                keyed = true;
            } else {
                row[x] |= kOpaque;
            }
        }
    }
    return keyed;
}

bool readsRowsDirectly(const BitmapHeader& header) {
    return header.compression == kUncompressed &&
           (header.bitsPerPixel == 24 || header.bitsPerPixel == 32);
}

std::optional<bool> readBitmapRows(const InputFile& file, const BitmapHeader& header,
                                   std::uint32_t* pixels, std::ptrdiff_t pitchBytes) {
    return readBitmapRows(file, header, pixels, pitchBytes, 0, header.height);
}

// Rows are counted in file order, not from the top of the picture. The range is cut to the rows
// that exist; an empty one reads nothing and returns false.
std::optional<bool> readBitmapRows(const InputFile& file, const BitmapHeader& header,
                                   std::uint32_t* pixels, std::ptrdiff_t pitchBytes,
                                   std::int64_t firstRow, std::int64_t endRow) {
    if (!readsRowsDirectly(header)) return std::nullopt;
    const int width = static_cast<int>(header.width);
    const std::int64_t height = header.height;
    const int bytesPerPixel = header.bitsPerPixel / 8;
    // File rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes are 15, stored as 16.
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bytesPerPixel + 3) / 4) * 4;
    // At least one row, even if a single row is larger than the piece.
    const std::size_t rowsAPiece = std::max<std::size_t>(1, kReadPiece / rowBytes);
    std::vector<unsigned char> piece(rowsAPiece * rowBytes);
    bool keyed = false;
    endRow = std::min(endRow, height);
    for (std::int64_t fileRow = std::max<std::int64_t>(firstRow, 0); fileRow < endRow;) {
        const auto rows = static_cast<std::int64_t>(
            std::min<std::uint64_t>(rowsAPiece, static_cast<std::uint64_t>(endRow - fileRow)));
        const std::size_t bytes = static_cast<std::size_t>(rows) * rowBytes;
        const auto got = file.readAt(header.pixelOffset + fileRow * rowBytes,
                                     reinterpret_cast<char*>(piece.data()), bytes);
        // A short read fails the call, but rows from earlier pieces are already in pixels.
        if (!got || *got != bytes) return std::nullopt;
        for (std::int64_t i = 0; i < rows; ++i, ++fileRow) {
            // Bottom-up files store the lowest row first.
            const std::int64_t y = header.topDown ? fileRow : height - 1 - fileRow;
            keyed |= convertRow(piece.data() + i * rowBytes, bytesPerPixel,
                                rowAt(pixels, pitchBytes, y), width);
        }
    }
    return keyed;
}

}  // namespace zum
