/*
 * Starts the joystick-to-keyboard program and passes on its exit code.
 */
#include "zumjoy_program.h"

int main(int argc, char** argv) {
    return zum::runZumJoy(argc, argv);
}
