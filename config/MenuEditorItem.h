#pragma once
// A menu item as the menu layout editor shows it: the types under their captions, and
// which boxes an item's type offers. The keys and their defaults: MenuSchema.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "IniImage.h"
#include "MenuSchema.h"

namespace zum {

struct ItemTypeCaption {
    std::string_view caption;
    ItemType type;
};
// The type box's entries, in its order.
inline constexpr std::array<ItemTypeCaption, kItemTypeCount> kItemTypes = {{
    {"Menu Link", ItemType::Menu},
    {"Folder List", ItemType::List},
    {"Launcher", ItemType::Launcher},
    {"Shutdown", ItemType::Shutdown},
    {"Reboot", ItemType::Reboot},
    {"Quit", ItemType::Quit},
}};
inline constexpr std::string_view kNoTypeCaption = "None";

// Exact comparisons, letter case included.
std::optional<std::size_t> typePositionOfWord(std::string_view word);
std::optional<std::string_view> typeWordOfCaption(std::string_view caption);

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
