// Whether the pad sends the keys the front end listens for, and the copy that puts it back
// in step.
#include <gtest/gtest.h>

#include "KeyCode.h"
#include "PadInStep.h"

namespace zum {
namespace {

using namespace vk;

// Counts on from LetterA, so 'I' gives LetterA + 8. Only capitals 'A' to 'Z' land on a letter's
// key; a small letter would run past them. The sum is done in a wider integer type, hence the cast
// back.
constexpr KeyCode letter(char c) {
    return static_cast<KeyCode>(LetterA + (c - 'A'));
}

// The front end as a cabinet owner set it: I/K/J/L, Space, Backspace.
constexpr FrontendKeys kOwnersKeys{letter('I'), letter('K'), letter('J'), letter('L'), Space, Back};

// Fills only the six values that are compared with the front end; the rest of the mapping keeps
// its defaults.
JoystickMapping padSending(KeyCode up, KeyCode down, KeyCode left, KeyCode right, KeyCode b1,
                           KeyCode b2) {
    JoystickMapping pad;
    pad.up = up;
    pad.down = down;
    pad.left = left;
    pad.right = right;
    pad.buttons[0] = b1;
    pad.buttons[1] = b2;
    return pad;
}

TEST(PadInStep, ComparesTheStickAndTheFirstTwoButtons) {
    struct Case {
        const char* what;
        JoystickMapping pad;
        PadStep expected;
    };
    const KeyCode I = letter('I'), K = letter('K'), J = letter('J'), L = letter('L');
    const Case cases[] = {
        {"the front end's keys", padSending(I, K, J, L, Space, Back), {false, false}},
        {"arrows, Enter, Escape",
         padSending(Up, Down, vk::Left, vk::Right, Return, Escape),
         {true, true}},
        {"one direction off", padSending(I, K, J, letter('D'), Space, Back), {true, false}},
        {"Select and Cancel swapped", padSending(I, K, J, L, Back, Space), {false, true}},
        {"button 2 cleared", padSending(I, K, J, L, Space, NoKey), {false, true}},
        {"directions swapped", padSending(K, I, J, L, Space, Back), {true, false}},
    };
    for (const Case& c : cases) {
        const PadStep step = padStep(c.pad, kOwnersKeys);
        EXPECT_EQ(step.stick, c.expected.stick) << c.what;
        EXPECT_EQ(step.buttons, c.expected.buttons) << c.what;
        EXPECT_EQ(step.inStep(), !c.expected.stick && !c.expected.buttons) << c.what;
    }
}

TEST(PadInStep, TheCopyTakesTheSixKeysAndKeepsTheRest) {
    JoystickMapping pad = padSending(Up, Down, vk::Left, vk::Right, Return, Escape);
    // Values outside the six copied keys, set so that losing them would show. Index 2 comes right
    // after the two copied buttons and would catch a copy that runs one too far.
    pad.joystickId = 2;
    pad.buttons[2] = letter('X');
    pad.buttons[31] = Tab;
    pad.quitSequenceEnabled = true;
    pad.quitKey = Escape;
    pad.quitButtons[7] = true;

    const JoystickMapping copied = withFrontEndKeys(pad, kOwnersKeys);
    EXPECT_TRUE(padStep(copied, kOwnersKeys).inStep());
    EXPECT_EQ(copied.up, letter('I'));
    EXPECT_EQ(copied.right, letter('L'));
    EXPECT_EQ(copied.buttons[0], Space);
    EXPECT_EQ(copied.buttons[1], Back);
    // Everything else as it was.
    JoystickMapping rest = copied;
    // With the six keys put back from the original, the whole button arrays can be compared below,
    // which covers the entries that the copy must not touch.
    rest.up = pad.up;
    rest.down = pad.down;
    rest.left = pad.left;
    rest.right = pad.right;
    rest.buttons[0] = pad.buttons[0];
    rest.buttons[1] = pad.buttons[1];
    EXPECT_EQ(rest.joystickId, pad.joystickId);
    EXPECT_EQ(rest.buttons, pad.buttons);
    EXPECT_EQ(rest.quitSequenceEnabled, pad.quitSequenceEnabled);
    EXPECT_EQ(rest.quitKey, pad.quitKey);
    EXPECT_EQ(rest.quitButtons, pad.quitButtons);
}

}  // namespace
}  // namespace zum
