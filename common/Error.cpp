/*
 * Builds message texts in two independent steps, filling a pattern and adding a reason, which
 * callers can nest.
 */
#include "Error.h"

namespace zum {

std::string formatMessage(std::string_view pattern, std::string_view arg) {
    std::string out(pattern);
    // A pattern without "%s" comes back unchanged, and arg is dropped.
    if (const auto pos = out.find("%s"); pos != std::string::npos) out.replace(pos, 2, arg);
    return out;
}

std::string withReason(std::string message, std::string_view reason) {
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    return message;
}

}  // namespace zum
