#include "AtomicFile.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

#include "InputFile.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
fs::path temporaryNameFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path tmp = target;
    tmp += ".tmp" + std::to_string(stamp) + "-" + std::to_string(counter++);
    return tmp;
}
}  // namespace

bool writeFileAtomically(const fs::path& target, std::string_view bytes,
                         const std::function<void()>& beforeRename) {
    std::error_code ec;
    if (fs::is_directory(target, ec)) return false;
    const fs::path tmp = temporaryNameFor(target);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    try {
        if (beforeRename) beforeRename();
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool readWholeFile(const fs::path& file, std::string& bytes) {
    const InputFile in(file);
    return in.isOpen() && in.read(bytes, in.size());
}

}  // namespace zum
