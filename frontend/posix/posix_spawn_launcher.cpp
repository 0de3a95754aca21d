// ProcessLauncher over posix_spawn: an argv and never a shell, so no character of a command
// line can change what is run.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "Error.h"
#include "SystemError.h"
#include "posix_spawn_launcher.h"

extern char** environ;

namespace zum {

namespace {

void waitForEnd(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return fd >= 0 && poll(&p, 1, 0) > 0;
}

// Waits for the program's end, or until `stopFd` becomes readable: then the program runs on
// by itself, unwaited for.
void waitForEndOrStop(pid_t pid, int stopFd) {
    // The system call itself: glibc 2.36 declares its wrapper without C linkage for C++.
    const int pidFd = stopFd >= 0 ? static_cast<int>(syscall(SYS_pidfd_open, pid, 0)) : -1;
    if (pidFd < 0) {
        // No process descriptor (an old kernel): a signal interrupting waitpid is the only way out.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR && !readable(stopFd)) {
        }
        return;
    }
    pollfd fds[2] = {{pidFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    int rc;
    do {
        rc = poll(fds, 2, -1);
    } while (rc < 0 && errno == EINTR);
    close(pidFd);
    if (rc > 0 && (fds[0].revents & POLLIN) == 0 && fds[1].revents != 0) return;
    waitForEnd(pid);
}

class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
  public:
    SpawnAttributes() { posix_spawnattr_init(&attr_); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    posix_spawnattr_t* get() { return &attr_; }

  private:
    posix_spawnattr_t attr_;
};

class PosixSpawnLauncher : public ProcessLauncher {
  public:
    explicit PosixSpawnLauncher(int stopWaitingFd) : stopWaitingFd_(stopWaitingFd) {}

    void start(const ProcessStart& request) override {
        if (request.program.empty()) throw Error(systemErrorMessage(ENOENT));
        // The child changes its folder before exec, so a relative program name would be
        // looked for from the wrong place.
        std::error_code ec;
        std::filesystem::path program = std::filesystem::absolute(request.program, ec);
        if (ec) program = request.program;

        FileActions actions;
        // Descriptors opened by libraries without close-on-exec must not reach the child.
        int rc = posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);
        if (rc == 0 && !request.workingDirectory.empty()) {
            rc = posix_spawn_file_actions_addchdir_np(actions.get(),
                                                      request.workingDirectory.c_str());
        }
        // A clean signal state: nothing blocked, nothing ignored.
        SpawnAttributes attr;
        sigset_t signals;
        sigemptyset(&signals);
        if (rc == 0) rc = posix_spawnattr_setsigmask(attr.get(), &signals);
        sigfillset(&signals);
        if (rc == 0) rc = posix_spawnattr_setsigdefault(attr.get(), &signals);
        if (rc == 0) {
            rc = posix_spawnattr_setflags(attr.get(),
                                          POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        }
        if (rc != 0) throw Error(systemErrorMessage(rc));

        std::vector<char*> argv;
        argv.reserve(request.argv.size() + 1);
        for (const std::string& arg : request.argv) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);

        pid_t pid = 0;
        rc = posix_spawn(&pid, program.c_str(), actions.get(), attr.get(), argv.data(), environ);
        if (rc != 0) throw Error(systemErrorMessage(rc));

        if (request.wait) {
            waitForEndOrStop(pid, stopWaitingFd_);
        } else {
            // Reaped as soon as it ends, without touching SIGCHLD, which the waited-for
            // launches and the libraries of the front end rely on.
            try {
                std::thread([pid] { waitForEnd(pid); }).detach();
            } catch (const std::system_error&) {
                // The program runs; only its exit status stays unread until the front end ends.
            }
        }
    }

  private:
    int stopWaitingFd_;
};

}  // namespace

std::unique_ptr<ProcessLauncher> makePosixSpawnLauncher(int stopWaitingFd) {
    return std::make_unique<PosixSpawnLauncher>(stopWaitingFd);
}

}  // namespace zum
