#pragma once
// The message of a failed system call, as the front end shows it.
#include <string>
#include <string_view>

namespace zum {

// "System Error.  Code: %d." and on the next line `text`, or the system's text for the code
// when `text` is empty. Code 0 (no code known) gives "A call to an OS function failed".
std::string systemErrorMessage(int code, std::string_view text = {});

}  // namespace zum
