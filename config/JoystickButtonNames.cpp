#include "JoystickButtonNames.h"

#include <cstddef>

namespace zum {

namespace {

// The kernel's gamepad button codes, 0x130 (BTN_SOUTH) to 0x13e (BTN_THUMBR), as a pad's
// face and shoulders label them.
constexpr unsigned kFirstGamepadCode = 0x130;
constexpr const char* kGamepadNames[] = {"A",  "B",  "C",    "X",     "Y",     "Z",  "LB", "RB",
                                         "LT", "RT", "Back", "Start", "Guide", "LS", "RS"};

}  // namespace

std::string buttonCaption(int button, const std::vector<unsigned>& codes) {
    std::string caption = std::to_string(button);
    if (!padHasButton(button, codes) || codes.empty()) return caption;
    const unsigned code = codes[static_cast<std::size_t>(button - 1)];
    if (code >= kFirstGamepadCode && code - kFirstGamepadCode < std::size(kGamepadNames))
        caption += std::string(" (") + kGamepadNames[code - kFirstGamepadCode] + ")";
    return caption;
}

bool padHasButton(int button, const std::vector<unsigned>& codes) {
    return codes.empty() || (button >= 1 && static_cast<std::size_t>(button) <= codes.size());
}

}  // namespace zum
