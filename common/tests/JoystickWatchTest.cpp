// The watch with the event-device reader on emulated pads, on Qt's offscreen platform: what
// wakes it, how long its timer runs, and pads that come, go and come back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "EmulatedPad.h"
#include "RunUntil.h"
#include "evdev_joystick.h"
#include "qt_joystick_watch.h"

namespace zum {
namespace {

using test::EmulatedPads;
using test::runUntil;

// A watch on pad 0 whose tick reads the pad and notes what it saw; something counts as
// held while a button or the hat is.
class JoystickWatchTest : public ::testing::Test {
  protected:
    void start() {
        joystick_ = std::make_unique<EvdevJoystick>(list_, 0);
        watch_ = std::make_unique<JoystickWatch>(*joystick_, [this] {
            const JoystickReading r = joystick_->read();
            ++ticks_;
            if (r.pressedSinceLastRead) pressesByTimer_.push_back(watch_->timerRunning());
            return r.state.buttons != 0 || r.state.hat != 0;
        });
        ASSERT_TRUE(runUntil([&] { return ticks_ >= 1; })) << "the first tick comes at once";
    }
    // Waits for the press of button 1 that `press` makes, and says whether a timer was
    // running when its tick came.
    bool pressSeen() {
        const std::size_t before = pressesByTimer_.size();
        EXPECT_TRUE(runUntil([&] { return pressesByTimer_.size() > before; }));
        return pressesByTimer_.size() > before;
    }
    void tap(const std::string& node) {
        pads_.send(node, {test::event(EV_KEY, BTN_SOUTH, 1)});
        pads_.send(node, {test::event(EV_KEY, BTN_SOUTH, 0)});
    }
    bool padWatched() const {
        const std::vector<int> fds = joystick_->descriptors();
        const std::vector<int> watched = watch_->watchedDescriptors();
        return joystick_->isOpen() && fds.size() == 2 &&
               std::find(watched.begin(), watched.end(), fds[1]) != watched.end();
    }

