// The bitmap header check that runs before a picture is decoded. Start-up reads only the
// file's first kBitmapHeadBytes and asks the system for its size: the check must come to
// the same answer from that head as from the whole file, and what it accepts must stay
// within the limits a decoder is allowed to allocate for.
//
// The input is the start of a file; the size it claims in its file header (bfSize) counts
// as the file's size when it is larger, so that short inputs stand for large pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "BitmapHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zum;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::uint64_t fileSize = size;
    if (size >= 6) {
        const std::uint64_t claimed =
            data[2] | (data[3] << 8) | (data[4] << 16) | (std::uint64_t(data[5]) << 24);
        if (claimed > fileSize) fileSize = claimed;
    }

    std::string reason;
    const auto whole = checkBitmap(bytes, fileSize, reason);
    std::string headReason;
    const auto head = checkBitmap(bytes.substr(0, kBitmapHeadBytes), fileSize, headReason);
    if (whole.has_value() != head.has_value() || reason != headReason) std::abort();
    if (!whole) {
        if (reason.empty()) std::abort();
        return 0;
    }
    if (whole->width != head->width || whole->height != head->height ||
        whole->bitsPerPixel != head->bitsPerPixel || whole->compression != head->compression)
        std::abort();
    if (whole->width < 1 || whole->height < 1 || whole->width > kMaxBitmapSide ||
        whole->height > kMaxBitmapSide || whole->width * whole->height > kMaxBitmapPixels)
        std::abort();
    return 0;
}
