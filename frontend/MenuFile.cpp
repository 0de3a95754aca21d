#include "MenuFile.h"

#include "MenuItemKey.h"

namespace zum {

MenuFile MenuFile::load(const std::filesystem::path& fileName) {
    return MenuFile(IniImage::load(fileName));
}

std::int32_t MenuFile::numItems(std::string_view menu) const {
    const std::int32_t n = image_.readInteger(menu, "NumItems", 0);
    return n < 0 ? 0 : n;
}

std::string MenuFile::text(std::string_view menu, std::int64_t item, std::string_view field) const {
    return image_.readString(menu, menuItemKey(item, field), "");
}

bool MenuFile::boolean(std::string_view menu, std::int64_t item, std::string_view field,
                       bool defaultValue) const {
    return image_.readBool(menu, menuItemKey(item, field), defaultValue);
}

std::string MenuFile::name(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "name");
}
std::string MenuFile::icon(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "icon");
}
std::string MenuFile::type(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "type");
}
std::string MenuFile::link(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "link");
}
std::string MenuFile::path(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "path");
}
std::string MenuFile::exe(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "exe");
}
std::string MenuFile::params(std::string_view menu, std::int64_t item) const {
    return text(menu, item, "params");
}
bool MenuFile::paramsOrder(std::string_view menu, std::int64_t item) const {
    return boolean(menu, item, "paramsorder", false);
}
bool MenuFile::useQuote(std::string_view menu, std::int64_t item) const {
    return boolean(menu, item, "usequote", false);
}
bool MenuFile::wait(std::string_view menu, std::int64_t item) const {
    return boolean(menu, item, "wait", true);
}

}  // namespace zum
