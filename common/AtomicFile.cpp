#include "AtomicFile.h"

#include <string>

#include "InputFile.h"

namespace zum {

namespace fs = std::filesystem;

bool readWholeFile(const fs::path& file, std::string& bytes) {
    const InputFile in(file);
    return in.isOpen() && in.read(bytes, in.size());
}

bool readFileToReplace(const fs::path& file, std::string& bytes, std::string* why) {
    bytes.clear();
    const InputFile in(file);
    if (in.isOpen() && in.read(bytes, in.size())) return true;
    if (!in.isOpen() && in.failure() == InputFile::Failure::Missing) return true;
    if (why) {
        *why = whyUnreadable(file);
        if (why->empty()) *why = describe(in.failure());
    }
    return false;
}

}  // namespace zum
