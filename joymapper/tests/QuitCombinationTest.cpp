// The quit combination with each quit action, through the poll, the sender and the
// injector as the program wires them, with a front end played by the test.
#include "QuitCombination.h"

#include <gtest/gtest.h>

#include <deque>

#include "JoystickKeys.h"
#include "UsKeyboardLayout.h"

namespace zum {
namespace {

using Outcome = ProgramCloser::Outcome;

constexpr std::uint32_t kBack = 1u << 6, kStart = 1u << 7;  // buttons 7 and 8
// These codes reach the injector as virtual keys with the same numbers and need no Shift, so the
// recorded keys can be compared with them directly.
constexpr KeyCode kBackKey = 13, kStartKey = 9, kQuitKey = 27;

// Sets only the state and no press events, so a button is noticed by being down at the tick.
class HeldButtons : public JoystickReader {
  public:
    JoystickReading read() override {
        JoystickReading r;
        r.state.buttons = held;
        return r;
    }
    std::uint32_t held = 0;
};

// Answers each call with the next outcome of its script: at once, as when there is no
// session bus, or when the test delivers it, as a front end on the bus does.
class ScriptedCloser : public ProgramCloser {
  public:
    ScriptedCloser(std::vector<Outcome> outcomes, bool atOnce)
        : outcomes_(outcomes.begin(), outcomes.end()), atOnce_(atOnce) {}

    // The callback is queued first because deliver() takes it from there. When answering at once,
    // it runs inside this call, and so inside the poll's tick.
    void closeProgram(Done done) override {
        ++calls;
        waiting_.push_back(std::move(done));
        if (atOnce_) deliver();
    }
    // Needs a waiting callback and an outcome left in the script, since front() on an empty deque
    // is undefined. Both leave their queues before the callback runs, so a new call made from it
    // would find them in step.
    void deliver() {
        const Outcome o = outcomes_.front();
        outcomes_.pop_front();
        Done done = std::move(waiting_.front());
        waiting_.pop_front();
        done({o, o == Outcome::Unreachable ? "no front end on the session bus" : ""});
    }
    bool waiting() const { return !waiting_.empty(); }
    int calls = 0;

  private:
    std::deque<Outcome> outcomes_;
    bool atOnce_;
    std::deque<Done> waiting_;
};

// Drops the key-up events, so each press counts once.
std::vector<KeyCode> pressed(const std::vector<test::KeyEvent>& events) {
    std::vector<KeyCode> keys;
    for (const auto& e : events)
        if (!e.up) keys.push_back(e.vk);
    return keys;
}

// With Key the closer is never asked. With Close the quit key goes out only if the answer is
// Unreachable. The reason is reported once for a run of such answers: two in a row give one
// report, while Unreachable, Closing, Unreachable give two, because the answer between them ends
// the run.
TEST(QuitCombination, EachQuitActionAndAnswer) {
    const std::vector<KeyCode> buttonsOnly = {kBackKey, kStartKey};
    const std::vector<KeyCode> withQuit = {kBackKey, kStartKey, kQuitKey};
    // Works on its own copy of `keys`, so the two lists can be used again in other rows.
    const auto times = [](std::vector<KeyCode> keys, std::vector<std::vector<KeyCode>> more) {
        for (const auto& m : more) keys.insert(keys.end(), m.begin(), m.end());
        return keys;
    };
    const struct {
        const char* name;
        QuitAction action;
        std::vector<Outcome> answers;  // one combination formed for each
        bool atOnce;
        std::vector<KeyCode> keys;
        int calls;
        int reports;
    } cases[] = {
        {"Key",
         QuitAction::Key,
         {Outcome::Closing, Outcome::Closing},
         true,
         times(withQuit, {withQuit}),
         0,
         0},
        {"Close, the front end closes its program",
         QuitAction::Close,
         {Outcome::Closing, Outcome::Closing},
         false,
         times(buttonsOnly, {buttonsOnly}),
         2,
         0},
        {"Close, nothing started",
         QuitAction::Close,
         {Outcome::NothingStarted, Outcome::NothingStarted},
         false,
         times(buttonsOnly, {buttonsOnly}),
         2,
         0},
        {"Close, no session bus, pressed twice",
         QuitAction::Close,
         {Outcome::Unreachable, Outcome::Unreachable},
         true,
         times(withQuit, {withQuit}),
         2,
         1},
        {"Close, no front end on the bus, pressed twice",
         QuitAction::Close,
         {Outcome::Unreachable, Outcome::Unreachable},
         false,
         times(withQuit, {withQuit}),
         2,
         1},
        {"Close, the front end goes and comes back and goes",
         QuitAction::Close,
         {Outcome::Unreachable, Outcome::Closing, Outcome::Unreachable},
         false,
         times(withQuit, {buttonsOnly, withQuit}),
         3,
         2},
    };
    for (const auto& c : cases) {
        JoystickMapping m;
        m.buttons[6] = kBackKey;
        m.buttons[7] = kStartKey;
        m.quitKey = kQuitKey;
        m.quitSequenceEnabled = true;
        m.quitButtons[6] = m.quitButtons[7] = true;
        m.quitAction = c.action;
        HeldButtons pad;
        test::UsKeyboardLayout layout;
        test::RecordingInjector injector;
        ScriptedCloser closer(c.answers, c.atOnce);
        std::vector<std::string> reports;
        JoystickKeys keys(m, pad, injector, layout, {}, &closer,
                          [&](const std::string& why) { reports.push_back(why); });
        // Each round forms the combination once: one button, both, both still held, then none.
        // Without the release at the end the next round could not form it again.
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            pad.held = kBack;
            keys.poll().tick();
            pad.held = kBack | kStart;
            keys.poll().tick();
            keys.poll().tick();  // held: nothing more
            // Only a delayed answer is still waiting here; one given at once has already been
            // handled within the tick.
            if (closer.waiting()) {
                // The two button keys have been sent by now, so back() has an element to return.
                const auto sent = pressed(injector.events);
                EXPECT_NE(sent.back(), kQuitKey) << c.name << ": the quit key before the answer";
                closer.deliver();
            }
            pad.held = 0;
            keys.poll().tick();
        }
        EXPECT_EQ(pressed(injector.events), c.keys) << c.name;
        EXPECT_EQ(closer.calls, c.calls) << c.name;
        ASSERT_EQ(static_cast<int>(reports.size()), c.reports) << c.name;
        for (const std::string& r : reports)
            EXPECT_EQ(r, "the quit combination sends the quit key: no front end on the session bus")
                << c.name;
    }
}

// An answer that comes after the program's keys are gone is dropped.
TEST(QuitCombination, AnAnswerAfterTheEndIsDropped) {
    JoystickMapping m;
    m.quitSequenceEnabled = true;
    m.quitButtons[0] = true;
    m.quitAction = QuitAction::Close;
    HeldButtons pad;
    // Bit 0 is button 1, the only marked button, so a single tick forms the combination and asks
    // the closer.
    pad.held = 1;
    test::UsKeyboardLayout layout;
    test::RecordingInjector injector;
    // Declared outside the block so that it outlives the keys while it still holds their callback.
    ScriptedCloser closer({Outcome::Unreachable}, false);
    {
        JoystickKeys keys(m, pad, injector, layout, {}, &closer, {});
        keys.poll().tick();
    }
    // Unreachable is the answer that would send the quit key, so a callback that still acted would
    // raise this count.
    const std::size_t before = injector.events.size();
    ASSERT_TRUE(closer.waiting());
    closer.deliver();
    EXPECT_EQ(injector.events.size(), before);
}

}  // namespace
}  // namespace zum
