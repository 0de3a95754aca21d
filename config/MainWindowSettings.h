#pragma once
// The two values of the front-end section that ZumConf's main window shows and writes.
#include <string>

#include "SettingsFile.h"

namespace zum {

struct MainWindowSettings {
    std::string theme;  // as stored: bytes, not necessarily UTF-8
    bool disableScreensaver = true;
};

MainWindowSettings readMainWindowSettings(const SettingsFile& file);
// Writes "Theme" and "DisableScreensaver" (raises zum::Error when the file cannot be
// written).
void applyMainWindowSettings(const SettingsFile& file, const MainWindowSettings& settings);

}  // namespace zum
