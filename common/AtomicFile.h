#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary
// file in the same folder, which is then renamed over the target.
#include <filesystem>
#include <functional>
#include <string_view>

namespace zum {

// Returns false when the temporary file cannot be written or renamed, or when the target
// is read-only (no write permission for anyone); the old file is then untouched and no
// temporary file is left. A replaced file keeps its permissions. `beforeRename` lets
// tests stop the save at its most delicate point.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::function<void()>& beforeRename = {});

// Reads a whole regular file; false for a missing file, a folder or an unreadable file.
bool readWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace zum
