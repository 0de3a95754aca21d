#pragma once
// Joysticks through SDL2's joystick subsystem alone (no video). Only tests and benchmarks
// link it (virtual joysticks, and the numbering the event-device reader is checked against);
// the programs read pads through common/evdev.
#include <cstdint>

#include "JoystickReader.h"

struct _SDL_Joystick;

namespace zum {

// Starts SDL's joystick subsystem for a program without an SDL window; keeps it while alive.
class SdlJoystickSubsystem {
  public:
    SdlJoystickSubsystem();  // raises zum::Error when SDL cannot start it
    ~SdlJoystickSubsystem();
    SdlJoystickSubsystem(const SdlJoystickSubsystem&) = delete;
    SdlJoystickSubsystem& operator=(const SdlJoystickSubsystem&) = delete;

    static int joystickCount();
};

// The joystick at one SDL device index. It reads centred with every button released while
// no joystick is there, and opens again as soon as one is. One reader per program: each
// read takes SDL's pending events.
class SdlJoystick : public JoystickReader {
  public:
    explicit SdlJoystick(int deviceIndex);
    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    JoystickReading read() override;
    bool isOpen() const { return joystick_ != nullptr; }

    // SDL's -32768..32767 in the 0..65535 range of the mapping's bounds.
    static std::uint32_t axisPosition(int sdlValue) {
        return static_cast<std::uint32_t>(sdlValue + 32768);
    }

  private:
    void close();
    void tryOpen();

    int index_;
    _SDL_Joystick* joystick_ = nullptr;
    std::int32_t instance_ = -1;
    bool lookForDevice_ = true;
};

}  // namespace zum
