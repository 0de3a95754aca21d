/*
 * Takes an exclusive flock on a file without waiting, and keeps the descriptor open for the
 * object's life because closing it gives up the lock.
 */
#include "posix_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zum {

InstanceLock::InstanceLock(const std::filesystem::path& file) {
    // Never through a link: in /tmp another user could point it anywhere.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        error_ = "Cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, which could name another file by now.
    if (::fstat(fd_, &st) != 0 || st.st_uid != ::geteuid() || !S_ISREG(st.st_mode)) {
        error_ = file.string() + " belongs to another user";
        ::close(fd_);
        fd_ = -1;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        // The lock decides, not the file's existence: a leftover file blocks nobody.
        state_ = State::HeldByAnother;
    } else {
        error_ = "Cannot lock " + file.string() + ": " + std::strerror(errno);
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace zum
