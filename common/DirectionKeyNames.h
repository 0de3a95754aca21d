#pragma once
// The keys of the four directions, spelled alike in the front-end and the joystick sections
// of the settings file.
#include <string_view>

namespace zum {

inline constexpr std::string_view kUpKeyName = "UpKey";
inline constexpr std::string_view kDownKeyName = "DownKey";
inline constexpr std::string_view kLeftKeyName = "LeftKey";
inline constexpr std::string_view kRightKeyName = "RightKey";

}  // namespace zum
