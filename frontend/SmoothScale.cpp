#include "SmoothScale.h"

#include <algorithm>
#include <vector>

namespace zum {

namespace {
// Where a result pixel samples the source along one side: the two neighbours and the weight
// of the second, 0..256.
struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
};

Tap tapAt(int i, int fromSize, int toSize) {
    // The centre of result pixel i, in source pixels, less a half: the source pixel centres
    // lie on whole numbers.
    const std::int64_t fixed = ((2 * std::int64_t{i} + 1) * fromSize * 256) / (2 * toSize) - 128;
    Tap t;
    if (fixed <= 0) return t;
    t.first = static_cast<int>(fixed >> 8);
    if (t.first >= fromSize - 1) {
        t.first = t.second = fromSize - 1;
        return t;
    }
    t.second = t.first + 1;
    t.weight = static_cast<std::uint32_t>(fixed & 0xFF);
    return t;
}

// Two bytes of each pixel at a time, in the lanes 0x00FF00FF: no lane overflows, as
// 255 * 256 < 65536.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8);
    const std::uint32_t ag = ((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// Two stretched rows mixed byte by byte: the compiler makes this one loop of vector
// instructions, where it would make the lanes of mix() one pixel at a time.
void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out, int width,
             std::uint32_t weight) {
    const auto* a = reinterpret_cast<const unsigned char*>(upper);
    const auto* b = reinterpret_cast<const unsigned char*>(lower);
    auto* o = reinterpret_cast<unsigned char*>(out);
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    const auto take = static_cast<std::uint16_t>(weight);
    const std::size_t bytes = static_cast<std::size_t>(width) * 4;
    for (std::size_t i = 0; i < bytes; ++i)
        o[i] = static_cast<unsigned char>(
            (std::uint16_t(a[i] * keep) + std::uint16_t(b[i] * take)) >> 8);
}

std::uint32_t* rowOf(const PixelsView& v, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(v.pixels) +
                                            y * v.pitchBytes);
}
}  // namespace

void scaleSmoothly(const PixelsView& from, const PixelsView& to, int firstRow, int endRow) {
    if (from.width < 1 || from.height < 1 || to.width < 1) return;
    std::vector<Tap> columns(static_cast<std::size_t>(to.width));
    for (int x = 0; x < to.width; ++x) columns[x] = tapAt(x, from.width, to.width);
    const auto stretchRow = [&](int y, std::vector<std::uint32_t>& into) {
        const std::uint32_t* source = rowOf(from, y);
        for (int x = 0; x < to.width; ++x) {
            const Tap& t = columns[x];
            into[x] = mix(source[t.first], source[t.second], t.weight);
        }
    };
    // The two source rows a result row mixes, stretched along their length; when scaling up
    // they serve several result rows in turn.
    std::vector<std::uint32_t> upper(columns.size()), lower(columns.size());
    int upperRow = -1, lowerRow = -1;
    for (int y = std::max(0, firstRow); y < std::min(endRow, to.height); ++y) {
        const Tap t = tapAt(y, from.height, to.height);
        if (upperRow != t.first) {
            if (lowerRow == t.first) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                stretchRow(t.first, upper);
                upperRow = t.first;
            }
        }
        if (lowerRow != t.second) {
            stretchRow(t.second, lower);
            lowerRow = t.second;
        }
        mixRows(upper.data(), lower.data(), rowOf(to, y), to.width, t.weight);
    }
}

}  // namespace zum
