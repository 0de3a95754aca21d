#pragma once
// The short name under which the assignment dialogs show a stored key code.
#include <string>

#include "KeyCode.h"

namespace zum {

// The name of the table's row for the whole code; any other code gives one character, the
// Windows-1252 character of its low 8 bits, as UTF-8 (189 gives the one-half sign).
std::string KeyName(KeyCode code);

}  // namespace zum
