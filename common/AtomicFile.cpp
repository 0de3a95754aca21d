#include "AtomicFile.h"

#include <string>

#include "InputFile.h"

namespace zum {

namespace fs = std::filesystem;

bool readWholeFile(const fs::path& file, std::string& bytes) {
    const InputFile in(file);
    return in.isOpen() && in.read(bytes, in.size());
}

bool readFileToReplace(const fs::path& file, std::string& bytes) {
    bytes.clear();
    const InputFile in(file);
    if (!in.isOpen()) return in.failure() == InputFile::Failure::Missing;
    return in.read(bytes, in.size());
}

}  // namespace zum
