/*
 * Hands an open file handle from one object to another, reads the start of a file into a string
 * and puts open failures into words. A handle has one owner at a time, which closes it.
 */
#include "InputFile.h"

#include <algorithm>

namespace zum {

InputFile::InputFile(InputFile&& other) noexcept
    : handle_(other.handle_), failure_(other.failure_), size_(other.size_) {
    // Otherwise both destructors would close the same handle.
    other.handle_ = kNoHandle;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        // The handle held so far is closed before it is overwritten, or it would leak.
        close();
        handle_ = other.handle_;
        failure_ = other.failure_;
        size_ = other.size_;
        other.handle_ = kNoHandle;
    }
    return *this;
}

InputFile::~InputFile() {
    close();
}

bool InputFile::read(std::string& bytes, std::uint64_t limit) const {
    const std::uint64_t wanted = std::min(limit, size_);
    bytes.resize(static_cast<std::size_t>(wanted));
    const auto got = readAt(0, bytes.data(), bytes.size());
    if (!got) {
        bytes.clear();
        return false;
    }
    // A file of 40 bytes cut to 30 since it was opened yields 30, without zero padding.
    bytes.resize(*got);
    return true;
}

std::string_view describe(InputFile::Failure failure) {
    switch (failure) {
        case InputFile::Failure::None:
            return "";
        case InputFile::Failure::Missing:
            return "file not found";
        case InputFile::Failure::NotRegular:
            return "it is not a regular file";
        case InputFile::Failure::Unreadable:
            break;
    }
    return "the file cannot be read";
}

}  // namespace zum
