// Save: the menu file rebuilt from the menu list and the working copy, byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Error.h"
#include "MenuEditor.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;

// The last line gets its CR LF too, so blocks built with this can be joined with + and need no
// separator.
std::string crlf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The ten lines of an item in the order the file holds them.
std::string item(int n, const std::string& name, const std::string& type,
                 const std::string& wait = "1") {
    // The defaults are what Save writes for keys the input leaves out: empty texts, 0 for
    // ParamsOrder and UseQuote, but 1 for Wait, which reads as on when absent.
    const std::string i = "Item" + std::to_string(n);
    return crlf({i + "Name=" + name, i + "Type=" + type,
                 i + "Link=", i + "Path=", i + "EXE=", i + "Params=", i + "ParamsOrder=0",
                 i + "Wait=" + wait, i + "UseQuote=0", i + "Icon="});
}

// Save normalises what it keeps. Keys get their fixed spelling and order, the blanks after "Web"
// go, a paramsorder of 7 becomes 1, and absent fields are written with their defaults. Comments,
// unknown keys, the third item beyond NumItems=2 and the menu with no items are dropped.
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
    // The full text is compared, so the blank line that closes each section, the last one
    // included, is part of the format.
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

// Move Item Up and Down swap all ten fields of two neighbours; the moved item stays selected.
TEST(MenuEditorSave, MovingAnItemSwapsItWithItsNeighbour) {
    // This item differs from Pictures in every field but Link, so a swap that forgot one of those
    // fields would show in the text.
    const std::string third =
        crlf({"Item3Name=Web", "Item3Type=LAUNCHER", "Item3Link=", "Item3Path=/opt/web",
              "Item3EXE=browser", "Item3Params=--kiosk", "Item3ParamsOrder=1", "Item3Wait=0",
              "Item3UseQuote=1", "Item3Icon=web.bmp"});
    // The input already has the exact form Save writes, so a refused move must give back this same
    // text.
    const std::string file = "[Main]\r\nNumItems=3\r\n" + item(1, "Games", "MENU") +
                             item(2, "Pictures", "") + third + "\r\n";
    // `selected` counts from 0 as pickItem does, while `selectedAfter` counts from 1 as itemNumber
    // does.
    struct Case {
        std::size_t selected;
        bool up;
        bool moves;
        std::int64_t selectedAfter;
        std::string expected;
    };
    // The third item one place up: its fields as item 2, Pictures' as item 3.
    const std::string thirdUp =
        "[Main]\r\nNumItems=3\r\n" + item(1, "Games", "MENU") +
        crlf({"Item2Name=Web", "Item2Type=LAUNCHER", "Item2Link=", "Item2Path=/opt/web",
              "Item2EXE=browser", "Item2Params=--kiosk", "Item2ParamsOrder=1", "Item2Wait=0",
              "Item2UseQuote=1", "Item2Icon=web.bmp"}) +
        item(3, "Pictures", "") + "\r\n";
    const std::string firstDown = "[Main]\r\nNumItems=3\r\n" + item(1, "Pictures", "") +
                                  item(2, "Games", "MENU") + third + "\r\n";
    // Moving item 3 up and moving item 2 down are the same swap and give the same file; only the
    // selection differs, number 2 in one case and 3 in the other. At either end of the list the
    // move is refused and the selection stays.
    const Case cases[] = {
        {2, true, true, 2, thirdUp},   {1, false, true, 3, thirdUp}, {0, false, true, 2, firstDown},
        {1, true, true, 1, firstDown}, {0, true, false, 1, file},    {2, false, false, 3, file},
    };
    for (const Case& c : cases) {
        // Each case gets its own editor, since a move changes the working copy and sets
        // modified().
        MenuEditor editor(IniImage::parse(file), "");
        editor.pickItem(c.selected);
        EXPECT_EQ(c.up ? editor.moveItemUp() : editor.moveItemDown(), c.moves) << c.selected;
        EXPECT_EQ(editor.itemNumber(), c.selectedAfter) << c.selected;
        // A refused move must not leave the editor claiming unsaved edits.
        EXPECT_EQ(editor.modified(), c.moves) << c.selected;
        // The text in the item box has to follow the moved item. selectedItem() counts from 0 and
        // so indexes items() directly.
        EXPECT_EQ(editor.itemText(), editor.items()[editor.selectedItem().value()]);
        EXPECT_EQ(editor.fileText(), c.expected) << c.selected << (c.up ? " up" : " down");
    }
    MenuEditor none(IniImage::parse(file), "");
    none.typeItem("typed");
    EXPECT_FALSE(none.moveItemUp()) << "no item selected";
    EXPECT_EQ(none.fileText(), file);
}

