#pragma once
// The files every program of the suite finds in the cabinet folder.
#include <string>
#include <string_view>

namespace zum {

inline constexpr std::string_view kSettingsFile = "ZumTV.ini";
inline constexpr std::string_view kMenuFile = "Menu.ini";
// The folder of the themes, one folder each.
inline constexpr std::string_view kThemesFolder = "Themes";

// A theme's folder as a stored name, "Themes\" + the theme's name, to be resolved
// against the cabinet folder with resolveFileName.
inline std::string themeFolderName(std::string_view theme) {
    std::string name(kThemesFolder);
    name += '\\';
    name += theme;
    return name;
}

}  // namespace zum
