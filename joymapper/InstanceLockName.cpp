#include "InstanceLockName.h"

#include <string>

namespace zum {

namespace {

// ":0", ":0.0" and "unix:0" name one display: the screen and the local host's spelling go.
std::string_view displayOnly(std::string_view display) {
    const auto colon = display.rfind(':');
    if (colon == std::string_view::npos) return display;
    if (const auto dot = display.find('.', colon); dot != std::string_view::npos)
        display = display.substr(0, dot);
    if (display.substr(0, colon) == "unix") display = display.substr(colon);
    return display;
}

}  // namespace

std::filesystem::path instanceLockPath(std::string_view runtimeDir, unsigned userId,
                                       std::string_view display) {
    display = displayOnly(display);
    std::string safe;
    for (const char c : display) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        safe += plain ? c : '_';
    }
    if (safe.empty()) safe = "_";
    // A relative runtime folder would put the lock wherever the program was started.
    if (!runtimeDir.empty() && runtimeDir.front() == '/')
        return std::filesystem::path(runtimeDir) / ("ZumJoy-" + safe + ".lock");
    return std::filesystem::path("/tmp") /
           ("ZumJoy-" + std::to_string(userId) + "-" + safe + ".lock");
}

}  // namespace zum
