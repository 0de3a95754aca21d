/*
 * Feeds strings of bytes to the sender and compares the key events that the injector records. A
 * byte is either a character, which the layout turns into a key and perhaps Shift, or a code from
 * 228 to 254 for a function, navigation or modifier key. The sender pumps the queue once after
 * each byte, and it remembers pressed modifiers only within one SendKeys call.
 */
#include "KeystrokeSender.h"

#include <gtest/gtest.h>

#include "UsKeyboardLayout.h"

namespace zum {
namespace {

using test::down;
using test::KeyEvent;
using test::up;

struct Case {
    const char* name;
    std::string keystrokes;
    std::vector<KeyEvent> expected;
};

// Appends byte by byte, so a 0 stays in the string instead of ending it.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// Bytes 250 and 251 press and release Shift, 252 and 253 do the same for Ctrl, and 254 presses
// Alt. Function keys are the byte less 116, so 228 gives virtual key 112. In 250, 252, 253, 65 the
// Ctrl release clears the modifier flag, so the A brings its own Shift and Shift goes down a
// second time.
TEST(KeystrokeSender, InjectsEachByteAsItsKeyEvents) {
    const Case cases[] = {
        {"Enter goes alone", bytes({13}), {down(13, 28), up(13, 28)}},
        {"upper-case A gets Shift around it",
         bytes({65}),
         {down(16, 42), down(65, 30), up(65, 30), up(16, 42)}},
        {"lower-case a goes alone", bytes({97}), {down(65, 30), up(65, 30)}},
        {"a held Shift suppresses the automatic one",
         bytes({250, 65, 251}),
         {down(16, 42), down(65, 30), up(65, 30), up(16, 42)}},
        {"first function key", bytes({228}), {down(112, 59), up(112, 59)}},
        {"last function key", bytes({239}), {down(123, 88), up(123, 88)}},
        {"Up from the navigation table", bytes({242}), {down(38, 1038), up(38, 1038)}},
        {"Delete, the last navigation entry", bytes({249}), {down(46, 1046), up(46, 1046)}},
        {"Ctrl and Alt pressed stay held", bytes({252, 254}), {down(17, 29), down(18, 56)}},
        {"every navigation byte in table order",
         bytes({240, 241, 243, 244, 245, 246, 247, 248}),
         {down(36, 1036), up(36, 1036), down(35, 1035), up(35, 1035), down(40, 1040), up(40, 1040),
          down(37, 1037), up(37, 1037), down(39, 1039), up(39, 1039), down(33, 1033), up(33, 1033),
          down(34, 1034), up(34, 1034), down(45, 1045), up(45, 1045)}},
        // The layout's shift state may ask for more than Shift; Shift alone goes.
        {"character the layout cannot type: Shift around key 255",
         bytes({200}),
         {down(16, 42), down(255, 0), up(255, 0), up(16, 42)}},
        {"control byte 0 is the virtual key 0", bytes({0}), {down(0, 0), up(0, 0)}},
        {"only the last modifier byte counts: Ctrl up clears the flag although Shift is held",
         bytes({250, 252, 253, 65}),
         {down(16, 42), down(17, 29), up(17, 29), down(16, 42), down(65, 30), up(65, 30),
          up(16, 42)}},
        {"shifted digit key of '!'",
         bytes({'!'}),
         {down(16, 42), down(49, 2), up(49, 2), up(16, 42)}},
        {"empty string", "", {}},
    };
    for (const Case& c : cases) {
        test::UsKeyboardLayout layout;
        test::RecordingInjector injector;
        int pumps = 0;
        KeystrokeSender sender(injector, layout, [&] { ++pumps; });
        sender.SendKeys(c.keystrokes);
        EXPECT_EQ(injector.events, c.expected)
            << c.name << "\n  got: " << test::describe(injector.events);
        EXPECT_EQ(pumps, static_cast<int>(c.keystrokes.size())) << c.name;
    }
}

TEST(KeystrokeSender, PumpsTheQueueAfterEachByteNotBefore) {
    test::UsKeyboardLayout layout;
    test::RecordingInjector injector;
    std::vector<std::size_t> eventsAtPump;
    KeystrokeSender sender(injector, layout,
                           [&] { eventsAtPump.push_back(injector.events.size()); });
    sender.SendKeys(bytes({13, 65, 250}));
    // Enter makes 2 events, the A with its Shift 4 more and the Shift press 1, so the totals are
    // 2, 6 and 7. Pumping before each byte would record 0 first.
    EXPECT_EQ(eventsAtPump, (std::vector<std::size_t>{2, 6, 7}));
}

TEST(KeystrokeSender, KeepsNoModifierStateBetweenCalls) {
    test::UsKeyboardLayout layout;
    test::RecordingInjector injector;
    KeystrokeSender sender(injector, layout);
    sender.SendKeys(bytes({250}));
    // This empties only the recording. Had the sender remembered Shift, the A would come without
    // its own Shift events.
    injector.events.clear();
    sender.SendKeys(bytes({65}));
    EXPECT_EQ(injector.events,
              (std::vector<KeyEvent>{down(16, 42), down(65, 30), up(65, 30), up(16, 42)}));
}

}  // namespace
}  // namespace zum
