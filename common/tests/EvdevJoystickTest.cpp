// The event-device pad reader against pads on emulated event devices, and against SDL's
// reader of the same pads.
#include <gtest/gtest.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "EmulatedPad.h"
#include "evdev_joystick.h"
#include "sdl_joystick.h"

namespace zum {
namespace {

using test::EmulatedPads;
using test::PadShape;
using test::waitForReader;

// Buttons count from 1 as in the mappings, so bit(1) is 1 and bit(4) is 8. The argument must lie
// in 1..32, or the shift is undefined.
constexpr std::uint32_t bit(int button) {
    return 1u << (button - 1);
}

// A pad whose buttons lie in every range SDL orders: joystick buttons, the misc buttons
// below them and the extra buttons above; one axis beside a throttle and a hat.
PadShape oddPad() {
    PadShape pad;
    pad.name = "Odd Pad";
    pad.vendor = 0x1234;
    pad.product = 0x5678;
    pad.keys = {
        BTN_0, BTN_1, BTN_TRIGGER, BTN_THUMB, BTN_SOUTH, BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2};
    pad.axes = {{ABS_X, 0, 255}, {ABS_THROTTLE, 0, 1023}, {ABS_HAT0X, -1, 1}, {ABS_HAT0Y, -1, 1}};
    return pad;
}

// The open flag is kept beside the reading because a pad that is not open reads as no buttons too:
// two readers that both failed would otherwise seem to agree.
struct Seen {
    JoystickReading reading;
    bool open = false;
};

// What each reader makes of the pad at index 0, with `held` down and the axes where the
// shape puts them.
Seen throughSdl(EmulatedPads& pads, const PadShape& shape, int number,
                const std::vector<unsigned>& held) {
    // The pad is plugged before the subsystem starts, so that it is already there when index 0 is
    // opened. The inner block ends the reader before the pad is unplugged, and the unplugging
    // leaves index 0 free for the next call.
    const std::string node = pads.plug(shape, number, held);
    Seen seen;
    {
        SdlJoystickSubsystem sdl;
        SdlJoystick joystick(0);
        seen.reading = joystick.read();
        seen.open = joystick.isOpen();
    }
    pads.unplug(node);
    return seen;
}

Seen throughEvdev(EmulatedPads& pads, const PadShape& shape, int number,
                  const std::vector<unsigned>& held) {
    const std::string node = pads.plug(shape, number, held);
    Seen seen;
    {
        // The list is declared before the joystick that uses it, so it is destroyed after it.
        EvdevJoystickList list;
        EvdevJoystick joystick(list, 0);
        seen.reading = joystick.read();
        seen.open = joystick.isOpen();
    }
    pads.unplug(node);
    return seen;
}

TEST(EvdevJoystick, CapabilitiesOfAnXbox360Pad) {
    EmulatedPads pads;
    pads.plug(test::xbox360Pad(), 3);
    EvdevJoystickList list;
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.pads()[0].devnode, "/dev/input/event3");
    EvdevJoystick joystick(list, 0);
    const JoystickReading r = joystick.read();
    EXPECT_TRUE(joystick.isOpen());
    EXPECT_EQ(joystick.axisCount(), 6);
    EXPECT_EQ(joystick.buttonCount(), 11);
    EXPECT_TRUE(joystick.hasHat());
    EXPECT_EQ(r.state.buttons, 0u);
    EXPECT_EQ(r.state.hat, 0);
    // The value 0 lies 32768 steps above the minimum in a range 65535 steps wide, so the position
    // equals the step count.
    EXPECT_EQ(r.state.x, 32768u);  // 0 of -32768..32767
    EXPECT_EQ(r.state.y, 32768u);
}

// Stored mappings name buttons and axes by SDL's numbers: the same pad, the same numbers.
TEST(EvdevJoystick, NumbersButtonsAndAxesAsSdlDoes) {
    EmulatedPads pads;
    // Each plugging takes a new event number, so no reader meets a node name that an earlier round
    // used.
    int number = 10;
    for (const PadShape& shape : {test::xbox360Pad(), oddPad()}) {
        for (unsigned key : shape.keys) {
            const Seen sdl = throughSdl(pads, shape, number++, {key});
            const Seen evdev = throughEvdev(pads, shape, number++, {key});
            ASSERT_TRUE(sdl.open) << shape.name;
            ASSERT_TRUE(evdev.open) << shape.name;
            // Without this check the comparison below would also pass if neither reader saw the
            // key.
            EXPECT_NE(evdev.reading.state.buttons, 0u) << shape.name << " key " << key;
            EXPECT_EQ(evdev.reading.state.buttons, sdl.reading.state.buttons)
                << shape.name << " key " << key;
        }
    }
}

TEST(EvdevJoystick, AxesScaleAsSdlScalesThem) {
    EmulatedPads pads;
    int number = 40;
    const struct {
        int minimum, maximum;
        std::vector<int> values;
    } ranges[] = {
        {-32768, 32767, {-32768, -32767, -32000, -1, 0, 1, 32000, 32767}},
        {0, 255, {0, 1, 2, 127, 128, 129, 254, 255}},
        {-1, 1, {-1, 0, 1}},
        {0, 1023, {0, 7, 8, 511, 512, 1015, 1023}},
    };
    for (const auto& range : ranges) {
        for (int value : range.values) {
            PadShape shape = test::xbox360Pad();
            // The fourth member is the axis's starting value, so both readers get it from the
            // pad's state on opening and no event has to be sent. The second axis stays at its
            // maximum throughout, which shows that each axis is scaled on its own.
            shape.axes[0] = {ABS_X, range.minimum, range.maximum, value};
            shape.axes[1] = {ABS_Y, range.minimum, range.maximum, range.maximum};
            const Seen sdl = throughSdl(pads, shape, number++, {});
            const Seen evdev = throughEvdev(pads, shape, number++, {});
            const std::string at = std::to_string(value) + " in " + std::to_string(range.minimum) +
                                   ".." + std::to_string(range.maximum);
            EXPECT_EQ(evdev.reading.state.x, sdl.reading.state.x) << at;
            EXPECT_EQ(evdev.reading.state.y, 65535u) << at;
            if (value == range.minimum) {
                EXPECT_EQ(evdev.reading.state.x, 0u) << at;
            }
            if (value == range.maximum) {
                EXPECT_EQ(evdev.reading.state.x, 65535u) << at;
            }
            // The middle of the range is neutral for the mapping's bounds.
            if (2 * value == range.minimum + range.maximum ||
                2 * value == range.minimum + range.maximum - 1) {
                // An even sum of the ends has one exact middle, such as 0 in -1..1. With an odd
                // sum the lower of the two middle values is checked: 2 * 127 = 0 + 255 - 1 picks
                // 127 in 0..255, and -1 is picked in -32768..32767.
                EXPECT_GE(evdev.reading.state.x, kLowBound) << at;
                EXPECT_LE(evdev.reading.state.x, kHighBound) << at;
            }
        }
    }
}

// Every int range, the degenerate ones and values outside their range included.
TEST(EvdevJoystick, AxisPositionOverAnyRange) {
    // The expected position is the distance from the minimum, scaled so that the whole width
    // becomes 65535. For 128 in 0..255 that is 128 * 257 = 32896; for 1000000000 in -2e9..2e9 it
    // is three quarters of 65535, 49151.25, given as 49151. The full range is 4294967295 wide,
    // which an int cannot hold, so the subtraction needs a wider type. A range without width would
    // divide by zero, hence the fixed centre.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const struct {
        int value, minimum, maximum;
        std::uint32_t position;
    } cases[] = {
        // the full 32-bit range, and -2e9..2e9
        {0, kMin, kMax, 32768},
        {-1, kMin, kMax, 32768},
        {kMin, kMin, kMax, 0},
        {kMax, kMin, kMax, 65535},
        {0, -2000000000, 2000000000, 32768},
        {-2000000000, -2000000000, 2000000000, 0},
        {2000000000, -2000000000, 2000000000, 65535},
        {1000000000, -2000000000, 2000000000, 49151},
        // no width, or upside down: the centre, whatever the value
        {5, 5, 5, 32768},
        {kMax, 5, 5, 32768},
        {kMin, kMax, kMax, 32768},
        {0, 10, -10, 32768},
        {-10, 10, -10, 32768},
        {kMin, kMax, kMin, 32768},
        // one wide
        {0, 0, 1, 0},
        {1, 0, 1, 65535},
        {-1, -1, 0, 0},
        // the usual ones
        {-32768, -32768, 32767, 0},
        {0, -32768, 32767, 32768},
        {32767, -32768, 32767, 65535},
        {0, 0, 255, 0},
        {128, 0, 255, 32896},
        {255, 0, 255, 65535},
        {0, 0, 1023, 0},
        {1023, 0, 1023, 65535},
        // outside the range: its nearest end
        {40000, -32768, 32767, 65535},
        {-40000, -32768, 32767, 0},
        {kMax, 0, 1, 65535},
        {kMin, 0, 1, 0},
        {kMin, 0, kMax, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvdevJoystick::axisPosition(c.value, c.minimum, c.maximum), c.position)
            << c.value << " in " << c.minimum << ".." << c.maximum;
}

TEST(EvdevJoystick, LiveEventsHatAndShortPresses) {
    EmulatedPads pads;
    const std::string node = pads.plug(test::xbox360Pad(), 5);
    EvdevJoystickList list;
    EvdevJoystick joystick(list, 0);
    joystick.read();
    // The steps build on each other: the hat and the axis keep their last values, so x stays 0
    // once the fourth step has moved it there. In the last step BTN_THUMBR goes down and up
    // between two reads: it is missing from buttons, but pressed must still hold bit(11), which is
    // 1024. The release of BTN_EAST in the same step does not count as a press.
    const struct {
        std::vector<input_event> events;
        std::uint8_t hat;
        std::uint32_t buttons, pressed, x;
    } steps[] = {
        {{test::event(EV_ABS, ABS_HAT0Y, -1)}, kHatUp, 0, 0, 32768},
        {{test::event(EV_ABS, ABS_HAT0X, 1)}, kHatUp | kHatRight, 0, 0, 32768},
        {{test::event(EV_ABS, ABS_HAT0Y, 1), test::event(EV_ABS, ABS_HAT0X, 0)},
         kHatDown,
         0,
         0,
         32768},
        {{test::event(EV_ABS, ABS_HAT0Y, 0), test::event(EV_ABS, ABS_X, -32768)}, 0, 0, 0, 0},
        {{test::event(EV_KEY, BTN_EAST, 1)}, 0, bit(2), bit(2), 0},
        {{test::event(EV_KEY, BTN_EAST, 0), test::event(EV_KEY, BTN_THUMBR, 1),
          test::event(EV_KEY, BTN_THUMBR, 0)},
         0,
         0,
         bit(11),
         0},
    };
    int i = 0;
    for (const auto& step : steps) {
        pads.send(node, step.events);
        waitForReader(joystick);
        const JoystickReading r = joystick.read();
        EXPECT_EQ(r.state.hat, step.hat) << "step " << i;
        EXPECT_EQ(r.state.buttons, step.buttons) << "step " << i;
        EXPECT_EQ(r.pressedSinceLastRead, step.pressed) << "step " << i;
        EXPECT_EQ(r.state.x, step.x) << "step " << i;
        ++i;
    }
}

TEST(EvdevJoystick, HotPlugAndAPadThatVanishesMidRead) {
    EmulatedPads pads;
    EvdevJoystickList list;
    EvdevJoystick joystick(list, 0);
    EXPECT_FALSE(joystick.isOpen());
    EXPECT_EQ(joystick.read().state.buttons, 0u);

    std::string node = pads.plug(test::xbox360Pad(), 6, {BTN_SOUTH});
    // Nothing here updates the list directly: read() has to notice the new pad and open it. A
    // wake-up need not be the one that makes the pad usable, hence the loop.
    while (!joystick.isOpen()) {
        waitForReader(joystick);
        joystick.read();
    }
    pads.key(node, BTN_WEST, 1);
    waitForReader(joystick);
    // Button 1 was held before the pad was opened and button 4 came as an event, so the state is 1
    // | 8 = 9.
    EXPECT_EQ(joystick.read().state.buttons, bit(1) | bit(4));

    // Gone with both buttons held and an event unread.
    pads.key(node, BTN_NORTH, 1);
    pads.unplug(node);
    // Reads may still succeed before the loss is noticed, and those are not checked. The read that
    // closes the pad must already return the neutral state, or the held buttons would stay down
    // for good.
    while (joystick.isOpen()) {
        waitForReader(joystick);
        const JoystickReading r = joystick.read();
        if (!joystick.isOpen()) {
            EXPECT_EQ(r.state.buttons, 0u);
            EXPECT_EQ(r.pressedSinceLastRead, 0u);
            EXPECT_EQ(r.state.x, JoystickState{}.x);
        }
    }
    EXPECT_EQ(list.count(), 0);

    // The same joystick object picks up the new pad, although its event number differs: it is
    // bound to index 0, not to a node.
    node = pads.plug(test::xbox360Pad(), 7);
    while (!joystick.isOpen()) {
        waitForReader(joystick);
        joystick.read();
    }
    pads.key(node, BTN_START, 1);
    waitForReader(joystick);
    EXPECT_EQ(joystick.read().state.buttons, bit(8));
}

// A later pad takes the next number; an unplugged one's place goes to those after it.
TEST(EvdevJoystick, NumbersPadsInPluggingOrder) {
    EmulatedPads pads;
    // The first pad gets the higher event number, 9 against 2, so an order by node name would fail
    // the checks below.
    const std::string first = pads.plug(test::xbox360Pad(), 9);
    EvdevJoystickList list;
    const std::string second = pads.plug(oddPad(), 2);
    while (list.count() < 2) {
        // The list changes only in update(), so the loop waits until the monitor has something to
        // read and then lets the list take it. The wait has no time limit; a notice that never
        // came would hang the test.
        pollfd fd{list.monitorDescriptor(), POLLIN, 0};
        ASSERT_GT(::poll(&fd, 1, -1), 0);
        list.update();
    }
    EXPECT_EQ(list.pads()[0].devnode, first);
    EXPECT_EQ(list.pads()[1].devnode, second);
    pads.unplug(first);
    while (list.count() > 1) {
        pollfd fd{list.monitorDescriptor(), POLLIN, 0};
        ASSERT_GT(::poll(&fd, 1, -1), 0);
        list.update();
    }
    EXPECT_EQ(list.pads()[0].devnode, second);
}

TEST(EvdevJoystick, APadThatCannotBeOpenedIsReportedOnce) {
    EmulatedPads pads;
    const std::string node = pads.plug(test::xbox360Pad(), 8);
    // The node is removed before the list is built, so the pad is still listed but opening it
    // fails with ENOENT.
    pads.removeNode(node);
    EvdevJoystickList list;
    std::vector<std::string> reports;
    EvdevJoystick joystick(list, 0, [&](const std::string& r) { reports.push_back(r); });
    // Three reads against one expected report: a caller that polls must not get the same failure
    // on every read.
    for (int i = 0; i < 3; ++i) {
        const JoystickReading r = joystick.read();
        EXPECT_EQ(r.state.buttons, 0u);
    }
    EXPECT_FALSE(joystick.isOpen());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(node), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find(std::strerror(ENOENT)), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace zum
