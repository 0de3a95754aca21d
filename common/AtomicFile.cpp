#include "AtomicFile.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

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
    const fs::file_status old = fs::status(target, ec);
    if (fs::is_directory(old)) return false;
    // A file that nobody may write has been locked by its owner; the rename would not ask.
    constexpr auto kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const bool replacing = fs::is_regular_file(old);
    if (replacing && (old.permissions() & kWrite) == fs::perms::none) return false;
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
    // The new file keeps the old one's permissions (a cabinet shared by a group stays so).
    if (replacing) fs::permissions(tmp, old.permissions(), ec);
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
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

}  // namespace zum
