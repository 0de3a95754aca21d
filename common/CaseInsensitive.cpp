#include "CaseInsensitive.h"

#include <cstdint>
#include <cstring>

namespace zum {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(asciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(asciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::size_t CaseInsensitiveHash::operator()(std::string_view s) const noexcept {
    // Eight bytes at a time, lowering A-Z in the word; the front end hashes item keys at
    // every frame and a large menu file hashes 100,000 keys at start-up.
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = s.size() * kMul;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        const std::uint64_t low7 = w & ~kHigh;
        const std::uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full;  // high bit: byte >= 'A'
        const std::uint64_t aboveZ = low7 + 0x2525252525252525ull;    // high bit: byte > 'Z'
        const std::uint64_t upper = atLeastA & ~aboveZ & ~w & kHigh;
        w |= upper >> 2;
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    std::uint64_t tail = 0;
    for (std::size_t k = 0; i < s.size(); ++i, ++k) {
        tail |= std::uint64_t(static_cast<unsigned char>(asciiLower(s[i]))) << (8 * k);
    }
    h = (h ^ tail) * kMul;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace zum
