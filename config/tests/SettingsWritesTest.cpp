// What ZumConf's windows read from and write to the settings file, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Error.h"
#include "FrontendSettings.h"
#include "JoystickAssignments.h"
#include "JoystickSectionText.h"
#include "KeyAssignments.h"
#include "MainWindowSettings.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;

// Counts the direct entries of the folder, whatever their kind, so a FIFO or a leftover temporary
// file counts too. The empty braces stand for the end iterator.
std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Each block starts from an empty folder, so the file name, the section name and the key order all
// come from the writer alone. The three writers differ even in the case of the file name, which is
// why each block reads back its own spelling.
TEST(SettingsWrites, NewFilesTakeEachWritersSpellingAndOrder) {
    {
        TempFolder t;
        const SettingsFile file(t.path, kMainWindowSettingsName);
        // There is no file yet, so these are the defaults. Writing them back unchanged shows that
        // every key is written out, even an empty theme.
        const MainWindowSettings none = readMainWindowSettings(file);
        EXPECT_EQ(none.theme, "");
        EXPECT_TRUE(none.disableScreensaver);
        EXPECT_FALSE(none.fillScreen);
        applyMainWindowSettings(file, none);
        EXPECT_EQ(t.read("ZumTV.ini"),
                  "[Zumfe]\r\nTheme=\r\nDisableScreensaver=1\r\nFillScreen=0\r\n\r\n");
    }
    {
        TempFolder t;
        const SettingsFile file(t.path, kKeyDialogSettingsName);
        EXPECT_EQ(readKeyAssignments(file).select, 0);
        applyKeyAssignments(file, {38, 40, 37, 39, 13, 27});
        EXPECT_EQ(t.read("zumTV.ini"),
                  "[zumfe]\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\n"
                  "SelectKey=13\r\nCancelKey=27\r\n\r\n");
    }
    {
        TempFolder t;
        const SettingsFile file(t.path, kJoystickDialogSettingsName);
        JoystickMapping m = readJoystickAssignments(file);
        EXPECT_EQ(m.joystickId, 0);
        m.up = 38;
        m.quitKey = 27;
        m.buttons[0] = 13;
        // The arrays count from 0 and the keys in the file from 1: buttons[31] becomes Button32
        // and quitButtons[16] becomes the 17th quit entry. 300 does not fit in a byte, so a
        // narrower type on the way would change it.
        m.buttons[31] = 300;
        m.quitButtons[16] = true;
        applyJoystickAssignments(file, m);
        EXPECT_EQ(t.read("zumtv.ini"),
                  test::joystickSectionText(
                      "[ZumJoy]\r\nJoystickID=0\r\nUpKey=38\r\nDownKey=0\r\nLeftKey=0\r\n"
                      "RightKey=0\r\nQuitKey=27\r\n",
                      [](int n) { return n == 1    ? "13"
                                         : n == 32 ? "300"
                                                   : "0"; }, "0",
                      [](int n) { return n == 17 ? "1" : "0"; }));
        // The joystick writer must not create a section for the front end's keys as a side effect.
        EXPECT_EQ(IniImage::load(t.path / "zumtv.ini").sectionNames().size(), 1u);
    }
}

// All three names must find the existing ZUMTV.INI, although none of them is spelled that way.
// Each window holds values it loaded before the others wrote, so a writer that put back more than
// its own keys would undo an earlier save.
TEST(SettingsWrites, OneFileUnderThreeSpellingsAndNoWriterUndoesAnother) {
    TempFolder t;
    // LF-only, with comments, names in other cases and a section of another program.
    t.write("ZUMTV.INI",
            "; cabinet settings\n[ZUMFE]\ntheme=Old\nupkey=5\n\n[Other]\nKeep=yes\n"
            "[zumjoy]\nJoystickID=3\nButton2=66\nQuitSequenceEnabled=true\n");
    const SettingsFile main(t.path, kMainWindowSettingsName);
    const SettingsFile keys(t.path, kKeyDialogSettingsName);
    const SettingsFile joystick(t.path, kJoystickDialogSettingsName);

    // Each window loaded its values at start, then they write one after another.
    MainWindowSettings appearance = readMainWindowSettings(main);
    FrontendKeys frontendKeys = readKeyAssignments(keys);
    JoystickMapping mapping = readJoystickAssignments(joystick);
    EXPECT_EQ(appearance.theme, "Old");
    EXPECT_EQ(frontendKeys.up, 5);
    EXPECT_EQ(mapping.joystickId, 3);
    // The text does not parse as a number and reads as off, and the later save therefore turns it
    // into 0.
    EXPECT_FALSE(mapping.quitSequenceEnabled) << "true is no integer";

    appearance.theme = "Arcade";
    appearance.disableScreensaver = false;
    appearance.fillScreen = true;
    applyMainWindowSettings(main, appearance);
    frontendKeys.select = 13;
    applyKeyAssignments(keys, frontendKeys);
    applyJoystickAssignments(joystick, mapping);

    EXPECT_EQ(filesIn(t.path), 1u) << "one file, whatever the spelling";
    const std::string text = t.read("ZUMTV.INI");
    // Keys already present keep their place but take the writer's spelling, so upkey=5 becomes
    // UpKey=5 in second position. Missing keys are appended in the order of the writes: two from
    // the first window, then DownKey and those after it. The section keeps its own spelling, the
    // leading comment is dropped and the LF line ends become CRLF.
    EXPECT_EQ(text.substr(0, text.find("[Other]")),
              "[ZUMFE]\r\nTheme=Arcade\r\nUpKey=5\r\nDisableScreensaver=0\r\nFillScreen=1\r\n"
              "DownKey=0\r\n"
              "LeftKey=0\r\nRightKey=0\r\nSelectKey=13\r\nCancelKey=0\r\n\r\n");
    // The other program's section passes through with its value and its place between the two
    // sections.
    EXPECT_NE(text.find("[Other]\r\nKeep=yes\r\n\r\n[zumjoy]\r\nJoystickID=3\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nButton2=66\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nQuitSequenceEnabled=0\r\n"), std::string::npos);

    // The readers of ZumFE and ZumJoy see what was written.
    const IniImage written = IniImage::load(t.path / "zumtv.ini");
    const FrontendSettings frontend = readFrontendSettings(written);
    EXPECT_EQ(frontend.theme, "Arcade");
    EXPECT_FALSE(frontend.disableScreensaver);
    EXPECT_TRUE(frontend.fillScreen);
    EXPECT_EQ(frontend.keys.select, 13);
    EXPECT_EQ(readJoystickMapping(written).buttons[1], 66);
}

