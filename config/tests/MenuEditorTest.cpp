// The menu layout editor's working copy and commands, without a window.
#include "MenuEditor.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "Error.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

// Four items of every kind of field, with flags that differ from item to item.
constexpr const char* kFourItems =
    "[Main]\n"
    "NumItems=4\n"
    "Item1Name=Games\nItem1Type=MENU\nItem1Link=Games\nItem1Icon=games.bmp\n"
    "Item2Name=Web\nItem2Type=LAUNCHER\nItem2EXE=/usr/bin/browser\nItem2Params=-k\n"
    "Item2Wait=0\nItem2Icon=web.bmp\n"
    "Item3Name=Pictures\nItem3Type=LIST\nItem3Path=/pics\nItem3EXE=/usr/bin/viewer\n"
    "Item3ParamsOrder=1\nItem3Wait=1\nItem3UseQuote=1\nItem3Icon=pictures.bmp\n"
    "Item4Name=Quit\nItem4Type=QUIT\nItem4Wait=0\nItem4UseQuote=1\nItem4Icon=quit.bmp\n"
    "[Games]\n"
    "NumItems=1\nItem1Name=Pinball\nItem1Type=LAUNCHER\n";

// Selecting the first item matches the state once the window shows; a freshly built editor has no
// selection. For a menu without items the selection stays empty.
MenuEditor editorOf(const std::string& menuFile) {
    MenuEditor editor(IniImage::parse(menuFile), "Default");
    editor.selectFirstItem();
    return editor;
}

// All ten fields of an item as the saved file would hold them.
using Fields = std::array<std::string, kItemFieldCount>;
// `n` counts from 1 as in the keys of the file. An absent flag reads as its default and an absent
// text as empty, so a slot with no keys gives "0", "1", "0" for order, wait and quote.
Fields fieldsOf(const MenuEditor& editor, std::string_view menu, std::int64_t n) {
    Fields out;
    for (const ItemFieldInfo& f : kItemFields) {
        const std::string key = itemKey(n, f.field);
        // The enum value is the position in the array: name, type, link, path, exe, params, order,
        // wait, quote, icon. The expected lists below rely on this order.
        out[static_cast<std::size_t>(f.field)] =
            f.flag ? (editor.workingCopy().readBool(menu, key, f.defaultOn) ? "1" : "0")
                   : editor.workingCopy().readString(menu, key, "");
    }
    return out;
}

