// End to end, the editor's half: edits the menus of a cabinet folder through the window as
// a user would (the File menu, the two dialogs, keystrokes, the type question answered Yes)
// and saves them. e2e_menu_editor.sh then starts ZumFE on that cabinet.
// Usage: menu_editor_e2e_edit <cabinet folder>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "MenuEditorActions.h"
#include "menu_editor_window.h"

namespace {

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "FAIL: %s\n", why.toStdString().c_str());
    std::exit(1);
}

template <typename T>
T* find(QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (w == nullptr) fail(QStringLiteral("no control ") + QString::fromLatin1(name));
    return w;
}

void trigger(QWidget* window, const char* action) {
    find<QAction>(window, action)->trigger();
}

// Fills the dialog that the next command opens and presses its "Ok".
void whenDialogOpens(std::function<void(QWidget*)> fill, const char* ok) {
    zum::test::whenDialogOpens(
        [fill = std::move(fill), ok](QDialog* dialog) {
            fill(dialog);
            QTest::mouseClick(find<QPushButton>(dialog, ok), Qt::LeftButton);
        },
        [] { fail(QStringLiteral("no dialog")); });
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// What a pick from a drop-down list does.
void pick(QComboBox* box, const QString& entry) {
    const int index = box->findText(entry);
    if (index < 0) fail(QStringLiteral("no entry ") + entry);
    zum::test::pickEntry(box, index);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) fail(QStringLiteral("usage: menu_editor_e2e_edit <cabinet folder>"));
    zum::MenuEditorWindow w(argv[1]);
    w.setPrompts({[](QWidget*) { return true; },
                  [](QWidget*, const QString& message) { fail(message); },
                  {},
                  {}});
    w.show();
    auto* items = find<QComboBox>(&w, "itemBox");

    // A new menu "Arcade" with one item, "Back", that quits.
    whenDialogOpens([](QWidget* d) { QTest::keyClicks(find<QLineEdit>(d, "nameEdit"), "Arcade"); },
                    "okButton");
    trigger(&w, "newMenuAction");
    whenDialogOpens(
        [](QWidget* d) {
            pick(find<QComboBox>(d, "typeBox"), QStringLiteral("Quit"));
            QTest::keyClicks(find<QLineEdit>(d, "nameEdit"), "Back");
        },
        "okButton");
    trigger(&w, "newItemAction");
    typeInto(find<QLineEdit>(&w, "iconEdit"), QStringLiteral("quit.bmp"));
    QTest::mouseClick(find<QPushButton>(&w, "updateIconButton"), Qt::LeftButton);

    // Main's fifth item becomes a link to it, with the games picture.
    pick(find<QComboBox>(&w, "menuBox"), QStringLiteral("Main"));
    if (items->count() != 6) fail(QStringLiteral("Main should have six items"));
    pick(items, items->itemText(4));
    typeInto(find<QLineEdit>(&w, "nameEdit"), QStringLiteral("Arcade"));
    pick(find<QComboBox>(&w, "typeBox"), QStringLiteral("Menu Link"));
    pick(find<QComboBox>(&w, "linkBox"), QStringLiteral("Arcade"));
    typeInto(find<QLineEdit>(&w, "iconEdit"), QStringLiteral("games.bmp"));
    QTest::mouseClick(find<QPushButton>(&w, "updateIconButton"), Qt::LeftButton);

    trigger(&w, "saveAction");
    return 0;
}
