/*
 * Applies the header's tables and limits to menu file text, for item counts, key names and type
 * words.
 */
#include "MenuSchema.h"

#include <algorithm>

namespace zum {

std::int32_t menuItemCount(const IniImage& menuFile, std::string_view menu) {
    // A stored -3 gives 0 and 2000000 gives 100000, so loops over the items stay bounded.
    return std::clamp(menuFile.readInteger(menu, kNumItemsKey, 0), 0, kMaxMenuItems);
}

std::string itemKey(std::int64_t number, ItemField field) {
    std::string key = "Item";
    key += std::to_string(number);
    key += fieldInfo(field).word;
    return key;
}

std::optional<ItemType> itemTypeOfWord(std::string_view word) {
    for (const ItemTypeInfo& t : kItemTypeWords) {
        if (t.word == word) return t.type;
    }
    return std::nullopt;
}

}  // namespace zum
