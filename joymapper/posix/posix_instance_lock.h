#pragma once
// A lock file held with flock for as long as the program runs.
#include <filesystem>
#include <string>

namespace zum {

class InstanceLock {
  public:
    enum class State { Held, HeldByAnother, Unavailable };

    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable.
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace zum
