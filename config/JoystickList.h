#pragma once
// The joystick list of ZumConf's main window. It only informs: the joystick that ZumJoy
// watches is the one the joystick section names.
#include <string>
#include <string_view>
#include <vector>

namespace zum {

inline constexpr int kListedJoystickIds = 16;  // ids 0 to 15
inline constexpr std::string_view kNoJoysticksText = "No joysticks found..";

// "Joystick 0", "Joystick 1", ... for the joysticks present among the listed ids.
std::vector<std::string> joystickListEntries(int joysticksPresent);
// "Joystick 0: <name>", ... by the names of the pads present in id order; a pad without a
// name is "Joystick N" alone.
std::vector<std::string> joystickListEntries(const std::vector<std::string>& names);
// How the joystick with `id` and `name` is named in the list and in the dialog's title.
std::string joystickEntry(int id, const std::string& name);

}  // namespace zum
