// ProcessLauncher over posix_spawn: an argv and never a shell, so no character of a command
// line can change what is run.
//
// Every program starts in a session of its own and the front end is the child subreaper:
// processes a program leaves behind come back to the front end instead of to init, so the
// front end sees all of them, waits for them and reaps them. A transient scope per program
// through the user's service manager would follow them too, but it costs a bus round trip
// at every start and is missing in sessions without a user manager; this works everywhere.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

#include "Error.h"
#include "StartedProcesses.h"
#include "SystemError.h"
#include "posix_spawn_launcher.h"

extern char** environ;

namespace zum {

namespace {

struct ProcessLine {
    ProcessRow row;
    bool ended = false;  // a zombie, waiting to be reaped
};

// The process table from /proc.
std::vector<ProcessLine> readProcessTable() {
    std::vector<ProcessLine> table;
    DIR* dir = opendir("/proc");
    if (dir == nullptr) return table;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (*name < '1' || *name > '9') continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s/stat", name);
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char buf[512];
        const ssize_t n = read(fd, buf, sizeof buf - 1);
        close(fd);
        if (n <= 0) continue;
        buf[n] = '\0';
        // The command name is in parentheses and may hold anything, parentheses too.
        const char* paren = std::strrchr(buf, ')');
        if (paren == nullptr) continue;
        ProcessLine line;
        char state = 0;
        int group = 0;
        if (std::sscanf(buf, "%d", &line.row.pid) != 1 ||
            std::sscanf(paren + 1, " %c %d %d %d", &state, &line.row.parent, &group,
                        &line.row.session) != 4) {
            continue;
        }
        line.ended = state == 'Z' || state == 'X';
        table.push_back(line);
    }
    closedir(dir);
    return table;
}

// Every started program gets this variable, which what it starts inherits: an orphan that
// left the program's session before the front end saw it is still known as the program's,
// and a daemon that a library of the front end leaves behind is not taken for one.
constexpr std::string_view kProgramMark = "ZUM_STARTED_PROGRAM=";

// A mark no other start of this process has given.
std::string newProgramMark() {
    static std::atomic<unsigned long> count{0};
    return std::to_string(getpid()) + "." + std::to_string(++count);
}

// The value of the mark in the environment of `pid`; empty when it has none.
std::string programMarkOf(int pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/environ", pid);
    std::ifstream in(path, std::ios::binary);
    std::string entry;
    while (std::getline(in, entry, '\0')) {
        if (entry.compare(0, kProgramMark.size(), kProgramMark) == 0)
            return entry.substr(kProgramMark.size());
    }
    return {};
}

// The programs started through one launcher and the processes each has started.
class StartedPrograms : public StartedProgramProcesses {
  public:
    void add(int root, const std::string& mark) {
        std::lock_guard lock(mutex_);
        roots_.insert(root);
        marks_[mark] = root;
    }

    // Left to run by itself: its processes are no longer waited for or reaped.
    void release(int root) {
        std::lock_guard lock(mutex_);
        released_.insert(root);
    }

    struct Refresh {
        std::vector<int> running;  // its processes that still run
        bool reaped = false;       // some ended ones were reaped now
    };

    // Reaps what of `root`'s program has ended and returns its processes that still run.
    // The table is read one process after the other: a process reaped now may have left
    // children that the same reading missed, so after a reaping the caller reads again.
    Refresh refresh(int root) {
        Refresh result;
        std::vector<int> ended;
        {
            std::lock_guard lock(mutex_);
            const std::vector<ProcessLine> table = attribute();
            for (const ProcessLine& line : table) {
                const auto owner = known_.find(line.row.pid);
                // An orphan that lived and ended between two readings is placed nowhere;
                // nobody but the front end can reap it.
                if (owner == known_.end() && line.ended && line.row.parent == self_ &&
                    line.row.session != session_) {
                    ended.push_back(line.row.pid);
                }
                if (owner == known_.end() || owner->second != root) continue;
                if (!line.ended) {
                    result.running.push_back(line.row.pid);
                } else if (line.row.parent == self_) {
                    ended.push_back(line.row.pid);
                }
            }
            if (result.running.empty() && ended.empty()) forget(root);
        }
        for (const int pid : ended) {
            int status = 0;
            while (waitpid(pid, &status, WNOHANG) < 0 && errno == EINTR) {
            }
        }
        result.reaped = !ended.empty();
        return result;
    }

