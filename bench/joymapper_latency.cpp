// From a joystick button press to the key event on the X server (target: at most 1 ms
// beyond the wait for the next tick). The real poll tick, keystroke injector, XTEST
// injector and XKB layout, an SDL virtual joystick, and a window of our own that receives
// the keys. Run it on an X display (bench/joymapper_latency.sh starts a private Xvfb).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "Error.h"
#include "JoystickKeys.h"
#include "XTestWindow.h"
#include "sdl_joystick.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void print(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    std::printf("%-44s n=%3zu  mean %7.3f ms  median %7.3f ms  p99 %7.3f ms  max %7.3f ms\n", what,
                v.size(), sum / v.size(), v[v.size() / 2], v[v.size() * 99 / 100], v.back());
}

// Waits for the key press of `keysym` at the window; the time it arrived.
Clock::time_point arrival(zum::test::XTestWindow& window, KeySym keysym) {
    Display* d = window.display();
    const auto deadline = Clock::now() + 2s;
    while (Clock::now() < deadline) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == KeyPress && XLookupKeysym(&e.xkey, 0) == keysym) return Clock::now();
        }
        std::this_thread::sleep_for(20us);
    }
    throw zum::Error("the key did not arrive");
}

}  // namespace

int main() try {
    zum::test::XTestWindow window;
    if (!window.ok()) {
        std::fprintf(stderr, "joymapper_latency: no X display\n");
        return 1;
    }
    zum::XTestInjector injector;
    zum::XkbKeyboardLayout layout;
    zum::SdlJoystickSubsystem sdl;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    zum::SdlJoystick joystick(index);

    zum::JoystickMapping mapping;
    mapping.buttons[0] = 13;  // Enter: one key down and up
    mapping.buttons[1] = 65;  // A: Shift around the key, through the layout
    zum::JoystickKeys keys(mapping, joystick, injector, layout);
    // Clears the window's keys between two measurements.
    const auto sendPause = [&] {
        injector.keyEvent(zum::vk::Pause, 0, false);
        injector.keyEvent(zum::vk::Pause, 0, true);
    };
    zum::JoystickPoll& poll = keys.poll();
    poll.tick();

    const int tickMs = 33;
    std::printf("tick period: %d ms (a press waits 0 to %d ms for the next tick)\n", tickMs,
                tickMs);

    // The tick that sees the press, up to the key press at the window.
    for (const auto& [button, keysym, name] :
         {std::tuple{0, KeySym(XK_Return), "press to key event beyond the tick, Enter"},
          std::tuple{1, KeySym(XK_a), "press to key event beyond the tick, Shift+A"}}) {
        std::vector<double> beyond;
        for (int i = 0; i < 200; ++i) {
            SDL_JoystickSetVirtualButton(pad, button, 1);
            const auto start = Clock::now();
            poll.tick();
            beyond.push_back(ms(arrival(window, keysym) - start));
            SDL_JoystickSetVirtualButton(pad, button, 0);
            poll.tick();
            window.presses(sendPause);
        }
        print(name, beyond);
    }

    // Presses at random moments against ticks every 33 ms, as the program runs them.
    std::mt19937 random(5);
    std::vector<double> total, wait;
    auto nextTick = Clock::now() + std::chrono::milliseconds(tickMs);
    for (int i = 0; i < 60; ++i) {
        const auto pressAt = nextTick - std::chrono::microseconds(random() % (tickMs * 1000));
        std::this_thread::sleep_until(pressAt);
        const auto pressed = Clock::now();
        SDL_JoystickSetVirtualButton(pad, 0, 1);
        std::this_thread::sleep_until(nextTick);
        const auto tick = Clock::now();
        poll.tick();
        const auto arrived = arrival(window, XK_Return);
        total.push_back(ms(arrived - pressed));
        wait.push_back(ms(tick - pressed));
        SDL_JoystickSetVirtualButton(pad, 0, 0);
        nextTick += std::chrono::milliseconds(tickMs);
        std::this_thread::sleep_until(nextTick);
        poll.tick();
        window.presses(sendPause);
        nextTick += std::chrono::milliseconds(tickMs);
    }
    print("with 33 ms ticks: wait for the tick", wait);
    print("with 33 ms ticks: press to key event", total);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "joymapper_latency: %s\n", e.what());
    return 1;
}
