#pragma once
// ProcessLauncher over posix_spawn and waitpid.
#include <memory>

#include "ProcessLauncher.h"

namespace zum {

std::unique_ptr<ProcessLauncher> makePosixSpawnLauncher();

}  // namespace zum
