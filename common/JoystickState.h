#pragma once
// One reading of a joystick, in the ranges the mapping's bounds are written for.
#include <cstdint>

namespace zum {

// Stick bounds: a position between them (both included) is neutral on that axis.
inline constexpr std::uint32_t kLowBound = 500;
inline constexpr std::uint32_t kHighBound = 65000;

struct JoystickState {
    std::uint32_t x = 32767;    // 0 = full left .. 65535 = full right
    std::uint32_t y = 32767;    // 0 = full up .. 65535 = full down
    std::uint32_t buttons = 0;  // bit n-1 set while button n is held
    std::uint8_t hat = 0;       // hat 0: the kHat bits of the directions pushed

    bool pressed(int button) const { return (buttons >> (button - 1)) & 1u; }
    bool hatPushed(std::uint8_t direction) const { return (hat & direction) != 0; }
};

// Hat 0 directions; on most pads the D-pad. It counts as the stick.
inline constexpr std::uint8_t kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8;

}  // namespace zum
