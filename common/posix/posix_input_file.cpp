// InputFile's open, read and close on POSIX: O_NONBLOCK makes the open of a FIFO or a
// device return at once, fstat of the open descriptor tells what was opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "InputFile.h"

namespace zum {

InputFile::InputFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure_ = (errno == ENOENT || errno == ENOTDIR) ? Failure::Missing : Failure::Unreadable;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        failure_ = Failure::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        failure_ = Failure::NotRegular;
    }
    if (failure_ != Failure::None) {
        ::close(fd);
        return;
    }
    // Reads of a regular file do not block anyway; the flag is dropped so that none ever
    // fails for it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    handle_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
}

void InputFile::close() {
    if (handle_ != kNoHandle) ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
}

std::optional<std::size_t> InputFile::readAt(std::uint64_t offset, char* into,
                                             std::size_t count) const {
    if (handle_ == kNoHandle) return std::nullopt;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(static_cast<int>(handle_), into + done, count - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace zum
