#pragma once
// Fixtures of the launch tests: a temporary folder, and the record that the recording
// program (tests/launch/recorder.c) leaves behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "WaitUntil.h"

namespace launchtest {

namespace fs = std::filesystem;

using zum::test::TempFolder;

// A copy of the recording program at `name` below the folder.
inline fs::path copyRecorder(const TempFolder& folder, const std::string& name) {
    const fs::path p = folder.path / name;
    fs::create_directories(p.parent_path());
    fs::copy_file(ZUM_RECORDER, p, fs::copy_options::overwrite_existing);
    return p;
}

struct Recording {
    bool complete = false;
    int pid = 0;
    std::string cwd;
    std::vector<std::string> fds;
    std::vector<std::string> argv;
};

// Reads the record; `complete` is false when there is none (yet).
inline Recording readRecording(const fs::path& file) {
    Recording r;
    std::ifstream in(file, std::ios::binary);
    if (!in) return r;
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> f;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t nul = bytes.find('\0', pos);
        if (nul == std::string::npos) return r;
        f.push_back(bytes.substr(pos, nul - pos));
        pos = nul + 1;
    }
    std::size_t i = 0;
    auto take = [&](const char* name) -> std::string {
        if (i + 1 >= f.size() || f[i] != name) throw std::runtime_error("bad record");
        i += 2;
        return f[i - 1];
    };
    take("start");
    r.pid = std::stoi(take("pid"));
    r.cwd = take("cwd");
    const std::string fds = take("fds");
    for (std::size_t p = 0; p < fds.size();) {
        const std::size_t blank = fds.find(' ', p);
        r.fds.push_back(fds.substr(p, blank == std::string::npos ? std::string::npos : blank - p));
        if (blank == std::string::npos) break;
        p = blank + 1;
    }
    const int argc = std::stoi(take("argc"));
    for (int k = 0; k < argc; ++k) r.argv.push_back(f.at(i++));
    take("end");  // the last field: the record is whole
    r.complete = true;
    return r;
}

// Waits up to `limit` for the record to appear.
inline Recording awaitRecording(const fs::path& file,
                                std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    zum::test::waitUntil([&] { return fs::exists(file); }, limit);
    return readRecording(file);
}

// True once the process is gone from the process table (reaped), within `limit`.
inline bool processGone(int pid, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const fs::path stat = "/proc/" + std::to_string(pid) + "/stat";
    return zum::test::waitUntil([&] { return !fs::exists(stat); }, limit);
}

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// Holds every recording program started in its scope before its end, until the test
// releases it: "not ended yet" is then the test's decision, not a matter of timing.
class HoldGate {
  public:
    explicit HoldGate(const TempFolder& folder)
        : fifo_(folder.path / "hold"), env_("ZUM_RECORD_HOLD", fifo_.string()) {
        if (mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    }
    ~HoldGate() {
        if (writer_ >= 0) close(writer_);
        std::error_code ec;
        fs::remove(fifo_, ec);
    }
    HoldGate(const HoldGate&) = delete;
    HoldGate& operator=(const HoldGate&) = delete;
    // Returns once a held program has reached its hold; it stays held until release().
    void awaitHeld() {
        if (writer_ >= 0) return;
        // Opening the writing end blocks until the program has opened the reading end.
        while ((writer_ = open(fifo_.c_str(), O_WRONLY)) < 0 && errno == EINTR) {
        }
    }
    // Lets the held program end, once it has reached its hold; `seen`, when given, is set
    // while the program is still held.
    void release(std::atomic<bool>* seen = nullptr) {
        awaitHeld();
        if (seen) *seen = true;
        if (writer_ >= 0) close(writer_);
        writer_ = -1;
    }

  private:
    fs::path fifo_;
    ScopedEnv env_;
    int writer_ = -1;
};

}  // namespace launchtest
