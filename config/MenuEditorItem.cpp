#include "MenuEditorItem.h"

#include <algorithm>

#include "MenuItemKey.h"

namespace zum {

std::string itemKey(std::int64_t number, ItemField field) {
    return menuItemKey(number, fieldInfo(field).word);
}

std::optional<std::size_t> typePositionOfWord(std::string_view word) {
    for (std::size_t i = 0; i < kItemTypes.size(); ++i) {
        if (kItemTypes[i].word == word) return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> typeWordOfCaption(std::string_view caption) {
    for (const ItemType& type : kItemTypes) {
        if (type.caption == caption) return type.word;
    }
    return std::nullopt;
}

std::int32_t itemCount(const IniImage& workingCopy, std::string_view menu) {
    return std::clamp(workingCopy.readInteger(menu, kNumItemsKey, 0), 0, kMaxMenuItems);
}

ItemView viewItem(const IniImage& workingCopy, std::string_view menu, std::int64_t number,
                  std::string name) {
    const auto text = [&](ItemField field) {
        return workingCopy.readString(menu, itemKey(number, field), "");
    };
    const auto flag = [&](ItemField field) {
        return workingCopy.readBool(menu, itemKey(number, field), fieldInfo(field).defaultOn);
    };

    ItemView v;
    v.name = std::move(name);
    v.icon = text(ItemField::Icon);
    v.typePosition = typePositionOfWord(text(ItemField::Type));
    v.typeCaption = v.typePosition ? kItemTypes[*v.typePosition].caption : kNoTypeCaption;
    const std::string_view word = v.typePosition ? kItemTypes[*v.typePosition].word : "";
    if (word == "MENU") {
        v.linkOn = true;
    } else if (word == "LIST") {
        v.pathOn = v.exeOn = v.paramsOn = true;
        v.orderOn = v.waitOn = v.quoteOn = true;
    } else if (word == "LAUNCHER") {
        v.exeOn = v.paramsOn = true;
        v.waitOn = true;
    }
    if (v.linkOn) v.link = text(ItemField::Link);
    if (v.pathOn) v.path = text(ItemField::Path);
    if (v.exeOn) v.exe = text(ItemField::Exe);
    if (v.paramsOn) v.params = text(ItemField::Params);
    if (v.orderOn) v.paramsOrder = flag(ItemField::ParamsOrder);
    if (v.waitOn) v.wait = flag(ItemField::Wait);
    if (v.quoteOn) v.useQuote = flag(ItemField::UseQuote);
    return v;
}

}  // namespace zum
