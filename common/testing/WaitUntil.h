#pragma once
// Waiting in a test for a condition, never for a time: the condition is checked, then a
// short pause, until it holds. The limit only lets the test say what it waited for; a hang
// is caught by the test's TIMEOUT all the same.
#include <chrono>
#include <functional>
#include <thread>

namespace zum::test {

inline void shortPause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// True once `done` holds; false when it still does not after `limit`. `pause` runs between
// two checks: a sleep by default; a message loop's or event queue's turn where the
// condition needs one (runUntil).
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20),
                      const std::function<void()>& pause = shortPause) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        pause();
    }
    return true;
}

}  // namespace zum::test
