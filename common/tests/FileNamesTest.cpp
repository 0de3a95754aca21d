/*
 * Checks that names stored with backslashes and in free letter case resolve to real paths, and
 * that names can be split and converted as plain strings. The two resolver tests lay files in a
 * TempFolder, pass a differently spelled name and expect the spelling found on disk. The last test
 * touches no files.
 */
#include "FileNames.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

using zum::test::TempFolder;

namespace {

TEST(FileNamesTest, ComponentsMatchWithoutRegardToCase) {
    TempFolder dir;
    dir.write("Themes/Arcade/Dark/resolution.txt", "640");
    const struct {
        const char* name;
        const char* expected;  // relative to the folder
    } cases[] = {
        {"themes\\ARCADE\\dark\\Resolution.TXT", "Themes/Arcade/Dark/resolution.txt"},
        {"Themes/Arcade/Dark/resolution.txt", "Themes/Arcade/Dark/resolution.txt"},
        {"themes\\arcade\\NewFile.ini",
         "Themes/Arcade/NewFile.ini"},  // new file: writer's spelling
        {"themes\\Missing\\Sub\\x.bmp", "Themes/Missing/Sub/x.bmp"},
        {"THEMES\\\\Arcade\\", "Themes/Arcade"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = c.expected;
        // An empty name stands for the folder itself. Appending an empty path would add a trailing
        // separator, and the two paths would then compare unequal, hence the separate branch.
        EXPECT_EQ(zum::resolveFileName(c.name, dir.path),
                  expected.empty() ? dir.path : dir.path / expected);
    }
}

TEST(FileNamesTest, AbsoluteNamesStartAtTheRoot) {
    TempFolder dir;
    dir.write("Emu/Emu.bin", "");
    // The stored name carries the whole absolute path of the temporary folder, so the base folder
    // passed below must play no part in the result.
    std::string stored = dir.path.string() + "/emu/EMU.BIN";
    for (char& c : stored) {
        if (c == '/') c = '\\';
    }
    EXPECT_EQ(zum::resolveFileName(stored, "/nonexistent"), dir.path / "Emu" / "Emu.bin");
}

TEST(FileNamesTest, FileNamePartAndNativeSeparators) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"C:\\Emu\\emu.exe", "emu.exe"},
        {"C:emu.exe", "emu.exe"},
        {"\\\\server\\emu.exe", "emu.exe"},
        {"/usr/bin/mpv", "mpv"},
        {"Emu\\Sub\\", ""},
        {"emu.exe", "emu.exe"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zum::fileNamePart(c.name), c.file);
    }
    EXPECT_EQ(zum::nativeSeparators("Roms\\Snes\\a b.sfc"), "Roms/Snes/a b.sfc");
}

}  // namespace