    EmulatedPads pads_;
    EvdevJoystickList list_;
    std::unique_ptr<EvdevJoystick> joystick_;
    std::unique_ptr<JoystickWatch> watch_;
    int ticks_ = 0;
    std::vector<bool> pressesByTimer_;  // one entry per tick that saw a press
};

TEST_F(JoystickWatchTest, APressWakesTheWatchWithNoTimerRunning) {
    const std::string node = pads_.plug(test::xbox360Pad(), 1);
    list_.update();
    start();
    ASSERT_TRUE(padWatched());
    EXPECT_FALSE(watch_->timerRunning()) << "nothing held: no timer";
    tap(node);
    ASSERT_TRUE(pressSeen());
    EXPECT_FALSE(pressesByTimer_.back()) << "the pad's descriptor woke the tick";
    EXPECT_FALSE(watch_->timerRunning()) << "pressed and released in one go";

    pads_.key(node, BTN_SOUTH, 1);
    ASSERT_TRUE(pressSeen());
    EXPECT_FALSE(pressesByTimer_.back());
    EXPECT_TRUE(watch_->timerRunning()) << "held";
}

TEST_F(JoystickWatchTest, HeldTicksAtItsCadenceAndTheTimerStopsOnRelease) {
    const std::string node = pads_.plug(test::xbox360Pad(), 2);
    start();
    pads_.axis(node, ABS_HAT0X, -1);
    ASSERT_TRUE(runUntil([&] { return watch_->timerRunning(); }));
    EXPECT_EQ(watch_->interval(), JoystickWatch::kHeldInterval);
    // The timer alone brings these: the pad says nothing more while the hat is held.
    const int heldFrom = ticks_;
    EXPECT_TRUE(runUntil([&] { return ticks_ >= heldFrom + 10; }));
    EXPECT_TRUE(watch_->timerRunning());

    pads_.axis(node, ABS_HAT0X, 0);
    ASSERT_TRUE(runUntil([&] { return !watch_->timerRunning(); }));
    // Stopped for good: the next tick is the one a press brings, and it sees the press.
    const int stoppedAt = ticks_;
    tap(node);
    ASSERT_TRUE(pressSeen());
    EXPECT_EQ(ticks_, stoppedAt + 1);
    EXPECT_FALSE(watch_->timerRunning());
}

// A pad plugged in after the start, unplugged, and plugged in again: each new pad's
// descriptor gets the number the last one had.
TEST_F(JoystickWatchTest, PadsPluggedInWhileRunningArePickedUp) {
    start();
    EXPECT_FALSE(joystick_->isOpen());
    EXPECT_FALSE(watch_->timerRunning()) << "udev's descriptor is watched, not polled";
    for (const int number : {3, 4, 5}) {
        SCOPED_TRACE(number);
        const std::string node = pads_.plug(test::xbox360Pad(), number);
        ASSERT_TRUE(runUntil([&] { return padWatched(); }));
        tap(node);
        ASSERT_TRUE(pressSeen());
        EXPECT_FALSE(pressesByTimer_.back());
        pads_.unplug(node);
        ASSERT_TRUE(runUntil([&] { return !joystick_->isOpen(); }));
        EXPECT_EQ(watch_->watchedDescriptors(), std::vector<int>{list_.monitorDescriptor()});
    }
}

// The pad goes away, held, before udev says so: its descriptor hangs up and reads as empty.
// The watch must not wake on it again and again, nor tick on for a hold that is gone; the
// next tick is the one udev's next message brings.
TEST_F(JoystickWatchTest, APadGoneWithoutAWordDoesNotKeepTheWatchAwake) {
    const std::string node = pads_.plug(test::xbox360Pad(), 6);
    start();
    ASSERT_TRUE(padWatched());
    pads_.key(node, BTN_SOUTH, 1);
    ASSERT_TRUE(pressSeen());
    ASSERT_TRUE(watch_->timerRunning());
    pads_.pull(node);
    ASSERT_TRUE(runUntil([&] { return !joystick_->isOpen(); }));
    EXPECT_EQ(watch_->watchedDescriptors(), std::vector<int>{list_.monitorDescriptor()});
    EXPECT_FALSE(watch_->timerRunning());
    const int quietAt = ticks_;
    pads_.plug(test::xbox360Pad(), 9);  // the sentinel: one message from udev
    ASSERT_TRUE(runUntil([&] { return list_.count() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks_, quietAt + 1);
    EXPECT_FALSE(watch_->timerRunning());
}

// A tick that changed nothing lets the descriptors rest: no tick comes while they do, and
// the reports that come meanwhile (a noisy stick), a press among them, are read after it.
TEST_F(JoystickWatchTest, AfterATickThatChangedNothingTheDescriptorsRest) {
    const std::string node = pads_.plug(test::xbox360Pad(), 7);
    list_.update();
    joystick_ = std::make_unique<EvdevJoystick>(list_, 0);
    struct Seen {
        std::uint32_t pressed;
        bool duringRest;  // the tick came while the descriptors rested
        bool restsAfter;  // right after the tick, before any other event
        bool watchingAfter;
    };
    std::vector<Seen> seen;
    watch_ = std::make_unique<JoystickWatch>(*joystick_, [&] {
        const JoystickReading r = joystick_->read();
        seen.push_back({r.pressedSinceLastRead, watch_->settling(), false, false});
        // Runs before the rest can end: timers run in the order they fall due.
        QTimer::singleShot(0, [&, n = seen.size() - 1] {
            seen[n].restsAfter = watch_->settling();
            seen[n].watchingAfter = !watch_->watchedDescriptors().empty();
        });
        // Changed: a press; a wobble of the stick is nothing.
        return JoystickWatch::Tick{false, r.pressedSinceLastRead != 0};
    });
    ASSERT_TRUE(runUntil([&] { return !seen.empty() && !watch_->settling(); }));
    ASSERT_TRUE(padWatched());

    for (int x = 100; x < 1000; x += 100) pads_.axis(node, ABS_X, x);
    tap(node);
    ASSERT_TRUE(runUntil([&] { return !seen.empty() && seen.back().pressed != 0; }));
    QCoreApplication::processEvents();
    for (std::size_t n = 0; n < seen.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(seen[n].duringRest);
        const bool quiet = seen[n].pressed == 0;
        EXPECT_EQ(seen[n].restsAfter, quiet);
        EXPECT_EQ(seen[n].watchingAfter, !quiet);
    }
    EXPECT_EQ(seen.back().pressed, 1u) << "the press made while resting is not lost";
    EXPECT_TRUE(padWatched());
}

}  // namespace
}  // namespace zum
