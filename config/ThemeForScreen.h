#pragma once
// The theme a new cabinet starts with: the one made for the screen it is shown on. The
// session asks ZumConf for it ("--theme-for-screen WxH") when it makes the cabinet folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ThemeScreenSize.h"

namespace zum {

struct ThemeSize {
    std::string name;  // the theme's folder name
    ThemeScreenSize size;
};

// "1920x1080": two sides from 1 to kMaxScreenSide; anything else is nothing.
std::optional<ThemeScreenSize> parseScreenSize(std::string_view text);

// The theme whose size is the screen's, else the largest (by area) that fits on it; the
// first in the list's order on a tie. Nothing when none fits.
std::optional<std::string> themeForScreen(const std::vector<ThemeSize>& themes,
                                          ThemeScreenSize screen);

// The themes of the cabinet folder in the theme list's order, with the size their layout
// file gives; a theme whose layout file cannot be read or has no valid size is left out.
std::vector<ThemeSize> themeSizes(const std::filesystem::path& cabinetFolder);

struct ThemeForScreenResult {
    std::optional<std::string> theme;  // the theme the settings file now names
    bool written = false;              // false: it named that theme already, or none fits
};

// Stores the theme for `screen` as the front end's theme in the cabinet folder's settings
// file, through the same writer as ZumConf's main window (its other keys unchanged, saved
// atomically). When no theme fits, or the file names that theme already, the file is left
// as it is. Raises zum::Error "Cannot create file %s" when it cannot be written.
ThemeForScreenResult setThemeForScreen(const std::filesystem::path& cabinetFolder,
                                       ThemeScreenSize screen);

}  // namespace zum
