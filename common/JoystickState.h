#pragma once
// One reading of a joystick, in the ranges the mapping's bounds are written for.
#include <cstdint>

namespace zum {

struct JoystickState {
    std::uint32_t x = 32767;    // 0 = full left .. 65535 = full right
    std::uint32_t y = 32767;    // 0 = full up .. 65535 = full down
    std::uint32_t buttons = 0;  // bit n-1 set while button n is held

    bool pressed(int button) const { return (buttons >> (button - 1)) & 1u; }
};

}  // namespace zum
