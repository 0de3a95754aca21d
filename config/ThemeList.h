#pragma once
// The theme list of ZumConf's main window: the theme folders below "Themes".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zum {

// The names of the folders in "Themes" (found without regard to case) of `cabinetFolder`:
// plain files, broken links and hidden entries are left out; sorted by name without
// regard to case, the order a Windows folder listing gives. Empty when there is no such
// folder or it cannot be read.
std::vector<std::string> listThemes(const std::filesystem::path& cabinetFolder);

// The stored bytes behind the text shown in the theme list: names are shown decoded
// (displayText), so a name that is not UTF-8 is written back as the bytes it came from.
// `knownNames` are the stored theme and the listed folders; a text that matches none of
// them was typed and is written as it is.
// The folder a theme of that name would be, when there is none: what Apply asks about.
std::optional<std::filesystem::path> missingThemeFolder(const std::filesystem::path& cabinetFolder,
                                                        std::string_view name);

std::string themeNameToStore(std::string_view shownText,
                             const std::vector<std::string>& knownNames);

}  // namespace zum
