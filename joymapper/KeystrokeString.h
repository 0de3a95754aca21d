#pragma once
// The keystroke string that sends a mapping's key code: always one byte.
#include <string>

#include "KeyCode.h"

namespace zum {

// The arrows become the injector's arrow bytes; every other code goes as its low 8 bits,
// which the injector then reads as a control key, a character or a special byte.
std::string keystrokeStringFor(KeyCode code);

}  // namespace zum
