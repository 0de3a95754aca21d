// LaunchProgram, the LAUNCHER item and the start of a listed file, against a launcher that
// records what it is asked to start.
#include "LaunchProgram.h"

#include <gtest/gtest.h>

#include "Error.h"
#include "FolderList.h"
#include "LaunchFakes.h"
#include "LaunchTestSupport.h"

namespace zum {
namespace {

using launchtest::TempFolder;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

using test::FakeLauncher;
using test::FakeTimer;

// A cabinet folder with a program below a folder with blanks.
struct Cabinet {
    // This member must stay first: members are initialised in the order they are declared, and the
    // two below create their file and folder inside it.
    TempFolder t;
    fs::path exe = t.write("Emulators/My Emu/emu", "#!/bin/sh\n");
    fs::path roms = t.folder("Roms");
};

// Gives the message of the error that a start ends with, and checks that the launcher had not been
// asked for anything before the throw. If nothing is thrown, the fixed text makes the caller's
// comparison fail readably.
std::string launchError(std::string_view exe, const fs::path& base) {
    FakeLauncher launcher;
    try {
        LaunchProgram(exe, "", kShowWindow, 0, launcher, base);
    } catch (const Error& e) {
        EXPECT_TRUE(launcher.starts.empty());
        return e.what();
    }
    return "(no error)";
}

TEST(LaunchProgram, CommandLineBecomesProgramArgvAndFolder) {
    Cabinet c;
    const std::string emu = c.exe.string();
    const std::string folder = c.exe.parent_path().string();
    struct Case {
        std::string exe, params;
        int waitMode;
        Names argv;
    };
    // The params are split by the rules of splitArguments, and "\" inside them stays as it is,
    // unlike in the program name. In the fourth case the escaped quotes are literal, while the
    // bare pair in x""y opens and closes at once and leaves xy. The texts with a NUL are built
    // with an explicit length, since a plain literal would end at the NUL before the code under
    // test saw it.
    const std::vector<Case> cases = {
        // The stored name: relative, "\" separators, any case; resolved against the cabinet.
        {"Emulators\\My Emu\\emu", "-f \"a b\" c\\d", 1, {emu, "-f", "a b", "c\\d"}},
        {"emulators/my emu/EMU", "", 0, {emu}},
        {emu, "\"unbalanced -x", 1, {emu, "unbalanced -x"}},
        {emu, "\\\"q\\\" x\"\"y", 0, {emu, "\"q\"", "xy"}},
        // A NUL ends the texts, as it ends a C string.
        {emu + std::string("\0/etc", 5), std::string("-a\0 -b", 6), 0, {emu, "-a"}},
    };
    for (const Case& k : cases) {
        FakeLauncher launcher;
        EXPECT_TRUE(LaunchProgram(k.exe, k.params, kShowWindow, k.waitMode, launcher, c.t.path));
        ASSERT_EQ(launcher.starts.size(), 1u) << k.exe;
        const ProcessStart& s = launcher.starts[0];
        // The program and argv[0] carry the full path as spelled on disk, also when the item wrote
        // it in other letters.
        EXPECT_EQ(s.program, emu) << k.exe;
        EXPECT_EQ(s.argv, k.argv) << k.exe;
        EXPECT_EQ(s.workingDirectory, folder) << k.exe;
        // Wait mode 1 asks the launcher to wait for the program; 0 does not.
        EXPECT_EQ(s.wait, k.waitMode == 1) << k.exe;
        EXPECT_EQ(s.showMode, kShowWindow);
    }
}

TEST(LaunchProgram, AShorterPathThatIsAFileIsStartedAsWindowsWould) {
    Cabinet c;
    // The resolved path goes into the command line without quotes, so its blank makes
    // "Emulators/My" the first prefix to be tried that is a file. The rest, "Emu/emu", then turns
    // into the first argument.
    c.t.write("Emulators/My", "x");
    FakeLauncher launcher;
    LaunchProgram("Emulators\\My Emu\\emu", "-x", kShowWindow, 0, launcher, c.t.path);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, (c.t.path / "Emulators/My").string());
    EXPECT_EQ(launcher.starts[0].argv,
              (Names{(c.t.path / "Emulators/My").string(), "Emu/emu", "-x"}));
    // It still starts in the folder of the program the item names.
    EXPECT_EQ(launcher.starts[0].workingDirectory, c.exe.parent_path());
}

TEST(LaunchProgram, NoFileNoStart) {
    Cabinet c;
    // The link exists but its target does not, so it must count as no file.
    fs::create_symlink(c.t.path / "gone", c.t.path / "dangling");
    EXPECT_EQ(launchError("Emulators\\My Emu\\missing.exe", c.t.path),
              "Unable to find application missing.exe");
    EXPECT_EQ(launchError("Emulators\\My Emu", c.t.path), "Unable to find application My Emu");
    // The message names what follows the last separator, which is nothing here. "\" counts as a
    // separator too, so "C:\Games\game.exe" is reported as game.exe.
    EXPECT_EQ(launchError("Emulators\\", c.t.path), "Unable to find application ");
    EXPECT_EQ(launchError("", c.t.path), "Unable to find application ");
    EXPECT_EQ(launchError("dangling", c.t.path), "Unable to find application dangling");
    EXPECT_EQ(launchError("C:\\Games\\game.exe", c.t.path), "Unable to find application game.exe");
}

TEST(LaunchProgram, LongCommandLinesPassWhole) {
    Cabinet c;
    const std::string big(100000, 'p');
    FakeLauncher launcher;
    // The params are 200001 characters long, and both halves must arrive uncut as separate
    // arguments.
    LaunchProgram(c.exe.string(), big + " " + big, kShowWindow, 0, launcher, c.t.path);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].argv, (Names{c.exe.string(), big, big}));
}

