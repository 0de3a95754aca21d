#pragma once
// What the INI writers accept: one write is one line that the line rules read back as
// written. There is no escape in the format, so a name or value that a reader would cut,
// split, trim or take for something else is refused, never altered:
// - anywhere: a line break (CR or LF) or a NUL byte (readers of C strings stop there);
// - a blank or control character at either end (reading trims it);
// - empty section and key names;
// - "]" in a section name (other readers end the name at the first "]");
// - "=" in a key name, and a key name starting with ";" or "[" (a comment or a section).
// Everything else is stored as it stands: "=" and brackets in values, "[" and ";" inside names.
#include <optional>
#include <string>
#include <string_view>

namespace zum {

// Why the write would break the file, or nothing when it can be stored.
std::optional<std::string> iniWriteProblem(std::string_view section, std::string_view key,
                                           std::string_view value);
// Raises zum::Error with that reason.
void checkIniWrite(std::string_view section, std::string_view key, std::string_view value);

}  // namespace zum
