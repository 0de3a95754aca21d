#pragma once
// The section "ZumJoy" of the settings file: which joystick is watched and which key each
// stick direction, each button and the quit combination sends.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "IniImage.h"
#include "KeyCode.h"

namespace zum {

inline constexpr int kJoystickButtons = 32;

// What the quit combination does: send the quit key, or ask the front end to close the
// program it started.
enum class QuitAction { Key, Close };

struct JoystickMapping {
    std::int32_t joystickId = 0;
    KeyCode up = 0;
    KeyCode down = 0;
    KeyCode left = 0;
    KeyCode right = 0;
    std::array<KeyCode, kJoystickButtons> buttons{};  // buttons[0] is the key of button 1
    bool quitSequenceEnabled = false;
    KeyCode quitKey = 0;
    std::array<bool, kJoystickButtons> quitButtons{};  // quitButtons[0]: button 1 is held
    QuitAction quitAction = QuitAction::Key;  // key "QuitAction": the word "Key" or "Close"

    // The button mask the quit combination asks for: bit n-1 for button n.
    std::uint32_t quitButtonMask() const;
};

// The word stored for each quit action, and back: any other word reads as Key, whatever
// the letter case.
std::string_view quitActionWord(QuitAction action);
QuitAction quitActionFromWord(std::string_view word);

// Every absent or malformed value reads as its default; no range is imposed.
JoystickMapping readJoystickMapping(const IniImage& settings);
// The settings file of the cabinet folder `folder`.
JoystickMapping loadJoystickMapping(const std::filesystem::path& folder);

// Writes all 71 keys, in the order the assignment dialog writes them, then "QuitAction"
// where the action is Close or the key is there already.
void writeJoystickMapping(IniImage& settings, const JoystickMapping& mapping);

}  // namespace zum
