/*
 * Takes the date and time formats from the locale, keeping the defaults of ClockFormats where the
 * locale gives none.
 */
#include "langinfo_clock.h"

#include <langinfo.h>

namespace zum {

ClockFormats localeClockFormats() {
    ClockFormats formats;
    if (const char* date = nl_langinfo(D_FMT); date != nullptr && *date != '\0') {
        formats.shortDate = date;
    }
    if (const char* time = nl_langinfo(T_FMT); time != nullptr && *time != '\0') {
        formats.longTime = time;
    }
    return formats;
}

}  // namespace zum
