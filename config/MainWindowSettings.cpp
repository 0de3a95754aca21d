/*
 * Carries the main window's three values between the settings file and a small struct; applying
 * passes just these three to the writer, inside one update of the file.
 */
#include "MainWindowSettings.h"

#include "FrontendSettings.h"

namespace zum {

MainWindowSettings readMainWindowSettings(const SettingsFile& file) {
    const FrontendSettings stored = readFrontendSettings(file.read());
    return {stored.theme, stored.disableScreensaver, stored.fillScreen};
}

void applyMainWindowSettings(const SettingsFile& file, const MainWindowSettings& settings) {
    file.update([&](IniImage& image) {
        writeFrontendAppearance(image, settings.theme, settings.disableScreensaver,
                                settings.fillScreen);
    });
}

}  // namespace zum
