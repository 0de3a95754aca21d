#include "AtomicFile.h"

#include <string>

#include "IniFileSize.h"
#include "InputFile.h"

namespace zum {

namespace fs = std::filesystem;

bool readWholeFile(const fs::path& file, std::string& bytes) {
    const InputFile in(file);
    // The size is the open file's; a file that grows while it is read is read up to it.
    return in.isOpen() && in.size() <= kMaxIniFileBytes && in.read(bytes, in.size());
}

bool readFileToReplace(const fs::path& file, std::string& bytes, std::string* why) {
    bytes.clear();
    const InputFile in(file);
    if (in.isOpen() && in.size() > kMaxIniFileBytes) {
        if (why) *why = tooLargeForIniFile(in.size());
        return false;
    }
    if (in.isOpen() && in.read(bytes, in.size())) return true;
    if (!in.isOpen() && in.failure() == InputFile::Failure::Missing) return true;
    if (why) {
        *why = whyUnreadable(file);
        if (why->empty()) *why = describe(in.failure());
    }
    return false;
}

}  // namespace zum
