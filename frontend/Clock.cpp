/*
 * Joins two strftime results into one line, deciding on the broken-down time alone.
 */
#include "Clock.h"

namespace zum {

namespace {
std::string format(const std::tm& now, const std::string& pattern) {
    if (pattern.empty()) return {};
    char buffer[256];
    // A result that does not fit the buffer makes strftime return 0, which gives an empty string
    // here.
    const std::size_t n = std::strftime(buffer, sizeof buffer, pattern.c_str(), &now);
    return std::string(buffer, n);
}
}  // namespace

std::string ClockText(const std::tm& now, const ClockFormats& formats) {
    std::string text = format(now, formats.shortDate);
    if (now.tm_hour != 0 || now.tm_min != 0 || now.tm_sec != 0) {
        text += ' ';
        text += format(now, formats.longTime);
    }
    return text;
}

}  // namespace zum
