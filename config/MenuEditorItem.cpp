/*
 * Builds what the layout editor shows for one menu item, and looks types up by stored word or by
 * caption. viewItem resolves the item's type to a position in kItemTypes; that type switches boxes
 * on, and only the switched-on boxes have their keys read. Both lookups scan kItemTypes, so
 * positions follow that table's order.
 */
#include "MenuEditorItem.h"

namespace zum {

std::optional<std::size_t> typePositionOfWord(std::string_view word) {
    const std::optional<ItemType> type = itemTypeOfWord(word);
    // `type` is tested first in the condition, so an unrecognised word skips the scan and ends in
    // nullopt.
    for (std::size_t i = 0; type && i < kItemTypes.size(); ++i) {
        if (kItemTypes[i].type == *type) return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> typeWordOfCaption(std::string_view caption) {
    for (const ItemTypeCaption& entry : kItemTypes) {
        if (entry.caption == caption) return typeWord(entry.type);
    }
    return std::nullopt;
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
    // Read whatever the type is, unlike the fields below, which wait for their box's flag.
    v.icon = text(ItemField::Icon);
    v.typePosition = typePositionOfWord(text(ItemField::Type));
    v.typeCaption = v.typePosition ? kItemTypes[*v.typePosition].caption : kNoTypeCaption;
    if (v.typePosition) {
        switch (kItemTypes[*v.typePosition].type) {
            case ItemType::Menu:
                v.linkOn = true;
                break;
            case ItemType::List:
                v.pathOn = v.exeOn = v.paramsOn = true;
                v.orderOn = v.waitOn = v.quoteOn = true;
                break;
            case ItemType::Launcher:
                // Path stays off here, so a Launcher item that still has a Path key shows an empty
                // path box.
                v.exeOn = v.paramsOn = true;
                v.waitOn = true;
                break;
            case ItemType::Shutdown:
            case ItemType::Reboot:
            case ItemType::Quit:
                break;
        }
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
