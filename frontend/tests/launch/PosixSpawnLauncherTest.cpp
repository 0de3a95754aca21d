// Real starts through posix_spawn: the recording program tells what it received.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "Error.h"
#include "FolderList.h"
#include "LaunchProgram.h"
#include "LaunchTestSupport.h"
#include "WaitUntil.h"
#include "posix_spawn_launcher.h"

namespace zum {
namespace {

using launchtest::awaitRecording;
using launchtest::copyRecorder;
using launchtest::HoldGate;
using launchtest::processGone;
using launchtest::readRecording;
using launchtest::Recording;
using launchtest::ScopedEnv;
using launchtest::TempFolder;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

struct NoTimer : RepaintTimer {
    void stop() override {}
    void start() override {}
};

// True once the thread `tid` of this process sleeps in a system call ('S' in its stat), within
// `limit`.
bool sleepsInTheKernel(pid_t tid, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const fs::path stat = "/proc/self/task/" + std::to_string(tid) + "/stat";
    return zum::test::waitUntil(
        [&] {
            std::ifstream in(stat);
            const std::string line((std::istreambuf_iterator<char>(in)), {});
            // The state follows the command name, which is in parentheses and may hold
            // blanks.
            const std::size_t paren = line.rfind(')');
            return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'S';
        },
        limit, [] { std::this_thread::yield(); });
}

std::string startError(ProcessLauncher& launcher, const ProcessStart& request) {
    try {
        launcher.start(request);
    } catch (const Error& e) {
        return e.what();
    }
    return "(started)";
}

TEST(PosixSpawnLauncher, WaitBlocksUntilTheProgramHasEnded) {
    TempFolder t;
    const fs::path program = copyRecorder(t, "Emu Folder/recorder");
    const fs::path work = t.folder("Some Place");
    auto launcher = makePosixSpawnLauncher();
    HoldGate gate(t);
    // Set while the program is held, so a start that returned before the program's end
    // finds it still false.
    std::atomic<bool> released{false};
    std::thread releaser([&] { gate.release(&released); });

    launcher->start({program.string(), {"name", "a b", ""}, work, kShowWindow, true});
    const bool endedFirst = released;
    releaser.join();
    EXPECT_TRUE(endedFirst) << "start returned while the program was still held";
    const Recording r = readRecording(program.parent_path() / "recording");
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.argv, (Names{"name", "a b", ""}));
    EXPECT_EQ(r.cwd, work.string());
    EXPECT_TRUE(processGone(r.pid, std::chrono::milliseconds(0)));
}

TEST(PosixSpawnLauncher, ASignalDuringTheWaitDoesNotEndIt) {
    TempFolder t;
    const fs::path program = copyRecorder(t, "recorder");
    auto launcher = makePosixSpawnLauncher();
    std::atomic<bool> blocked{false};
    HoldGate gate(t);
    // A handler without SA_RESTART: the wait is interrupted with EINTR.
    struct sigaction quiet {
    }, old{};
    quiet.sa_handler = [](int) {};
    sigemptyset(&quiet.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &old), 0);
    const pthread_t waiter = pthread_self();
    const pid_t waiterId = gettid();
    // The signals arrive while the program is held and the starting thread sleeps in the
    // kernel: past the start, nothing but the wait for the program's end blocks it.
    std::thread poke([&] {
        gate.awaitHeld();
        blocked = sleepsInTheKernel(waiterId);
        for (int i = 0; i < 3; ++i) pthread_kill(waiter, SIGUSR1);
        gate.release();
    });
    launcher->start({program.string(), {program.string()}, {}, kShowWindow, true});
    const bool ended = fs::exists(t.path / "recording");
    poke.join();
    sigaction(SIGUSR1, &old, nullptr);
    EXPECT_TRUE(blocked) << "the signals came before the wait";
    EXPECT_TRUE(ended);
}

// The front end asked to end stops waiting for the program it started, which runs on.
// `cat` holds on to the FIFO until the test closes its end: the test alone decides when the
// program ends.
TEST(PosixSpawnLauncher, AWaitEndsWhenToldToStopAndTheProgramRunsOn) {
    TempFolder t;
    const fs::path fifo = t.path / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    auto launcher = makePosixSpawnLauncher(stop[0]);

    std::thread waiting([&] {
        launcher->start({"/bin/cat", {"cat", fifo.string()}, {}, kShowWindow, true});
    });
    // Opening the writing end returns once cat has opened the reading end: it runs.
    const int writer = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(stop[1], "x", 1), 1);
    waiting.join();

    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), 0) << "the program ended with the wait";
    close(writer);
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(stop[0]);
    close(stop[1]);
}

