#pragma once
// Whole-file writes that never leave a half-written file, even when the power goes: the bytes
// go to a temporary file in the same folder, are flushed to disk, and the temporary file is
// renamed over the target; then the folder is flushed, so that the rename lasts.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zum {

// Returns false when the file may not or cannot be written; the old file is then untouched
// and no temporary file is left. Refused: a file made read-only (no write permission bit,
// which holds even for root) or that this user may not write, a folder, a loop of links.
// A link is written through to the file at the end of its chain, and stays a link. The
// replaced file keeps its permission bits; a new file gets the usual ones (umask).
// `beforeRename` lets tests stop the save at its most delicate point.
// A target that is there but is not a regular file (a device, a FIFO, a socket, reached
// through a link or not) is refused: replacing it would turn it into a plain file.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::function<void()>& beforeRename = {});
// The same, saying why a save failed in the system's words ("Permission denied", "is a
// device, not a regular file"); empty when the file was written.
std::string replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                  const std::function<void()>& beforeRename = {});

// The temporary file a save of `file` (a file, not a link) goes through. A save that was
// killed before its rename leaves it behind; the next save of the file removes it.
std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

// These read the suite's INI files and the like: a file larger than kMaxIniFileBytes
// (IniFileSize.h) is refused before anything of it is read.

// Reads a whole regular file; false for a missing file, a folder, an unreadable file or one
// too large.
bool readWholeFile(const std::filesystem::path& file, std::string& bytes);

// Reads the file that a save is about to replace: its bytes, or none when there is no file
// yet. False when something is there that cannot be read (no read permission, a FIFO, a
// folder, a file too large): writing over it would lose what it holds.
// `why`, when given, receives the reason of a failure in the system's words.
bool readFileToReplace(const std::filesystem::path& file, std::string& bytes,
                       std::string* why = nullptr);

// Why `file` cannot be read, in the system's words; empty when it can be read or is missing.
std::string whyUnreadable(const std::filesystem::path& file);

}  // namespace zum
