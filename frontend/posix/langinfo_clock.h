#pragma once
// The user's date and time formats, from the locale (LC_TIME).
#include "Clock.h"

namespace zum {

// The locale's date format (D_FMT) and time format (T_FMT); the process must have taken
// the user's LC_TIME with setlocale first.
ClockFormats localeClockFormats();

}  // namespace zum
