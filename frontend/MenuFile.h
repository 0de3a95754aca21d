#pragma once
// The menu file as the front end reads it (its keys and defaults: MenuSchema), answered
// from memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "IniImage.h"
#include "MenuSchema.h"

namespace zum {

class MenuFile {
  public:
    MenuFile() = default;
    explicit MenuFile(IniImage image) : image_(std::move(image)) {}

    // A missing file is an empty menu file.
    static MenuFile load(const std::filesystem::path& fileName);

    // The menu's item count, as menuItemCount reads it.
    std::int32_t numItems(std::string_view menu) const;

    // Item fields, item numbers from 1, with the schema's defaults.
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

    // The type its word names; none for an empty or unknown word.
    std::optional<ItemType> itemType(std::string_view menu, std::int64_t item) const;

    std::string text(std::string_view menu, std::int64_t item, ItemField field) const;
    bool flag(std::string_view menu, std::int64_t item, ItemField field) const;

    const IniImage& image() const { return image_; }

  private:
    IniImage image_;
};

}  // namespace zum
