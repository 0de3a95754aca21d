#pragma once
// The files every program of the suite finds in the cabinet folder.
#include <string_view>

namespace zum {

inline constexpr std::string_view kSettingsFile = "ZumTV.ini";
inline constexpr std::string_view kMenuFile = "Menu.ini";

}  // namespace zum
