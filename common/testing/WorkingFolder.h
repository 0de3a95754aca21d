#pragma once
// For the tests of a program's own start-up step, the one place that enters the cabinet
// folder: puts the process's working folder back as it was when the test ends.
#include <filesystem>
#include <system_error>

namespace zum::test {

class KeepWorkingFolder {
  public:
    KeepWorkingFolder() : saved_(std::filesystem::current_path()) {}
    ~KeepWorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(saved_, ec);
    }
    KeepWorkingFolder(const KeepWorkingFolder&) = delete;
    KeepWorkingFolder& operator=(const KeepWorkingFolder&) = delete;

  private:
    std::filesystem::path saved_;
};

}  // namespace zum::test
