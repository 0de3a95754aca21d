#pragma once
// A menu item as the menu layout editor reads and shows it: the ten fields with their keys
// and defaults, the type words under their captions, and which boxes an item's type offers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "IniImage.h"

namespace zum {

// A menu holds at most this many items in the editor. A larger NumItems is a damaged file:
// its empty items would not fit in memory, nor the saved file on the disk.
inline constexpr std::int32_t kMaxMenuItems = 100000;

inline constexpr std::string_view kNumItemsKey = "NumItems";

// In the order the saved file holds them, which is also the order of the renumbering copy.
enum class ItemField { Name, Type, Link, Path, Exe, Params, ParamsOrder, Wait, UseQuote, Icon };
inline constexpr std::size_t kItemFieldCount = 10;

struct ItemFieldInfo {
    ItemField field;
    std::string_view word;  // as the saved file spells it: "Item" + number + word
    bool flag;
    bool defaultOn;  // the wait flag reads as on when absent, as the front end reads it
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

// "Item" + number in decimal + field word.
std::string itemKey(std::int64_t number, ItemField field);

struct ItemType {
    std::string_view caption;
    std::string_view word;
};
// The type box's entries, in its order.
inline constexpr std::array<ItemType, 6> kItemTypes = {{
    {"Menu Link", "MENU"},
    {"Folder List", "LIST"},
    {"Launcher", "LAUNCHER"},
    {"Shutdown", "SHUTDOWN"},
    {"Reboot", "REBOOT"},
    {"Quit", "QUIT"},
}};
inline constexpr std::string_view kNoTypeCaption = "None";

// Exact comparisons, letter case included.
std::optional<std::size_t> typePositionOfWord(std::string_view word);
std::optional<std::string_view> typeWordOfCaption(std::string_view caption);

// NumItems of a menu as the editor counts items: absent, unreadable or negative is 0, and
// at most kMaxMenuItems.
std::int32_t itemCount(const IniImage& workingCopy, std::string_view menu);

// What the window shows for one item.
struct ItemView {
    std::string name;         // the name box: the item box's text
    std::string typeCaption;  // the type box: a caption, or "None"
    std::optional<std::size_t> typePosition;
    std::string link, path, exe, params;
    bool paramsOrder = false, wait = false, useQuote = false;
    // The boxes that the type offers; each other box is disabled and shown empty or
    // unmarked, and the label of a disabled text box is grey.
    bool linkOn = false, pathOn = false, exeOn = false, paramsOn = false;
    bool orderOn = false, waitOn = false, quoteOn = false;
    std::string icon;  // empty: no preview
};

// Item `number` of `menu` (0 addresses no item), shown under the item box's text `name`.
// A type word that is none of the six is shown like an item without a type.
ItemView viewItem(const IniImage& workingCopy, std::string_view menu, std::int64_t number,
                  std::string name);

}  // namespace zum
