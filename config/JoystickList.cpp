/*
 * Builds the lines of the joystick list, either from pad names or from a bare count, which is
 * treated as that many nameless pads.
 */
#include "JoystickList.h"

#include <algorithm>

namespace zum {

std::string joystickEntry(int id, const std::string& name) {
    std::string entry = "Joystick " + std::to_string(id);
    return name.empty() ? entry : entry + ": " + name;
}

std::vector<std::string> joystickListEntries(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    const int count = std::min(static_cast<int>(names.size()), kListedJoystickIds);
    for (int id = 0; id < count; ++id)
        entries.push_back(joystickEntry(id, names[static_cast<std::size_t>(id)]));
    return entries;
}

std::vector<std::string> joystickListEntries(int joysticksPresent) {
    // A negative count becomes 0 first; cast to size_t, -1 would ask for an enormous vector.
    return joystickListEntries(
        std::vector<std::string>(static_cast<std::size_t>(std::max(joysticksPresent, 0))));
}

}  // namespace zum
