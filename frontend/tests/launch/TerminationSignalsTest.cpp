// SIGTERM and SIGINT as a request to end: caught, never fatal, and seen by every wait that
// watches the descriptor. Each case runs in a child process of its own: the request, once
// made, lasts for the rest of the process.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <cstdlib>

#include "termination_signals.h"

namespace zum {
namespace {

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return fd >= 0 && poll(&p, 1, 0) > 0;
}

// Catches the signals with `inherited` as the disposition found, raises `raised` and exits
// with 0 when the request was made and the descriptor is readable, 1 when neither is.
[[noreturn]] void catchAndRaise(int raised, void (*inherited)(int)) {
    signal(SIGTERM, inherited);
    signal(SIGINT, inherited);
    catchTerminationSignals();
    if (terminationRequested() || readable(terminationFd())) std::_Exit(2);
    raise(raised);
    const bool requested = terminationRequested();
    std::_Exit(requested == readable(terminationFd()) ? (requested ? 0 : 1) : 3);
}

TEST(TerminationSignals, ASignalBecomesARequestInsteadOfAnEnd) {
    EXPECT_EXIT(catchAndRaise(SIGTERM, SIG_DFL), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(catchAndRaise(SIGINT, SIG_DFL), testing::ExitedWithCode(0), "");
}

TEST(TerminationSignals, ASignalTheStarterIgnoredStaysIgnored) {
    EXPECT_EXIT(catchAndRaise(SIGINT, SIG_IGN), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace zum
