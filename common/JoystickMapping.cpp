/*
 * Converts the joystick settings between an INI image and a JoystickMapping. One table ties key
 * names to members, and both the reader and the writer walk it, so a row added there is loaded and
 * stored alike. The quit action is a word instead of a number or flag, so both handle it after the
 * table.
 */
#include "JoystickMapping.h"

#include <string>
#include <string_view>

#include "CaseInsensitive.h"
#include "DirectionKeyNames.h"
#include "FileNames.h"
#include "SuiteFiles.h"

namespace zum {

namespace {

constexpr std::string_view kSection = "ZumJoy";
constexpr std::string_view kQuitActionKey = "QuitAction";

// The section's keys in the order the assignment dialog writes them; every value defaults
// to 0 or off. A key per button is the word followed by the button's number, 1 to 32.
struct JoystickField {
    // Each row sets one of the four member pointers below, and that choice selects the value type
    // and whether the key is numbered. The others stay null and are skipped.
    std::string_view key;
    std::int32_t JoystickMapping::*number = nullptr;
    bool JoystickMapping::*flag = nullptr;
    std::array<KeyCode, kJoystickButtons> JoystickMapping::*numberPerButton = nullptr;
    std::array<bool, kJoystickButtons> JoystickMapping::*flagPerButton = nullptr;
};
// Row order is the order of writing. The rows expand to 71 keys: six plain numbers, 32 button
// keys, one flag and 32 button flags.
constexpr JoystickField kFields[] = {
    {"JoystickID", &JoystickMapping::joystickId},
    {kUpKeyName, &JoystickMapping::up},
    {kDownKeyName, &JoystickMapping::down},
    {kLeftKeyName, &JoystickMapping::left},
    {kRightKeyName, &JoystickMapping::right},
    {"QuitKey", &JoystickMapping::quitKey},
    {"Button", nullptr, nullptr, &JoystickMapping::buttons},
    {"QuitSequenceEnabled", nullptr, &JoystickMapping::quitSequenceEnabled},
    {"QuitButton", nullptr, nullptr, nullptr, &JoystickMapping::quitButtons},
};

std::string numbered(std::string_view word, int n) {
    return std::string(word) + std::to_string(n);
}

}  // namespace

std::string_view quitActionWord(QuitAction action) {
    return action == QuitAction::Close ? "Close" : "Key";
}

QuitAction quitActionFromWord(std::string_view word) {
    // The empty string read for an absent key does not match "Close", so it gives Key.
    return equalsIgnoreCase(word, quitActionWord(QuitAction::Close)) ? QuitAction::Close
                                                                     : QuitAction::Key;
}

std::uint32_t JoystickMapping::quitButtonMask() const {
    std::uint32_t mask = 0;
    for (int i = 0; i < kJoystickButtons; ++i)
        if (quitButtons[i]) mask |= 1u << i;
    return mask;
}

JoystickMapping readJoystickMapping(const IniImage& settings) {
    JoystickMapping m;
    for (const JoystickField& f : kFields) {
        if (f.number) m.*f.number = settings.readInteger(kSection, f.key, 0);
        if (f.flag) m.*f.flag = settings.readBool(kSection, f.key, false);
        // Names count from 1 and array slots from 0: "Button1" fills buttons[0]. For rows with a
        // plain key the loop does nothing.
        for (int n = 1; n <= kJoystickButtons; ++n) {
            if (f.numberPerButton)
                (m.*f.numberPerButton)[n - 1] =
                    settings.readInteger(kSection, numbered(f.key, n), 0);
            if (f.flagPerButton)
                (m.*f.flagPerButton)[n - 1] =
                    settings.readBool(kSection, numbered(f.key, n), false);
        }
    }
    m.quitAction = quitActionFromWord(settings.readString(kSection, kQuitActionKey, ""));
    return m;
}

JoystickMapping loadJoystickMapping(const std::filesystem::path& folder) {
    // A missing or unreadable file loads as an empty image, so the caller gets the default mapping
    // and no error.
    return readJoystickMapping(IniImage::load(resolveFileName(kSettingsFile, folder)));
}

// Changes the image only; saving it is left to the caller. Zeros and cleared flags are written
// too, so that old values in the image do not survive. For the same reason an existing
// "QuitAction" is overwritten even when the action is Key: a stored "Close" would otherwise come
// back on the next load.
void writeJoystickMapping(IniImage& settings, const JoystickMapping& m) {
    for (const JoystickField& f : kFields) {
        if (f.number) settings.writeInteger(kSection, f.key, m.*f.number);
        if (f.flag) settings.writeBool(kSection, f.key, m.*f.flag);
        for (int n = 1; n <= kJoystickButtons; ++n) {
            if (f.numberPerButton)
                settings.writeInteger(kSection, numbered(f.key, n), (m.*f.numberPerButton)[n - 1]);
            if (f.flagPerButton)
                settings.writeBool(kSection, numbered(f.key, n), (m.*f.flagPerButton)[n - 1]);
        }
    }
    // Last, and only where it says something: a file that never chose Close keeps its keys.
    if (m.quitAction != QuitAction::Key || settings.find(kSection, kQuitActionKey))
        settings.writeString(kSection, kQuitActionKey, quitActionWord(m.quitAction));
}

}  // namespace zum
