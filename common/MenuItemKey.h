#pragma once
// The key of an item field in the menu file: "Item" + the item's number in decimal without
// leading zeros + the field word. The front end reads it without regard to case; the
// menu editor writes it in this spelling.
#include <cstdint>
#include <string>
#include <string_view>

namespace zum {

inline std::string menuItemKey(std::int64_t item, std::string_view field) {
    std::string key = "Item";
    key += std::to_string(item);
    key += field;
    return key;
}

}  // namespace zum
