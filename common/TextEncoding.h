#pragma once
// The stored files are bytes. A text that reaches the screen is shown as UTF-8 when it is
// valid UTF-8 (a cabinet written on Linux) and as Windows-1252 otherwise (one from Windows).
#include <string>
#include <string_view>

namespace zum {

bool isValidUtf8(std::string_view bytes);
std::string displayText(std::string_view bytes);

}  // namespace zum
