// The close of started programs: windows first, then SIGTERM, then SIGKILL, on a clock the
// test moves; and the rules about the programs' windows.
#include <gtest/gtest.h>

#include <string>

#include "ProgramClose.h"
#include "ProgramWindows.h"

namespace zum {
namespace {

using std::chrono::milliseconds;
using Pids = std::vector<int>;

// Processes that end when the test says, and a log of what was done to them.
struct FakeProcesses : StartedProgramProcesses, ProgramWindowCloser {
    // Only the test changes this list. The calls below just log, so a process "survives" a signal
    // until the test removes it.
    Pids alive;
    std::vector<std::string> log;
    Pids running() override { return alive; }
    void askToEnd(const Pids& p) override { log.push_back("term " + list(p)); }
    void forceEnd(const Pids& p) override { log.push_back("kill " + list(p)); }
    void askToClose(const Pids& p) override { log.push_back("windows " + list(p)); }
    // Joins the pids with commas: {10, 11} gives "10,11".
    static std::string list(const Pids& p) {
        std::string s;
        for (int pid : p) s += (s.empty() ? "" : ",") + std::to_string(pid);
        return s;
    }
};

using Log = std::vector<std::string>;
// A fixed start. The tests pass each moment in as t0 plus an offset, so nothing sleeps and the
// results do not depend on the machine's speed.
const ProgramClose::Clock::time_point t0{};

TEST(ProgramClose, WindowsFirstThenTerminateThenKill) {
    FakeProcesses p;
    p.alive = {10, 11};
    // The fake plays both the processes and the window closer, so one log shows the order across
    // the two.
    ProgramClose close(p, p, CloseGrace{milliseconds(3000), milliseconds(10000)});
    ASSERT_TRUE(close.request(t0));
    EXPECT_EQ(p.log, (Log{"windows 10,11"}));
    // dueIn gives the time left to the next step, here the first deadline at 3000 ms.
    EXPECT_EQ(close.dueIn(t0), milliseconds(3000));
    close.tick(t0 + milliseconds(2999));
    EXPECT_EQ(p.log.size(), 1u) << "signalled before its time";
    // A second request asks the windows again and keeps the deadlines.
    EXPECT_TRUE(close.request(t0 + milliseconds(1000)));
    // The second request came at 1000 ms. Had it restarted the grace period, SIGTERM would be due
    // at 4000 ms and this tick would log nothing.
    close.tick(t0 + milliseconds(3000));
    // 10 ends after SIGTERM. The list is read afresh at each step, so the kill below names only
    // 11.
    p.alive = {11};
    EXPECT_EQ(close.dueIn(t0 + milliseconds(3000)), milliseconds(7000));
    // One millisecond early: the log below has no entry for this tick.
    close.tick(t0 + milliseconds(9999));
    close.tick(t0 + milliseconds(10000));
    EXPECT_EQ(p.log, (Log{"windows 10,11", "windows 10,11", "term 10,11", "kill 11"}));
    // After the kill no step is left, so there is no time to wait for.
    EXPECT_EQ(close.dueIn(t0 + milliseconds(10000)), std::nullopt);
}

TEST(ProgramClose, AProgramThatClosesWhenAskedGetsNoSignal) {
    FakeProcesses p;
    p.alive = {10};
    ProgramClose close(p, p, CloseGrace{});
    ASSERT_TRUE(close.request(t0));
    // The program ends within the grace period. The tick at the deadline then finds nothing
    // running, sends no signal and leaves nothing due.
    p.alive.clear();
    close.tick(t0 + milliseconds(3000));
    EXPECT_EQ(p.log, (Log{"windows 10"}));
    EXPECT_EQ(close.dueIn(t0 + milliseconds(3000)), std::nullopt);
    // Nothing runs any more: the next request does nothing and says so.
    EXPECT_FALSE(close.request(t0 + milliseconds(4000)));
    // Still the one entry from the first request: the refused one did not ask the windows either.
    EXPECT_EQ(p.log.size(), 1u);
}

TEST(ProgramClose, NothingStartedNothingDone) {
    FakeProcesses p;
    ProgramClose close(p, p, CloseGrace{});
    EXPECT_FALSE(close.request(t0));
    // Long after both deadlines of a close would have passed, a tick without an accepted request
    // still does nothing.
    close.tick(t0 + milliseconds(60000));
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(close.dueIn(t0), std::nullopt);
}

// An unset, empty, negative, malformed or overflowing value falls back to its default, 3000 or
// 10000 ms, while "0" is valid. The kill never comes before the terminate: "500" and "100" give
// 500 and 500, and an overflowing first value with "1" gives 3000 and 3000.
TEST(ProgramClose, GracePeriodsFromTheirSettings) {
    struct Case {
        const char* terminate;
        const char* kill;
        long long expectTerminate, expectKill;
    };
    const Case cases[] = {
        {nullptr, nullptr, 3000, 10000}, {"200", "500", 200, 500},
        {"", "", 3000, 10000},           {"2s", "-5", 3000, 10000},
        {"500", "100", 500, 500},        {"0", "0", 0, 0},
        {"4000", nullptr, 4000, 10000},  {"99999999999999999999", "1", 3000, 3000},
    };
    for (const Case& c : cases) {
        const CloseGrace g = closeGraceFrom(c.terminate, c.kill);
        EXPECT_EQ(g.untilTerminate.count(), c.expectTerminate)
            << (c.terminate ? c.terminate : "unset") << " / " << (c.kill ? c.kill : "unset");
        EXPECT_EQ(g.untilKill.count(), c.expectKill)
            << (c.terminate ? c.terminate : "unset") << " / " << (c.kill ? c.kill : "unset");
    }
}

// A window takes the focus only if it is top-level, is not override-redirect and belongs to one of
// the program's pids. A window without a pid gets the benefit of the doubt, as not every X client
// names its process.
TEST(ProgramWindows, TheFocusGoesToTheProgramsFirstTopLevelWindowWithoutAWindowManager) {
    const Pids program = {200, 201};
    struct Case {
        const char* what;
        MappedWindow window;
        bool takes;
    };
    const Case cases[] = {
        {"the program's window", {true, false, 201}, true},
        {"a window that names no process", {true, false, std::nullopt}, true},
        {"another process's window", {true, false, 300}, false},
        {"a menu (override-redirect)", {true, true, 200}, false},
        {"a window inside another", {false, false, 200}, false},
    };
    for (const Case& c : cases) {
        // A new handover for each case, because a window that took the focus would use up the turn
        // of the next.
        FocusHandover handover;
        handover.begin(false);
        EXPECT_EQ(handover.takes(c.window, program), c.takes) << c.what;
        // With a window manager running it is never the front end's business.
        handover.begin(true);
        EXPECT_FALSE(handover.takes(c.window, program)) << c.what;
    }
    // Only the first: a dialog the program maps later does not take it from there; the next
    // wait starts afresh.
    FocusHandover handover;
    handover.begin(false);
    // A window that is turned down does not use up the handover: the program's own window still
    // gets it on the next line.
    EXPECT_FALSE(handover.takes({true, false, 300}, program));
    EXPECT_TRUE(handover.takes({true, false, 200}, program));
    EXPECT_FALSE(handover.takes({true, false, 201}, program));
    handover.begin(false);
    EXPECT_TRUE(handover.takes({true, false, 201}, program));
}

// The root window's property and the named window's own must both be there, be equal and not be 0,
// which is no window in X11. Two equal values of 0x400001 pass; 0x400001 against 0x500001 does
// not.
TEST(ProgramWindows, AWindowManagerRunsWhenItsCheckWindowConfirms) {
    struct Case {
        std::optional<unsigned long> root, window;
        bool runs;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {0x400001, 0x400001, true},
        {0x400001, std::nullopt, false},  // the named window is gone: a stale property
        {0x400001, 0x500001, false},         {0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowManagerRuns(c.root, c.window), c.runs)
            << (c.root ? *c.root : 0) << " " << (c.window ? *c.window : 0);
    }
    // The first argument decides alone when true. Only when it is false does the second choose
    // between asking the window manager and leaving the program to the signals.
    EXPECT_EQ(closeRequestFor(true, false), CloseRequest::DeleteWindowMessage);
    EXPECT_EQ(closeRequestFor(true, true), CloseRequest::DeleteWindowMessage);
    EXPECT_EQ(closeRequestFor(false, true), CloseRequest::AskWindowManager);
    EXPECT_EQ(closeRequestFor(false, false), CloseRequest::LeaveToSignals);
}

}  // namespace
}  // namespace zum
