// The front end's CloseProgram over sd-bus, against a private bus on which the test itself
// plays the front end and records the calls.
#include "sdbus_program_closer.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <optional>

#include "FakeFrontEnd.h"
#include "PrivateBus.h"
#include "TempFolder.h"

namespace zum {
namespace {

using test::FakeFrontEnd;
using test::PrivateBus;
using test::TempFolder;
using Outcome = ProgramCloser::Outcome;
using namespace std::chrono_literals;

// Waits on what the closer asks for (and on `alsoWake`) and lets it process, as the
// program's loop does, until `done` holds.
template <typename Done>
void runUntil(SdBusProgramCloser& closer, Done done, int alsoWake = -1) {
    while (!done()) {
        const SdBusProgramCloser::Wait w = closer.wait();
        pollfd p[2] = {{w.descriptor, static_cast<short>(POLLIN | (w.forWriting ? POLLOUT : 0)), 0},
                       {alsoWake, POLLIN, 0}};
        if (w.descriptor >= 0 || alsoWake >= 0) ::poll(p, 2, w.timeoutMs);
        closer.process();
    }
}

ProgramCloser::Answer ask(SdBusProgramCloser& closer) {
    std::optional<ProgramCloser::Answer> answer;
    closer.closeProgram([&](const ProgramCloser::Answer& a) { answer = a; });
    runUntil(closer, [&] { return answer.has_value(); });
    return *answer;
}

TEST(SdBusProgramCloser, AsksTheFrontEndAndTakesItsAnswer) {
    for (const bool started : {true, false}) {
        TempFolder t;
        PrivateBus bus(t.path);
        ASSERT_TRUE(bus.ready());
        FakeFrontEnd frontEnd(bus.address(), started);
        ASSERT_TRUE(frontEnd.ready());
        SdBusProgramCloser closer(bus.address());
        for (int call = 1; call <= 2; ++call) {  // the second on the same connection
            const ProgramCloser::Answer a = ask(closer);
            EXPECT_EQ(a.outcome, started ? Outcome::Closing : Outcome::NothingStarted);
            EXPECT_EQ(a.why, "");
            EXPECT_EQ(frontEnd.calls(), call);
        }
    }
}

TEST(SdBusProgramCloser, SaysWhyTheFrontEndCannotBeReached) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    {
        SdBusProgramCloser closer(bus.address());
        const ProgramCloser::Answer a = ask(closer);
        EXPECT_EQ(a.outcome, Outcome::Unreachable);
        EXPECT_EQ(a.why.rfind("no front end on the session bus (", 0), 0u) << a.why;
        EXPECT_NE(a.why.find(frontendbus::kName), std::string::npos) << a.why;
    }
    {
        SdBusProgramCloser closer("unix:path=" + (t.path / "no-bus").string());
        const ProgramCloser::Answer a = ask(closer);
        EXPECT_EQ(a.outcome, Outcome::Unreachable);
        EXPECT_EQ(a.why, "no session bus (No such file or directory)");
    }
    {
        // A front end that never answers: the call gives up after its time.
        FakeFrontEnd frontEnd(bus.address(), true, /*hold=*/true);
        ASSERT_TRUE(frontEnd.ready());
        SdBusProgramCloser closer(bus.address(), 100ms);
        const ProgramCloser::Answer a = ask(closer);
        EXPECT_EQ(a.outcome, Outcome::Unreachable);
        EXPECT_EQ(a.why.rfind("the front end did not answer (", 0), 0u) << a.why;
        EXPECT_EQ(frontEnd.calls(), 1);
    }
}

// The call returns at once; the answer comes when the front end gives it.
TEST(SdBusProgramCloser, TheCallDoesNotWaitForTheAnswer) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    FakeFrontEnd frontEnd(bus.address(), true, /*hold=*/true);
    ASSERT_TRUE(frontEnd.ready());
    SdBusProgramCloser closer(bus.address());
    std::optional<ProgramCloser::Answer> answer;
    closer.closeProgram([&](const ProgramCloser::Answer& a) { answer = a; });
    EXPECT_FALSE(answer);
    runUntil(
        closer, [&] { return frontEnd.calls() == 1 || answer; }, frontEnd.calledDescriptor());
    EXPECT_FALSE(answer) << answer->why;
    frontEnd.release();
    runUntil(closer, [&] { return answer.has_value(); });
    EXPECT_EQ(answer->outcome, Outcome::Closing);
}

// A bus that goes away is told; the next call after it is back connects anew.
TEST(SdBusProgramCloser, ConnectsAnewAfterTheBusWasGone) {
    TempFolder t;
    std::optional<PrivateBus> bus(std::in_place, t.path);
    ASSERT_TRUE(bus->ready());
    const std::string address = bus->address();
    SdBusProgramCloser closer(address);
    {
        FakeFrontEnd frontEnd(address, true);
        ASSERT_TRUE(frontEnd.ready());
        EXPECT_EQ(ask(closer).outcome, Outcome::Closing);
    }
    bus->stop();
    runUntil(closer, [&] { return closer.wait().descriptor < 0; });
    const ProgramCloser::Answer gone = ask(closer);
    EXPECT_EQ(gone.outcome, Outcome::Unreachable);
    EXPECT_EQ(gone.why.rfind("no session bus (", 0), 0u) << gone.why;

    std::filesystem::remove(t.path / "bus");
    bus.emplace(t.path);
    ASSERT_TRUE(bus->ready());
    FakeFrontEnd frontEnd(address, false);
    ASSERT_TRUE(frontEnd.ready());
    EXPECT_EQ(ask(closer).outcome, Outcome::NothingStarted);
    EXPECT_EQ(frontEnd.calls(), 1);
}

}  // namespace
}  // namespace zum
