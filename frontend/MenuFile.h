#pragma once
// The menu file "Menu.ini" as the front end reads it: one section per menu, "NumItems"
// and ten keys per item named "item" + number + field word, answered from memory.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "IniImage.h"

namespace zum {

class MenuFile {
  public:
    MenuFile() = default;
    explicit MenuFile(IniImage image) : image_(std::move(image)) {}

    // A missing file is an empty menu file.
    static MenuFile load(const std::filesystem::path& fileName);

    // NumItems of the menu (default 0); a negative count reads as an empty menu.
    std::int32_t numItems(std::string_view menu) const;

    // Item fields, item numbers from 1; defaults: empty texts, false, wait true.
    std::string name(std::string_view menu, std::int64_t item) const;
    std::string icon(std::string_view menu, std::int64_t item) const;
    std::string type(std::string_view menu, std::int64_t item) const;
    std::string link(std::string_view menu, std::int64_t item) const;
    std::string path(std::string_view menu, std::int64_t item) const;
    std::string exe(std::string_view menu, std::int64_t item) const;
    std::string params(std::string_view menu, std::int64_t item) const;
    bool paramsOrder(std::string_view menu, std::int64_t item) const;
    bool useQuote(std::string_view menu, std::int64_t item) const;
    bool wait(std::string_view menu, std::int64_t item) const;

    // Any field by its word, for the item actions.
    std::string text(std::string_view menu, std::int64_t item, std::string_view field) const;
    bool boolean(std::string_view menu, std::int64_t item, std::string_view field,
                 bool defaultValue) const;

    const IniImage& image() const { return image_; }

  private:
    IniImage image_;
};

}  // namespace zum
