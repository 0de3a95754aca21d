#pragma once
// The section "ZumJoy" of the settings file: which joystick is watched and which key each
// stick direction, each button and the quit combination sends.
#include <array>
#include <cstdint>
#include <filesystem>

#include "IniImage.h"
#include "KeyCode.h"

namespace zum {

inline constexpr int kJoystickButtons = 32;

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

    // The button mask the quit combination asks for: bit n-1 for button n.
    std::uint32_t quitButtonMask() const;
};

// Every absent or malformed value reads as its default; no range is imposed.
JoystickMapping readJoystickMapping(const IniImage& settings);
// The settings file of the cabinet folder `folder`.
JoystickMapping loadJoystickMapping(const std::filesystem::path& folder);

// Writes all 71 keys, in the order the assignment dialog writes them.
void writeJoystickMapping(IniImage& settings, const JoystickMapping& mapping);

}  // namespace zum
