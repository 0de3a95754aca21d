#include "ProfileFile.h"

#include <gtest/gtest.h>

#include "Error.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace {

TEST(ProfileFileTest, WritesKeepTheRestOfTheFileAndItsOrder) {
    TempFolder dir;
    dir.write("Menu.ini",
              "; kept\r\n[Main]\r\nNumItems=1\r\nItem1Name=Old\r\n\r\n[Games]\r\nx=1\r\n");
    zum::ProfileFile file((dir.path / "menu.ini").string());
    file.writeString("main", "item1name", "New");  // replaced in place, writer's spelling
    file.writeInteger("MAIN", "Item1Wait", 0);     // new key: end of its section
    file.writeBool("Emulators", "Flag", true);     // new section: end of file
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
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + name);
    }
}

}  // namespace
