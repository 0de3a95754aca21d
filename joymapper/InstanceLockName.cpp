#include "InstanceLockName.h"

#include <string>

namespace zum {

std::filesystem::path instanceLockPath(std::string_view runtimeDir, unsigned userId,
                                       std::string_view display) {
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