// Both hexadecimal forms are read: $26 is 2 * 16 + 6 = 38 and 0x28 is 40. Out-of-range numbers are
// not clamped, and text without a number gives 0. Saving then writes plain decimals, so the file
// loses the hexadecimal spelling and abc, and gains the missing CancelKey.
TEST(SettingsWrites, OddValuesAreKeptAsTheirNumbers) {
    TempFolder t;
    t.write(
        "ZumTV.ini",
        "[ZumFE]\r\nUpKey=300\r\nDownKey=-1\r\nLeftKey=$26\r\nRightKey=0x28\r\nSelectKey=abc\r\n");
    const SettingsFile file(t.path, kKeyDialogSettingsName);
    const FrontendKeys keys = readKeyAssignments(file);
    EXPECT_EQ(keys.up, 300);
    EXPECT_EQ(keys.down, -1);
    EXPECT_EQ(keys.left, 38);
    EXPECT_EQ(keys.right, 40);
    EXPECT_EQ(keys.select, 0);
    applyKeyAssignments(file, keys);
    EXPECT_EQ(t.read("ZumTV.ini"),
              "[ZumFE]\r\nUpKey=300\r\nDownKey=-1\r\nLeftKey=38\r\nRightKey=40\r\nSelectKey=0\r\n"
              "CancelKey=0\r\n\r\n");
}

TEST(SettingsWrites, AFileThatCannotBeWrittenIsLeftAsItWas) {
    // Tries a save into the folder and checks the full message, which must name the file actually
    // found there. Another kind of exception is not caught here and fails the test by itself.
    const auto expectRefused = [](const TempFolder& t, const fs::path& file,
                                  const std::string& reason) {
        try {
            applyMainWindowSettings(SettingsFile(t.path, kMainWindowSettingsName), {"X", false});
            // Without this line a save that went through would pass unnoticed.
            ADD_FAILURE() << "saved into " << file;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + file.string() + ": " + reason);
        }
    };
    {
        TempFolder t;
        // The lower-case name differs from the one the main window uses for a new file, so the
        // message also shows that the existing entry was found regardless of case.
        fs::create_directory(t.path / "zumtv.ini");
        expectRefused(t, t.path / "zumtv.ini", "Is a directory");
        EXPECT_TRUE(fs::is_directory(t.path / "zumtv.ini"));
    }
    {
        TempFolder t;
        const std::string before = "[ZumFE]\r\nTheme=Kept\r\n";
        t.write("ZumTV.ini", before);
        // The folder stays writable, so a temporary file renamed over this one would succeed in
        // spite of its mode. The refusal has to come from the file's own permissions. Reading
        // stays allowed for the comparison below.
        fs::permissions(t.path / "ZumTV.ini", fs::perms::owner_read);
        expectRefused(t, t.path / "ZumTV.ini", "Permission denied");
        EXPECT_EQ(t.read("ZumTV.ini"), before);
        EXPECT_EQ(filesIn(t.path), 1u) << "no temporary file left behind";
    }
    {
        // Something there that cannot be read is not replaced by a file of only these keys.
        TempFolder t;
        // A plain open of a FIFO for reading waits until someone writes to it, so a save that did
        // not look at the file type first could hang here instead of failing.
        ASSERT_EQ(::mkfifo((t.path / "ZumTV.ini").c_str(), 0666), 0);
        expectRefused(t, t.path / "ZumTV.ini", "is a FIFO, not a regular file");
        EXPECT_TRUE(fs::is_fifo(t.path / "ZumTV.ini"));
        EXPECT_EQ(filesIn(t.path), 1u) << "no temporary file left behind";
    }
}

TEST(SettingsWrites, AReadOnlyFolderRefusesTheSave) {
    // Root is not bound by the permission bits, so the save would succeed and the test would fail
    // for no good reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    TempFolder t;
    fs::create_directory(t.path / "locked");
    // Read lets the test list the folder and execute lets paths through it be resolved; only
    // creating entries is refused.
    fs::permissions(t.path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    try {
        applyMainWindowSettings(SettingsFile(t.path / "locked", kMainWindowSettingsName),
                                {"X", false});
        ADD_FAILURE() << "saved into a read-only folder";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " +
                                             (t.path / "locked" / "ZumTV.ini").string() +
                                             ": Permission denied");
    }
    // The refused save must not leave an empty or partial file either.
    EXPECT_TRUE(fs::is_empty(t.path / "locked"));
}

}  // namespace
}  // namespace zum
