#pragma once
// The suite's one error type: a failure that carries the message text shown to the user.
#include <stdexcept>
#include <string>
#include <string_view>

namespace zum {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Fills the first "%s" of a message pattern.
std::string formatMessage(std::string_view pattern, std::string_view arg);

// A message followed by the reason the system gave ("Permission denied"), when there is one.
std::string withReason(std::string message, std::string_view reason);

}  // namespace zum
