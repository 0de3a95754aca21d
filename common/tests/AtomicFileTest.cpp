// The save that both INI writers go through: a cabinet is switched off at the wall, and a
// settings file may be a link, private, or made read-only by its owner.
#include "AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "Error.h"
#include "IniImage.h"
#include "ProfileFile.h"
#include "TempFolder.h"

using zum::test::TempFolder;
namespace fs = std::filesystem;

namespace {

int modeOf(const fs::path& file) {
    return static_cast<int>(fs::status(file).permissions());
}

std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(AtomicFileTest, SaveStoppedBeforeTheRenameLeavesTheOldFileWhole) {
    TempFolder dir;
    const auto target = dir.write("Menu.ini", "old content");
    EXPECT_THROW(zum::writeFileAtomically(target, "new content",
                                          [] { throw std::runtime_error("power cut"); }),
                 std::runtime_error);
    EXPECT_EQ(dir.read("Menu.ini"), "old content");
    EXPECT_EQ(entries(dir.path), 1u) << "the temporary file must not stay behind";

    EXPECT_TRUE(zum::writeFileAtomically(target, "new content"));
    EXPECT_EQ(dir.read("Menu.ini"), "new content");
}

// A writer killed between writing and renaming: a forked child stops there and tells the
// test, which kills it. What it leaves must not pile up, and the next save must succeed.
TEST(AtomicFileTest, AKilledWriterLeavesTheOldFileWholeAndNothingPilesUp) {
    TempFolder dir;
    const auto target = dir.write("ZumTV.ini", "[ZumFE]\r\nTheme=Old\r\n");
    for (int kill = 1; kill <= 2; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            zum::writeFileAtomically(target, "[ZumFE]\r\nTheme=New\r\n", [&] {
                const char byte = 'r';
                (void)!::write(ready[1], &byte, 1);
                for (;;) ::pause();
            });
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        const ssize_t got = ::read(ready[0], &byte, 1);  // EOF if the child never got there
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(got, 1) << "the writer did not reach the rename";

        EXPECT_EQ(dir.read("ZumTV.ini"), "[ZumFE]\r\nTheme=Old\r\n") << "kill " << kill;
        EXPECT_LE(entries(dir.path), 2u) << "kill " << kill << ": leftovers pile up";
    }
    zum::IniImage image = zum::IniImage::load(target);
    image.writeString("ZumFE", "Theme", "Next");
    image.save(target);
    EXPECT_EQ(zum::IniImage::load(target).readString("ZumFE", "Theme", ""), "Next");
    EXPECT_EQ(entries(dir.path), 1u) << "the leftover is not cleaned";
}

// The temporary file's name is known, so it is created exclusively: a link planted there is
// never followed, and the file of a save still under way (its lock held) is never taken.
TEST(AtomicFileTest, TheTemporaryFileIsNeverFollowedNorTakenFromALiveSave) {
    TempFolder dir;
    const auto target = dir.write("ZumTV.ini", "old");
    const auto victim = dir.write("victim", "keep");
    const fs::path tmp = zum::temporaryFileFor(target);
    fs::create_symlink(victim, tmp);
    ASSERT_TRUE(zum::writeFileAtomically(target, "new"));
    EXPECT_EQ(dir.read("victim"), "keep");
    EXPECT_EQ(dir.read("ZumTV.ini"), "new");
    EXPECT_EQ(entries(dir.path), 2u);

    dir.write(tmp.filename().string(), "half written by a save under way");
    const int held = ::open(tmp.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_FALSE(zum::writeFileAtomically(target, "newer"));
    EXPECT_EQ(dir.read(tmp.filename().string()), "half written by a save under way");
    EXPECT_EQ(dir.read("ZumTV.ini"), "new");
    ::close(held);  // that save is gone: what it left is a leftover now
    EXPECT_TRUE(zum::writeFileAtomically(target, "newer"));
    EXPECT_EQ(dir.read("ZumTV.ini"), "newer");
    EXPECT_EQ(entries(dir.path), 2u);
}

TEST(AtomicFileTest, KeepsThePermissionBitsOfTheReplacedFile) {
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempFolder dir;
        const auto target = dir.write("ZumTV.ini", "old");
        fs::permissions(target, mode);
        ASSERT_TRUE(zum::writeFileAtomically(target, "new"));
        EXPECT_EQ(dir.read("ZumTV.ini"), "new");
        EXPECT_EQ(modeOf(target), static_cast<int>(mode));
    }
}

// Both writers refuse a file they may not write, with their own messages, and change nothing.
TEST(AtomicFileTest, AFileOrFolderMadeReadOnlyIsRefused) {
    const bool root = ::geteuid() == 0;  // root writes into read-only folders
    const struct {
        const char* name;
        fs::perms file, folder;
        bool refusedToRoot;
    } cases[] = {
        {"file made read-only by its owner", fs::perms(0444), fs::perms(0755), true},
        {"file nobody may write", fs::perms(0400), fs::perms(0755), true},
        {"file its owner may not write", fs::perms(0464), fs::perms(0755), false},
        {"read-only folder", fs::perms(0644), fs::perms(0555), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (root && !c.refusedToRoot) continue;
        TempFolder dir;
        const auto folder = dir.folder("cabinet");
        const std::string before = "[Main]\r\nNumItems=1\r\n";
        const auto settings = dir.write("cabinet/ZumTV.ini", before);
        const auto menu = dir.write("cabinet/Menu.ini", before);
        fs::permissions(settings, c.file);
        fs::permissions(menu, c.file);
        fs::permissions(folder, c.folder);

        zum::IniImage image = zum::IniImage::load(settings);
        image.writeInteger("Main", "NumItems", 2);
        try {
            image.save(settings);
            ADD_FAILURE() << "IniImage replaced it";
        } catch (const zum::Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot create file " + settings.string() + ": Permission denied");
        }
        zum::ProfileFile file(menu.string());
        try {
            file.writeInteger("Main", "NumItems", 2);
            ADD_FAILURE() << "ProfileFile replaced it";
        } catch (const zum::Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to write to " + menu.string() + ": Permission denied");
        }
        fs::permissions(folder, fs::perms(0755));
        EXPECT_EQ(dir.read("cabinet/ZumTV.ini"), before);
        EXPECT_EQ(dir.read("cabinet/Menu.ini"), before);
        EXPECT_EQ(modeOf(settings), static_cast<int>(c.file));
        EXPECT_EQ(entries(folder), 2u);
    }
}

// The link stays and its target takes the new text, wherever the chain of links ends.
TEST(AtomicFileTest, ALinkIsWrittenThroughToItsTarget) {
    TempFolder dir;
    dir.write("shared/ZumTV.ini", "old");
    dir.folder("cabinet");
    fs::create_symlink("../shared/ZumTV.ini", dir.path / "cabinet" / "ZumTV.ini");
    fs::create_symlink("ZumTV.ini", dir.path / "cabinet" / "Settings.ini");  // a link to a link
    fs::create_symlink(dir.path / "shared" / "Menu.ini", dir.path / "cabinet" / "Menu.ini");

    ASSERT_TRUE(zum::writeFileAtomically(dir.path / "cabinet" / "ZumTV.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "cabinet" / "ZumTV.ini"));
    EXPECT_EQ(dir.read("shared/ZumTV.ini"), "new");

    ASSERT_TRUE(zum::writeFileAtomically(dir.path / "cabinet" / "Settings.ini", "newer"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "cabinet" / "Settings.ini"));
    EXPECT_EQ(dir.read("shared/ZumTV.ini"), "newer");

    // A link whose target is not there yet: the target is made.
    ASSERT_TRUE(zum::writeFileAtomically(dir.path / "cabinet" / "Menu.ini", "menu"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "cabinet" / "Menu.ini"));
    EXPECT_EQ(dir.read("shared/Menu.ini"), "menu");
    EXPECT_EQ(entries(dir.path / "cabinet"), 3u);
    EXPECT_EQ(entries(dir.path / "shared"), 2u);

    fs::create_symlink("Loop.ini", dir.path / "cabinet" / "Loop.ini");
    EXPECT_FALSE(zum::writeFileAtomically(dir.path / "cabinet" / "Loop.ini", "x"));
}

}  // namespace
