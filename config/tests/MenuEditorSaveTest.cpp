// Save: the menu file rebuilt from the menu list and the working copy, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "Error.h"
#include "MenuEditor.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;

std::string crlf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The ten lines of an item in the order the file holds them.
std::string item(int n, const std::string& name, const std::string& type,
                 const std::string& wait = "1") {
    const std::string i = "Item" + std::to_string(n);
    return crlf({i + "Name=" + name, i + "Type=" + type,
                 i + "Link=", i + "Path=", i + "EXE=", i + "Params=", i + "ParamsOrder=0",
                 i + "Wait=" + wait, i + "UseQuote=0", i + "Icon="});
}

TEST(MenuEditorSave, RightAfterStartOnlyTheKnownKeysRemain) {
    const MenuEditor editor(IniImage::parse("; made by hand\n"
                                            "stray=before any section\n"
                                            "[Main]\n"
                                            "Comment=not a key of the menu file\n"
                                            "numitems=2\n"
                                            "item2name = Web  \n"
                                            "item2type=LAUNCHER\n"
                                            "item2exe=C:\\Web\\browser.exe\n"
                                            "item2params=--kiosk \"a b\"\n"
                                            "item2wait=0\n"
                                            "item2paramsorder=7\n"
                                            "item1name=Games\n"
                                            "item1type=MENU\n"
                                            "item1link=Games\n"
                                            "; item3 lies beyond NumItems\n"
                                            "item3name=Ghost\n"
                                            "item1icon=games.bmp\n"
                                            "[Empty]\n"
                                            "NumItems=0\n"
                                            "item1name=Nobody\n"
                                            "[Games]\n"
                                            "NumItems=1\n"
                                            "Item1Name=Pinball\n"
                                            "Item1UseQuote=1\n"),
                            "");
    EXPECT_EQ(editor.fileText(),
              "[Main]\r\n"
              "NumItems=2\r\n"
              "Item1Name=Games\r\n"
              "Item1Type=MENU\r\n"
              "Item1Link=Games\r\n"
              "Item1Path=\r\n"
              "Item1EXE=\r\n"
              "Item1Params=\r\n"
              "Item1ParamsOrder=0\r\n"
              "Item1Wait=1\r\n"
              "Item1UseQuote=0\r\n"
              "Item1Icon=games.bmp\r\n"
              "Item2Name=Web\r\n"
              "Item2Type=LAUNCHER\r\n"
              "Item2Link=\r\n"
              "Item2Path=\r\n"
              "Item2EXE=C:\\Web\\browser.exe\r\n"
              "Item2Params=--kiosk \"a b\"\r\n"
              "Item2ParamsOrder=1\r\n"
              "Item2Wait=0\r\n"
              "Item2UseQuote=0\r\n"
              "Item2Icon=\r\n"
              "\r\n"
              "[Games]\r\n"
              "NumItems=1\r\n"
              "Item1Name=Pinball\r\n"
              "Item1Type=\r\n"
              "Item1Link=\r\n"
              "Item1Path=\r\n"
              "Item1EXE=\r\n"
              "Item1Params=\r\n"
              "Item1ParamsOrder=0\r\n"
              "Item1Wait=1\r\n"
              "Item1UseQuote=1\r\n"
              "Item1Icon=\r\n"
              "\r\n");
}

TEST(MenuEditorSave, SectionsFollowTheMenuList) {
    MenuEditor editor(IniImage::parse("[Main]\nNumItems=1\nItem1Name=A\nItem1Type=QUIT\n"
                                      "[Old]\nNumItems=1\nItem1Name=B\n"
                                      "[Games]\nNumItems=1\nItem1Name=C\n"),
                      "");
    editor.pickMenu(1);
    editor.removeMenu();        // "Old" stays in the working copy only
    editor.newMenu("Nothing");  // never given an item
    editor.newMenu("Movies");
    editor.newItem("Film", "Launcher");
    editor.newMenu("GAMES");  // listed twice: one section, its first spelling and place
    editor.newItem("D", "Quit");
    editor.typeMenu("Typed");  // not on the list
    editor.newItem("E", "Quit");
    EXPECT_EQ(editor.fileText(), "[Main]\r\nNumItems=1\r\n" + item(1, "A", "QUIT") + "\r\n" +
                                     "[Games]\r\nNumItems=2\r\n" + item(1, "C", "") +
                                     item(2, "D", "QUIT") + "\r\n" + "[Movies]\r\nNumItems=1\r\n" +
                                     item(1, "Film", "LAUNCHER") + "\r\n");
}

TEST(MenuEditorSave, WritesTheFileAndCanRepeatAfterAFailure) {
    TempFolder cabinet;
    cabinet.write("menu.ini", "[Main]\nNumItems=1\nItem1Name=Old\n");
    MenuEditor editor = MenuEditor::load(cabinet.path);
    editor.selectFirstItem();
    editor.rename("New");
    const std::string expected = "[Main]\r\nNumItems=1\r\n" + item(1, "New", "") + "\r\n";

    // Read-only by its permission bits, which hold for root too.
    const fs::path file = cabinet.path / "menu.ini";
    fs::permissions(file, fs::perms::owner_read);
    try {
        editor.save(cabinet.path);
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Unable to write to .\\Menu.ini");
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(cabinet.read("menu.ini"), "[Main]\nNumItems=1\nItem1Name=Old\n");

    editor.save(cabinet.path);  // the same working copy, once the file may be written
    EXPECT_EQ(cabinet.read("menu.ini"), expected) << "the file of another spelling is replaced";
    EXPECT_EQ(std::distance(fs::directory_iterator(cabinet.path), {}), 1);

    TempFolder blocked;
    fs::create_directory(blocked.path / "Menu.ini");
    EXPECT_THROW(editor.save(blocked.path), Error);
    EXPECT_THROW(editor.save(blocked.path / "no such folder"), Error);
}

}  // namespace
}  // namespace zum
