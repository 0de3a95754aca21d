#pragma once
// The menu file as the editor found it on disk: its working copy, why it could not be read,
// a fingerprint to tell later whether another program changed it, and the menus whose
// declared item count runs past the items the file holds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniImage.h"

namespace zum {

struct MenuFileRead {
    IniImage image;
    // "Cannot open file <path>: <reason>"; empty when the file was read or is not there.
    std::string problem;
    // Of the bytes read; none when there was no file.
    std::optional<std::size_t> fingerprint;
};
MenuFileRead readMenuFile(const std::filesystem::path& file);

// The fingerprint of the file as it is now; none when it is missing or cannot be read.
std::optional<std::size_t> menuFileFingerprint(const std::filesystem::path& file);
std::size_t fingerprintOf(std::string_view bytes);

// The number of the last item of `menu` that has any key in the working copy, up to its
// NumItems: what the file really holds.
std::int32_t heldItemCount(const IniImage& workingCopy, std::string_view menu);

struct OverstatedMenu {
    std::string menu;
    std::int32_t declared = 0;  // NumItems as the file has it
    std::int32_t held = 0;
};
// The listed menus whose NumItems is greater than the items they hold, in list order.
std::vector<OverstatedMenu> overstatedMenus(const IniImage& workingCopy,
                                            const std::vector<std::string>& menus);
// The question's text: each such menu with both counts.
std::string overstatedMenusText(const std::vector<OverstatedMenu>& menus);

}  // namespace zum
