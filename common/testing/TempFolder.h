#pragma once
// A fresh folder per test under the system's temporary folder, removed with everything in
// it afterwards (read-only leftovers included).
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace zum::test {

struct TempFolder {
    std::filesystem::path path;

    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zum-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes a file below the folder, making the folders it needs.
    std::filesystem::path write(const std::string& name, const std::string& bytes = {}) const {
        const auto p = path / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // A file of `size` bytes that starts with `head`: the rest is a hole (ftruncate), so a
    // file of gigabytes costs no disk and no time.
    std::filesystem::path sparse(const std::string& name, std::uint64_t size,
                                 const std::string& head = {}) const {
        const auto p = write(name, head);
        const int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
        const bool sized = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
        if (fd >= 0) ::close(fd);
        if (!sized) throw std::runtime_error("cannot size " + p.string());
        return p;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path folder(const std::string& name) const {
        std::filesystem::create_directories(path / name);
        return path / name;
    }
};

}  // namespace zum::test
