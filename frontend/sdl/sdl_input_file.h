#pragma once
// SDL reads files through InputFile, so that it never opens one itself (its own open of a
// FIFO would block).
#include <SDL.h>

#include "InputFile.h"

namespace zum {

// A read-only SDL_RWops over an open file, which must outlive it; closing the RWops leaves
// the file open. Nullptr, with SDL's error set, when SDL has no memory for it.
SDL_RWops* rwFromInputFile(const InputFile& file);

}  // namespace zum