// The const char* list is turned into strings so that it can be compared with menus() and items()
// directly.
std::vector<std::string> names(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

TEST(MenuEditorLoad, MenusInFileOrderAndTheFirstMenusItems) {
    TempFolder cabinet;
    cabinet.write("menu.INI",
                  "; comment\n[Main]\nNumItems=2\nitem1name=Games\n"
                  "[Empty]\n[Games]\nNumItems=1\n");
    // The theme comes from a second file in the same folder, from the key Theme in its ZUMFE
    // section.
    cabinet.write("zumtv.ini", "[ZUMFE]\nTheme=Blue Sky\n");
    MenuEditor editor = MenuEditor::load(cabinet.path);
    EXPECT_EQ(editor.menus(), names({"Main", "Empty", "Games"}));
    EXPECT_EQ(editor.editedMenu(), "Main");
    EXPECT_EQ(editor.selectedMenu(), 0u);
    // NumItems decides the length of the list: the second item has no name in the file and appears
    // as an empty entry.
    EXPECT_EQ(editor.items(), names({"Games", ""}));
    EXPECT_EQ(editor.theme(), "Blue Sky");
    EXPECT_FALSE(editor.selectedItem()) << "the first item is selected when the window shows";
    editor.selectFirstItem();
    EXPECT_EQ(editor.itemNumber(), 1);
    EXPECT_EQ(editor.itemText(), "Games");

    // A folder without either file loads as an editor with no menus, and selecting the first item
    // of nothing must be harmless.
    TempFolder empty;
    MenuEditor none = MenuEditor::load(empty.path);
    none.selectFirstItem();
    EXPECT_TRUE(none.menus().empty());
    EXPECT_EQ(none.editedMenu(), "");
    EXPECT_EQ(none.itemNumber(), 0);
    EXPECT_EQ(none.theme(), "");
    EXPECT_EQ(none.view().typeCaption, "None");
}

// Text that is no number and negative counts give no items, and "$3" reads as 3. 99999 lies below
// the cap, so the list has that many entries though only the first has a name. The largest 32-bit
// count is cut to kMaxMenuItems.
TEST(MenuEditorLoad, ItemCountOfNumItems) {
    const struct {
        const char* numItems;
        std::size_t items;
    } cases[] = {{"", 0},
                 {"NumItems=0", 0},
                 {"NumItems=abc", 0},
                 {"NumItems=-1", 0},
                 {"numitems=$3", 3},
                 {"NumItems=99999", 99999},
                 {"NumItems=2147483647", std::size_t(kMaxMenuItems)}};
    for (const auto& c : cases) {
        const MenuEditor editor =
            editorOf(std::string("[Main]\n") + c.numItems + "\nItem1Name=First\n");
        EXPECT_EQ(editor.items().size(), c.items) << c.numItems;
        // front() on an empty list is undefined, so the cases with no items stop at the size
        // check.
        if (c.items > 0) {
            EXPECT_EQ(editor.items().front(), "First") << c.numItems;
        }
    }
}

// The type word is matched with its case. "menu" and "Launcher" count as no type, so they show the
// caption None and offer none of the seven boxes. Name and icon are shown whatever the type.
TEST(MenuEditorView, BoxesOfferedByTheType) {
    const struct {
        const char* type;
        const char* caption;
        bool link, path, exe, params, order, wait, quote;
    } cases[] = {
        {"MENU", "Menu Link", true, false, false, false, false, false, false},
        {"LIST", "Folder List", false, true, true, true, true, true, true},
        {"LAUNCHER", "Launcher", false, false, true, true, false, true, false},
        {"QUIT", "Quit", false, false, false, false, false, false, false},
        {"REBOOT", "Reboot", false, false, false, false, false, false, false},
        {"SHUTDOWN", "Shutdown", false, false, false, false, false, false, false},
        {"", "None", false, false, false, false, false, false, false},
        {"menu", "None", false, false, false, false, false, false, false},
        {"Launcher", "None", false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Every field is filled and every flag is 1, so an empty or unmarked box can only come
        // from the type switching it off.
        const MenuEditor editor =
            editorOf(std::string("[Main]\nNumItems=1\nItem1Name=Thing\nItem1Type=") + c.type +
                     "\nItem1Link=Elsewhere\nItem1Path=/p\nItem1EXE=/e\nItem1Params=-x\n"
                     "Item1ParamsOrder=1\nItem1Wait=1\nItem1UseQuote=1\nItem1Icon=i.bmp\n");
        const ItemView v = editor.view();
        EXPECT_EQ(v.typeCaption, c.caption);
        EXPECT_EQ(v.name, "Thing");
        EXPECT_EQ(v.icon, "i.bmp");
        const std::array<bool, 7> on = {v.linkOn,  v.pathOn, v.exeOn,  v.paramsOn,
                                        v.orderOn, v.waitOn, v.quoteOn};
        // The inner parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(on,
                  (std::array<bool, 7>{c.link, c.path, c.exe, c.params, c.order, c.wait, c.quote}));
        // A disabled box is empty or unmarked; an enabled one shows the field.
        EXPECT_EQ(v.link, c.link ? "Elsewhere" : "");
        EXPECT_EQ(v.path, c.path ? "/p" : "");
        EXPECT_EQ(v.exe, c.exe ? "/e" : "");
        EXPECT_EQ(v.params, c.params ? "-x" : "");
        // The flags are all stored as 1, so what the view shows equals whether the box is offered.
        EXPECT_EQ(v.paramsOrder, c.order);
        EXPECT_EQ(v.wait, c.wait);
        EXPECT_EQ(v.useQuote, c.quote);
    }
}

TEST(MenuEditorView, FlagsOfTheItemItself) {
    MenuEditor editor = editorOf(kFourItems);
    // Web has Wait=0 and Pictures has its order and quote flags set, so flags carried over from
    // another item would be noticed.
    editor.pickItem(1);  // a launcher that does not wait
    EXPECT_FALSE(editor.view().wait);
    editor.pickItem(2);
    EXPECT_TRUE(editor.view().paramsOrder);
    EXPECT_TRUE(editor.view().useQuote);
    // An absent wait key reads as on, as the front end reads it.
    editor.pickMenu(1);
    // The launcher seen here is Pinball: pickMenu selects the first item of the menu it opens.
    EXPECT_EQ(editor.view().typeCaption, "Launcher");
    EXPECT_TRUE(editor.view().wait);
}

// Typing differs from picking. A typed menu name opens the section it matches and selects its
// first item, but no list entry counts as selected. A typed item name selects no item at all, so
// edits after it have nowhere to go.
TEST(MenuEditorChoice, TypedNamesAndTypedItems) {
    MenuEditor editor = editorOf(kFourItems + std::string("[Hidden]\nNumItems=1\n"));
    editor.typeMenu("games");  // not as listed, but the same section
    EXPECT_FALSE(editor.selectedMenu());
    EXPECT_EQ(editor.items(), names({"Pinball"}));
    EXPECT_EQ(editor.itemNumber(), 1);
    // A name without a section is accepted as the edited menu and simply has no items.
    editor.typeMenu("Nowhere");
    EXPECT_TRUE(editor.items().empty());
    EXPECT_EQ(editor.itemNumber(), 0);

    editor.pickMenu(0);
    editor.typeItem("Web");  // typed, even when it matches an entry, selects nothing
    EXPECT_EQ(editor.itemNumber(), 0);
    const ItemView v = editor.view();
    EXPECT_EQ(v.name, "Web");
    EXPECT_EQ(v.typeCaption, "None");
    // A snapshot of the whole working copy shows that none of the five calls stored anything, in
    // this menu or in another.
    const std::string before = editor.workingCopy().serialize();
    editor.rename("Renamed");
    editor.setText(ItemField::Exe, "/bin/x");
    editor.setFlag(ItemField::Wait, false);
    editor.updateIcon("x.bmp");
    editor.changeType("Quit");
    EXPECT_EQ(editor.workingCopy().serialize(), before) << "no item selected: nothing stored";
    EXPECT_EQ(editor.icon(), "");
}

TEST(MenuEditorEditing, FieldsGoToTheSelectedItemAtOnce) {
    MenuEditor editor = editorOf(kFourItems);
    editor.pickItem(2);
    EXPECT_TRUE(editor.rename("Photos "));
    // The list shows the name as typed, with its trailing blank, while the working copy holds
    // "Photos".
    EXPECT_EQ(editor.items(), names({"Games", "Web", "Photos ", "Quit"}));
    EXPECT_EQ(editor.selectedItem(), 2u);
    EXPECT_EQ(editor.itemText(), "Photos ");
    editor.setText(ItemField::Path, "");
    editor.setText(ItemField::Exe, "C:\\View\\view.exe");
    editor.setText(ItemField::Params, "-a=b ;c [d]");
    // setText stores the link although a LIST item does not offer that box; the type limits what
    // the view shows, not what can be stored.
    editor.setText(ItemField::Link, "Nowhere");
    // Wait is left alone between the two flags that change, so it must still read 1 below.
    editor.setFlag(ItemField::ParamsOrder, false);
    editor.setFlag(ItemField::UseQuote, false);
    editor.updateIcon("sub\\photo.bmp");
    // Stored without the trailing blank that reading would drop.
    EXPECT_EQ(fieldsOf(editor, "Main", 3),
              (Fields{"Photos", "LIST", "Nowhere", "", "C:\\View\\view.exe", "-a=b ;c [d]", "0",
                      "1", "0", "sub\\photo.bmp"}));
    EXPECT_EQ(editor.icon(), "sub\\photo.bmp");
    EXPECT_EQ(fieldsOf(editor, "Main", 2)[0], "Web") << "other items untouched";

    // A line break would start a line of its own in the saved file.
    editor.setText(ItemField::Params, "a\r\n[Main]\nNumItems=0");
    // CR and LF each become one blank: the pair after "a" leaves two blanks and the lone LF after
    // "[Main]" leaves one.
    EXPECT_EQ(fieldsOf(editor, "Main", 3)[5], "a  [Main] NumItems=0");
    // An empty name takes the icon away again.
    editor.updateIcon("");
    EXPECT_EQ(editor.icon(), "");
}

TEST(MenuEditorEditing, TypeChangeEmptiesTheFourTextFields) {
    // Name, icon and the three flags stay.
    const Fields after = {"Pictures", "LIST", "", "", "", "", "1", "1", "1", "pictures.bmp"};
    // The last three texts are no captions, since "quit" differs in case and None is not offered
    // as a type. The type stays LIST for them, but the four text fields are emptied all the same.
    const struct {
        const char* typeText;
        const char* word;  // what the type field holds afterwards
    } cases[] = {{"Menu Link", "MENU"},    {"Folder List", "LIST"}, {"Launcher", "LAUNCHER"},
                 {"Shutdown", "SHUTDOWN"}, {"Reboot", "REBOOT"},    {"Quit", "QUIT"},
                 {"quit", "LIST"},         {"None", "LIST"},        {"", "LIST"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeText);
        MenuEditor editor = editorOf(kFourItems);
        editor.pickItem(2);
        // Pictures has no link of its own, so one is planted to show that it is cleared.
        editor.setText(ItemField::Link, "Leftover");
        editor.changeType(c.typeText);
        Fields expected = after;
        expected[1] = c.word;
        EXPECT_EQ(fieldsOf(editor, "Main", 3), expected);
    }
}

TEST(MenuEditorStructure, NewMenus) {
    {  // sections are matched without regard to case: a name listed in any case is refused
        MenuEditor editor = editorOf(kFourItems);
        // With the second menu open, a refused name that fell back to the first menu would be
        // noticed.
        editor.pickMenu(1);
        for (const char* taken : {"Games", "games", "MAIN"}) {
            EXPECT_THROW(editor.newMenu(taken), Error) << taken;
            EXPECT_EQ(editor.menus(), names({"Main", "Games"})) << taken;
            EXPECT_EQ(editor.editedMenu(), "Games") << taken;
        }
        // Three refused names leave no trace, not even an unsaved edit to ask about.
        EXPECT_FALSE(editor.modified());
    }
    {  // a menu removed earlier comes back with its items
        MenuEditor editor = editorOf(kFourItems);
        editor.pickMenu(1);
        // Removal takes the menu off the list but leaves its section in the working copy, which is
        // what newMenu finds again below, whatever the case of the name.
        editor.removeMenu();
        EXPECT_EQ(editor.menus(), names({"Main"}));
        editor.newMenu("GAMES");
        EXPECT_EQ(editor.items(), names({"Pinball"}));
    }
    {  // a new name has no items and no section until its first item
        MenuEditor editor = editorOf(kFourItems);
        editor.newMenu("Emulators");
        EXPECT_EQ(editor.editedMenu(), "Emulators");
        EXPECT_TRUE(editor.items().empty());
        EXPECT_EQ(editor.view().typeCaption, "None");
        EXPECT_FALSE(editor.workingCopy().hasSection("Emulators"));
        editor.newMenu("");
        // The three are Main, Games and Emulators: an empty name is passed over without an
        // exception.
        EXPECT_EQ(editor.menus().size(), 3u) << "the dialog never gives an empty name";
    }
}

TEST(MenuEditorStructure, NewItems) {
    // NumItems=1 hides the Item2 keys here. They are leftovers in the very slot that the next new
    // item will use.
    MenuEditor editor = editorOf(
        "[Main]\nNumItems=1\nItem1Name=One\n"
        "Item2Type=LAUNCHER\nItem2EXE=/left/over\nItem2Wait=0\n");
    editor.newItem("", "Launcher");
    EXPECT_EQ(editor.items(), names({"One", ""}));
    EXPECT_EQ(editor.itemNumber(), 2);
    // The count is raised in the same step, so the new item is inside the menu at once.
    EXPECT_EQ(editor.workingCopy().readInteger("Main", "NumItems", 0), 2);
    // Keys left beyond NumItems do not come back in the new item.
    EXPECT_EQ(fieldsOf(editor, "Main", 2),
              (Fields{"", "LAUNCHER", "", "", "", "", "0", "1", "0", ""}));

    // Captions are matched with their case: "Folder list" is not "Folder List". The item is added
    // anyway, with an empty type.
    editor.newItem("Odd", "Folder list");  // no caption: no type
    EXPECT_EQ(editor.view().typeCaption, "None");
    EXPECT_EQ(fieldsOf(editor, "Main", 3)[1], "");

    // A menu whose NumItems is negative starts counting at 0.
    MenuEditor negative = editorOf("[Main]\nNumItems=-1\n");
    // Adding one to the raw -1 would give 0 and leave the new item outside its own menu.
    negative.newItem("First", "Quit");
    EXPECT_EQ(negative.workingCopy().readInteger("Main", "NumItems", 0), 1);

    // A typed name that is not listed gets the item in its section all the same.
    editor.typeMenu("Unlisted");
    // This creates the section with its first item; before that the typed name had none.
    editor.newItem("Lost", "Quit");
    EXPECT_EQ(editor.workingCopy().readInteger("Unlisted", "NumItems", 0), 1);

    MenuEditor full = editorOf("[Main]\nNumItems=" + std::to_string(kMaxMenuItems) + "\n");
    // At the cap the item is refused before the list grows. Otherwise the editor would hold an
    // item beyond the number it can load again.
    EXPECT_THROW(full.newItem("One too many", "Quit"), Error);
    EXPECT_EQ(full.items().size(), std::size_t(kMaxMenuItems));
}

// Blanks and tabs go from both ends before the name reaches the list. rename differs here: it
// keeps the typed text on display and trims what it stores.
TEST(MenuEditorStructure, NewItemNameIsStoredTrimmed) {
    MenuEditor editor = editorOf("[Main]\nNumItems=1\nItem1Name=One\n");
    editor.newItem("  Two\t", "Quit");
    EXPECT_EQ(editor.items(), names({"One", "Two"}));
    EXPECT_EQ(editor.itemText(), "Two");
    EXPECT_EQ(editor.workingCopy().readString("Main", "Item2Name", ""), "Two");
}

// A section whose name holds "]" loads, but no write can reach it.
TEST(MenuEditorStructure, RefusedNewItemOrMenuChangesNothing) {
    MenuEditor editor =
        editorOf("[Games [old]]\nNumItems=2\nItem1Name=Pinball\nItem2Name=Tetris\n");
    // The name runs to the last bracket of the line, so the inner "]" belongs to it.
    ASSERT_EQ(editor.editedMenu(), "Games [old]");
    // The second item is selected so that a refusal which jumped back to the first one would show.
    editor.pickItem(1);
    const std::string before = editor.workingCopy().serialize();
    try {
        editor.newItem("Snake", "Quit");
        ADD_FAILURE() << "newItem wrote to an unwritable section";
    } catch (const Error& e) {
        // The message has to name the section, so that the user can tell which menu was refused.
        EXPECT_NE(std::string(e.what()).find("Games [old]"), std::string::npos) << e.what();
    }
    EXPECT_EQ(editor.items(), names({"Pinball", "Tetris"}));
    EXPECT_EQ(editor.workingCopy().readInteger("Games [old]", "NumItems", 0), 2);
    EXPECT_EQ(editor.selectedItem(), 1u);
    EXPECT_EQ(editor.itemText(), "Tetris");
    // Neither NumItems nor a single item key may be written before the refusal; half an item would
    // otherwise end up in the file.
    EXPECT_EQ(editor.workingCopy().serialize(), before);

    // The three names fail for brackets, for a blank in front and for a line break at the end.
    // None of them would come back from a section line as the name it was.
    for (const char* refused : {"New [menu]", " Lead", "Trail\n"}) {
        EXPECT_THROW(editor.newMenu(refused), Error) << refused;
        EXPECT_EQ(editor.menus(), names({"Games [old]"})) << refused;
        EXPECT_EQ(editor.editedMenu(), "Games [old]") << refused;
        EXPECT_EQ(editor.selectedItem(), 1u) << refused;
    }
}

TEST(MenuEditorStructure, RemoveItemMovesTheLaterItemsDown) {
    MenuEditor editor = editorOf(kFourItems);
    // Both items are copied before the removal so that they can be compared field by field in
    // their new places.
    const Fields third = fieldsOf(editor, "Main", 3);
    const Fields fourth = fieldsOf(editor, "Main", 4);
    editor.pickItem(1);
    ASSERT_TRUE(editor.removeItem());
    EXPECT_EQ(editor.workingCopy().readInteger("Main", "NumItems", 0), 3);
    EXPECT_EQ(editor.items(), names({"Games", "Pictures", "Quit"}));
    EXPECT_EQ(fieldsOf(editor, "Main", 2), third);
    EXPECT_EQ(fieldsOf(editor, "Main", 3), fourth);
    // The slot that became free must lose its keys. With the keys gone it reads as the defaults,
    // so Wait gives 1 here although Quit had 0.
    EXPECT_EQ(fieldsOf(editor, "Main", 4), (Fields{"", "", "", "", "", "", "0", "1", "0", ""}));
    EXPECT_EQ(editor.itemNumber(), 1) << "the first item is shown";

    editor.pickItem(2);  // the last one
    // No later item has to move down when the last one goes.
    ASSERT_TRUE(editor.removeItem());
    EXPECT_EQ(editor.items(), names({"Games", "Pictures"}));

    MenuEditor single = editorOf("[Main]\nNumItems=1\nItem1Name=Only\n[Next]\nNumItems=1\n");
    ASSERT_TRUE(single.removeItem());
    EXPECT_TRUE(single.items().empty());
    // The unusual default of -5 shows that NumItems is really written as 0 and not just absent.
    EXPECT_EQ(single.workingCopy().readInteger("Main", "NumItems", -5), 0);
    EXPECT_EQ(single.itemNumber(), 0);
    // The second call returns false and must leave the working copy as it was; the count must not
    // fall to -1.
    const std::string before = single.workingCopy().serialize();
    EXPECT_FALSE(single.removeItem()) << "an empty menu";
    EXPECT_EQ(single.workingCopy().serialize(), before);
}

TEST(MenuEditorStructure, RemoveMenu) {
    MenuEditor editor = editorOf(kFourItems + std::string("[Movies]\nNumItems=2\n"));
    // The text equals a listed name, yet typing does not select the entry, so removeMenu has
    // nothing to remove and goes back to the first menu. That selects Main, which the next call
    // removes.
    editor.typeMenu("Movies");  // typed: nothing is removed, the first menu is edited
    editor.removeMenu();
    EXPECT_EQ(editor.menus(), names({"Main", "Games", "Movies"}));
    EXPECT_EQ(editor.editedMenu(), "Main");

    editor.removeMenu();  // "Main" goes like any other
    EXPECT_EQ(editor.menus(), names({"Games", "Movies"}));
    EXPECT_EQ(editor.editedMenu(), "Games");
    EXPECT_EQ(editor.items(), names({"Pinball"}));
    EXPECT_TRUE(editor.workingCopy().hasSection("Main")) << "the section stays";
    // Index 1 is Movies now. After its removal Games is the edited menu again, so the second call
    // empties the list.
    editor.pickMenu(1);
    editor.removeMenu();
    editor.removeMenu();
    EXPECT_TRUE(editor.menus().empty());
    EXPECT_EQ(editor.editedMenu(), "");
    EXPECT_TRUE(editor.items().empty());
    // Another call on an empty list does nothing.
    editor.removeMenu();
    EXPECT_TRUE(editor.menus().empty());
}

// A damaged count: NumItems far past the items the file holds. The editor names such menus
// and trims them on request, so that Save writes no blank tail nobody created.
TEST(MenuEditorLoad, MenusThatDeclareMoreItemsThanTheFileHolds) {
    // The declared count is far above the editor's cap. It has to be reported as the file states
    // it, not as the shortened list shows it.
    const std::string damaged = "[Main]\nNumItems=99999999\nItem1Name=Only\nItem1Type=QUIT\n";
    // Games declares 5 items. The highest one with a key inside that range is item 3, which has an
    // icon alone, so 3 are held. Item7Name lies beyond the declared count and is ignored. Main
    // declares exactly what it holds and is not reported.
    const std::string gap =
        "[Main]\nNumItems=1\nItem1Name=A\n"
        "[Games]\nNumItems=5\nItem1Name=A\nItem3Icon=c.bmp\nItem7Name=beyond\n";
    const struct {
        // A reference, so the two strings above have to outlive the table.
        const std::string& file;
        std::vector<OverstatedMenu> overstated;
        std::vector<std::size_t> itemsAfterTrim;  // per listed menu
    } cases[] = {
        {damaged, {{"Main", 99999999, 1}}, {1}},
        {gap, {{"Games", 5, 3}}, {1, 3}},  // item 2 is a gap inside what the file holds
    };
    for (const auto& c : cases) {
        MenuEditor editor = editorOf(c.file);
        const auto found = editor.overstatedMenus();
        // Stops the test on a wrong number of entries, since the loop below indexes the expected
        // list by position.
        ASSERT_EQ(found.size(), c.overstated.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].menu, c.overstated[i].menu);
            EXPECT_EQ(found[i].declared, c.overstated[i].declared);
            EXPECT_EQ(found[i].held, c.overstated[i].held);
        }
        const std::string text = overstatedMenusText(found);
        EXPECT_NE(text.find("[" + c.overstated[0].menu +
                            "]: NumItems=" + std::to_string(c.overstated[0].declared)),
                  std::string::npos)
            << text;

        // NumItems is lowered to the held count. Games keeps 3 items, so the empty item 2 survives
        // and item 3 keeps its number.
        editor.trimOverstatedMenus();
        EXPECT_TRUE(editor.modified());
        EXPECT_TRUE(editor.overstatedMenus().empty());
        for (std::size_t m = 0; m < editor.menus().size(); ++m) {
            editor.pickMenu(m);
            EXPECT_EQ(editor.items().size(), c.itemsAfterTrim[m]) << editor.menus()[m];
        }
        // An untrimmed Main would be written with ten lines for each item up to the cap, so a
        // short text proves that the blank tail is gone.
        EXPECT_LT(editor.fileText().size(), 1000u);
    }
    MenuEditor sound = editorOf(kFourItems);
    EXPECT_TRUE(sound.overstatedMenus().empty());
}