// The file is written from the menu list, not from the sections in the working copy. The list ends
// as Main, Games, Nothing, Movies. Nothing has no items and is left out, while Old and Typed have
// sections with items but are not on the list.
TEST(MenuEditorSave, SectionsFollowTheMenuList) {
    MenuEditor editor(IniImage::parse("[Main]\nNumItems=1\nItem1Name=A\nItem1Type=QUIT\n"
                                      "[Old]\nNumItems=1\nItem1Name=B\n"
                                      "[Games]\nNumItems=1\nItem1Name=C\n"),
                      "");
    // Index 1 is "Old" here. Once it is removed, index 1 means "Games", which is why the later
    // pickMenu(1) lands there.
    editor.pickMenu(1);
    editor.removeMenu();        // "Old" stays in the working copy only
    editor.newMenu("Nothing");  // never given an item
    editor.newMenu("Movies");
    // newItem works on the menu being edited, which newMenu has just switched to Movies. The
    // caption "Launcher" is stored as the word LAUNCHER.
    editor.newItem("Film", "Launcher");
    editor.pickMenu(1);  // "Games", which gets a second item
    editor.newItem("D", "Quit");
    editor.typeMenu("Typed");  // not on the list
    // The item goes to a section "Typed" in the working copy, yet that does not put the menu on
    // the list.
    editor.newItem("E", "Quit");
    EXPECT_EQ(editor.fileText(), "[Main]\r\nNumItems=1\r\n" + item(1, "A", "QUIT") + "\r\n" +
                                     "[Games]\r\nNumItems=2\r\n" + item(1, "C", "") +
                                     item(2, "D", "QUIT") + "\r\n" + "[Movies]\r\nNumItems=1\r\n" +
                                     item(1, "Film", "LAUNCHER") + "\r\n");
}

// The file starts as "menu.ini" in lower case, so load and save must both find it under that
// spelling and not treat "Menu.ini" as a separate file.
TEST(MenuEditorSave, WritesTheFileAndCanRepeatAfterAFailure) {
    TempFolder cabinet;
    cabinet.write("menu.ini", "[Main]\nNumItems=1\nItem1Name=Old\n");
    MenuEditor editor = MenuEditor::load(cabinet.path);
    // load leaves no item selected, and without a selection rename would store nothing.
    editor.selectFirstItem();
    editor.rename("New");
    const std::string expected = "[Main]\r\nNumItems=1\r\n" + item(1, "New", "") + "\r\n";

    // Read-only by its permission bits, which hold for root too.
    const fs::path file = cabinet.path / "menu.ini";
    // This replaces the whole mode, taking away the write bit that is given back below before the
    // second save.
    fs::permissions(file, fs::perms::owner_read);
    try {
        editor.save(cabinet.path);
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const Error& e) {
        // The message names the file as it is spelled on disk.
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + file.string() + ": Permission denied");
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The failed save must leave the old content as it was, byte for byte.
    EXPECT_EQ(cabinet.read("menu.ini"), "[Main]\nNumItems=1\nItem1Name=Old\n");

    editor.save(cabinet.path);  // the same working copy, once the file may be written
    EXPECT_EQ(cabinet.read("menu.ini"), expected) << "the file of another spelling is replaced";
    // One entry in the folder means that no temporary file is left over from either save and that
    // no "Menu.ini" was made beside "menu.ini".
    EXPECT_EQ(std::distance(fs::directory_iterator(cabinet.path), {}), 1);

    TempFolder blocked;
    // A folder already holds the name of the menu file, so Save has to fail. The next call fails
    // because its folder does not exist.
    fs::create_directory(blocked.path / "Menu.ini");
    EXPECT_THROW(editor.save(blocked.path), Error);
    EXPECT_THROW(editor.save(blocked.path / "no such folder"), Error);
}

