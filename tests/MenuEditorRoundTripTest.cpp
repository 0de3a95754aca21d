// What the editor saves, the front end reads back through its own reader.
#include <gtest/gtest.h>

#include "MenuEditor.h"
#include "MenuFile.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

// One menu item flattened to ten plain values, so that one EXPECT_EQ compares them all through the
// defaulted operator==. editorItem and frontEndItem both fill it by position, so a change in the
// member order must be made in both; two swapped strings would still compile.
struct Item {
    std::string name, type, link, path, exe, params;
    bool paramsOrder, wait, useQuote;
    std::string icon;
    bool operator==(const Item&) const = default;
};

// Reads the raw keys of the editor's working copy. An absent text key gives "" and an absent flag
// gives the field's defaultOn, so the comparison also holds the front end's reader to those
// defaults.
Item editorItem(const MenuEditor& editor, const std::string& menu, int n) {
    const IniImage& copy = editor.workingCopy();
    const auto text = [&](ItemField f) { return copy.readString(menu, itemKey(n, f), ""); };
    const auto flag = [&](ItemField f) {
        return copy.readBool(menu, itemKey(n, f), fieldInfo(f).defaultOn);
    };
    return {text(ItemField::Name),        text(ItemField::Type), text(ItemField::Link),
            text(ItemField::Path),        text(ItemField::Exe),  text(ItemField::Params),
            flag(ItemField::ParamsOrder), flag(ItemField::Wait), flag(ItemField::UseQuote),
            text(ItemField::Icon)};
}

Item frontEndItem(const MenuFile& file, const std::string& menu, int n) {
    return {file.name(menu, n),        file.type(menu, n), file.link(menu, n),
            file.path(menu, n),        file.exe(menu, n),  file.params(menu, n),
            file.paramsOrder(menu, n), file.wait(menu, n), file.useQuote(menu, n),
            file.icon(menu, n)};
}

TEST(MenuEditorRoundTrip, TheFrontEndReadsWhatTheEditorSaved) {
    TempFolder cabinet;
    // The \xE9 bytes are a Latin-1 é, not valid UTF-8, and must come back unchanged. Item 2 has no
    // wait key on purpose, for the default checked at the end.
    cabinet.write("Menu.ini",
                  "[Main]\nNumItems=3\n"
                  "item1name=Games\nitem1type=MENU\nitem1link=Jeux \xE9t\xE9\nitem1icon=games.bmp\n"
                  "item2name=No wait key\nitem2type=LAUNCHER\nitem2exe=/bin/true\n"
                  "item3name=Folder\nitem3type=LIST\nitem3path=Notes\nitem3exe=/usr/bin/xmessage\n"
                  "item3paramsorder=1\nitem3usequote=1\nitem3wait=0\n"
                  "[Jeux \xE9t\xE9]\nNumItems=1\nitem1name=Caf\xE9\nitem1type=QUIT\n");
    MenuEditor editor = MenuEditor::load(cabinet.path);
    editor.selectFirstItem();
    // The name holds =, ; and brackets, characters with a meaning in INI syntax, which must return
    // as plain text.
    editor.rename("Games = fun; [all]");
    // The new item becomes Main's item 4 and the current one, so the setters that follow act on
    // it.
    editor.newItem("Emulator", "Launcher");
    editor.setText(ItemField::Exe, "C:\\Emu\\emu.exe");
    editor.setText(ItemField::Params, "-rom \"a b.zip\" ;x=1");
    editor.setFlag(ItemField::Wait, false);
    editor.updateIcon("sub\\emu.bmp");
    // Here é is the two UTF-8 bytes C3 A9, so one file carries names in both encodings. The next
    // two items go into this menu.
    editor.newMenu("Films \xC3\xA9t\xC3\xA9");
    editor.newItem("Reboot", "Reboot");
    editor.newItem("Down", "Shutdown");
    editor.changeType("Menu Link");
    editor.setText(ItemField::Link, "Main");
    editor.save(cabinet.path);

    // Loaded from the disk, so the comparison covers the saved bytes and not the editor's memory.
    const MenuFile file = MenuFile::load(cabinet.path / "Menu.ini");
    const std::vector<std::string> menus = {"Main", "Jeux \xE9t\xE9", "Films \xC3\xA9t\xC3\xA9"};
    EXPECT_EQ(file.image().sectionNames(), menus);
    for (const std::string& menu : menus) {
        const std::int32_t count = menuItemCount(editor.workingCopy(), menu);
        // Main should have 3 + 1 = 4 items. An empty menu would let the loop below pass without
        // comparing anything.
        ASSERT_GT(count, 0) << menu;
        ASSERT_EQ(file.numItems(menu), count) << menu;
        for (int n = 1; n <= count; ++n) {
            EXPECT_EQ(frontEndItem(file, menu, n), editorItem(editor, menu, n))
                << menu << " item " << n;
        }
    }
    // Spot checks of what the editor holds, so that the comparison is not empty-handed.
    EXPECT_EQ(file.link("Main", 1), "Jeux \xE9t\xE9");
    EXPECT_EQ(file.name("Main", 1), "Games = fun; [all]");
    EXPECT_TRUE(file.wait("Main", 2)) << "an absent wait key means wait, in both programs";
    EXPECT_FALSE(file.wait("Main", 4));
    EXPECT_EQ(file.params("Main", 4), "-rom \"a b.zip\" ;x=1");
    // "Menu Link" is the editor's label; the stored type is MENU.
    EXPECT_EQ(file.type("Films \xC3\xA9t\xC3\xA9", 2), "MENU");
    EXPECT_EQ(file.link("Films \xC3\xA9t\xC3\xA9", 2), "Main");
}

}  // namespace
}  // namespace zum
