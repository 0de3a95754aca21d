/*
 * Drives the poll one tick at a time with readings set by the test and compares the key codes it
 * sends, in order, with the expected ones. Most tests are tables of scripts. Each script gets a
 * fresh poll, but what is held carries over from one tick to the next, so the order of the rows
 * within a script matters. Within a tick the directions come first, then the buttons in ascending
 * order, then the quit key. Two tests follow key codes further, to the byte they become and to the
 * key events that reach the injector.
 */
#include "JoystickPoll.h"

#include <gtest/gtest.h>

#include <deque>

#include "JoystickKeys.h"
#include "KeystrokeString.h"
#include "UsKeyboardLayout.h"

namespace zum {
namespace {

constexpr std::uint32_t C = 32767;  // centred
// The codes do not overlap: buttons 1 to 32 give 201 to 232, so a sent code tells which input
// caused it.
constexpr KeyCode kUp = 101, kDown = 102, kLeft = 103, kRight = 104, kQuit = 300;
constexpr KeyCode buttonKey(int n) {
    return 200 + n;
}
// Buttons count from 1: button 1 is bit 0 and button 32 the top bit. Button 0 would make the shift
// count negative, which is undefined.
constexpr std::uint32_t bit(int button) {
    return 1u << (button - 1);
}

// `buttons` is what is down at the moment of the read. `pressedSince` is what went down since the
// read before, even if it is already up again.
JoystickReading reading(std::uint32_t x, std::uint32_t y, std::uint32_t buttons = 0,
                        std::uint32_t pressedSince = 0) {
    JoystickReading r;
    r.state = {x, y, buttons};
    r.pressedSinceLastRead = pressedSince;
    return r;
}
JoystickReading buttons(std::uint32_t mask, std::uint32_t pressedSince = 0) {
    return reading(C, C, mask, pressedSince);
}
// The stick stays centred unless x and y are given, so a direction sent then comes from the hat
// alone.
JoystickReading hat(std::uint8_t directions, std::uint32_t x = C, std::uint32_t y = C,
                    std::uint32_t mask = 0) {
    JoystickReading r = reading(x, y, mask);
    r.state.hat = directions;
    return r;
}
// A default reading stands for a failure: a tick that gets one sends nothing and lets go of what
// was held.
JoystickReading failedRead() {
    return JoystickReading{};
}

JoystickMapping testMapping() {
    JoystickMapping m;
    m.up = kUp;
    m.down = kDown;
    m.left = kLeft;
    m.right = kRight;
    for (int n = 1; n <= kJoystickButtons; ++n) m.buttons[n - 1] = buttonKey(n);
    m.quitKey = kQuit;
    return m;
}

// Gives the same reading until the test changes `next`, which is how an input stays held over
// several ticks. The count shows whether a tick read the joystick at all.
class ScriptedReader : public JoystickReader {
  public:
    JoystickReading read() override {
        ++reads;
        JoystickReading r = next;
        return r;
    }
    JoystickReading next;
    int reads = 0;
};

struct Tick {
    JoystickReading in;
    std::vector<KeyCode> keys;  // sent on this tick, in order
};

// `quitButtons` is a mask made with bit(), which run() spreads over the mapping's flags. By
// default the combination is off and has no buttons.
struct Script {
    const char* name;
    std::vector<Tick> ticks;
    bool quitEnabled = false;
    std::uint32_t quitButtons = 0;
};

void run(const Script& s) {
    JoystickMapping m = testMapping();
    m.quitSequenceEnabled = s.quitEnabled;
    for (int n = 1; n <= kJoystickButtons; ++n)
        m.quitButtons[n - 1] = (s.quitButtons & bit(n)) != 0;
    ScriptedReader reader;
    std::vector<KeyCode> sent;
    JoystickPoll poll(m, reader, [&](KeyCode k) { sent.push_back(k); });
    for (std::size_t i = 0; i < s.ticks.size(); ++i) {
        // Emptied before each tick, so a held input that wrongly repeats its key shows up in the
        // tick where it does so.
        sent.clear();
        reader.next = s.ticks[i].in;
        poll.tick();
        EXPECT_EQ(sent, s.ticks[i].keys) << s.name << ", tick " << i + 1;
    }
}

// The bounds themselves belong to the middle: 499 is left but 500 is not, and 65001 is right but
// 65000 is not. A key goes out on the tick that enters its range, and only leaving the range arms
// it again, so x at 0, 0, 100 sends one left. A jump from 0 to 65535 lets go of left and takes
// right in the same tick.
TEST(PollTick, StickEmittersAndTheirBounds) {
    const Script scripts[] = {
        {"x bounds",
         {{reading(499, C), {kLeft}},
          {reading(500, C), {}},
          {reading(499, C), {kLeft}},
          {reading(C, C), {}},
          {reading(65000, C), {}},
          {reading(65001, C), {kRight}},
          {reading(65000, C), {}},
          {reading(65535, C), {kRight}}}},
        {"y bounds",
         {{reading(C, 499), {kUp}},
          {reading(C, 500), {}},
          {reading(C, 0), {kUp}},
          {reading(C, 65000), {}},
          {reading(C, 65001), {kDown}}}},
        {"held left sends once, again after the middle",
         {{reading(0, C), {kLeft}},
          {reading(0, C), {}},
          {reading(100, C), {}},
          {reading(C, C), {}},
          {reading(0, C), {kLeft}}}},
        {"full left to full right between two ticks clears the left flag",
         {{reading(0, C), {kLeft}}, {reading(65535, C), {kRight}}, {reading(0, C), {kLeft}}}},
        {"left then up in one tick", {{reading(0, 0), {kLeft, kUp}}}},
        {"right then down in one tick, each released on its own",
         {{reading(65535, 65535), {kRight, kDown}},
          {reading(65535, C), {}},
          {reading(65535, 65535), {kDown}}}},
        {"an axis that rests at an extreme sends its key once",
         {{reading(0, C), {kLeft}}, {reading(0, C), {}}, {reading(0, C), {}}}},
    };
    for (const Script& s : scripts) run(s);
}

// Stick and hat are joined for each direction before the tick looks for a change. Passing left
// from the stick to the hat without a gap therefore sends nothing more, while up on one and down
// on the other count as two directions. Directions play no part in the quit combination: with 5
// and 6 held, moving the hat neither breaks it nor forms it again.
TEST(PollTick, HatCountsAsTheStick) {
    const std::uint32_t five6 = bit(5) | bit(6);
    const Script scripts[] = {
        {"each direction sends the stick's key once while held",
         {{hat(kHatUp), {kUp}},
          {hat(kHatUp), {}},
          {hat(0), {}},
          {hat(kHatDown), {kDown}},
          {hat(kHatLeft), {kLeft}},
          {hat(kHatRight), {kRight}},
          {hat(0), {}}}},
        {"a diagonal sends both in the stick's order",
         {{hat(kHatUp | kHatLeft), {kLeft, kUp}}, {hat(kHatDown | kHatRight), {kRight, kDown}}}},
        {"stick and hat on the same direction are one hold",
         {{hat(0, 0), {kLeft}},
          {hat(kHatLeft, 0), {}},
          {hat(kHatLeft), {}},
          {hat(0), {}},
          {hat(kHatLeft), {kLeft}}}},
        {"stick up while the hat holds down sends both",
         {{hat(kHatDown, C, 0), {kUp, kDown}}, {hat(kHatDown), {}}}},
        {"the hat before the buttons", {{hat(kHatRight, C, C, bit(2)), {kRight, buttonKey(2)}}}},
        {"the hat leaves the quit combination to the buttons, as the stick does",
         {{hat(kHatUp, C, C, bit(5)), {kUp, buttonKey(5)}},
          {hat(kHatUp, C, C, five6), {buttonKey(6), kQuit}},
          {hat(0, C, C, five6), {}},
          {hat(kHatDown, C, C, five6), {kDown}}},
         true,
         five6},
    };
    for (const Script& s : scripts) run(s);
}

// A button sends its key when it is down and was not before, or when a press event came in since
// the last read. So button 2 held on both sides of a quick release still sends again, and a new
// press seen both ways sends only once.
TEST(PollTick, ButtonEmitters) {
    std::vector<KeyCode> high;
    std::uint32_t highMask = 0;
    // These buttons fill the upper half of the mask, so a mask cut to 16 bits would lose them all.
    for (int n = 17; n <= 32; ++n) {
        high.push_back(buttonKey(n));
        highMask |= bit(n);
    }
    const Script scripts[] = {
        {"buttons 3 and 7 in one tick, in button order",
         {{buttons(bit(7) | bit(3)), {buttonKey(3), buttonKey(7)}},
          {buttons(bit(7) | bit(3)), {}},
          {buttons(bit(7)), {}},
          {buttons(bit(7) | bit(3)), {buttonKey(3)}}}},
        {"buttons 17 to 32 like the others",
         {{buttons(highMask), high},
          {buttons(highMask), {}},
          {buttons(0), {}},
          {buttons(bit(32)), {buttonKey(32)}}}},
        {"a stick direction before the buttons", {{reading(C, 0, bit(1)), {kUp, buttonKey(1)}}}},
        {"press and release between two ticks sends once",
         {{buttons(0, bit(2)), {buttonKey(2)}}, {buttons(0), {}}}},
        {"press, release and press again between two ticks while held sends again",
         {{buttons(bit(2), bit(2)), {buttonKey(2)}},
          {buttons(bit(2)), {}},
          {buttons(bit(2), bit(2)), {buttonKey(2)}},
          {buttons(bit(2)), {}}}},
        {"a press seen by state and by event sends once",
         {{buttons(bit(9), bit(9)), {buttonKey(9)}}, {buttons(bit(9)), {}}}},
    };
    for (const Script& s : scripts) run(s);
}

// The quit key goes out once, on the tick where the held buttons become exactly the marked ones.
// Adding button 1 to 5 and 6 ends the match, and letting it go forms the combination again, so
// that tick sends the quit key with no button key before it. A press that is already over sends
// its own key but does not count as held.
TEST(PollTick, QuitCombination) {
    const std::uint32_t five6 = bit(5) | bit(6);
    const Script scripts[] = {
        {"buttons 5 and 6, enabled",
         {{buttons(bit(5)), {buttonKey(5)}},
          {buttons(five6), {buttonKey(6), kQuit}},
          {buttons(five6), {}},
          {buttons(bit(5)), {}},
          {buttons(five6), {buttonKey(6), kQuit}},
          {buttons(five6 | bit(1)), {buttonKey(1)}},
          {buttons(five6), {kQuit}},
          {buttons(0), {}}},
         true,
         five6},
        {"buttons 5 and 6, disabled",
         {{buttons(bit(5)), {buttonKey(5)}}, {buttons(five6), {buttonKey(6)}}, {buttons(0), {}}},
         false,
         five6},
        {"no buttons marked: an empty combination never fires, neither at start nor when the "
         "last button is released",
         {{buttons(0), {}},
          {buttons(0), {}},
          {buttons(bit(2)), {buttonKey(2)}},
          {buttons(bit(2) | bit(4)), {buttonKey(4)}},
          {buttons(bit(4)), {}},
          {buttons(0), {}}},
         true,
         0},
        {"a press between two ticks does not form the combination",
         {{buttons(bit(5)), {buttonKey(5)}}, {buttons(bit(5), bit(6)), {buttonKey(6)}}},
         true,
         five6},
    };
    for (const Script& s : scripts) run(s);
}

// The failed read lets go of everything, so the same position and button 1 send their keys anew
// when the joystick returns. In the second run the failure leaves no button down, which equals an
// empty combination and still must not send the quit key.
TEST(PollTick, FailedReadCountsAsCentredAndReleased) {
    run({"a joystick that goes away while held, then comes back",
         {{reading(0, 65535, bit(1) | bit(2)), {kLeft, kDown, buttonKey(1), buttonKey(2)}},
          {failedRead(), {}},
          {failedRead(), {}},
          {reading(0, 65535, bit(1)), {kLeft, kDown, buttonKey(1)}},
          {reading(0, 65535, bit(1)), {}}}});
    run({"an unplugged joystick with an empty combination sends no quit key",
         {{buttons(bit(3)), {buttonKey(3)}}, {failedRead(), {}}, {failedRead(), {}}},
         true,
         0});
}

TEST(PollTick, AnythingHeldAfterATick) {
    const struct {
        JoystickReading in;
        bool held;
    } cases[] = {
        {reading(C, C), false},       {reading(499, C), true}, {reading(C, 65001), true},
        {reading(500, 65000), false}, {hat(kHatDown), true},   {buttons(bit(32)), true},
        {buttons(0, bit(3)), false},  // pressed and released again: nothing is held now
        {failedRead(), false},
    };
    for (const auto& c : cases) {
        ScriptedReader reader;
        // There is no sender here, and the poll must still keep track of what is held when a key
        // has nowhere to go.
        JoystickPoll poll(testMapping(), reader, {});
        reader.next = c.in;
        poll.tick();
        EXPECT_EQ(poll.anythingHeld(), c.held)
            << c.in.state.x << "," << c.in.state.y << " buttons " << c.in.state.buttons;
    }
}

// The mapping keeps its defaults, in which button 1 has key code 0. Zero is a code to send, not a
// mark for an unmapped button.
TEST(PollTick, KeyCodeZeroIsEmittedLikeAnyOther) {
    JoystickMapping m;
    ScriptedReader reader;
    std::vector<KeyCode> sent;
    JoystickPoll poll(m, reader, [&](KeyCode k) { sent.push_back(k); });
    reader.next = buttons(bit(1));
    poll.tick();
    EXPECT_EQ(sent, std::vector<KeyCode>{0});
}

TEST(PollTick, TickStartedWhileSendingDoesNothing) {
    const JoystickMapping m = testMapping();
    ScriptedReader reader;
    reader.next = buttons(bit(1));
    std::vector<KeyCode> sent;
    // The sender needs the poll it is handed to, so the pointer is set once the poll exists and
    // before the first tick can send.
    JoystickPoll* self = nullptr;
    // The sender lets the program handle its events, and a due timer runs the tick again.
    JoystickPoll poll(m, reader, [&](KeyCode k) {
        sent.push_back(k);
        self->tick();
    });
    self = &poll;
    poll.tick();
    EXPECT_EQ(sent, std::vector<KeyCode>{buttonKey(1)});
    // The inner tick returned before it read the joystick; otherwise there would be two reads.
    EXPECT_EQ(reader.reads, 1);
    EXPECT_FALSE(poll.inTick());
    poll.tick();  // the next tick runs normally
    EXPECT_EQ(reader.reads, 2);
}

// What a tick says it changed: a key sent, or a direction, button or the combination taken
// or let go. A stick moving inside its bounds changes nothing.
TEST(PollTick, SaysWhetherItChangedAnything) {
    // The rows share one poll, so each result is relative to the row above. Letting go counts as a
    // change although it sends nothing, and a repeated press counts although the button is down
    // before and after it.
    const struct {
        const char* name;
        JoystickReading in;
        bool changed;
    } ticks[] = {
        {"at rest", reading(C, C), false},
        {"moving inside the bounds", reading(600, 64000), false},
        {"left", reading(0, C), true},
        {"left, held", reading(100, C), false},
        {"back inside", reading(C, C), true},
        {"button 3", buttons(bit(3), bit(3)), true},
        {"button 3 held", buttons(bit(3)), false},
        {"button 3 let go and pressed again between two ticks", buttons(bit(3), bit(3)), true},
        {"button 3 let go", buttons(0), true},
        {"the hat up", hat(kHatUp), true},
        {"a failed read with nothing held before", failedRead(), true},
        {"a failed read again", failedRead(), false},
        {"buttons 5 and 6, the combination", buttons(bit(5) | bit(6), bit(5) | bit(6)), true},
        {"held", buttons(bit(5) | bit(6)), false},
    };
    JoystickMapping m = testMapping();
    m.quitSequenceEnabled = true;
    // Indexes 4 and 5 are buttons 5 and 6.
    m.quitButtons[4] = m.quitButtons[5] = true;
    ScriptedReader reader;
    JoystickPoll poll(m, reader, {});
    for (const auto& t : ticks) {
        reader.next = t.in;
        EXPECT_EQ(poll.tick(), t.changed) << t.name;
    }
}

// The arrows, 37 to 40, become navigation bytes. Other codes keep their low 8 bits, so 256 gives 0
// and -218 gives 38, as -218 + 256 = 38.
TEST(KeystrokeString, KeyCodeToOneByte) {
    const struct {
        KeyCode code;
        int byte;
    } cases[] = {
        {37, 244},  {38, 242}, {39, 245},  {40, 243},         {13, 13},
        {27, 27},   {65, 65},  {112, 112}, {33, 33},          {0, 0},
        {294, 38},  // the arrows are recognised before the cut to 8 bits
        {293, 37},  {-1, 255}, {256, 0},   {2147483647, 255}, {-2147483647 - 1, 0},
        {-218, 38},
    };
    for (const auto& c : cases) {
        const std::string s = keystrokeStringFor(c.code);
        // The next check reads s[0], so a wrong size has to stop the test. Code 0 must give a
        // string holding one zero byte, not an empty string.
        ASSERT_EQ(s.size(), 1u) << c.code;
        // Where char is signed, byte 244 would compare as -12 without the cast.
        EXPECT_EQ(static_cast<unsigned char>(s[0]), c.byte) << c.code;
    }
}

// The poll tick, the conversion and the injector together, as the program wires them.
TEST(PollTick, KeyCodesReachTheInjectorAsTheirKeys) {
    using test::down;
    using test::KeyEvent;
    using test::up;
    // Each event holds a virtual key and its scan code. Apart from the arrows, a key code ends up
    // as a character: 112 is 'p', which is typed with virtual key 80, and 65 is 'A', which needs
    // Shift around it.
    const struct {
        KeyCode code;
        std::vector<KeyEvent> events;
    } cases[] = {
        {38, {down(38, 1038), up(38, 1038)}},  // Up arrow, not the '&' character
        {65, {down(16, 42), down(65, 30), up(65, 30), up(16, 42)}},
        {112, {down(80, 25), up(80, 25)}},                          // F1's code types a 'p'
        {33, {down(16, 42), down(49, 2), up(49, 2), up(16, 42)}},   // Page Up's code types '!'
        {294, {down(16, 42), down(55, 8), up(55, 8), up(16, 42)}},  // 256+38 types '&'
        {13, {down(13, 28), up(13, 28)}},
    };
    for (const auto& c : cases) {
        JoystickMapping m;
        m.buttons[0] = c.code;
        ScriptedReader reader;
        reader.next = buttons(bit(1));
        test::UsKeyboardLayout layout;
        test::RecordingInjector injector;
        JoystickKeys keys(m, reader, injector, layout);
        keys.poll().tick();
        // The button is still held, so this tick must add no events.
        keys.poll().tick();
        EXPECT_EQ(injector.events, c.events)
            << c.code << "\n  got: " << test::describe(injector.events);
    }
}

}  // namespace
}  // namespace zum
