// One poll tick that sends nothing (target: at most 5 us): the tick's own logic, and the
// tick with SDL's joystick layer reading an idle virtual joystick or no joystick at all.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "JoystickPoll.h"
#include "sdl_joystick.h"

namespace {

zum::JoystickMapping mapping() {
    zum::JoystickMapping m;
    m.up = 38;
    m.down = 40;
    m.left = 37;
    m.right = 39;
    for (int i = 0; i < zum::kJoystickButtons; ++i) m.buttons[i] = 65 + i % 26;
    m.quitSequenceEnabled = true;
    m.quitKey = 27;
    m.quitButtons[4] = m.quitButtons[5] = true;
    return m;
}

struct IdleReader : zum::JoystickReader {
    zum::JoystickReading read() override { return {}; }
};

void BM_TickLogicIdle(benchmark::State& state) {
    IdleReader reader;
    int sent = 0;
    zum::JoystickPoll poll(mapping(), reader, [&](zum::KeyCode) { ++sent; });
    for (auto _ : state) poll.tick();
    if (sent != 0)  // the quit combination is not formed: nothing may go out
        state.SkipWithError("an idle tick sent a key");
}
BENCHMARK(BM_TickLogicIdle);

void BM_TickSdlVirtualJoystickIdle(benchmark::State& state) {
    zum::SdlJoystickSubsystem sdl;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0);
    zum::SdlJoystick joystick(index);
    int sent = 0;
    zum::JoystickPoll poll(mapping(), joystick, [&](zum::KeyCode) { ++sent; });
    poll.tick();
    for (auto _ : state) poll.tick();
    if (!joystick.isOpen() || sent != 0)
        state.SkipWithError("the virtual joystick was not read idle");
    SDL_JoystickDetachVirtual(index);
}
BENCHMARK(BM_TickSdlVirtualJoystickIdle);

void BM_TickSdlNoJoystick(benchmark::State& state) {
    zum::SdlJoystickSubsystem sdl;
    zum::SdlJoystick joystick(0);
    zum::JoystickPoll poll(mapping(), joystick, {});
    for (auto _ : state) poll.tick();
}
BENCHMARK(BM_TickSdlNoJoystick);

}  // namespace

BENCHMARK_MAIN();
