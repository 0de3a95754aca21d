#pragma once
// Save: the menu file rebuilt from the menu list and the working copy. The result is what
// writing each key through the profile-file functions would give (a new section at the
// end, a new key at the end of its section, a repeated section or key replaced in place),
// but built in one pass and written once, to a temporary file that replaces the old one.
#include <filesystem>
#include <string>
#include <vector>

#include "IniImage.h"

namespace zum {

// One section per listed menu with items or that a saved item links to, in list order and
// under the first spelling of its name; the item count first, then the ten keys of each
// item; CRLF, a blank line after each section.
std::string menuFileText(const IniImage& workingCopy, const std::vector<std::string>& menus);

// Writes the cabinet folder's "Menu.ini". Raises "Unable to write to <path>: <reason>" when
// the file cannot be written; the old file is then whole.
void saveMenuFile(const std::filesystem::path& cabinetFolder, const IniImage& workingCopy,
                  const std::vector<std::string>& menus);

}  // namespace zum
