#pragma once
// The clock in the top-right corner of the menu screen.
#include <ctime>
#include <string>

namespace zum {

// strftime patterns of the user's short date and long time formats.
struct ClockFormats {
    std::string shortDate = "%m/%d/%y";
    std::string longTime = "%H:%M:%S";
};

// The short date, one blank and the long time; the blank and the time are left out during
// the first second after midnight (hours, minutes and seconds all 0).
std::string ClockText(const std::tm& now, const ClockFormats& formats);

}  // namespace zum