TEST(LauncherItem, ReadsItsSettingsWithTheirDefaults) {
    // Item 2 writes its keys in lower case and leaves most of them out, and item 1 is read from
    // "main" although the section is "[Main]". So the test covers names in any case as well as the
    // defaults.
    const MenuFile menu(
        IniImage::parse("[Main]\r\nNumItems=2\r\nItem1Type=LAUNCHER\r\nItem1EXE=Emu\\emu.exe\r\n"
                        "Item1Params=-f\r\nItem1Wait=0\r\nItem1UseQuote=1\r\nItem1ParamsOrder=1\r\n"
                        "Item1Path=Roms\r\nitem2exe=x\r\nitem2wait=false\r\n"));
    const LaunchSettings one = readLaunchSettings(menu, "main", 1);
    EXPECT_EQ(one.exe, "Emu\\emu.exe");
    EXPECT_EQ(one.params, "-f");
    EXPECT_EQ(one.path, "Roms");
    EXPECT_FALSE(one.wait);
    EXPECT_TRUE(one.useQuote);
    EXPECT_TRUE(one.paramsOrder);
    const LaunchSettings two = readLaunchSettings(menu, "Main", 2);
    EXPECT_EQ(two.exe, "x");
    EXPECT_EQ(two.params, "");
    EXPECT_EQ(two.path, "");
    EXPECT_TRUE(two.wait);  // "false" is no integer: the default
    EXPECT_FALSE(two.useQuote);
    EXPECT_FALSE(two.paramsOrder);
}

TEST(LauncherItem, TimerIsOffDuringTheStartAndOnAfterwardsAlsoAfterAFailure) {
    Cabinet c;
    LaunchSettings s;
    s.exe = "Emulators/My Emu/emu";
    s.params = "-x";
    s.wait = false;
    // Ignored by a LAUNCHER item.
    s.useQuote = true;
    s.paramsOrder = true;
    s.path = "Roms";

    FakeTimer timer;
    // The launcher keeps a pointer to the timer's running flag, so the timer is declared first and
    // outlives it.
    FakeLauncher launcher{timer};
    EXPECT_TRUE(runLauncherItem(s, c.t.path, launcher, timer));
    EXPECT_EQ(launcher.timerRunningAtStart, std::vector<bool>{false});
    EXPECT_TRUE(timer.running);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].argv, (Names{c.exe.string(), "-x"}));
    EXPECT_FALSE(launcher.starts[0].wait);

    // From here on the fake records the request and then throws, so the failure comes while the
    // timer is stopped.
    launcher.failWith = "System Error.  Code: 13.\nPermission denied";
    EXPECT_THROW(runLauncherItem(s, c.t.path, launcher, timer), Error);
    EXPECT_TRUE(timer.running);
    // One stop and one start for each of the two runs: the failed run must turn the timer on again
    // before the error leaves the function.
    EXPECT_EQ(timer.stops, 2);
    EXPECT_EQ(timer.starts, 2);
}

