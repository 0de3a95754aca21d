#pragma once
// Fakes for the launch part: a launcher that records its requests (and whether the repaint
// timer was running at each), a repaint timer and a power control, all keeping what they saw.
#include <string>
#include <vector>

#include "Error.h"
#include "LaunchProgram.h"
#include "PowerControl.h"
#include "ProcessLauncher.h"

namespace zum::test {

struct FakeTimer : RepaintTimer {
    bool running = true;
    int stops = 0, starts = 0;
    void stop() override {
        running = false;
        ++stops;
    }
    void start() override {
        running = true;
        ++starts;
    }
};

struct FakeLauncher : ProcessLauncher {
    FakeLauncher() = default;
    explicit FakeLauncher(const FakeTimer& timer) : timerRunning(&timer.running) {}
    const bool* timerRunning = nullptr;
    std::vector<ProcessStart> starts;
    std::vector<bool> timerRunningAtStart;  // only with a timer to watch
    std::string failWith;
    void start(const ProcessStart& request) override {
        if (timerRunning) timerRunningAtStart.push_back(*timerRunning);
        starts.push_back(request);
        if (!failWith.empty()) throw Error(failWith);
    }
};

struct FakePower : PowerControl {
    std::vector<std::string> calls;
    std::string failWith;
    void reboot() override { call("reboot"); }
    void powerOff() override { call("powerOff"); }
    void call(const char* what) {
        calls.emplace_back(what);
        if (!failWith.empty()) throw Error(failWith);
    }
};

}  // namespace zum::test
