// ZumConf as it is, with an idle SDL virtual joystick at index 0 (this machine has no
// joystick device), so that the joystick dialog's monitor reads a real joystick;
// bench/config_session.sh measures its CPU and memory.
#include <SDL.h>

#include "zumconf_program.h"

int main(int argc, char** argv) {
    return zum::runZumConf(argc, argv,
                           [] { SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0); });
}