TEST(LauncherItem, AnExeThatIsNoFileIsReportedAsTheFolderListReportsIt) {
    Cabinet c;
    struct Case {
        std::string exe;
        const char* message;
    };
    // In the last case a valid program follows the NUL. It must not be found, and the message must
    // end with the part before the NUL.
    const std::vector<Case> cases = {
        {"", "Unable to find application "},
        {"missing", "Unable to find application missing"},
        {"Emulators\\My Emu", "Unable to find application My Emu"},  // a folder
        {"Roms", "Unable to find application Roms"},
        {"C:\\Games\\game.exe", "Unable to find application game.exe"},
        // Names end at a NUL byte, as for the start itself.
        {std::string("gone.exe") + '\0' + "Emulators\\My Emu\\emu",
         "Unable to find application gone.exe"},
    };
    for (const Case& k : cases) {
        LaunchSettings s;
        s.exe = k.exe;
        FakeTimer timer;
        FakeLauncher launcher;
        try {
            runLauncherItem(s, c.t.path, launcher, timer);
            // Reached if the call returns without an error; otherwise the test would pass without
            // having compared a message.
            ADD_FAILURE() << "no error for " << k.exe;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
        // Nothing is started, and the frame goes on to show the message.
        EXPECT_TRUE(launcher.starts.empty()) << k.exe;
        // For a LAUNCHER item the file is checked before the timer is touched, so a missing
        // program causes no stop at all.
        EXPECT_EQ(timer.stops, 0) << k.exe;
        EXPECT_TRUE(timer.running) << k.exe;
    }
}

TEST(ListStart, StartsTheProgramWithTheResolvedFileArgument) {
    Cabinet c;
    c.t.write("Roms/Game One.zip");
    c.t.write("Roms/b.zip");
    LaunchSettings s;
    s.path = "roms\\";
    s.exe = "Emulators\\My Emu\\emu";
    s.params = "-f";
    s.useQuote = true;
    const FolderListing listing = listFolder(s.path, c.t.path);
    // "b.zip" sorts before "Game One.zip" without regard to case, so index 1 below means the name
    // with the blank.
    ASSERT_EQ(listing.files, (Names{"b.zip", "Game One.zip"}));

    FakeTimer timer;
    FakeLauncher launcher{timer};
    EXPECT_TRUE(startSelectedFile(s, listing, 1, c.t.path, launcher, timer));
    ASSERT_EQ(launcher.starts.size(), 1u);
    // The argument is built from the folder found on disk, "Roms", and not from the "roms\" of the
    // settings. useQuote keeps the blank inside one argument, and the file comes before the params
    // because paramsOrder is left at its default.
    EXPECT_EQ(launcher.starts[0].argv,
              (Names{c.exe.string(), (c.roms / "Game One.zip").string(), "-f"}));
    EXPECT_EQ(launcher.starts[0].workingDirectory, c.exe.parent_path());
    EXPECT_TRUE(launcher.starts[0].wait);
    EXPECT_EQ(launcher.timerRunningAtStart, std::vector<bool>{false});
    EXPECT_TRUE(timer.running);
}

TEST(ListStart, ThePlaceholderStartsNothing) {
    Cabinet c;
    LaunchSettings s;
    s.path = "Roms";
    s.exe = c.exe.string();
    // The cabinet creates "Roms" without files, so the listing has the placeholder alone. The
    // program does exist, which leaves the placeholder as the reason that nothing starts.
    const FolderListing empty = listFolder(s.path, c.t.path);
    ASSERT_TRUE(empty.placeholder);
    FakeTimer timer;
    FakeLauncher launcher;
    // False tells the caller that nothing was started. This is no error, and the timer is left
    // alone.
    EXPECT_FALSE(startSelectedFile(s, empty, 0, c.t.path, launcher, timer));
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_EQ(timer.stops, 0);
}

TEST(ListStart, AMissingExeIsReportedWithTheTimerBackOn) {
    Cabinet c;
    c.t.write("Roms/a.zip");
    LaunchSettings s;
    s.path = "Roms";
    s.exe = "Emulators\\gone.exe";
    const FolderListing listing = listFolder(s.path, c.t.path);
    FakeTimer timer;
    FakeLauncher launcher;
    try {
        startSelectedFile(s, listing, 0, c.t.path, launcher, timer);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Unable to find application gone.exe");
    }
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(timer.running);
    // Unlike a LAUNCHER item, the list stops the timer before the missing program is noticed. The
    // count of 1 together with the running timer shows that it was started again on the way out
    // through the error.
    EXPECT_EQ(timer.stops, 1);
}

}  // namespace
}  // namespace zum
