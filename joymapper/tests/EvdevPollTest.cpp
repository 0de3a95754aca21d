// The poll on the event-device reader: what a pad plugged in with keys held sends.
#include <gtest/gtest.h>

#include <limits>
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

// A pad whose stick spans all of int and whose hat has a single value, at rest: nothing at
// plug-in, nothing when the stick comes back to rest.
TEST(EvdevJoystick, APadWithOddRangesAtRestSendsNothing) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    EmulatedPads pads;
    PadShape shape = test::xbox360Pad();
    shape.axes[0] = {ABS_X, kMin, kMax, 0};
    shape.axes[1] = {ABS_Y, -2000000000, 2000000000, 0};
    shape.axes[6] = {ABS_HAT0X, 5, 5, 5};
    shape.axes[7] = {ABS_HAT0Y, 5, 5, 5};
    const std::string node = pads.plug(shape, 4);
    EvdevJoystickList list;
    EvdevJoystick joystick(list, 0);
    JoystickMapping mapping;
    mapping.left = 37;
    mapping.up = 38;
    mapping.right = 39;
    mapping.down = 40;
    mapping.buttons[0] = 65;
    std::vector<KeyCode> sent;
    JoystickPoll poll(mapping, joystick, [&](KeyCode k) { sent.push_back(k); });
    poll.tick();
    poll.tick();
    EXPECT_TRUE(joystick.isOpen());
    EXPECT_EQ(sent, std::vector<KeyCode>{});
    EXPECT_FALSE(poll.anythingHeld());

    // Pushed to each end and back to rest; button 1 shows that the rest was read.
    const struct {
        unsigned code;
        int end;
        KeyCode key;
    } pushes[] = {
        {ABS_X, kMin, 37}, {ABS_X, kMax, 39}, {ABS_Y, -2000000000, 38}, {ABS_Y, 2000000000, 40}};
    for (const auto& p : pushes) {
        sent.clear();
        pads.axis(node, p.code, p.end);
        waitForReader(joystick);
        poll.tick();
        pads.send(node, {test::event(EV_ABS, p.code, 0), test::event(EV_KEY, BTN_SOUTH, 1)});
        pads.key(node, BTN_SOUTH, 0);
        while (sent.size() < 2) {
            waitForReader(joystick);
            poll.tick();
        }
        EXPECT_EQ(sent, (std::vector<KeyCode>{p.key, 65})) << p.code << " at " << p.end;
        EXPECT_FALSE(poll.anythingHeld());
    }
}

}  // namespace
}  // namespace zum
