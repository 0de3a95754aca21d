#pragma once
// The whole of ZumJoy: the checks at start, the layers, the window and the message loop.
#include <functional>

namespace zum {

// Returns the exit code. `afterJoystickStart` runs once SDL's joystick subsystem is up and
// before the joystick is looked for (the benchmarks attach a virtual joystick there).
int runZumJoy(int argc, char** argv, const std::function<void()>& afterJoystickStart = {});

}  // namespace zum
