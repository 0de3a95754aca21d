/*
 * Words a failed system call for display: the caller's text replaces the system's, and code 0
 * drops both.
 */
#include "SystemError.h"

#include <system_error>

namespace zum {

std::string systemErrorMessage(int code, std::string_view text) {
    if (code == 0) return "A call to an OS function failed";
    std::string message = "System Error.  Code: " + std::to_string(code) + ".\n";
    message += text.empty() ? std::system_category().message(code) : std::string(text);
    return message;
}

}  // namespace zum
