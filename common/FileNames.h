#pragma once
// File names as the stored files write them: "\" and "/" both separate, and every
// component is matched without regard to letter case, so a cabinet folder brought from
// Windows works unchanged.
#include <filesystem>
#include <string>
#include <string_view>

namespace zum {

// Resolves a name against `base` (relative names) or the root (names starting with a
// separator). Each component that exists under another spelling takes that spelling;
// from the first component that does not exist on, the writer's spelling is kept.
std::filesystem::path resolveFileName(std::string_view name, const std::filesystem::path& base);

// The text after the last "\", "/" or ":".
std::string fileNamePart(std::string_view name);

// A stored name with every "\" turned into the native "/".
std::string nativeSeparators(std::string_view name);

}  // namespace zum
