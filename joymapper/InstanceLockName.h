#pragma once
// Where the lock that keeps one copy of ZumJoy per user and display lives.
#include <filesystem>
#include <string_view>

namespace zum {

// In the user's runtime folder when there is one, otherwise in /tmp with the user id in
// the name. The display name loses its screen number (every screen of a display shares one
// keyboard) and is reduced to characters that are safe in a file name.
std::filesystem::path instanceLockPath(std::string_view runtimeDir, unsigned userId,
                                       std::string_view display);

}  // namespace zum