// A count past the editor's cap: kept, it is written as the cap, and the question says so
// for that menu only.
TEST(MenuEditorLoad, TheTrimQuestionSaysWhereAKeptCountStopsAtTheCap) {
    // The remark starts one above the cap: a count equal to kMaxMenuItems is kept whole and needs
    // no warning.
    const struct {
        std::int32_t declared;
        bool saysCap;
    } cases[] = {{2147483647, true}, {kMaxMenuItems + 1, true}, {kMaxMenuItems, false}, {5, false}};
    for (const auto& c : cases) {
        const std::string text = overstatedMenusText({{"Main", c.declared, 1}});
        // Both sides are yes or no: the full line, remark included, must be found exactly when the
        // count exceeds the cap.
        EXPECT_EQ(text.find("[Main]: NumItems=" + std::to_string(c.declared) +
                            ", 1 item in the file; kept, the count stops at 100,000") !=
                      std::string::npos,
                  c.saysCap)
            << text;
        // The declared count is printed without a comma, so "100,000" can come from the remark
        // alone, even where the count equals the cap.
        EXPECT_EQ(text.find("100,000") != std::string::npos, c.saysCap) << text;
    }
    const std::string two = overstatedMenusText({{"Main", 2147483647, 1}, {"Games", 9, 2}});
    // The line break directly after "file" shows that the remark on Main has not spread to Games.
    // Two items also take the plural.
    EXPECT_NE(two.find("[Games]: NumItems=9, 2 items in the file\n"), std::string::npos) << two;
}

