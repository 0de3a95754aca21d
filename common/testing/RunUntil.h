#pragma once
// Waiting in a Qt test for a condition, with the message loop running.
#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace zum::test {

// Lets the message loop run until `done` holds; false when it does not within a long
// while (the ctest TIMEOUT is the real guard).
inline bool runUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace zum::test
