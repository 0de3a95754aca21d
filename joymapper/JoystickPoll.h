#pragma once
// The poll tick: one joystick reading turned into one key per new stick deflection, per new
// button press and per new forming of the quit combination.
#include <array>
#include <cstdint>
#include <functional>

#include "JoystickMapping.h"
#include "JoystickReader.h"

namespace zum {

struct SentFlags {
    bool left = false, right = false, up = false, down = false;
    std::array<bool, kJoystickButtons> button{};
    bool quit = false;

    bool operator==(const SentFlags&) const = default;
};

class JoystickPoll {
  public:
    using EmitKey = std::function<void(KeyCode)>;
    using QuitFormed = std::function<void()>;

    // `quitFormed`, when given, runs in place of sending the quit key when the quit
    // combination is formed.
    JoystickPoll(const JoystickMapping& mapping, JoystickReader& reader, EmitKey emitKey,
                 QuitFormed quitFormed = {});

    // One tick; true when it sent a key or a direction, button or the combination was
    // taken or let go. A tick that starts while another one is still sending (the sender
    // lets the program handle its events, and the timer is one of them) does nothing.
    bool tick();

    const SentFlags& sentFlags() const { return flags_; }
    // A direction, a button or the combination was active at the last tick.
    bool anythingHeld() const;
    bool inTick() const { return inTick_; }

  private:
    void emitter(bool active, bool newPress, bool& sent, KeyCode key);

    JoystickMapping mapping_;
    JoystickReader& reader_;
    EmitKey emitKey_;
    QuitFormed quitFormed_;
    SentFlags flags_;
    bool inTick_ = false;
    bool sentInTick_ = false;
};

}  // namespace zum
