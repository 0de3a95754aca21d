/*
 * Checks how --cabinet is read from a command line and how a program then moves into the folder it
 * names. The cases go through read(), which builds an argv for zum::readCabinetOption; the last
 * test calls zum::enterCabinetFolder with arrays of its own. Relative folder names depend on the
 * working directory, which the whole process shares, so the tests that change it hold a
 * KeepWorkingFolder.
 */
#include "CabinetOption.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "WorkingFolder.h"

using zum::CabinetOption;
using zum::OtherArguments;
using zum::test::KeepWorkingFolder;
using zum::test::TempFolder;

namespace {

CabinetOption read(std::vector<std::string> args, OtherArguments others = OtherArguments::Refused) {
    // The program's name takes the place of argv[0]. It goes in before the pointers are collected,
    // because an insertion can move the strings and leave earlier c_str() pointers dangling.
    args.insert(args.begin(), "ZumFE");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return zum::readCabinetOption(static_cast<int>(argv.size()), argv.data(), others);
}

TEST(CabinetOptionTest, FolderNamedOnTheCommandLine) {
    const KeepWorkingFolder back;
    TempFolder dir;
    const auto cabinet = dir.folder("Cabinet");
    dir.write("Cabinet/ZumTV.ini");
    dir.write("file.ini");
    // The relative rows, such as "Cabinet" and "Missing", are resolved from here, and their
    // messages are expected to show the absolute path.
    std::filesystem::current_path(dir.path);
    const struct {
        std::vector<std::string> args;
        std::filesystem::path folder;  // empty: none
        std::string error;             // a part of the message; empty: none
    } cases[] = {
        {{}, {}, ""},
        {{"--cabinet", cabinet.string()}, cabinet, ""},
        {{"--cabinet=" + cabinet.string()}, cabinet, ""},
        {{"--cabinet", "Cabinet"}, cabinet, ""},
        {{"--cabinet", "./Cabinet/../Cabinet/"}, cabinet, ""},
        {{"--cabinet", "Missing"},
         {},
         "folder \"" + (dir.path / "Missing").string() + "\" does not exist"},
        {{"--cabinet", "file.ini"},
         {},
         "\"" + (dir.path / "file.ini").string() + "\" is not a folder"},
        {{"--cabinet"}, {}, "--cabinet needs a folder"},
        {{"--cabinet="}, {}, "--cabinet needs a folder"},
        {{"--cabinet", "Cabinet", "--cabinet", "Cabinet"}, {}, "more than once"},
        {{"--cabinets", "Cabinet"}, {}, "unknown argument \"--cabinets\""},
        {{"Cabinet"}, {}, "unknown argument \"Cabinet\""},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const CabinetOption option = read(c.args);
        // An option without a folder compares as the empty path, which is what the rows with {}
        // expect.
        EXPECT_EQ(option.folder.value_or(std::filesystem::path()), c.folder);
        if (c.error.empty()) {
            EXPECT_EQ(option.error, "");
        } else {
            EXPECT_NE(option.error.find(c.error), std::string::npos) << option.error;
        }
    }
}

// The last argument, "-style", has no value after it: with Kept, even an incomplete foreign option
// must pass without an error.
TEST(CabinetOptionTest, AToolkitKeepsItsOwnArguments) {
    TempFolder dir;
    const CabinetOption option =
        read({"-platform", "xcb", "--cabinet", dir.path.string(), "-style"}, OtherArguments::Kept);
    EXPECT_EQ(option.error, "");
    EXPECT_EQ(option.folder, dir.path);
    EXPECT_EQ(read({"-platform", "xcb"}, OtherArguments::Kept).error, "");
}

// A folder without read or search permission. Root reads every folder, so there the check
// runs in a child that has become an ordinary user.
TEST(CabinetOptionTest, UnreadableFolderIsRefused) {
    TempFolder dir;
    std::filesystem::permissions(dir.path, std::filesystem::perms::all);  // reachable by all
    const auto noRead = dir.folder("no-read");
    const auto noSearch = dir.folder("no-search");
    // Mode 0101 lets a user enter the folder but not list it, and 0404 below the reverse. Owner
    // and others get the same bits, so the test holds both for an ordinary user who owns the
    // folder and for the child that gave up root.
    std::filesystem::permissions(
        noRead, std::filesystem::perms::owner_exec | std::filesystem::perms::others_exec);
    std::filesystem::permissions(
        noSearch, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    for (const auto& folder : {noRead, noSearch}) {
        SCOPED_TRACE(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (geteuid() == 0) {
                std::filesystem::permissions(folder, std::filesystem::perms::group_all,
                                             std::filesystem::perm_options::remove);
                // The group goes first: after setuid the process is no longer root and could not
                // change it.
                if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            }
            const CabinetOption option = read({"--cabinet", folder.string()});
            const bool refused =
                !option.folder &&
                option.error.find("cannot be read: Permission denied") != std::string::npos;
            // _exit leaves without running destructors, so the child does not run the cleanup of
            // the parent's TempFolder, and the result travels in the exit status alone.
            _exit(refused ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: accepted, 3: could not become another user";
    }
}

TEST(CabinetOptionTest, ProgramMovesIntoTheNamedFolder) {
    const KeepWorkingFolder back;
    TempFolder dir;
    const auto cabinet = dir.folder("Cabinet");
    std::filesystem::current_path(dir.path);
    const std::string arg = "--cabinet=Cabinet";
    const char* argv[] = {"ZumJoy", arg.c_str()};
    EXPECT_EQ(zum::enterCabinetFolder("ZumJoy", 2, argv, OtherArguments::Kept), cabinet);
    EXPECT_EQ(std::filesystem::current_path(), cabinet);

    // Without the option the working directory stays; with a bad one too.
    const char* none[] = {"ZumJoy"};
    // Three results are told apart: the folder entered, an empty path when the option is absent,
    // and nullopt when it is wrong.
    EXPECT_EQ(zum::enterCabinetFolder("ZumJoy", 1, none, OtherArguments::Kept), "");
    const char* missing[] = {"ZumJoy", "--cabinet", "Missing"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(zum::enterCabinetFolder("ZumJoy", 3, missing, OtherArguments::Kept), std::nullopt);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ZumJoy: the cabinet folder"), std::string::npos) << said;
    EXPECT_NE(said.find("usage: ZumJoy [--cabinet DIR]"), std::string::npos) << said;
    // Still the folder entered by the first call: the failed one did not move the process.
    EXPECT_EQ(std::filesystem::current_path(), cabinet);
}

}  // namespace
