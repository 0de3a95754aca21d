#include "JoystickMapping.h"

#include <string>

#include "FileNames.h"
#include "SuiteFiles.h"

namespace zum {

namespace {
std::string numbered(const char* word, int n) {
    return word + std::to_string(n);
}
}  // namespace

std::uint32_t JoystickMapping::quitButtonMask() const {
    std::uint32_t mask = 0;
    for (int i = 0; i < kJoystickButtons; ++i)
        if (QuitButton[i]) mask |= 1u << i;
    return mask;
}

JoystickMapping readJoystickMapping(const IniImage& settings) {
    const char* s = kJoystickSection;
    JoystickMapping m;
    m.JoystickID = settings.readInteger(s, "JoystickID", 0);
    m.UpKey = settings.readInteger(s, "UpKey", 0);
    m.DownKey = settings.readInteger(s, "DownKey", 0);
    m.LeftKey = settings.readInteger(s, "LeftKey", 0);
    m.RightKey = settings.readInteger(s, "RightKey", 0);
    for (int n = 1; n <= kJoystickButtons; ++n)
        m.Button[n - 1] = settings.readInteger(s, numbered("Button", n), 0);
    m.QuitSequenceEnabled = settings.readBool(s, "QuitSequenceEnabled", false);
    m.QuitKey = settings.readInteger(s, "QuitKey", 0);
    for (int n = 1; n <= kJoystickButtons; ++n)
        m.QuitButton[n - 1] = settings.readBool(s, numbered("QuitButton", n), false);
    return m;
}

JoystickMapping loadJoystickMapping(const std::filesystem::path& folder) {
    return readJoystickMapping(IniImage::load(resolveFileName(std::string(kSettingsFile), folder)));
}

void writeJoystickMapping(IniImage& settings, const JoystickMapping& m) {
    const char* s = kJoystickSection;
    settings.writeInteger(s, "JoystickID", m.JoystickID);
    settings.writeInteger(s, "UpKey", m.UpKey);
    settings.writeInteger(s, "DownKey", m.DownKey);
    settings.writeInteger(s, "LeftKey", m.LeftKey);
    settings.writeInteger(s, "RightKey", m.RightKey);
    settings.writeInteger(s, "QuitKey", m.QuitKey);
    for (int n = 1; n <= kJoystickButtons; ++n)
        settings.writeInteger(s, numbered("Button", n), m.Button[n - 1]);
    settings.writeBool(s, "QuitSequenceEnabled", m.QuitSequenceEnabled);
    for (int n = 1; n <= kJoystickButtons; ++n)
        settings.writeBool(s, numbered("QuitButton", n), m.QuitButton[n - 1]);
}

}  // namespace zum
