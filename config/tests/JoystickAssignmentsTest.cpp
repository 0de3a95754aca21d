/*
 * Checks the joystick side of the configuration through plain function calls: values go in, and
 * the returned rows, lights, list entries and captions are compared with literal expectations. The
 * row table links the first two tests: one fixes its order and the key behind each row, the other
 * uses a row's position as the bit number in the mask of red labels. The pad list and the button
 * captions are checked on their own.
 */
#include "JoystickAssignments.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "JoystickButtonNames.h"
#include "JoystickList.h"
#include "JoystickMonitor.h"

namespace zum {
namespace {

TEST(JoystickAssignments, EveryRowHasItsOwnControlsAndKey) {
    std::set<std::string> fields, labels, checkBoxes;
    JoystickMapping m;
    const auto rows = joystickAssignmentRows();
    // Fatal on a mismatch, because the loop further down indexes rows up to 36: four directions,
    // the quit key, then 32 buttons.
    ASSERT_EQ(rows.size(), 37u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        fields.insert(rows[r].field);
        // A row without a label or check box holds a null pointer, which must not be turned into a
        // string.
        if (rows[r].label) labels.insert(rows[r].label);
        if (rows[r].checkBox) checkBoxes.insert(rows[r].checkBox);
        // A different number goes in through each row, so two rows that shared a key would
        // overwrite one another and fail below. Row 5 stores 1005, which is read back as
        // buttons[0].
        assignedKey(m, rows[r]) = static_cast<KeyCode>(1000 + r);
    }
    EXPECT_EQ(fields.size(), 37u);
    EXPECT_EQ(labels.size(), 36u);
    EXPECT_EQ(checkBoxes.size(), 32u);
    EXPECT_EQ(checkBoxes.count("quitSequenceBox"), 0u) << "that one is \"Enable\"";
    // Each row reached a key of its own, in the order of the rows.
    EXPECT_EQ(m.up, 1000);
    EXPECT_EQ(m.down, 1001);
    EXPECT_EQ(m.left, 1002);
    EXPECT_EQ(m.right, 1003);
    EXPECT_EQ(m.quitKey, 1004);
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(m.buttons[n - 1], 1004 + n) << n;
        EXPECT_EQ(rows[4 + n].button, n);
        EXPECT_EQ(rows[4 + n].caption, std::to_string(n));
        // The tests and the reader find a button's controls by its number.
        const std::string button = "button" + std::to_string(n);
        EXPECT_EQ(rows[4 + n].field, button + "KeyField");
        EXPECT_EQ(rows[4 + n].label, button + "Label");
        EXPECT_EQ(rows[4 + n].checkBox, button + "QuitBox");
    }
}

TEST(JoystickMonitor, RedLabelsForOneReading) {
    // Finds a row by what it controls, so the expectations below do not repeat row numbers.
    // Directions are looked up with button 0.
    const auto row = [](JoystickControl c, int button = 0) {
        const auto rows = joystickAssignmentRows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].control == c && rows[r].button == button) return static_cast<int>(r);
        return -1;
    };
    const int up = row(JoystickControl::Up), down = row(JoystickControl::Down),
              left = row(JoystickControl::Left), right = row(JoystickControl::Right),
              b1 = row(JoystickControl::Button, 1), b17 = row(JoystickControl::Button, 17),
              b32 = row(JoystickControl::Button, 32);
    // The one must be 64 bits wide: button 32 sits on row 36, beyond a 32-bit shift.
    const auto bit = [](int r) { return std::uint64_t{1} << r; };
    // The thresholds are strict: x lights Left at 999 but not at 1000, and Right at 65001 but not
    // at 65000. Button n is bit n - 1, so 1u << 16 is button 17. Hat and stick add up: both to the
    // left give one bit, while stick down with hat up lights both rows.
    const struct {
        std::uint32_t x, y, buttons;
        std::uint64_t red;
        std::uint8_t hat = 0;
    } cases[] = {
        {32767, 32767, 0, 0},
        {999, 32767, 0, bit(left)},
        {1000, 32767, 0, 0},
        {65000, 32767, 0, 0},
        {65001, 32767, 0, bit(right)},
        {32767, 0, 0, bit(up)},
        {32767, 1000, 0, 0},
        {32767, 65535, 0, bit(down)},
        {0, 65535, 0, bit(left) | bit(down)},
        {32767, 32767, 1u | 1u << 16, bit(b1) | bit(b17)},
        {32767, 32767, 1u << 31, bit(b32)},
        {32767, 32767, 0, bit(up), kHatUp},
        {32767, 32767, 0, bit(down) | bit(right), kHatDown | kHatRight},
        {32767, 32767, 0, bit(left) | bit(up), kHatLeft | kHatUp},
        {0, 32767, 1u, bit(left) | bit(b1), kHatLeft},
        {32767, 65535, 0, bit(down) | bit(up), kHatUp},
    };
    for (const auto& c : cases) {
        const MonitorLights lights = monitorLights(JoystickState{c.x, c.y, c.buttons, c.hat});
        EXPECT_TRUE(lights.connected);
        EXPECT_EQ(lights.redRows, c.red)
            << c.x << "," << c.y << "," << c.buttons << ", hat " << int(c.hat);
    }
    const MonitorLights gone = monitorLights(std::nullopt);
    EXPECT_FALSE(gone.connected);
    EXPECT_EQ(gone.redRows, 0u);
}

