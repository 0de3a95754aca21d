// The poll on the event-device reader: what a pad plugged in with keys held sends.
#include <gtest/gtest.h>

#include <vector>

#include "EmulatedPad.h"
#include "JoystickMapping.h"
#include "JoystickPoll.h"
#include "KeyCode.h"
#include "evdev_joystick.h"

namespace zum {
namespace {

using test::EmulatedPads;
using test::PadShape;
using test::waitForReader;

// Plugged in with a button and a direction held: each key goes out once, although the
// press also waits among the pad's events.
TEST(EvdevJoystick, HeldAtPlugSendsItsKeyOnce) {
    EmulatedPads pads;
    PadShape shape = test::xbox360Pad();
    shape.axes[6].value = -1;  // hat left
    const std::string node = pads.plug(shape, 4, {BTN_SOUTH});
    pads.key(node, BTN_SOUTH, 1);
    pads.axis(node, ABS_HAT0X, -1);
    EvdevJoystickList list;
    EvdevJoystick joystick(list, 0);
    JoystickMapping mapping;
    mapping.buttons[0] = 65;
    mapping.left = 37;
    std::vector<KeyCode> sent;
    JoystickPoll poll(mapping, joystick, [&](KeyCode k) { sent.push_back(k); });
    poll.tick();
    poll.tick();
    EXPECT_EQ(sent, (std::vector<KeyCode>{37, 65}));

    pads.key(node, BTN_SOUTH, 0);
    pads.key(node, BTN_SOUTH, 1);
    waitForReader(joystick);
    poll.tick();
    EXPECT_EQ(sent, (std::vector<KeyCode>{37, 65, 65}));
}

}  // namespace
}  // namespace zum
