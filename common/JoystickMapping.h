#pragma once
// The section "ZumJoy" of the settings file: which joystick is watched and which key each
// stick direction, each button and the quit combination sends.
#include <array>
#include <filesystem>

#include "IniImage.h"
#include "KeyCode.h"

namespace zum {

inline constexpr int kJoystickButtons = 32;
inline constexpr const char* kJoystickSection = "ZumJoy";

struct JoystickMapping {
    std::int32_t JoystickID = 0;
    KeyCode UpKey = 0;
    KeyCode DownKey = 0;
    KeyCode LeftKey = 0;
    KeyCode RightKey = 0;
    std::array<KeyCode, kJoystickButtons> Button{};  // Button[0] is the key of button 1
    bool QuitSequenceEnabled = false;
    KeyCode QuitKey = 0;
    std::array<bool, kJoystickButtons> QuitButton{};  // QuitButton[0]: button 1 is held

    // The button mask the quit combination asks for: bit n-1 for button n.
    std::uint32_t quitButtonMask() const;
};

// Every absent or malformed value reads as its default; no range is imposed.
JoystickMapping readJoystickMapping(const IniImage& settings);
// The settings file by a name without a folder, in the current directory.
JoystickMapping loadJoystickMapping(const std::filesystem::path& folder = ".");

// Writes all 71 keys, in the order the assignment dialog writes them.
void writeJoystickMapping(IniImage& settings, const JoystickMapping& mapping);

}  // namespace zum
