#include "IniFileSize.h"

namespace zum {

namespace {
// 3221225472 as "3,221,225,472": a size of that many digits is read at a glance.
std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}
}  // namespace

std::string tooLargeForIniFile(std::uint64_t size) {
    return "it is " + grouped(size) + " bytes; a cabinet's INI file has at most " +
           grouped(kMaxIniFileBytes) + " (" + std::to_string(kMaxIniFileBytes >> 20) + " MiB)";
}

}  // namespace zum