TEST(PosixSpawnLauncher, WithoutWaitReturnsAtOnceAndLeavesNoZombie) {
    TempFolder t;
    const fs::path program = copyRecorder(t, "recorder");
    auto launcher = makePosixSpawnLauncher();
    HoldGate gate(t);

    launcher->start({program.string(), {program.string()}, {}, kShowWindow, false});
    // Back while the program is held: its record is written at its end.
    EXPECT_FALSE(fs::exists(t.path / "recording"));
    gate.release();
    const Recording r = awaitRecording(t.path / "recording");
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.cwd, fs::current_path().string());
    EXPECT_TRUE(processGone(r.pid)) << "pid " << r.pid << " left as a zombie";
}

// A launcher that starts the game and ends at once, as store clients do: the game counts
// as the program's until it ends, also when it left the launcher's session; once it ends
// nothing of it is left as a zombie, waited for or not.
TEST(PosixSpawnLauncher, WhatTheProgramLeftBehindCountsUntilItEnds) {
    struct Case {
        const char* how;
        const char* script;  // run by sh with the recorder as $0
    };
    const Case cases[] = {
        {"in the background", "\"$0\" &"},
        {"in a session of its own", "setsid -f \"$0\""},
        {"two levels down", "sh -c '\"$0\" &' \"$0\" &"},
    };
    for (const Case& c : cases) {
        for (const bool wait : {true, false}) {
            SCOPED_TRACE(std::string(c.how) + (wait ? ", waited for" : ", not waited for"));
            TempFolder t;
            const fs::path program = copyRecorder(t, "recorder");
            auto launcher = makePosixSpawnLauncher();
            HoldGate gate(t);
            std::atomic<bool> released{false};
            std::thread releaser([&] { gate.release(&released); });
            launcher->start(
                {"/bin/sh", {"sh", "-c", c.script, program.string()}, {}, kShowWindow, wait});
            // A waited-for start returns only after the release; one without wait may
            // return before the held game has even started.
            const bool returnedAfterTheGame = released;
            releaser.join();
            if (wait) {
                EXPECT_TRUE(returnedAfterTheGame) << "start returned while the game ran";
            }
            const Recording r = awaitRecording(t.path / "recording");
            ASSERT_TRUE(r.complete);
            EXPECT_TRUE(processGone(r.pid)) << "pid " << r.pid << " left as a zombie";
            if (wait) {
                EXPECT_TRUE(processGone(r.pid, std::chrono::milliseconds(0)))
                    << "start returned before the game was reaped";
            }
        }
    }
}

TEST(PosixSpawnLauncher, TheProgramInheritsOnlyTheStandardDescriptors) {
    TempFolder t;
    const fs::path program = copyRecorder(t, "recorder");
    // Descriptors a library might open without close-on-exec.
    const int plain = open("/dev/null", O_RDONLY);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    ASSERT_GE(plain, 3);
    auto launcher = makePosixSpawnLauncher();
    launcher->start({program.string(), {program.string()}, {}, kShowWindow, true});
    const Recording r = readRecording(t.path / "recording");
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.fds, (Names{"0", "1", "2"}));
    close(plain);
    close(pipeFds[0]);
    close(pipeFds[1]);
}

TEST(PosixSpawnLauncher, WhatCannotBeStartedGivesTheSystemError) {
    TempFolder t;
    const fs::path folder = t.folder("folder");
    const fs::path plainFile = t.write("not executable", "data");
    const fs::path script =
        t.write("no interpreter line", "echo ran > \"$(dirname \"$0\")/ran\"\n");
    fs::permissions(script, fs::perms::owner_exec, fs::perm_options::add);
    const fs::path badInterpreter = t.write("bad interpreter", "#!/no/such/shell\n");
    fs::permissions(badInterpreter, fs::perms::owner_exec, fs::perm_options::add);
    fs::create_symlink(t.path / "gone", t.path / "dangling");
    const fs::path good = copyRecorder(t, "recorder");

    struct Case {
        fs::path program, workingDirectory;
        std::string message;
    };
    const std::vector<Case> cases = {
        {folder, {}, "System Error.  Code: 13.\nPermission denied"},
        {plainFile, {}, "System Error.  Code: 13.\nPermission denied"},
        {t.path / "dangling", {}, "System Error.  Code: 2.\nNo such file or directory"},
        // Windows refuses a script too; no shell is tried in its place.
        {script, {}, "System Error.  Code: 8.\nExec format error"},
        {badInterpreter, {}, "System Error.  Code: 2.\nNo such file or directory"},
        {good, t.path / "no such folder", "System Error.  Code: 2.\nNo such file or directory"},
        {"", {}, "System Error.  Code: 2.\nNo such file or directory"},
    };
    auto launcher = makePosixSpawnLauncher();
    for (const Case& c : cases) {
        for (bool wait : {false, true}) {
            EXPECT_EQ(startError(*launcher, {c.program.string(),
                                             {c.program.string()},
                                             c.workingDirectory,
                                             kShowWindow,
                                             wait}),
                      c.message)
                << c.program;
        }
    }
    EXPECT_FALSE(fs::exists(t.path / "recording"));
    EXPECT_FALSE(fs::exists(t.path / "ran"));
}

