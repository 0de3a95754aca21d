#pragma once
// ASCII case-insensitive comparison and hashing, for INI names and file names.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zum {

constexpr char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b);
// <0, 0, >0 like strcmp, on ASCII-lowered bytes (unsigned order).
int compareIgnoreCase(std::string_view a, std::string_view b);

struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept;
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return equalsIgnoreCase(a, b);
    }
};

template <typename V>
using CaseInsensitiveMap =
    std::unordered_map<std::string, V, CaseInsensitiveHash, CaseInsensitiveEqual>;

}  // namespace zum
