#include "FrontendSettings.h"

#include "DirectionKeyNames.h"

namespace zum {

namespace {

constexpr std::string_view kSection = "ZumFE";  // read in any letter case
// The spellings the writers use; a section created anew takes its first writer's.
constexpr std::string_view kAppearanceSection = "Zumfe";
constexpr std::string_view kKeysSection = "zumfe";
constexpr std::string_view kTheme = "Theme";
constexpr std::string_view kDisableScreensaver = "DisableScreensaver";
constexpr bool kDisableScreensaverDefault = true;
constexpr std::string_view kFillScreen = "FillScreen";
constexpr bool kFillScreenDefault = false;
constexpr KeyCode kNoKeyDefault = vk::NoKey;

// The six keys in the order ZumConf writes them.
struct KeyField {
    std::string_view name;
    KeyCode FrontendKeys::*code;
};
constexpr KeyField kKeyFields[] = {
    {kUpKeyName, &FrontendKeys::up},      {kDownKeyName, &FrontendKeys::down},
    {kLeftKeyName, &FrontendKeys::left},  {kRightKeyName, &FrontendKeys::right},
    {"SelectKey", &FrontendKeys::select}, {"CancelKey", &FrontendKeys::cancel},
};

}  // namespace

FrontendSettings readFrontendSettings(const IniImage& settings) {
    FrontendSettings s;
    s.theme = settings.readString(kSection, kTheme, "");
    for (const KeyField& f : kKeyFields)
        s.keys.*f.code = settings.readInteger(kSection, f.name, kNoKeyDefault);
    s.disableScreensaver =
        settings.readBool(kSection, kDisableScreensaver, kDisableScreensaverDefault);
    s.fillScreen = settings.readBool(kSection, kFillScreen, kFillScreenDefault);
    return s;
}

void writeFrontendAppearance(IniImage& settings, std::string_view theme, bool disableScreensaver,
                             bool fillScreen) {
    // Both spellings are the main window's own; the first write decides a new section's.
    settings.writeString(kAppearanceSection, kTheme, theme);
    settings.writeBool(kKeysSection, kDisableScreensaver, disableScreensaver);
    settings.writeBool(kKeysSection, kFillScreen, fillScreen);
}

void writeFrontendKeys(IniImage& settings, const FrontendKeys& keys) {
    for (const KeyField& f : kKeyFields) settings.writeInteger(kKeysSection, f.name, keys.*f.code);
}

}  // namespace zum
