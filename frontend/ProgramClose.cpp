/*
 * Carries one close from a polite request to signals, on times the caller passes in. request()
 * stamps the start and asks the windows, dueIn() tells how long the caller may sleep, and tick()
 * sends what that time has made due. A set started_ means a close is under way, and both deadlines
 * count from it.
 */
#include "ProgramClose.h"

#include <charconv>
#include <cstring>

namespace zum {

namespace {
std::optional<std::chrono::milliseconds> millisecondsFrom(const char* text) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    long long value = 0;
    const char* end = text + std::strlen(text);
    const auto [last, ec] = std::from_chars(text, end, value);
    // Digits followed by other text, such as "500ms", stop short of the end and are refused whole.
    if (ec != std::errc() || last != end || value < 0) return std::nullopt;
    return std::chrono::milliseconds(value);
}
}  // namespace

CloseGrace closeGraceFrom(const char* untilTerminate, const char* untilKill) {
    CloseGrace grace;
    if (const auto t = millisecondsFrom(untilTerminate)) grace.untilTerminate = *t;
    if (const auto k = millisecondsFrom(untilKill)) grace.untilKill = *k;
    // A kill text of "1000" with no terminate text gives 1000 against 3000, so both become 3000.
    if (grace.untilKill < grace.untilTerminate) grace.untilKill = grace.untilTerminate;
    return grace;
}

bool ProgramClose::request(Clock::time_point now) {
    const std::vector<int> running = processes_.running();
    if (running.empty()) {
        started_.reset();
        return false;
    }
    if (!started_) {
        started_ = now;
        terminated_ = false;
    }
    windows_.askToClose(running);
    return true;
}

std::optional<std::chrono::milliseconds> ProgramClose::dueIn(Clock::time_point now) const {
    if (!started_) return std::nullopt;
    const Clock::time_point due =
        *started_ + (terminated_ ? grace_.untilKill : grace_.untilTerminate);
    if (due <= now) return std::chrono::milliseconds(0);
    // Rounded up, so that a caller sleeping this long does not wake before the deadline.
    return std::chrono::ceil<std::chrono::milliseconds>(due - now);
}

void ProgramClose::tick(Clock::time_point now) {
    if (!started_) return;
    const std::vector<int> running = processes_.running();
    if (running.empty()) {
        started_.reset();
        return;
    }
    const auto elapsed = now - *started_;
    // Tested first: a tick that comes after both deadlines sends SIGKILL alone.
    if (elapsed >= grace_.untilKill) {
        processes_.forceEnd(running);
        // Killed: nothing is left to wait for.
        started_.reset();
    } else if (!terminated_ && elapsed >= grace_.untilTerminate) {
        processes_.askToEnd(running);
        terminated_ = true;
    }
}

}  // namespace zum