    std::vector<int> running() override {
        std::lock_guard lock(mutex_);
        std::vector<int> result;
        for (const ProcessLine& line : attribute()) {
            const auto owner = known_.find(line.row.pid);
            if (owner != known_.end() && !released_.count(owner->second) && !line.ended)
                result.push_back(line.row.pid);
        }
        return result;
    }

    void askToEnd(const std::vector<int>& processes) override { signal(processes, SIGTERM); }
    void forceEnd(const std::vector<int>& processes) override { signal(processes, SIGKILL); }

  private:
    // Reads the table and brings the attribution up to date; mutex_ held.
    std::vector<ProcessLine> attribute() {
        std::vector<ProcessLine> table = readProcessTable();
        std::set<int> roots = roots_;
        roots.insert(released_.begin(), released_.end());
        std::vector<ProcessRow> rows;
        rows.reserve(table.size());
        for (const ProcessLine& line : table) {
            rows.push_back(line.row);
            if (needsEnvironment(line.row, self_, session_, roots, known_)) {
                const auto mark = marks_.find(programMarkOf(line.row.pid));
                if (mark != marks_.end()) rows.back().named = mark->second;
            }
        }
        known_ = attributeToPrograms(rows, self_, session_, roots, known_);
        return table;
    }

    // mutex_ held.
    void forget(int root) {
        roots_.erase(root);
        for (auto it = marks_.begin(); it != marks_.end();) {
            it = it->second == root ? marks_.erase(it) : std::next(it);
        }
        for (auto it = known_.begin(); it != known_.end();) {
            it = it->second == root ? known_.erase(it) : std::next(it);
        }
    }

    static void signal(const std::vector<int>& processes, int number) {
        for (const int pid : processes) kill(pid, number);
    }

