/*
 * Exercises ProfileFile on real files in a temporary folder and compares the result byte by byte,
 * line ends included. Each write is saved by the time the call returns, so the tests look at the
 * file right after it. The failure cases check both the exact message and that the file on disk
 * was left as it was.
 */
#include "ProfileFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Error.h"
#include "IniImage.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace {

TEST(ProfileFileTest, WritesKeepTheRestOfTheFileAndItsOrder) {
    TempFolder dir;
    dir.write("Menu.ini",
              "; kept\r\n[Main]\r\nNumItems=1\r\nItem1Name=Old\r\n\r\n[Games]\r\nx=1\r\n");
    // The name differs in case from the Menu.ini on disk. The writes must land in that existing
    // file, because the bytes are read back from Menu.ini below.
    zum::ProfileFile file((dir.path / "menu.ini").string());
    file.writeString("main", "item1name", "New");  // replaced in place, writer's spelling
    file.writeInteger("MAIN", "Item1Wait", 0);     // new key: end of its section
    file.writeBool("Emulators", "Flag", true);     // new section: end of file
    // The new key goes before the blank line that ends [Main], not after it, and the new section
    // gets a blank line of its own in front.
    EXPECT_EQ(dir.read("Menu.ini"),
              "; kept\r\n[Main]\r\nNumItems=1\r\nitem1name=New\r\nItem1Wait=0\r\n\r\n"
              "[Games]\r\nx=1\r\n\r\n[Emulators]\r\nFlag=1\r\n");
    EXPECT_EQ(file.readString("Main", "Item1Name", ""), "New");
    EXPECT_EQ(file.readInteger("main", "numitems", 0), 1);
    EXPECT_TRUE(file.readBool("emulators", "flag", false));
}

TEST(ProfileFileTest, ANewFileTakesTheWritersSpelling) {
    TempFolder dir;
    zum::ProfileFile file((dir.path / "Menu.ini").string());
    // Reading from a file that does not exist gives the default and raises nothing.
    EXPECT_EQ(file.readString("Main", "NumItems", "none"), "none");
    file.writeInteger("Main", "NumItems", 2);
    file.writeString("Main", "Item1Name", "");
    EXPECT_EQ(dir.read("Menu.ini"), "[Main]\r\nNumItems=2\r\nItem1Name=\r\n");
}

TEST(ProfileFileTest, AFileThatCannotBeWrittenRaisesItsMessage) {
    TempFolder dir;
    const std::string name = (dir.path / "nofolder" / "Menu.ini").string();
    zum::ProfileFile file(name);
    try {
        file.writeString("Main", "NumItems", "1");
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const zum::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + name + ": No such file or directory");
    }
}

// A write reads the whole file and saves it back with the change: a file that is there but
// cannot be read must be left alone, or all its other lines would be lost.
TEST(ProfileFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    TempFolder dir;
    const fs::path fifo = dir.path / "fifo.ini";
    // A plain open of a FIFO for reading blocks until a writer comes, so code that did not look at
    // the file's type first could hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const fs::path secret = dir.write("secret.ini", "[Main]\r\nNumItems=3\r\n");
    // Write permission without read is the dangerous case: a save could go through although the
    // old lines were never seen.
    fs::permissions(secret, fs::perms::owner_write);
    std::vector<std::pair<fs::path, std::string>> files = {{fifo, "is a FIFO, not a regular file"}};
    // Root reads through permissions.
    if (::geteuid() != 0) files.emplace_back(secret, "Permission denied");

    for (const auto& [file, reason] : files) {
        SCOPED_TRACE(file.string());
        try {
            zum::ProfileFile(file.string()).writeString("Main", "NumItems", "1");
            ADD_FAILURE() << "the profile writer wrote over it";
        } catch (const zum::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.string() + ": " + reason);
        }
        try {
            (void)zum::IniImage::loadToReplace(file);
            ADD_FAILURE() << "loaded for a save that would replace it";
        } catch (const zum::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + file.string() + ": " + reason);
        }
    }
    // Still a FIFO: no regular file was put in its place.
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The test itself needs read permission again to compare the contents.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dir.read("secret.ini"), "[Main]\r\nNumItems=3\r\n");
    // A file not there yet is a new file.
    EXPECT_TRUE(zum::IniImage::loadToReplace(dir.path / "new.ini").sectionNames().empty());
}

}  // namespace
