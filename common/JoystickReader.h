#pragma once
// One joystick as the poll reads it.
#include <cstdint>

#include "JoystickState.h"

namespace zum {

struct JoystickReading {
    JoystickState state;  // a failed read leaves it centred with every button released
    // Bit n-1: button n went down at least once since the previous reading, even if it
    // is released again by now.
    std::uint32_t pressedSinceLastRead = 0;
};

class JoystickReader {
  public:
    virtual ~JoystickReader() = default;
    virtual JoystickReading read() = 0;
};

}  // namespace zum
