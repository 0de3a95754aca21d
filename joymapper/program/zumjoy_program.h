#pragma once
// The whole of ZumJoy: the checks at start, the layers, the window and the message loop.
#include <functional>

namespace zum {

// Returns the exit code. `beforePadsListed` runs before the pads are listed (the
// benchmarks plug an emulated pad in there).
int runZumJoy(int argc, char** argv, const std::function<void()>& beforePadsListed = {});

}  // namespace zum