TEST(PosixSpawnLauncher, NotExecutableThroughLaunchProgramIsASystemError) {
    TempFolder t;
    t.write("Emu/emu.exe", "MZ");
    auto launcher = makePosixSpawnLauncher();
    try {
        LaunchProgram("Emu\\emu.exe", "", kShowWindow, 1, *launcher, t.path);
        ADD_FAILURE() << "started";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "System Error.  Code: 13.\nPermission denied");
    }
}

// A cabinet folder with the recorder as an emulator in a folder with blanks.
struct RealCabinet {
    TempFolder t;
    fs::path exe = copyRecorder(t, "Emulators/My Emu/recorder");
    fs::path record = exe.parent_path() / "recording";
};

TEST(RealLaunch, LauncherItemWithAndWithoutWait) {
    RealCabinet c;
    const fs::path before = fs::current_path();
    auto launcher = makePosixSpawnLauncher();
    NoTimer timer;
    for (bool wait : {true, false}) {
        fs::remove(c.record);
        LaunchSettings s;
        s.exe = "emulators\\MY EMU\\recorder";
        s.params = "-fullscreen \"a b\" \\\"c\\\"";
        s.wait = wait;
        // Without wait the program is held until the test has looked.
        std::optional<HoldGate> gate;
        if (!wait) gate.emplace(c.t);
        ASSERT_TRUE(runLauncherItem(s, c.t.path, *launcher, timer));
        // With wait the program has ended by the return: its record is there.
        EXPECT_EQ(fs::exists(c.record), wait);
        if (gate) gate->release();
        const Recording r = awaitRecording(c.record);
        ASSERT_TRUE(r.complete) << "wait " << wait;
        EXPECT_EQ(r.argv, (Names{c.exe.string(), "-fullscreen", "a b", "\"c\""}));
        EXPECT_EQ(r.cwd, c.exe.parent_path().string());
        EXPECT_TRUE(processGone(r.pid));
    }
    // The front end stays in its own folder.
    EXPECT_EQ(fs::current_path(), before);
}

TEST(RealLaunch, ListItemStartsEveryKindOfFileName) {
    RealCabinet c;
    const Names names = {"Game One.zip", "say \"hi\".zip", "new\nline.rom", "bad\xff\xfe.rom",
                         "-rf",          "back\\",         "tab\there",     "No files founds..."};
    for (const std::string& name : names) c.t.write("My Roms/" + name, "rom");
    auto launcher = makePosixSpawnLauncher();
    NoTimer timer;

    LaunchSettings s;
    s.path = "my roms";
    s.exe = "Emulators/My Emu/recorder";
    s.params = "-L core";
    s.useQuote = true;
    s.paramsOrder = true;
    const FolderListing listing = listFolder(s.path, c.t.path);
    ASSERT_EQ(listing.files.size(), names.size());
    for (int i = 0; i < int(listing.files.size()); ++i) {
        const std::string& name = listing.files[std::size_t(i)];
        for (bool wait : {true, false}) {
            fs::remove(c.record);
            s.wait = wait;
            ASSERT_TRUE(startSelectedFile(s, listing, i, c.t.path, *launcher, timer));
            const Recording r = awaitRecording(c.record);
            ASSERT_TRUE(r.complete) << name;
            EXPECT_EQ(r.argv,
                      (Names{c.exe.string(), "-L", "core", (c.t.path / "My Roms" / name).string()}))
                << name;
            EXPECT_EQ(r.cwd, c.exe.parent_path().string());
        }
    }
}

TEST(RealLaunch, ALongCommandLineReachesTheProgramWhole) {
    RealCabinet c;
    auto launcher = makePosixSpawnLauncher();
    const std::string big(100000, 'z');
    EXPECT_TRUE(LaunchProgram(c.exe.string(), "-x " + big, kShowWindow, 1, *launcher, c.t.path));
    const Recording r = readRecording(c.record);
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.argv, (Names{c.exe.string(), "-x", big}));
}

}  // namespace
}  // namespace zum
