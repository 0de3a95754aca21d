#include "JoystickList.h"

#include <algorithm>

namespace zum {

std::vector<std::string> joystickListEntries(int joysticksPresent) {
    std::vector<std::string> entries;
    const int count = std::clamp(joysticksPresent, 0, kListedJoystickIds);
    for (int id = 0; id < count; ++id) entries.push_back("Joystick " + std::to_string(id));
    return entries;
}

}  // namespace zum
