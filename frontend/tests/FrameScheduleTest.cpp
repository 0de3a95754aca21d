// The loop's schedule on a made-up clock: how long it waits, when the timer ticks, which ticks
// build a frame and which built frames are shown.
#include "FrameSchedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MenuScreen.h"

namespace zum {
namespace {

TEST(FrameSchedule, UntilNextStepPassesTheStepByOneMillisecond) {
    struct Case {
        std::int64_t wallMs;
        std::int64_t stepMs;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {1'700'000'000'000, 1000, 1001},  // on a whole second: the next one
        {1'700'000'000'001, 1000, 1000},
        {1'700'000'000'999, 1000, 2},
        {1'700'000'000'500, 1000, 501},
        {1'700'000'010'000, 60'000, 30'001},  // a clock without seconds: the next minute
        {-1, 1000, 2},                        // before the epoch still counts forward
    };
    for (const Case& c : cases) {
        EXPECT_EQ(untilNextStep(c.wallMs, c.stepMs), c.expected)
            << c.wallMs << " step " << c.stepMs;
    }
    // The menu screen changes by itself with the clock's second.
    EXPECT_EQ(untilFrameChanges(1'700'000'000'250), 751);
}

TEST(FrameSchedule, WaitFollowsTheTimerTheEventsAndTheFramesOwnChange) {
    enum class Since { Nothing, Event, Forced };
    struct Case {
        const char* what;
        bool timerOn;
        Since since;
        std::uint64_t now;  // the next tick is due at 1000
        std::int64_t untilChange;
        int expected;
    };
    const std::vector<Case> cases = {
        {"timer off: no limit", false, Since::Event, 990, 500, -1},
        {"timer off, idle: no limit", false, Since::Nothing, 990, 500, -1},
        {"event: until the tick", true, Since::Event, 990, 500, 10},
        {"forced: until the tick", true, Since::Forced, 980, 500, 20},
        {"tick overdue: no wait", true, Since::Event, 1010, 500, 0},
        {"idle: sleeps until the clock changes", true, Since::Nothing, 990, 500, 500},
        {"idle, tick overdue: still the clock", true, Since::Nothing, 1010, 300, 300},
        {"idle, clock turns first: the tick", true, Since::Nothing, 990, 4, 10},
        {"idle, clock turned: the tick", true, Since::Nothing, 1010, 0, 0},
    };
    for (const Case& c : cases) {
        FrameSchedule s;
        s.startAt(1000);
        s.frameBuilt(false);
        s.frameShown();  // nothing pending
        s.setTimer(c.timerOn);
        if (c.since == Since::Event) s.eventHandled();
        if (c.since == Since::Forced) s.forceRedraw();
        EXPECT_EQ(s.waitMs(c.now, c.untilChange), c.expected) << c.what;
    }
}

TEST(FrameSchedule, TicksEveryIntervalAndCatchesUpWithoutBursts) {
    FrameSchedule s;
    s.startAt(1000);
    struct Step {
        std::uint64_t now;
        bool ticks;
    };
    const std::vector<Step> steps = {
        {999, false},  {1000, true},  // due at 1000, next at 1033
        {1032, false}, {1040, true},  // a late tick keeps the cadence: next at 1066
        {1066, true},                 // next at 1099
        {1500, true},                 // far behind: one tick, next at 1533, not a burst
        {1501, false}, {1532, false}, {1533, true},
    };
    for (const Step& step : steps) EXPECT_EQ(s.tickDue(step.now), step.ticks) << step.now;

    // Off, the timer does not tick; on again, it ticks at once and keeps its interval.
    s.setTimer(false);
    EXPECT_FALSE(s.tickDue(5000));
    s.setTimer(true);
    EXPECT_TRUE(s.tickDue(5000));
    EXPECT_FALSE(s.tickDue(5032));
    EXPECT_TRUE(s.tickDue(5033));
}

TEST(FrameSchedule, BuildsAndShowsOnlyWhatCanDiffer) {
    enum class Since { Nothing, Event, Forced };
    struct Case {
        const char* what;
        bool anyShown;
        Since since;
        bool contentChanged;
        bool sameAsLast;
        bool builds;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"first frame", false, Since::Nothing, false, true, true, true},
        {"idle, same clock", true, Since::Nothing, false, true, false, false},
        {"idle, clock changed", true, Since::Nothing, true, false, true, true},
        {"event, same picture", true, Since::Event, false, true, true, false},
        {"event, new picture", true, Since::Event, false, false, true, true},
        {"forced, same picture", true, Since::Forced, false, true, true, true},
    };
    for (const Case& c : cases) {
        FrameSchedule s;
        if (c.anyShown) {
            s.frameBuilt(false);
            s.frameShown();
        }
        if (c.since == Since::Event) s.eventHandled();
        if (c.since == Since::Forced) s.forceRedraw();
        EXPECT_EQ(s.buildOnTick(c.contentChanged), c.builds) << c.what;
        if (!c.builds) continue;
        EXPECT_EQ(s.frameBuilt(c.sameAsLast), c.shown) << c.what;
        if (c.shown) s.frameShown();
        // What the frame took in is spent: the next tick with the same clock builds nothing.
        EXPECT_FALSE(s.buildOnTick(false)) << c.what;
        EXPECT_FALSE(s.redrawForced()) << c.what;
    }
}

TEST(FrameSchedule, ForcedRedrawWaitsForAFrameThatIsShown) {
    // A frame built while the window cannot show it leaves the redraw pending.
    FrameSchedule s;
    s.frameBuilt(false);
    s.frameShown();
    s.forceRedraw();
    EXPECT_TRUE(s.frameBuilt(true));
    EXPECT_TRUE(s.redrawForced());
    EXPECT_TRUE(s.buildOnTick(false));
    s.frameShown();
    EXPECT_FALSE(s.redrawForced());
    EXPECT_FALSE(s.frameBuilt(true));
}

// The window's loop on a made-up clock, with the menu screen's clock as the frame's change:
// idle, it wakes once a clock second; with an event it draws at the timer's pace.
TEST(FrameSchedule, IdleLoopWakesOncePerClockSecond) {
    std::uint64_t now = 0;
    std::int64_t wall = 1'700'000'000'400;
    FrameSchedule s;
    s.startAt(now);
    int wakes = 0;
    int built = 0;
    std::int64_t lastSecond = -1;
    auto runFor = [&](std::uint64_t until, bool eventEachWake) {
        while (now < until) {
            // A busy loop: an event (a held key's repeat) before each wait.
            if (eventEachWake) s.eventHandled();
            const int wait = s.waitMs(now, untilFrameChanges(wall));
            ASSERT_GE(wait, 0);
            now += static_cast<std::uint64_t>(wait);
            wall += wait;
            ++wakes;
            if (!s.tickDue(now)) continue;
            const std::int64_t second = wall / 1000;
            if (!s.buildOnTick(second != lastSecond)) continue;
            ++built;
            lastSecond = second;
            if (s.frameBuilt(false)) s.frameShown();
        }
    };
    runFor(10'000, false);
    // The first frame, then one at each of the 11 clock seconds up to 10.601 s: every wake
    // builds a frame, where the timer alone would have ticked over 300 times.
    EXPECT_EQ(built, 12);
    EXPECT_EQ(wakes, built);

    wakes = built = 0;
    runFor(now + 1000, true);
    // Busy: every tick builds, about 30 a second.
    EXPECT_GE(built, 29);
    EXPECT_LE(built, 31);
}

}  // namespace
}  // namespace zum
