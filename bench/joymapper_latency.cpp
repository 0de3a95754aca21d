// From a button's event written to a pad on an emulated event device to the key's arrival
// at an X client, through ZumJoy's own path: the event-device reader, the watch that wakes
// on its descriptors, the poll tick, the keystroke sender, the XTEST injector and the XKB
// layout (targets: median at most 1 ms, 99th percentile at most 5 ms, over 200 presses).
// Run it on an X display (bench/joymapper_latency.sh starts a private Xvfb); it starts
// itself again under umockdev-wrapper, which loads the emulation.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "EmulatedPad.h"
#include "Error.h"
#include "JoystickKeys.h"
#include "XTestWindow.h"
#include "evdev_joystick.h"
#include "qt_joystick_watch.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void print(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    std::printf(
        "%-40s n=%3zu  mean %6.3f ms  median %6.3f ms  p99 %6.3f ms  max %6.3f ms   "
        "[target: median at most 1 ms, p99 at most 5 ms]\n",
        what, v.size(), sum / v.size(), v[v.size() / 2], v[v.size() * 99 / 100], v.back());
}

// Runs the message loop until the window has the key press of `keysym`; the time it arrived.
Clock::time_point arrival(zum::test::XTestWindow& window, KeySym keysym) {
    Display* d = window.display();
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == KeyPress && XLookupKeysym(&e.xkey, 0) == keysym) return Clock::now();
        }
        // The window's connection is watched too: this wakes on the pad or on the key.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    zum::test::restartUnderUmockdev(argc, argv);
    zum::test::XTestWindow window;
    if (!window.ok()) {
        std::fprintf(stderr, "joymapper_latency: no X display\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    QSocketNotifier windowKeys(ConnectionNumber(window.display()), QSocketNotifier::Read);

    zum::test::EmulatedPads pads;
    const std::string pad = pads.plug(zum::test::xbox360Pad(), 0);
    zum::EvdevJoystickList list;
    zum::EvdevJoystick joystick(list, 0);
    zum::XTestInjector injector;
    zum::XkbKeyboardLayout layout;
    zum::JoystickMapping mapping;
    mapping.buttons[0] = 13;  // Enter: one key down and up
    mapping.buttons[1] = 65;  // A: Shift around the key, through the layout
    zum::JoystickKeys keys(mapping, joystick, injector, layout,
                           [] { QCoreApplication::processEvents(); });
    zum::JoystickPoll& poll = keys.poll();
    zum::JoystickWatch watch(joystick, [&] {
        poll.tick();
        return poll.anythingHeld();
    });
    // Clears the window's keys between two measurements.
    const auto sendPause = [&] {
        injector.keyEvent(zum::vk::Pause, 0, false);
        injector.keyEvent(zum::vk::Pause, 0, true);
    };
    const auto released = [&](int button) {
        while (poll.sentFlags().button[static_cast<std::size_t>(button)] || watch.timerRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    for (const auto& [button, code, keysym, name] :
         {std::tuple{0, unsigned(BTN_SOUTH), KeySym(XK_Return),
                     "event to key at the window, Enter"},
          std::tuple{1, unsigned(BTN_EAST), KeySym(XK_a), "event to key at the window, Shift+A"}}) {
        std::vector<double> latency;
        for (int i = 0; i < 200; ++i) {
            const auto start = Clock::now();
            pads.key(pad, code, 1);
            latency.push_back(ms(arrival(window, keysym) - start));
            pads.key(pad, code, 0);
            released(button);
            window.presses(sendPause);
        }
        print(name, latency);
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "joymapper_latency: %s\n", e.what());
    return 1;
}
