#pragma once
// The menu file "Menu.ini" as every program of the suite reads and writes it: one section
// per menu with its item count and ten keys per item named "Item" + number + field word.
// The front end reads the keys without regard to case; the menu editor writes them in the
// spelling below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "IniImage.h"

namespace zum {

inline constexpr std::string_view kNumItemsKey = "NumItems";

// A menu holds at most this many items. Beyond it the count is a damaged file: a cabinet
// has tens of items, and the menu editor would have to hold every empty one in memory.
inline constexpr std::int32_t kMaxMenuItems = 100000;

// The item count of `menu`: absent, unreadable or negative is 0, and at most kMaxMenuItems.
std::int32_t menuItemCount(const IniImage& menuFile, std::string_view menu);

// In the order the saved file holds them, which is also the order of the renumbering copy.
enum class ItemField { Name, Type, Link, Path, Exe, Params, ParamsOrder, Wait, UseQuote, Icon };
inline constexpr std::size_t kItemFieldCount = 10;

struct ItemFieldInfo {
    ItemField field;
    std::string_view word;  // as the saved file spells it: "Item" + number + word
    bool flag;              // read and written as "1" / "0"; the others are texts
    bool defaultOn;         // a flag's value when the key is absent; texts default to empty
};
inline constexpr std::array<ItemFieldInfo, kItemFieldCount> kItemFields = {{
    {ItemField::Name, "Name", false, false},
    {ItemField::Type, "Type", false, false},
    {ItemField::Link, "Link", false, false},
    {ItemField::Path, "Path", false, false},
    {ItemField::Exe, "EXE", false, false},
    {ItemField::Params, "Params", false, false},
    {ItemField::ParamsOrder, "ParamsOrder", true, false},
    {ItemField::Wait, "Wait", true, true},
    {ItemField::UseQuote, "UseQuote", true, false},
    {ItemField::Icon, "Icon", false, false},
}};

constexpr const ItemFieldInfo& fieldInfo(ItemField field) {
    return kItemFields[static_cast<std::size_t>(field)];
}

// "Item" + the item's number in decimal without leading zeros + the field word.
std::string itemKey(std::int64_t number, ItemField field);

// What selecting an item does.
enum class ItemType { Menu, List, Launcher, Shutdown, Reboot, Quit };
inline constexpr std::size_t kItemTypeCount = 6;

struct ItemTypeInfo {
    ItemType type;
    std::string_view word;  // the value of the type key
};
inline constexpr std::array<ItemTypeInfo, kItemTypeCount> kItemTypeWords = {{
    {ItemType::Menu, "MENU"},
    {ItemType::List, "LIST"},
    {ItemType::Launcher, "LAUNCHER"},
    {ItemType::Shutdown, "SHUTDOWN"},
    {ItemType::Reboot, "REBOOT"},
    {ItemType::Quit, "QUIT"},
}};

constexpr std::string_view typeWord(ItemType type) {
    return kItemTypeWords[static_cast<std::size_t>(type)].word;
}

// The type a stored word names, compared exactly, letter case included; none for any
// other word, which both programs treat as an item without a type.
std::optional<ItemType> itemTypeOfWord(std::string_view word);

}  // namespace zum
