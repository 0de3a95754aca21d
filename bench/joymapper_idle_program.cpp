// ZumJoy as it is, with an idle Xbox 360 pad plugged in on an emulated event device (this
// machine has no joystick device); bench/joymapper_idle.sh runs it under umockdev-wrapper
// and measures its CPU and memory.
#include <optional>

#include "EmulatedPad.h"
#include "zumjoy_program.h"

int main(int argc, char** argv) {
    std::optional<zum::test::EmulatedPads> pads;
    return zum::runZumJoy(argc, argv, [&] {
        pads.emplace();
        pads->plug(zum::test::xbox360Pad(), 0);
    });
}
