#pragma once
// The one way the programs open a file for reading. The open never waits: a FIFO or a
// device under the name of a settings, menu, layout or picture file would otherwise hold
// the program in open(), where no signal ends it. Only a regular file is taken, and that is
// checked on the open file itself, so nothing swapped in after a check gets past.
// The open is the system's: common/posix/ has it for POSIX.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zum {

class InputFile {
  public:
    enum class Failure { None, Missing, NotRegular, Unreadable };

    InputFile() = default;
    // Opens `file` for reading; isOpen() tells whether it worked, failure() why not.
    explicit InputFile(const std::filesystem::path& file);
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return handle_ != kNoHandle; }
    Failure failure() const { return failure_; }
    // The size when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads up to `count` bytes at `offset` into `into`: fewer only at the end of the file;
    // nothing on a read error.
    std::optional<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t count) const;
    // The file's first `limit` bytes (all of a shorter file); false on a read error.
    bool read(std::string& bytes, std::uint64_t limit) const;

  private:
    static constexpr std::intptr_t kNoHandle = -1;
    void close();

    std::intptr_t handle_ = kNoHandle;
    Failure failure_ = Failure::None;
    std::uint64_t size_ = 0;
};

// A failure in words, for a message that names the file.
std::string_view describe(InputFile::Failure failure);

}  // namespace zum
