/*
 * Turns pad readings into key events by comparing each reading with the flags left by the tick
 * before. Directions and buttons go through emitter(), while the quit combination is matched
 * against the whole button state after them. The callbacks run inside the tick, so a nested call
 * has to be turned away.
 */
#include "JoystickPoll.h"

#include <algorithm>
#include <utility>

namespace zum {

JoystickPoll::JoystickPoll(const JoystickMapping& mapping, JoystickReader& reader, EmitKey emitKey,
                           QuitFormed quitFormed)
    : mapping_(mapping),
      reader_(reader),
      emitKey_(std::move(emitKey)),
      quitFormed_(std::move(quitFormed)) {}

// A held input sends once, as sent stays set until a tick finds it inactive. newPress sends
// regardless, which catches a button pressed and let go between two ticks.
void JoystickPoll::emitter(bool active, bool newPress, bool& sent, KeyCode key) {
    if (newPress || (active && !sent)) {
        sentInTick_ = true;
        if (emitKey_) emitKey_(key);
    }
    sent = active;
}

bool JoystickPoll::anythingHeld() const {
    const auto& b = flags_.button;
    return flags_.left || flags_.right || flags_.up || flags_.down || flags_.quit ||
           std::find(b.begin(), b.end(), true) != b.end();
}

bool JoystickPoll::tick() {
    if (inTick_) return false;
    inTick_ = true;
    sentInTick_ = false;
    const SentFlags before = flags_;
    // Clears inTick_ on every way out, also when a callback throws; otherwise later ticks would do
    // nothing.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inTick_};

    const JoystickReading r = reader_.read();
    const JoystickState& s = r.state;

    emitter(s.x < kLowBound || s.hatPushed(kHatLeft), false, flags_.left, mapping_.left);
    emitter(s.x > kHighBound || s.hatPushed(kHatRight), false, flags_.right, mapping_.right);
    emitter(s.y < kLowBound || s.hatPushed(kHatUp), false, flags_.up, mapping_.up);
    emitter(s.y > kHighBound || s.hatPushed(kHatDown), false, flags_.down, mapping_.down);

    for (int n = 1; n <= kJoystickButtons; ++n) {
        // Button n sits in bit n - 1: button 3 is read with a shift by 2.
        const bool newPress = (r.pressedSinceLastRead >> (n - 1)) & 1u;
        emitter(s.pressed(n), newPress, flags_.button[n - 1], mapping_.buttons[n - 1]);
    }

    // The combination is an exact match of the state, without regard to presses between
    // two ticks. An empty one never fires: it would match whenever nothing is held, at
    // start and on every unplug.
    const std::uint32_t quitMask = mapping_.quitButtonMask();
    if (mapping_.quitSequenceEnabled && quitMask != 0) {
        const bool formed = s.buttons == quitMask;
        if (formed && !flags_.quit) {
            sentInTick_ = true;
            if (quitFormed_)
                quitFormed_();
            else if (emitKey_)
                emitKey_(mapping_.quitKey);
        }
        flags_.quit = formed;
    }
    // The comparison with the earlier flags also reports releases, which send no key.
    return sentInTick_ || !(flags_ == before);
}

}  // namespace zum
