#pragma once
// One joystick as the poll reads it.
#include <cstdint>
#include <vector>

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
    // Descriptors that become readable when a reading may have changed (a pad's events, a
    // pad plugged or unplugged). Empty: the reader must be polled.
    virtual std::vector<int> descriptors() const { return {}; }
};

}  // namespace zum
