// ZumJoy as it is, with an idle SDL virtual joystick at index 0 (this machine has no
// joystick device); bench/joymapper_idle.sh measures its CPU and memory.
#include <SDL.h>

#include "zumjoy_program.h"

int main(int argc, char** argv) {
    return zum::runZumJoy(argc, argv,
                          [] { SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0); });
}