// What the window asks about: edits not saved, and a file changed by another program.
TEST(MenuEditorLoad, UnsavedEditsAndChangesOnDisk) {
    TempFolder cabinet;
    cabinet.write("Menu.ini", kFourItems);
    MenuEditor editor = MenuEditor::load(cabinet.path);
    editor.selectFirstItem();
    EXPECT_FALSE(editor.modified());
    EXPECT_FALSE(editor.changedOnDisk(cabinet.path));
    editor.pickMenu(1);  // choosing is not editing
    EXPECT_FALSE(editor.modified());

    // Each of these must set modified(). Switching Wait off is a real change for the first item,
    // because its absent key reads as on.
    const std::function<void(MenuEditor&)> edits[] = {
        [](MenuEditor& e) { e.rename("X"); },
        [](MenuEditor& e) { e.setText(ItemField::Exe, "/bin/x"); },
        [](MenuEditor& e) { e.setFlag(ItemField::Wait, false); },
        [](MenuEditor& e) { e.updateIcon("x.bmp"); },
        [](MenuEditor& e) { e.changeType("Quit"); },
        [](MenuEditor& e) { e.newMenu("Extras"); },
        [](MenuEditor& e) { e.newItem("X", "Quit"); },
        [](MenuEditor& e) { e.removeItem(); },
        [](MenuEditor& e) { e.removeMenu(); },
    };
    for (const auto& edit : edits) {
        // A fresh editor for each edit keeps one that forgets to set the flag from passing on the
        // strength of an earlier one. The first item is selected because most of the edits act on
        // the selection.
        MenuEditor e = MenuEditor::load(cabinet.path);
        e.selectFirstItem();
        edit(e);
        EXPECT_TRUE(e.modified());
    }

    // The Games menu is still open from the pick above, so this renames Pinball.
    editor.rename("Renamed");
    editor.save(cabinet.path);
    // A save clears the flag and makes the written text the new basis for changedOnDisk.
    EXPECT_FALSE(editor.modified());
    EXPECT_FALSE(editor.changedOnDisk(cabinet.path)) << "its own save is no change";
    // Even an added menu without items counts as a change, although Save itself would leave such a
    // menu out.
    cabinet.write("Menu.ini", cabinet.read("Menu.ini") + "[Added]\r\nNumItems=0\r\n");
    EXPECT_TRUE(editor.changedOnDisk(cabinet.path));
    // A file that has disappeared counts as changed too.
    std::filesystem::remove(cabinet.path / "Menu.ini");
    EXPECT_TRUE(editor.changedOnDisk(cabinet.path));
}

}  // namespace
}  // namespace zum