    std::mutex mutex_;
    const int self_ = getpid();
    const int session_ = getsid(0);
    std::set<int> roots_;
    std::set<int> released_;
    std::map<int, int> known_;          // pid -> the root of its program
    std::map<std::string, int> marks_;  // the mark in a program's environment -> its root
};

bool readable(const pollfd& p) {
    return p.fd >= 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// Waits until `root`'s program and every process it started have ended and are reaped, or
// until `stopFd` becomes readable: then the program runs on by itself, unwaited for.
void waitForProgram(StartedPrograms& programs, int root, int stopFd, ProgramWindowWatch* windows) {
    std::map<int, int> pidFds;  // pid -> its process descriptor
    auto closeAll = [&] {
        for (const auto& [pid, fd] : pidFds) close(fd);
        pidFds.clear();
    };
    for (;;) {
        const auto [running, reaped] = programs.refresh(root);
        if (running.empty()) {
            if (reaped) continue;
            break;
        }
        // A process descriptor for each process, dropping those of the ended ones.
        std::map<int, int> next;
        bool vanished = false;
        bool descriptors = true;
        for (const int pid : running) {
            if (const auto found = pidFds.find(pid); found != pidFds.end()) {
                next.insert(*found);
                pidFds.erase(found);
                continue;
            }
            // The system call itself: glibc 2.36 declares its wrapper without C linkage for C++.
            const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
            if (fd >= 0) {
                fcntl(fd, F_SETFD, FD_CLOEXEC);
                next[pid] = fd;
            } else if (errno == ESRCH) {
                vanished = true;
            } else {
                descriptors = false;
            }
        }
        closeAll();
        pidFds = std::move(next);
        if (vanished) continue;

        std::vector<pollfd> fds;
        for (const auto& [pid, fd] : pidFds) fds.push_back({fd, POLLIN, 0});
        const std::size_t stopAt = fds.size();
        fds.push_back({stopFd, POLLIN, 0});
        fds.push_back({windows ? windows->fd() : -1, POLLIN, 0});
        // Without process descriptors (an old kernel) the table is read again now and then.
        const int rc = poll(fds.data(), fds.size(), descriptors ? -1 : 100);
        if (rc < 0) continue;  // EINTR: a signal is no reason to stop waiting
        bool ended = false;
        for (std::size_t i = 0; i < stopAt; ++i) ended = ended || readable(fds[i]);
        if (readable(fds[stopAt]) && !ended) {
            programs.release(root);
            break;
        }
        if (readable(fds[stopAt + 1])) windows->handleEvents(running);
    }
    closeAll();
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

class PosixSpawnLauncherImpl : public PosixSpawnLauncher {
  public:
    PosixSpawnLauncherImpl(int stopWaitingFd, ProgramWindowWatch* windows)
        : stopWaitingFd_(stopWaitingFd), windows_(windows) {
        // What a started program leaves behind comes back to the front end, not to init.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }

    StartedProgramProcesses& startedProcesses() override { return *programs_; }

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
        // A clean signal state: nothing blocked, nothing ignored. A session of its own marks
        // every process the program starts as the program's.
        SpawnAttributes attr;
        sigset_t signals;
        sigemptyset(&signals);
        if (rc == 0) rc = posix_spawnattr_setsigmask(attr.get(), &signals);
        sigfillset(&signals);
        if (rc == 0) rc = posix_spawnattr_setsigdefault(attr.get(), &signals);
        if (rc == 0) {
            rc = posix_spawnattr_setflags(
                attr.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
        }
        if (rc != 0) throw Error(systemErrorMessage(rc));

        std::vector<char*> argv;
        argv.reserve(request.argv.size() + 1);
        for (const std::string& arg : request.argv) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);

        // The watch starts before the program, which may map its window at once.
        struct WindowWait {
            ProgramWindowWatch* watch;
            ~WindowWait() {
                if (watch) watch->endWait();
            }
        } windowWait{request.wait ? windows_ : nullptr};
        if (windowWait.watch) windowWait.watch->beginWait();

        // The front end's environment with the program's mark.
        const std::string mark = newProgramMark();
        const std::string markEntry = std::string(kProgramMark) + mark;
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) {
            if (std::string_view(*e).substr(0, kProgramMark.size()) != kProgramMark)
                envp.push_back(*e);
        }
        envp.push_back(const_cast<char*>(markEntry.c_str()));
        envp.push_back(nullptr);

        pid_t pid = 0;
        rc =
            posix_spawn(&pid, program.c_str(), actions.get(), attr.get(), argv.data(), envp.data());
        if (rc != 0) throw Error(systemErrorMessage(rc));
        programs_->add(pid, mark);

        if (request.wait) {
            waitForProgram(*programs_, pid, stopWaitingFd_, windows_);
        } else {
            // Reaped as soon as it ends, its orphans too, without touching SIGCHLD, which
            // the libraries of the front end rely on. The thread shares the list, which
            // outlives the launcher while the thread runs.
            try {
                std::thread([programs = programs_, pid] {
                    waitForProgram(*programs, pid, -1, nullptr);
                }).detach();
            } catch (const std::system_error&) {
                // The program runs; only its exit status stays unread until the front end ends.
            }
        }
    }

  private:
    int stopWaitingFd_;
    ProgramWindowWatch* windows_;
    std::shared_ptr<StartedPrograms> programs_ = std::make_shared<StartedPrograms>();
};

}  // namespace

std::unique_ptr<PosixSpawnLauncher> makePosixSpawnLauncher(int stopWaitingFd,
                                                           ProgramWindowWatch* windows) {
    return std::make_unique<PosixSpawnLauncherImpl>(stopWaitingFd, windows);
}

}  // namespace zum
