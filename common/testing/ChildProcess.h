#pragma once
// A program a test starts and is sure to reap: started with an argv (never a shell),
// optionally in another folder, with a changed environment and with its output caught or
// thrown away; ended with a signal and reaped when the object goes, so that no test leaves
// a child behind or a zombie in the table.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace zum::test {

class ChildProcess {
  public:
    enum class Output { Inherit, Capture, Discard };

    struct Start {
        // argv[0] is the program: a path, or a name looked up in PATH.
        std::vector<std::string> argv;
        // The working folder; empty: the test's own.
        std::filesystem::path folder;
        // Variables set (a value) or removed (none) for the child only.
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
        Output output = Output::Inherit;  // standard output
        Output errors = Output::Inherit;  // standard error
        // What ends it when the test is done with it.
        int stopSignal = SIGTERM;
    };

    explicit ChildProcess(Start start) : stopSignal_(start.stopSignal) {
        int out[2] = {-1, -1};
        int err[2] = {-1, -1};
        if (start.output == Output::Capture && ::pipe2(out, O_CLOEXEC) != 0) return;
        if (start.errors == Output::Capture && ::pipe2(err, O_CLOEXEC) != 0) {
            closeBoth(out);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        redirect(actions, start.output, out, 1);
        redirect(actions, start.errors, err, 2);
        if (!start.folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, start.folder.c_str());
        std::vector<std::string> env = environmentWith(start.environment);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (std::string& a : start.argv) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (argv[0] == nullptr ||
            posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
            status_ = kCouldNotRun;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The child holds its own ends; a read of ours then ends when the child does.
        if (out[1] >= 0) ::close(out[1]);
        if (err[1] >= 0) ::close(err[1]);
        output_ = out[0];
        errors_ = err[0];
    }
    ~ChildProcess() {
        stop();
        if (output_ >= 0) ::close(output_);
        if (errors_ >= 0) ::close(errors_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The wait status once it has ended, without waiting; none while it runs. A program
    // that could not be started has ended with status 127, as a shell would say.
    std::optional<int> ended() {
        if (status_ || pid_ <= 0) return status_;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_;
    }
    bool running() { return started() && !ended(); }

    // Sends the stop signal unless it has ended, and reaps it; its wait status.
    std::optional<int> stop() {
        if (pid_ <= 0 || ended()) return status_;
        ::kill(pid_, stopSignal_);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = status;
        return status_;
    }

    // One line of its caught standard output, without the line feed; what there is when
    // the output ends first. Blocks until the line is there.
    std::string readLine() {
        std::string line;
        char c = 0;
        while (output_ >= 0 && ::read(output_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // All of its caught standard error; a child that still runs is stopped first.
    std::string errorText() {
        stop();
        std::string text;
        char buffer[512];
        for (ssize_t n; errors_ >= 0 && (n = ::read(errors_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

  private:
    static void closeBoth(int (&fds)[2]) {
        for (int& fd : fds) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }
    static void redirect(posix_spawn_file_actions_t& actions, Output how, const int (&ends)[2],
                         int target) {
        if (how == Output::Capture) posix_spawn_file_actions_adddup2(&actions, ends[1], target);
        if (how == Output::Discard)
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }
    static std::vector<std::string> environmentWith(
        const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            bool changed = false;
            for (const auto& change : changes) changed = changed || change.first == name;
            if (!changed) env.push_back(entry);
        }
        for (const auto& [name, value] : changes) {
            if (value) env.push_back(name + "=" + *value);
        }
        return env;
    }

    static constexpr int kCouldNotRun = 127 << 8;  // the wait status of exit(127)

    pid_t pid_ = -1;
    int stopSignal_ = SIGTERM;
    int output_ = -1;
    int errors_ = -1;
    std::optional<int> status_;
};

}  // namespace zum::test
