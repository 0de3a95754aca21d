/*
 * Answers questions about a menu item by building a key from the item number and the field and
 * looking it up under the menu's name in the INI image taken at load. The named getters all funnel
 * into text or flag, and itemType passes the word from type through the schema, so keys and
 * defaults are decided in one place.
 */
#include "MenuFile.h"

namespace zum {

MenuFile MenuFile::load(const std::filesystem::path& fileName) {
    return MenuFile(IniImage::load(fileName));
}

std::int32_t MenuFile::numItems(std::string_view menu) const {
    return menuItemCount(image_, menu);
}

// The fallback is the empty string, so a caller can't tell a key left out from one with an empty
// value.
std::string MenuFile::text(std::string_view menu, std::int64_t item, ItemField field) const {
    return image_.readString(menu, itemKey(item, field), "");
}

// The fallback comes from the field's schema entry, not a fixed false: the wait flag has to read
// as on when its key is absent.
bool MenuFile::flag(std::string_view menu, std::int64_t item, ItemField field) const {
    return image_.readBool(menu, itemKey(item, field), fieldInfo(field).defaultOn);
}

std::optional<ItemType> MenuFile::itemType(std::string_view menu, std::int64_t item) const {
    return itemTypeOfWord(type(menu, item));
}

std::string MenuFile::name(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Name);
}
std::string MenuFile::icon(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Icon);
}
std::string MenuFile::type(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Type);
}
std::string MenuFile::link(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Link);
}
std::string MenuFile::path(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Path);
}
std::string MenuFile::exe(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Exe);
}
std::string MenuFile::params(std::string_view menu, std::int64_t item) const {
    return text(menu, item, ItemField::Params);
}
bool MenuFile::paramsOrder(std::string_view menu, std::int64_t item) const {
    return flag(menu, item, ItemField::ParamsOrder);
}
bool MenuFile::useQuote(std::string_view menu, std::int64_t item) const {
    return flag(menu, item, ItemField::UseQuote);
}
bool MenuFile::wait(std::string_view menu, std::int64_t item) const {
    return flag(menu, item, ItemField::Wait);
}

}  // namespace zum