// A menu that a saved item links to stays in the file while it has no items: the link
// must not point at nothing, and the menu must be listed at the next start.
TEST(MenuEditorSave, AnEmptyMenuThatAnItemLinksToIsWritten) {
    // The link says "games" while the section is "Games", so a link has to be matched without
    // regard to case for the menu to survive. No item links to Lonely.
    const std::string file =
        "[Main]\nNumItems=2\nItem1Name=Games\nItem1Type=MENU\nItem1Link=games\n"
        "Item2Name=Quit\nItem2Type=QUIT\n"
        "[Games]\nNumItems=1\nItem1Name=Pinball\n"
        "[Lonely]\nNumItems=1\nItem1Name=Gone\n";
    const struct {
        const char* what;
        std::function<void(MenuEditor&)> edit;
        std::vector<std::string> sections;
    } cases[] = {
        {"its only item removed",
         [](MenuEditor& e) {
             // pickMenu also selects the first item of the menu, which is the one removeItem then
             // takes.
             e.pickMenu(1);
             e.removeItem();
         },
         {"Main", "Games", "Lonely"}},
        {"a new menu linked before it has an item",
         [](MenuEditor& e) {
             e.newMenu("Extras");
             e.pickMenu(0);
             e.pickItem(1);
             // The type has to change before the link is set, because changeType empties the link
             // along with the other text fields.
             e.changeType("Menu Link");
             e.setText(ItemField::Link, "Extras");
         },
         {"Main", "Games", "Lonely", "Extras"}},
        {"an empty menu nobody links to is left out",
         [](MenuEditor& e) {
             // Index 2 is Lonely. It loses its one item and Nothing never gets any, so neither is
             // written.
             e.pickMenu(2);
             e.removeItem();
             e.newMenu("Nothing");
         },
         {"Main", "Games"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder cabinet;
        cabinet.write("Menu.ini", file);
        MenuEditor editor = MenuEditor::load(cabinet.path);
        c.edit(editor);
        editor.save(cabinet.path);
        // The check goes through a second load, so it shows what the next start would list.
        const MenuEditor reloaded = MenuEditor::load(cabinet.path);
        EXPECT_EQ(reloaded.menus(), c.sections);
        for (const std::string& menu : c.sections) {
            // With a default of -1, a menu written without its NumItems line cannot pass for one
            // with a count of 0.
            EXPECT_EQ(reloaded.workingCopy().readInteger(menu, "NumItems", -1),
                      menuItemCount(editor.workingCopy(), menu))
                << menu;
        }
    }
}

// Menu.ini that is a FIFO or a device, reached through a link or not: the editor says at
// load why it could not read it, and Save refuses it rather than put a plain file there.
TEST(MenuEditorSave, AMenuFileThatIsNoRegularFileIsNeverReplaced) {
    // The folder also holds the nodes themselves. Each case makes its own subfolder in which
    // Menu.ini is either the node or a link to it.
    TempFolder cabinet;
    const fs::path fifo = cabinet.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    struct Case {
        std::string what;
        fs::path node;
        bool link;
        std::string reason;
    };
    // The plain case moves the node away and puts it back at the end of its round, so that the
    // link case after it still finds its target.
    std::vector<Case> cases = {{"FIFO", fifo, false, "is a FIFO, not a regular file"},
                               {"link to a FIFO", fifo, true, "is a FIFO, not a regular file"}};
    const fs::path device = cabinet.path / "nulldev";
    // Making a device node needs root and may be refused even then, so the device cases join only
    // when mknod succeeds. On Linux, major 1 and minor 3 is the null device.
    if (::geteuid() == 0 && ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        cases.push_back({"device", device, false, "is a device, not a regular file"});
        cases.push_back({"link to a device", device, true, "is a device, not a regular file"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = cabinet.folder(c.what);
        const fs::path menu = folder / "Menu.ini";
        if (c.link) {
            fs::create_symlink(c.node, menu);
        } else {
            fs::rename(c.node, menu);
        }
        MenuEditor editor = MenuEditor::load(folder);
        // The message names Menu.ini even when it is a link, not the node the link leads to.
        EXPECT_EQ(editor.loadProblem(), "Cannot open file " + menu.string() + ": " + c.reason);
        EXPECT_TRUE(editor.menus().empty());
        // Nothing was read, so a menu with one item is created here to give Save something to
        // write.
        editor.newMenu("Main");
        editor.newItem("Quit", "Quit");
        try {
            editor.save(folder);
            ADD_FAILURE() << "saved over it";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to write to " + menu.string() + ": " + c.reason);
        }
        // is_symlink looks at the link itself while status follows it. Together they show that
        // neither the link nor its target was swapped for a plain file.
        EXPECT_EQ(fs::is_symlink(menu), c.link);
        const fs::file_status target = fs::status(menu);
        EXPECT_TRUE(fs::is_fifo(target) || fs::is_character_file(target));
        EXPECT_TRUE(editor.modified()) << "the edits stay for another try";
        if (!c.link) fs::rename(menu, c.node);
    }
}

}  // namespace
}  // namespace zum
