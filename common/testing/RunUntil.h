#pragma once
// Waiting in a Qt test for a condition, with the message loop running.
#include <QTest>
#include <chrono>
#include <functional>

#include "WaitUntil.h"

namespace zum::test {

// Lets the message loop run until `done` holds; false when it does not within a long
// while (the ctest TIMEOUT is the real guard).
inline bool runUntil(const std::function<bool()>& done, int limitMs = 10000) {
    return waitUntil(done, std::chrono::milliseconds(limitMs), [] { QTest::qWait(5); });
}

}  // namespace zum::test
