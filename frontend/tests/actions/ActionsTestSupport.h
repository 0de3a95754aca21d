#pragma once
// Fakes for the item actions and the folder list: a launcher that records its requests, a
// repaint timer, a power control and the window's quit and focus, all keeping what they saw.
#include <string>
#include <vector>

#include "Error.h"
#include "ItemActions.h"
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
    explicit FakeLauncher(const FakeTimer& timer) : timer(timer) {}
    const FakeTimer& timer;
    std::vector<ProcessStart> starts;
    std::vector<bool> timerRunningAtStart;
    std::string failWith;
    void start(const ProcessStart& request) override {
        timerRunningAtStart.push_back(timer.running);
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

struct FakeControl : FrontendControl {
    int terminations = 0, focusTaken = 0;
    void terminate() override { ++terminations; }
    void takeFocus() override { ++focusTaken; }
};

}  // namespace zum::test
