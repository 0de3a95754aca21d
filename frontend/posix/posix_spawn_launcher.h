#pragma once
// ProcessLauncher over posix_spawn and waitpid.
#include <memory>

#include "ProcessLauncher.h"

namespace zum {

// A waited-for start also returns once `stopWaitingFd` is readable (the front end is asked
// to end); the program then runs on by itself. -1: only the program's end counts.
std::unique_ptr<ProcessLauncher> makePosixSpawnLauncher(int stopWaitingFd = -1);

}  // namespace zum
