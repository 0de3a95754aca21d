#include "termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zum {

namespace {
volatile std::sig_atomic_t requested = 0;
// The pipe is never read: once a byte is in it, it stays readable for every later wait.
int pipeFds[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const int saved = errno;
    requested = 1;
    if (pipeFds[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(pipeFds[1], &byte, 1);
    }
    errno = saved;
}
}  // namespace

void catchTerminationSignals() {
    if (pipeFds[0] >= 0) return;
    // Without the pipe the signal still interrupts the wait of the thread it lands on.
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) pipeFds[0] = pipeFds[1] = -1;
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    const int signals[] = {SIGTERM, SIGINT};
    for (const int number : signals) {
        struct sigaction inherited {};
        sigaction(number, nullptr, &inherited);
        // What the starter chose to ignore stays ignored (SIGINT of a shell's background job).
        if (inherited.sa_handler == SIG_IGN) continue;
        sigaction(number, &action, nullptr);
    }
}

bool terminationRequested() {
    return requested != 0;
}

int terminationFd() {
    return pipeFds[0];
}

}  // namespace zum
