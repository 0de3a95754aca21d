#pragma once
// The values of the front-end section that ZumConf's main window shows and writes.
#include <string>

#include "SettingsFile.h"

namespace zum {

struct MainWindowSettings {
    std::string theme;  // as stored: bytes, not necessarily UTF-8
    bool disableScreensaver = true;
    bool fillScreen = false;
};

MainWindowSettings readMainWindowSettings(const SettingsFile& file);
// Writes "Theme", "DisableScreensaver" and "FillScreen" (raises zum::Error when the file cannot be
// written).
void applyMainWindowSettings(const SettingsFile& file, const MainWindowSettings& settings);

}  // namespace zum