TEST(JoystickList, EachPadByItsNumberAndName) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> expected;
    };
    // An empty name leaves the bare number without a colon, and the pad keeps its place in the
    // numbering.
    const Case cases[] = {
        {{}, {}},
        {{"Xbox 360 Controller"}, {"Joystick 0: Xbox 360 Controller"}},
        {{"", "Arcade Stick"}, {"Joystick 0", "Joystick 1: Arcade Stick"}},
    };
    for (const Case& c : cases) EXPECT_EQ(joystickListEntries(c.names), c.expected);
    // Ids 0 to 15 only, as the joystick section can name them.
    const std::vector<std::string> many(kListedJoystickIds + 3, "Pad");
    // Three names more than the limit go in; the extra ones are dropped, so the last entry is
    // number 15.
    const auto entries = joystickListEntries(many);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kListedJoystickIds));
    EXPECT_EQ(entries.back(), "Joystick 15: Pad");
    EXPECT_EQ(joystickListEntries(2), (std::vector<std::string>{"Joystick 0", "Joystick 1"}));
}

TEST(JoystickButtonNames, GamepadCodesNameTheButtons) {
    // An Xbox 360 pad's 11 buttons: A, B, X, Y, LB, RB, Back, Start, Guide, LS, RS.
    const std::vector<unsigned> xbox = {0x130, 0x131, 0x133, 0x134, 0x136, 0x137,
                                        0x13a, 0x13b, 0x13c, 0x13d, 0x13e};
    const std::vector<unsigned> stick = {0x120, 0x121, 0x122};  // BTN_TRIGGER, THUMB, THUMB2
    // Button n takes the code at index n - 1: button 4 is 0x134, named Y. Past the end of the list
    // a button is absent and its caption is the plain number. The stick's codes add no name, yet
    // its buttons 1 to 3 are present.
    const struct {
        int button;
        const std::vector<unsigned>& codes;
        const char* caption;
        bool present;
    } cases[] = {
        {1, xbox, "1 (A)", true},    {4, xbox, "4 (Y)", true}, {8, xbox, "8 (Start)", true},
        {11, xbox, "11 (RS)", true}, {12, xbox, "12", false},  {32, xbox, "32", false},
        {1, stick, "1", true},       {3, stick, "3", true},    {4, stick, "4", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buttonCaption(c.button, c.codes), c.caption) << c.button;
        EXPECT_EQ(padHasButton(c.button, c.codes), c.present) << c.button;
    }
    // A pad not known: plain numbers, every row its own.
    EXPECT_EQ(buttonCaption(5, {}), "5");
    EXPECT_TRUE(padHasButton(32, {}));
}

}  // namespace
}  // namespace zum
