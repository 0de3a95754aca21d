#pragma once
// A private message bus for one test: dbus-daemon with a session bus's rules, listening on a
// socket in the test's folder, stopped when the test ends.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zum::test {

class PrivateBus {
  public:
    explicit PrivateBus(const std::filesystem::path& folder) {
        address_ = "unix:path=" + (folder / "bus").string();
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // Its complaints about descriptor limits are no concern of the tests.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string addressArg = "--address=" + address_;
        std::vector<std::string> args = {"dbus-daemon", "--session", "--nofork",
                                         "--nopidfile", addressArg,  "--print-address=1"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The daemon prints its address once it listens.
        char c;
        std::string line;
        while (pid_ > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        ready_ = !line.empty();
    }
    ~PrivateBus() { stop(); }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool ready() const { return ready_; }
    const std::string& address() const { return address_; }

    // Ends the daemon now: its clients' connections break.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::string address_;
    bool ready_ = false;
};

}  // namespace zum::test
