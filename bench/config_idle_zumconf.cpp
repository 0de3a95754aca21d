// ZumConf as it is, with an idle Xbox 360 pad plugged in on an emulated event device (this
// machine has no joystick device), so that the joystick dialog's monitor reads a real pad;
// bench/config_session.sh measures its CPU and memory. It starts itself again under
// umockdev-wrapper, which loads the emulation.

#include <optional>
#include <vector>

#include "EmulatedPad.h"
#include "zumconf_program.h"

int main(int argc, char** argv) {
    zum::test::restartUnderUmockdev(argc, argv);
    std::optional<zum::test::EmulatedPads> pads;
    return zum::runZumConf(argc, argv, [&] {
        pads.emplace();
        pads->plug(zum::test::xbox360Pad(), 0);
    });
}
