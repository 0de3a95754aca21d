#pragma once
// The front-end section of the settings file "ZumTV.ini": read by ZumFE once at start-up,
// written by ZumConf. The key names and defaults live in one place for both directions.
#include <string>
#include <string_view>

#include "IniImage.h"
#include "KeyCode.h"

namespace zum {

// The key code of each of the six actions; 0 is no key.
struct FrontendKeys {
    KeyCode up = 0;
    KeyCode down = 0;
    KeyCode left = 0;
    KeyCode right = 0;
    KeyCode select = 0;
    KeyCode cancel = 0;
};

struct FrontendSettings {
    std::string theme;  // folder name below "Themes"
    FrontendKeys keys;
    bool disableScreensaver = true;
    // Scale the theme's frame to the screen's size (absent: off, the frame as the theme
    // draws it).
    bool fillScreen = false;
};

// Reads `Theme`, the six key codes, `DisableScreensaver` and `FillScreen`; absent or
// malformed values take their defaults (empty, 0, true, false). The section's name may have any
// letter case.
FrontendSettings readFrontendSettings(const IniImage& settings);

// ZumConf's main window: "Theme", then "DisableScreensaver" and "FillScreen" as "1" or
// "0". A section created anew is spelled "Zumfe".
void writeFrontendAppearance(IniImage& settings, std::string_view theme, bool disableScreensaver,
                             bool fillScreen);
// ZumConf's key dialog: the six key codes in the order up, down, left, right, select,
// cancel, in decimal. A section created anew is spelled "zumfe".
void writeFrontendKeys(IniImage& settings, const FrontendKeys& keys);

}  // namespace zum
