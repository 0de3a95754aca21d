#pragma once
// How large a settings or menu file may be. The menu file at its cap of kMaxMenuItems
// (100,000) items, at about 200 bytes an item, is about 20 MB; the settings file is a few
// kilobytes. 32 MiB leaves room above both, and a file past it is no cabinet's (damage, or
// a file filled on purpose): it is refused before a byte of it is read, instead of taking
// seconds and gigabytes of a small cabinet PC, with a message that names it and its size.
#include <cstdint>
#include <string>

namespace zum {

inline constexpr std::uint64_t kMaxIniFileBytes = std::uint64_t{32} << 20;

// Why a file of `size` bytes is refused: "it is 3,221,225,472 bytes; a cabinet's INI file has
// at most 33,554,432 (32 MiB)".
std::string tooLargeForIniFile(std::uint64_t size);

}  // namespace zum
