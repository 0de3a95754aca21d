// The atomic save on POSIX: an exclusive, locked temporary file beside the target, written,
// flushed, renamed over it, and the folder flushed; and why a file cannot be read.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "AtomicFile.h"

namespace zum {

namespace fs = std::filesystem;

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The file a save replaces: the end of the chain of links, so that the links stay.
std::optional<fs::path> endOfLinks(fs::path file) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(file, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) return std::nullopt;
        if (!fs::is_symlink(status)) return file;
        const fs::path link = fs::read_symlink(file, ec);
        if (ec) return std::nullopt;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return std::nullopt;  // a loop
}

bool namesThisFile(const fs::path& name, int fd) {
    struct stat byName;
    struct stat byFd;
    return ::lstat(name.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

// A save holds a lock on its temporary file until it ends, and the kernel drops the lock
// when a killed writer's process goes: a temporary file nobody holds is a leftover. Returns
// false when another save of the same file is under way, or the name cannot be cleared.
bool removeLeftover(const fs::path& tmp) {
    const int fd = ::open(tmp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;  // gone meanwhile
        // A link in its place is never followed, only removed.
        return errno == ELOOP && (::unlink(tmp.c_str()) == 0 || errno == ENOENT);
    }
    const FileDescriptor leftover(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    if (!namesThisFile(tmp, fd)) return true;  // replaced meanwhile
    return ::unlink(tmp.c_str()) == 0 || errno == ENOENT;
}

// Created exclusively and never through a link, then locked for the length of the save.
int createTemporary(const fs::path& tmp) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd =
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST || !removeLeftover(tmp)) return -1;
            continue;
        }
        // A save that took it for a leftover before the lock has removed it by now.
        if (::flock(fd, LOCK_EX) == 0 && namesThisFile(tmp, fd)) return fd;
        ::close(fd);
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Not every file system can flush a folder; the file itself is on disk by then, so a
// failure here does not fail the save.
void flushFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string systemReason(int error) {
    return std::strerror(error);
}

std::string notRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return systemReason(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

}  // namespace

fs::path temporaryFileFor(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + ".saving");
}

bool writeFileAtomically(const fs::path& target, std::string_view bytes,
                         const std::function<void()>& beforeRename) {
    return replaceFileAtomically(target, bytes, beforeRename).empty();
}

std::string replaceFileAtomically(const fs::path& target, std::string_view bytes,
                                  const std::function<void()>& beforeRename) {
    const std::optional<fs::path> file = endOfLinks(target);
    if (!file) return systemReason(ELOOP);

    std::optional<mode_t> keptMode;
    struct stat old;
    if (::stat(file->c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return notRegularReason(old.st_mode);
        // A file made read-only is refused as it would be on Windows, even to root.
        if ((old.st_mode & 0222) == 0) return systemReason(EACCES);
        if (::faccessat(AT_FDCWD, file->c_str(), W_OK, AT_EACCESS) != 0) return systemReason(errno);
        keptMode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        return systemReason(errno);
    }

    const fs::path tmp = temporaryFileFor(*file);
    const FileDescriptor out(createTemporary(tmp));
    if (out.get() < 0) return systemReason(errno);
    const auto fail = [&] {
        const int error = errno;
        ::unlink(tmp.c_str());
        return systemReason(error);
    };
    if (keptMode && ::fchmod(out.get(), *keptMode) != 0) return fail();
    if (!writeAll(out.get(), bytes) || ::fsync(out.get()) != 0) return fail();
    try {
        if (beforeRename) beforeRename();
    } catch (...) {
        fail();
        throw;
    }
    if (::rename(tmp.c_str(), file->c_str()) != 0) return fail();
    flushFolder(file->parent_path());
    return {};
}

std::string whyUnreadable(const fs::path& file) {
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) return errno == ENOENT ? "" : systemReason(errno);
    if (!S_ISREG(st.st_mode)) return notRegularReason(st.st_mode);
    if (::faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0) return systemReason(errno);
    return {};
}

}  // namespace zum
