// The editor window and its two dialogs on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "MenuEditorActions.h"
#include "MenuEditorBitmaps.h"
#include "QtTestSupport.h"
#include "TempFolder.h"
#include "menu_editor_window.h"

// Readable failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// PrintTo above stands in QString's own namespace because gtest finds it by argument-dependent
// lookup. This holds for a Qt built inside a namespace too.
QT_END_NAMESPACE

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;

// Item1Link names no menu of this file, Item3Icon names a picture that is not there, and
// "Launcher" of item 7 differs from LAUNCHER in case, so it counts as no known type. The second
// section name holds single E9 bytes, which are not valid UTF-8. Lines end in a bare \n here,
// while Save writes \r\n, so a saved file can be told from this text.
constexpr const char* kMenuFile =
    "[Main]\nNumItems=7\n"
    "Item1Name=Games\nItem1Type=MENU\nItem1Link=Arcade\nItem1Icon=keyed.bmp\n"
    "Item2Name=Pictures\nItem2Type=LIST\nItem2Path=/pics\nItem2EXE=/bin/view\nItem2Params=-f\n"
    "Item2ParamsOrder=1\nItem2Wait=0\nItem2UseQuote=1\n"
    "Item3Name=Web\nItem3Type=LAUNCHER\nItem3EXE=/bin/web\nItem3Params=-k\nItem3ParamsOrder=1\n"
    "Item3Icon=missing.bmp\n"
    "Item4Name=Quit\nItem4Type=QUIT\n"
    "Item5Name=Reboot\nItem5Type=REBOOT\n"
    "Item6Name=Shutdown\nItem6Type=SHUTDOWN\n"
    "Item7Name=Odd\nItem7Type=Launcher\nItem7EXE=/bin/odd\n"
    "[Jeux \xE9t\xE9]\nNumItems=2\nItem1Name=Pinball\nItem2Name=Tetris\n";

// A cabinet folder on disk with a shown window on it, and the answers and records of its four
// prompts. The prompts hold a pointer to this object, so it has to stay where it was built. The
// folder is declared before the window and therefore outlives it.
struct Editor {
    TempFolder cabinet;
    std::unique_ptr<MenuEditorWindow> window;
    std::vector<QString> messages;
    // Counts the type-change questions; the other prompts keep their own lists.
    int questions = 0;
    // The reply to the type-change question: true lets the change go ahead, false declines it.
    bool answer = true;
    std::vector<QString> conflicts;  // the files named by the save-conflict question
    MenuEditorWindow::SaveConflict conflictAnswer = MenuEditorWindow::SaveConflict::Cancel;
    // The texts of the questions that offer to trim a menu whose count is larger than its items.
    std::vector<QString> trimQuestions;
    bool trimAnswer = true;

    // The files are written before the window is built, since it is given only the folder and
    // finds them there.
    explicit Editor(const std::string& menuFile = kMenuFile) {
        cabinet.write("ZumTV.ini", "[ZumFE]\nTheme=Blue\n");
        // Green with a red top-left quarter; the lower-left pixel's colour, green, is cut out.
        cabinet.write("Themes/Blue/keyed.bmp", test::paintedBitmap(8, 8, [](int x, int y) {
                          // The preview is 94 pixels wide, so a test point maps back by 8/94: (10,
                          // 10) falls on source pixel (0, 0), which is red, and (80, 80) on (6,
                          // 6), which is green.
                          return x < 4 && y < 4 ? 0xFF0000u : 0x00FF00u;
                      }));
        cabinet.write("Themes/Blue/plain.bmp", test::paintedBitmap(2, 2, [](int x, int y) {
                          // Only the lower-left pixel is black, so black is the colour cut out and
                          // the other three pixels stay blue. A preview point such as (60, 10)
                          // maps to (1, 0) and has to be blue.
                          return x == 0 && y == 1 ? 0x000000u : 0x0000FFu;
                      }));
        cabinet.write("Menu.ini", menuFile);
        window = std::make_unique<MenuEditorWindow>(cabinet.path);
        // The prompts go in before show(), because the opening itself can tell of an unreadable
        // file or offer a trim. They replace modal boxes, which would wait for a user. Their order
        // is type change, message, save conflict, trim.
        window->setPrompts({[this](QWidget*) {
                                ++questions;
                                return answer;
                            },
                            [this](QWidget*, const QString& m) { messages.push_back(m); },
                            [this](QWidget*, const QString& file) {
                                conflicts.push_back(file);
                                return conflictAnswer;
                            },
                            [this](QWidget*, const QString& text) {
                                trimQuestions.push_back(text);
                                return trimAnswer;
                            }});
        // Showing the window counts as an opening, so trim questions are already recorded when the
        // constructor returns.
        window->show();
    }

    // Throws, and so fails the test, when the control is missing.
    template <typename T>
    T* get(const char* name) const {
        return test::control<T>(*window, name);
    }
    QComboBox* box(const char* name) const { return get<QComboBox>(name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    QCheckBox* check(const char* name) const { return get<QCheckBox>(name); }
    QLabel* label(const char* name) const { return get<QLabel>(name); }

    // What a pick from the drop-down list does.
    void pick(const char* boxName, int index) const { test::pickEntry(box(boxName), index); }
    void trigger(const char* actionName) const {
        QAction* action = window->findChild<QAction*>(QString::fromLatin1(actionName));
        // A fatal assertion leaves only this function. The calling test runs on, but is marked as
        // failed.
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
    }
    // Compares colours and not the enabled state: a label counts as grey when its text has the
    // Dark colour of the window's palette.
    bool grey(const char* labelName) const {
        return label(labelName)->palette().color(QPalette::WindowText) ==
               window->palette().color(QPalette::Dark);
    }
    // Reads the bytes held in memory, not the file on disk. The number n counts from 1 as in the
    // INI keys, while the boxes count from 0, so entry 2 of the item box is item 3 here.
    // "<absent>" tells a missing key from one with an empty value.
    std::string stored(std::string_view menu, int n, ItemField field) const {
        return window->editor().workingCopy().readString(menu, itemKey(n, field), "<absent>");
    }
    // The whole working copy as text. Comparing it before and after a step shows that no key
    // anywhere has changed.
    std::string workingCopy() const { return window->editor().workingCopy().serialize(); }
};

// Runs `answer` on the modal dialog that the next command opens.
void whenDialogOpens(std::function<void(QDialog*)> answer) {
    // This has to be called before the command is triggered, since a modal dialog keeps the
    // trigger from returning until it is closed. The second function turns a dialog that does not
    // come up into a test failure.
    test::whenDialogOpens(std::move(answer), [] { ADD_FAILURE() << "no dialog opened"; });
}

// Finds the button at any depth below the parent, so it serves the window and its dialogs alike.
// It sends a mouse press and release in place of calling a slot.
void click(QWidget* parent, const char* buttonName) {
    auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Fixes the texts, object names, menu entries and tab order. The other tests find controls by
// these names and pick entries by these positions.
TEST(MenuEditorWindow, ControlsCaptionsAndMenu) {
    Editor e;
    MenuEditorWindow& w = *e.window;
    EXPECT_EQ(w.objectName(), QStringLiteral("menuEditorWindow"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Menu Layout"));
    // Equal minimum and maximum sizes leave the user no room to resize.
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_GE(w.centralWidget()->width(), 396);
    EXPECT_GE(w.centralWidget()->height(), 291);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    const struct {
        const char* label;
        const char* caption;
        const char* buddy;
    } labels[] = {{"menuLabel", "Select Menu to edit:", "menuBox"},
                  {"itemLabel", "Select Menu Item to edit:", "itemBox"},
                  {"typeLabel", "Item Type:", "typeBox"},
                  {"nameLabel", "Item Name:", "nameEdit"},
                  {"linkLabel", "Menu Link:", "linkBox"},
                  {"folderLabel", "List Folder:", "folderEdit"},
                  {"exeLabel", "Executable:", "exeEdit"},
                  {"paramsLabel", "Parameters:", "paramsEdit"}};
    for (const auto& l : labels) {
        EXPECT_EQ(e.label(l.label)->text(), QString::fromLatin1(l.caption));
        // The buddy is the control that a label's shortcut would focus. The null check is fatal
        // because the next line reads through the pointer.
        ASSERT_NE(e.label(l.label)->buddy(), nullptr) << l.label;
        EXPECT_EQ(e.label(l.label)->buddy()->objectName(), QString::fromLatin1(l.buddy));
    }
    EXPECT_EQ(e.get<QPushButton>("updateIconButton")->text(), QStringLiteral("Update Icon"));
    EXPECT_EQ(e.check("paramsFirstBox")->text(),
              QStringLiteral("Send command line parameters before the data file."));
    EXPECT_EQ(e.check("pauseBox")->text(), QStringLiteral("Pause FE while program runs."));
    EXPECT_EQ(e.check("quoteBox")->text(), QStringLiteral("Put quotations around file name."));
    EXPECT_TRUE(e.get<QGroupBox>("itemFrame")->title().isEmpty());
    EXPECT_TRUE(e.get<QGroupBox>("fieldsFrame")->title().isEmpty());
    EXPECT_EQ(e.get<QLabel>("preview")->parentWidget()->objectName(),
              QStringLiteral("previewPanel"));
    QStringList types;
    // The order of the captions matters beyond this test: others pick a type by index, such as 0
    // for Menu Link, 2 for Launcher and 5 for Quit.
    for (int i = 0; i < e.box("typeBox")->count(); ++i) types << e.box("typeBox")->itemText(i);
    EXPECT_EQ(types,
              (QStringList{"Menu Link", "Folder List", "Launcher", "Shutdown", "Reboot", "Quit"}));
    EXPECT_TRUE(e.box("typeBox")->isEditable()) << "a typed type is asked about";

    // File: New (New Menu..., New Item...), Remove (Remove Current Menu, Remove Current
    // Item), Move Item Up, Move Item Down, a separator, Save, Close.
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));  // Alt+F
    // Flattens the File menu into one string per entry: a separator becomes "-", and a submenu is
    // its own title followed by its entries, as in "New/New Menu.../New Item...".
    QStringList file;
    for (QAction* a : bar[0]->menu()->actions()) {
        QString entry = a->isSeparator() ? QStringLiteral("-") : a->text();
        if (a->menu()) {
            for (QAction* sub : a->menu()->actions()) entry += QStringLiteral("/") + sub->text();
        }
        file << entry;
    }
    EXPECT_EQ(file, (QStringList{"New/New Menu.../New Item...",
                                 "Remove/Remove Current Menu/Remove Current Item", "Move Item Up",
                                 "Move Item Down", "-", "Save", "Close"}));

    // Walks the focus chain from the menu box and notes the thirteen names that the Tab key should
    // reach in turn.
    QStringList order;
    QWidget* at = e.box("menuBox");
    for (int i = 0; i < 13; ++i) {
        order << at->objectName();
        // The chain also links widgets that Tab does not stop at, unnamed inner widgets and hidden
        // ones, so the walk steps over these until it meets a named stop. At least one step is
        // taken, or the walk would stay on the same widget.
        do at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->objectName().isEmpty() ||
               !at->isVisibleTo(&w));
    }
    EXPECT_EQ(order, (QStringList{"menuBox", "itemBox", "typeBox", "nameEdit", "linkBox",
                                  "folderEdit", "exeEdit", "paramsEdit", "iconEdit",
                                  "updateIconButton", "paramsFirstBox", "pauseBox", "quoteBox"}));
}

// Goes through the seven items of Main and compares what is enabled and what is shown with a
// table.
TEST(MenuEditorWindow, EachTypeOffersItsBoxes) {
    Editor e;
    EXPECT_EQ(e.box("menuBox")->currentText(), QStringLiteral("Main"));
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 0) << "the first item is shown at once";
    const struct {
        int position;
        const char* type;
        // One digit per control, 1 for enabled. For a launcher "0011010" means that the
        // executable, the parameters and the pause box can be used.
        const char* enabled;  // of link, folder, exe, params, order, pause, quote
        // Four texts, each closed by a bar, then three marks. For item 3, "||/bin/web|-k|010" has
        // no link and no folder. Its order mark is 0 although the file says ParamsOrder=1, as a
        // launcher does not offer that box. Its pause mark is 1 although the file has no
        // Item3Wait.
        const char* shown;    // their texts and marks, "|"-separated
    } cases[] = {
        {0, "Menu Link", "1000000", "Arcade||||000"},
        {1, "Folder List", "0111111", "|/pics|/bin/view|-f|101"},
        {2, "Launcher", "0011010", "||/bin/web|-k|010"},
        {3, "Quit", "0000000", "||||000"},
        {4, "Reboot", "0000000", "||||000"},
        {5, "Shutdown", "0000000", "||||000"},
        {6, "None", "0000000", "||||000"},
    };
    const char* boxes[] = {"linkBox", "folderEdit", "exeEdit", "paramsEdit"};
    const char* labels[] = {"linkLabel", "folderLabel", "exeLabel", "paramsLabel"};
    const char* checks[] = {"paramsFirstBox", "pauseBox", "quoteBox"};
    // Item 7 comes out as "None" with empty fields: its type is spelled "Launcher", and its stored
    // executable /bin/odd is not shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        e.pick("itemBox", c.position);
        EXPECT_EQ(e.box("typeBox")->currentText(), QString::fromLatin1(c.type));
        EXPECT_EQ(e.edit("nameEdit")->text(), e.box("itemBox")->itemText(c.position));
        QString enabled, shown;
        for (int i = 0; i < 4; ++i) {
            // Looked up as a plain widget because the link is a combo box and the other three are
            // line edits.
            QWidget* w = e.window->findChild<QWidget*>(QString::fromLatin1(boxes[i]));
            enabled += w->isEnabled() ? '1' : '0';
            EXPECT_EQ(e.grey(labels[i]), !w->isEnabled()) << labels[i];
            // A link to no listed menu stands in the pick list's placeholder.
            auto* comboBox = qobject_cast<QComboBox*>(w);
            // Arcade is no menu of the file, so the link box has no current entry (index -1) and
            // the name is read from the placeholder. Reading currentText() alone would miss it.
            shown += (comboBox ? (comboBox->currentIndex() < 0 ? comboBox->placeholderText()
                                                               : comboBox->currentText())
                               : qobject_cast<QLineEdit*>(w)->text()) +
                     '|';
        }
        for (const char* name : checks) {
            enabled += e.check(name)->isEnabled() ? '1' : '0';
            shown += e.check(name)->isChecked() ? '1' : '0';
        }
        EXPECT_EQ(enabled, QString::fromLatin1(c.enabled));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        // These four can be used for every row of the table, including the item without a known
        // type.
        for (const char* always : {"typeBox", "nameEdit", "iconEdit", "updateIconButton"}) {
            EXPECT_TRUE(e.window->findChild<QWidget*>(QString::fromLatin1(always))->isEnabled());
        }
    }
    EXPECT_EQ(e.questions, 0) << "showing an item is no change of type";
}

TEST(MenuEditorWindow, AnEmptyMenuAndPickListsThatTakeNoTypedText) {
    Editor e(std::string(kMenuFile) + "[Empty]\nNumItems=0\n");
    // The appended section is the third menu, index 2 after Main and the one with accented
    // letters.
    e.pick("menuBox", 2);
    EXPECT_EQ(e.box("itemBox")->count(), 0);
    EXPECT_EQ(e.box("typeBox")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(e.edit("nameEdit")->text(), QString());
    EXPECT_FALSE(e.get<QLabel>("preview")->isVisible());
    for (const char* name : {"linkBox", "folderEdit", "exeEdit", "paramsEdit", "paramsFirstBox",
                             "pauseBox", "quoteBox"}) {
        EXPECT_FALSE(e.window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    }
    const std::string before = e.workingCopy();
    // With no item shown there is nothing to store a name under, so typing has to leave the
    // working copy as it was.
    QTest::keyClicks(e.edit("nameEdit"), "Nothing");
    EXPECT_EQ(e.workingCopy(), before);

    // A typed menu or item name would stand as a choice that no list holds, and what was
    // added to it would never be saved; a typed type would make an item without one.
    for (const char* name : {"menuBox", "itemBox", "linkBox"}) {
        EXPECT_FALSE(e.box(name)->isEditable()) << name;
        // A combo box that is not editable uses typed letters to search its entries. That may move
        // the choice, but it adds no entry and must store nothing.
        QTest::keyClicks(e.box(name), "Extras");
        EXPECT_EQ(e.workingCopy(), before) << name;
    }
    EXPECT_EQ(e.box("menuBox")->count(), 3);
    EXPECT_NE(e.box("menuBox")->currentText(), QStringLiteral("Extras"));
    // The dialog can be examined without being opened. Its type box is a plain pick list, unlike
    // the editable one in the window.
    auto* newItemType = test::control<QComboBox>(e.window->newItemDialog(), "typeBox");
    EXPECT_FALSE(newItemType->isEditable());
    QStringList types;
    for (int i = 0; i < newItemType->count(); ++i) types << newItemType->itemText(i);
    EXPECT_EQ(types,
              QStringList({"Menu Link", "Folder List", "Launcher", "Shutdown", "Reboot", "Quit"}));
}

// A change of type empties the item's fields, so it is asked about first. The test covers a yes, a
// no, a pick of the same type, and typed text that is no caption.
TEST(MenuEditorWindow, TypeChangeAsksFirst) {
    // The real message box is examined here without being run, because the Editor below answers
    // through its own function instead.
    const auto question = MenuEditorWindow::typeChangeQuestion(nullptr);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(
        question->text(),
        QStringLiteral("Changing the Item Type will clear all variables for that item. Proceed?"));
    EXPECT_EQ(question->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // Yes is the default button, so the Enter key goes ahead with the change.
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Yes));

    Editor e;
    e.pick("itemBox", 1);  // Folder List
    e.answer = true;
    e.pick("typeBox", 0);  // Menu Link
    EXPECT_EQ(e.questions, 1);
    // The caption "Menu Link" is stored as the file's own word, MENU.
    EXPECT_EQ(e.stored("Main", 2, ItemField::Type), "MENU");
    // The key is still there with an empty value; a removed key would read "<absent>".
    EXPECT_EQ(e.stored("Main", 2, ItemField::Path), "");
    EXPECT_EQ(e.stored("Main", 2, ItemField::UseQuote), "1") << "the flags stay";
    EXPECT_TRUE(e.box("linkBox")->isEnabled());
    EXPECT_FALSE(e.edit("folderEdit")->isEnabled());

    e.pick("itemBox", 2);  // Launcher
    e.answer = false;
    // Taken after the accepted change to item 2, so the comparisons below cover only the declined
    // ones.
    std::string before = e.workingCopy();
    e.pick("typeBox", 5);  // Quit, declined
    // Declining puts the old caption back in the box, which would otherwise disagree with the
    // stored type.
    EXPECT_EQ(e.box("typeBox")->currentText(), QStringLiteral("Launcher"));
    EXPECT_EQ(e.workingCopy(), before);
    e.pick("typeBox", 2);  // the caption shown already: no change, no question
    // The count is one for the accepted change and one for the declined one. Picking the caption
    // already shown adds nothing.
    EXPECT_EQ(e.questions, 2);

    e.pick("itemBox", 6);                                 // no known type
    QTest::keyClicks(e.box("typeBox")->lineEdit(), "Q");  // each keystroke asks
    EXPECT_EQ(e.questions, 3);
    // The key makes the text differ from "None", and the refusal restores it.
    EXPECT_EQ(e.box("typeBox")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(e.workingCopy(), before);

    e.answer = true;
    QTest::keyClicks(e.box("typeBox")->lineEdit(), "Q");  // no caption: no type stored
    EXPECT_EQ(e.stored("Main", 7, ItemField::Type), "Launcher");
    // The accepted question clears the fields even when the typed text is no caption; only the old
    // type word is left as it was.
    EXPECT_EQ(e.stored("Main", 7, ItemField::Exe), "");
    EXPECT_EQ(e.box("typeBox")->currentText(), QStringLiteral("None"));
}

// Name, executable, parameters and flags go into the working copy with the keystroke, with no
// button to confirm them.
TEST(MenuEditorWindow, FieldsAreStoredAsTheUserTypes) {
    Editor e;
    e.pick("itemBox", 2);
    // The keys are added at the end of "Web", which gives "Website". The entry in the item box has
    // to follow without losing its place as the current one.
    QTest::keyClicks(e.edit("nameEdit"), "site");
    EXPECT_EQ(e.box("itemBox")->itemText(2), QStringLiteral("Website"));
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 2);
    EXPECT_EQ(e.box("itemBox")->currentText(), QStringLiteral("Website"));
    EXPECT_EQ(e.stored("Main", 3, ItemField::Name), "Website");
    QTest::keyClicks(e.edit("exeEdit"), ".sh");
    // Backspace takes the k off "-k" and leaves "-".
    QTest::keyClick(e.edit("paramsEdit"), Qt::Key_Backspace);
    QTest::keyClick(e.check("pauseBox"), Qt::Key_Space);
    EXPECT_EQ(e.stored("Main", 3, ItemField::Exe), "/bin/web.sh");
    EXPECT_EQ(e.stored("Main", 3, ItemField::Params), "-");
    // Item 3 had no Wait key and was shown as waiting, so one press of the space bar stores "0".
    EXPECT_EQ(e.stored("Main", 3, ItemField::Wait), "0");

    // A menu picked from the link box is stored under its own bytes, not as displayed.
    e.pick("itemBox", 0);
    // Index 1 is the menu whose name holds E9 bytes. The box shows it as UTF-8, with C3 A9 for
    // each accented letter, but the link has to keep the single bytes, or it would no longer match
    // the section name.
    e.pick("linkBox", 1);
    EXPECT_EQ(e.box("linkBox")->currentText(), QString::fromUtf8("Jeux \xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(e.stored("Main", 1, ItemField::Link), "Jeux \xE9t\xE9");
}

// "..." beside the icon, folder and executable fields: the icon by its name from the
// theme's folder, the others as chosen; the preview follows the icon name as typed.
TEST(MenuEditorWindow, BrowseButtonsAndTheIconPreviewAsTyped) {
    Editor e;
    std::vector<std::pair<QString, bool>> asked;  // start, folder only
    QString answer;
    // Stands in for the file dialog: it records where the dialog would start and whether only
    // folders are wanted, and returns the prepared answer. An empty answer means that the user
    // cancelled.
    e.window->setChooser([&](QWidget*, const QString& start, bool folderOnly) {
        asked.emplace_back(start, folderOnly);
        return answer;
    });
    const QString themeFolder = QString::fromStdString((e.cabinet.path / "Themes/Blue").string());
    answer = themeFolder + "/plain.bmp";
    click(e.window.get(), "browseIconButton");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(themeFolder, false));
    // The chooser returned a full path inside the theme's folder, and only the file name is kept.
    EXPECT_EQ(e.edit("iconEdit")->text(), QStringLiteral("plain.bmp"));
    // A browsed icon is stored at once, while a typed one waits for Update Icon, as shown further
    // down.
    EXPECT_EQ(e.stored("Main", 1, ItemField::Icon), "plain.bmp");
    // Column 60 of 94 falls in the right half of the 2 by 2 picture, which is blue.
    EXPECT_EQ(e.get<QLabel>("preview")->pixmap().toImage().pixel(60, 10), qRgb(0, 0, 255));

    answer.clear();  // cancelled: nothing changes
    click(e.window.get(), "browseIconButton");
    EXPECT_EQ(e.stored("Main", 1, ItemField::Icon), "plain.bmp");

    // Typed: the preview follows at once; Update Icon stores it.
    e.messages.clear();
    QTest::keyClicks(e.edit("iconEdit"), "x");  // "plain.bmpx": no picture
    // A name with no picture behind it hides the preview quietly while the user types.
    EXPECT_FALSE(e.get<QLabel>("preview")->isVisible());
    EXPECT_TRUE(e.messages.empty()) << "no message while typing";
    e.edit("iconEdit")->clear();
    QTest::keyClicks(e.edit("iconEdit"), "keyed.bmp");
    EXPECT_TRUE(e.get<QLabel>("preview")->isVisible());
    EXPECT_EQ(qRed(e.get<QLabel>("preview")->pixmap().toImage().pixel(10, 10)), 255);
    // The preview already shows keyed.bmp, but the stored name is still the browsed one until the
    // button is clicked.
    EXPECT_EQ(e.stored("Main", 1, ItemField::Icon), "plain.bmp");
    click(e.window.get(), "updateIconButton");
    EXPECT_EQ(e.stored("Main", 1, ItemField::Icon), "keyed.bmp");

    // A menu link has no folder or executable to browse for; a folder list has both.
    EXPECT_FALSE(e.get<QPushButton>("browseFolderButton")->isEnabled());
    EXPECT_FALSE(e.get<QPushButton>("browseExeButton")->isEnabled());
    e.pick("itemBox", 1);
    answer = QStringLiteral("/media/pictures");
    click(e.window.get(), "browseFolderButton");
    // The search starts from the folder now in the field, and only folders may be chosen.
    EXPECT_EQ(asked.back(), std::make_pair(QStringLiteral("/pics"), true));
    EXPECT_EQ(e.stored("Main", 2, ItemField::Path), "/media/pictures");
    answer = QStringLiteral("/usr/bin/viewer");
    click(e.window.get(), "browseExeButton");
    // The same holds for the executable, but here files may be chosen.
    EXPECT_EQ(asked.back(), std::make_pair(QStringLiteral("/bin/view"), false));
    EXPECT_EQ(e.stored("Main", 2, ItemField::Exe), "/usr/bin/viewer");
    EXPECT_EQ(e.edit("exeEdit")->text(), QStringLiteral("/usr/bin/viewer"));
}

// Tells three cases apart: a picture that loads, an item without an icon, and an icon whose file
// is missing.
TEST(MenuEditorWindow, IconPreview) {
    Editor e;
    auto* image = e.get<QLabel>("preview");
    ASSERT_TRUE(image->isVisible());
    const QImage shown = image->pixmap().toImage();
    // The 8 by 8 picture is scaled up to the preview's fixed 94 by 94.
    ASSERT_EQ(shown.size(), QSize(94, 94));
    EXPECT_EQ(e.edit("iconEdit")->text(), QStringLiteral("keyed.bmp"));
    EXPECT_EQ(qAlpha(shown.pixel(10, 10)), 255);
    EXPECT_EQ(qRed(shown.pixel(10, 10)), 255);
    EXPECT_EQ(qAlpha(shown.pixel(80, 80)), 0) << "the lower-left colour is transparent";
    // The upper right quarter is green as well, so the key colour is cut out wherever it occurs
    // and not only in the corner it is taken from.
    EXPECT_EQ(qAlpha(shown.pixel(80, 10)), 0);

    e.pick("itemBox", 1);  // no icon
    // With no icon name the label is hidden and nothing is told, as this is no error.
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(e.edit("iconEdit")->text(), QString());
    EXPECT_TRUE(e.messages.empty());

    e.pick("itemBox", 2);  // a picture that is not there
    // The size is checked with a fatal assertion because the next line reads the first message.
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0].toStdString(),
              "Cannot open file " + (e.cabinet.path / "Themes" / "Blue" / "missing.bmp").string() +
                  ": No such file or directory");
    EXPECT_TRUE(image->isVisible());
    // A missing picture leaves the label visible but empty, unlike an item without an icon, whose
    // label is hidden.
    EXPECT_TRUE(image->pixmap().isNull());
    EXPECT_EQ(e.edit("exeEdit")->text(), QStringLiteral("/bin/web")) << "the rest is shown";

    // Typed into the icon name box: stored only by "Update Icon".
    e.edit("iconEdit")->setText(QStringLiteral("PLAIN.bmp"));
    // Showing the item again must not store the name that was set in the box without Update Icon.
    e.pick("itemBox", 2);
    EXPECT_EQ(e.stored("Main", 3, ItemField::Icon), "missing.bmp");
    // Showing item 3 can tell of missing.bmp again, so the list is emptied before the update is
    // judged.
    e.messages.clear();
    e.edit("iconEdit")->setText(QStringLiteral("PLAIN.bmp"));
    click(e.window.get(), "updateIconButton");
    // The file on disk is plain.bmp. The picture is found in spite of the capitals, and the name
    // is stored as it was entered.
    EXPECT_EQ(e.stored("Main", 3, ItemField::Icon), "PLAIN.bmp");
    EXPECT_TRUE(e.messages.empty());
    EXPECT_EQ(qBlue(image->pixmap().toImage().pixel(70, 20)), 255);
    e.edit("iconEdit")->clear();
    click(e.window.get(), "updateIconButton");
    // Updating with an empty box removes the icon: the key keeps an empty value and the preview is
    // hidden.
    EXPECT_EQ(e.stored("Main", 3, ItemField::Icon), "");
    EXPECT_FALSE(image->isVisible());
}

// Drives both dialogs through Ok, the close box and Cancel, then removes what was added. Each
// answer is set up before its command is triggered.
TEST(MenuEditorWindow, NewMenusAndItemsThroughTheDialogs) {
    Editor e;
    // Starts as false and is set inside the dialog's answer, so the check after the command also
    // fails when that answer did not run.
    bool refusedEmpty = false;
    whenDialogOpens([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("New Menu"));
        EXPECT_EQ(d->focusWidget()->objectName(), QStringLiteral("nameEdit"));
        click(d, "okButton");  // "Ok" with no name does nothing
        // The dialog has to be still open after Ok with an empty name; had it closed, the name
        // could not be typed next.
        refusedEmpty = d->isVisible();
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("nameEdit")), "Movies");
        click(d, "okButton");
    });
    e.trigger("newMenuAction");
    EXPECT_TRUE(refusedEmpty);
    // The two menus of the file and Movies. The new menu becomes the current one and has no items
    // yet.
    EXPECT_EQ(e.box("menuBox")->count(), 3);
    EXPECT_EQ(e.box("menuBox")->currentText(), QStringLiteral("Movies"));
    EXPECT_EQ(e.box("linkBox")->count(), 3) << "the link box lists it too";
    EXPECT_EQ(e.box("itemBox")->count(), 0);
    EXPECT_EQ(e.box("typeBox")->currentText(), QStringLiteral("None"));

    whenDialogOpens([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(),
                  QStringLiteral("Movies"))
            << "the last name stays";
        d->close();  // the close box declines
    });
    e.trigger("newMenuAction");
    // Closing the dialog counts as Cancel, so the name still standing in it creates no second
    // menu.
    EXPECT_EQ(e.window->newMenuDialog().result(), QDialog::Rejected);
    EXPECT_EQ(e.box("menuBox")->count(), 3);

    whenDialogOpens([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("New Item"));
        EXPECT_EQ(d->focusWidget()->objectName(), QStringLiteral("typeBox"));
        auto* type = d->findChild<QComboBox*>(QStringLiteral("typeBox"));
        EXPECT_EQ(type->currentText(), QStringLiteral("Menu Link"));
        // Index 2 is Launcher in the dialog's type list, which has the same order as the window's.
        type->setCurrentIndex(2);
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("nameEdit")), "Film");
        click(d, "okButton");
    });
    e.trigger("newItemAction");
    EXPECT_EQ(e.box("itemBox")->count(), 1);
    EXPECT_EQ(e.box("itemBox")->currentText(), QStringLiteral("Film"));
    EXPECT_EQ(e.box("typeBox")->currentText(), QStringLiteral("Launcher"));
    EXPECT_TRUE(e.check("pauseBox")->isChecked()) << "a new item waits, as the front end reads it";

    whenDialogOpens([](QDialog* d) { click(d, "cancelButton"); });  // "Cancel"
    e.trigger("newItemAction");
    EXPECT_EQ(e.window->newItemDialog().result(), QDialog::Rejected);
    EXPECT_EQ(e.box("itemBox")->count(), 1);

    // Acts on the item shown, Film, the only one in Movies.
    e.trigger("removeItemAction");
    EXPECT_EQ(e.box("itemBox")->count(), 0);
    e.trigger("removeMenuAction");
    EXPECT_EQ(e.box("menuBox")->count(), 2);
    EXPECT_EQ(e.box("linkBox")->count(), 2);
    // With its menu removed, the window goes back to Main and shows its first item.
    EXPECT_EQ(e.box("menuBox")->currentText(), QStringLiteral("Main"));
    EXPECT_EQ(e.box("itemBox")->count(), 7);
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 0);
}

// The move changes the order of the items, and the selection goes with the moved one, so repeating
// the command carries the same item further.
TEST(MenuEditorWindow, MoveItemUpAndDownKeepTheItemShown) {
    Editor e;
    e.pick("itemBox", 1);
    const QString second = e.box("itemBox")->itemText(1);
    const QString first = e.box("itemBox")->itemText(0);
    const QString exe = e.edit("exeEdit")->text();
    e.trigger("moveItemUpAction");
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 0);
    EXPECT_EQ(e.box("itemBox")->itemText(0), second);
    EXPECT_EQ(e.box("itemBox")->itemText(1), first);
    EXPECT_EQ(e.edit("nameEdit")->text(), second) << "the moved item is still shown";
    EXPECT_EQ(e.edit("exeEdit")->text(), exe);
    e.trigger("moveItemUpAction");  // at the top already: nothing moves
    // Position 0 is the limit: the item neither wraps round to the end nor loses its place.
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 0);
    EXPECT_EQ(e.box("itemBox")->itemText(0), second);
    e.trigger("moveItemDownAction");
    // One step down undoes the one step up that took effect, which gives the order of the file
    // again.
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 1);
    EXPECT_EQ(e.box("itemBox")->itemText(0), first);
    EXPECT_EQ(e.edit("nameEdit")->text(), second);
}

// The keyboard as in every desktop tool: Alt+F opens the File menu, not an "f" in the item
// name; Ctrl+S saves; Close closes the window.
TEST(MenuEditorWindow, AltFOpensTheFileMenuAndCtrlSSaves) {
    Editor e;
    e.window->activateWindow();  // shortcuts reach the active window only
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.window.get()));
    QLineEdit* name = e.edit("nameEdit");
    // The focus is put in the name field so that an Alt+F taken for text would show up as a letter
    // in the name.
    name->setFocus();
    const QString before = name->text();
    QMenu* file = e.window->findChild<QMenu*>(QStringLiteral("fileMenu"));
    ASSERT_NE(file, nullptr);
    QTest::keyClick(name, Qt::Key_F, Qt::AltModifier);
    // Waits with the event loop running, since the menu may not be visible as soon as the key call
    // returns.
    EXPECT_TRUE(test::runUntil([&] { return file->isVisible(); })) << "Alt+F opens File";
    EXPECT_EQ(name->text(), before) << "the item keeps its name";
    EXPECT_FALSE(e.window->editor().modified());
    // An open popup menu takes the keyboard, so it is closed before more keys go to the name
    // field.
    file->hide();

    name->setFocus();
    QTest::keyClicks(name, "X");
    ASSERT_TRUE(e.window->editor().modified());
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(e.window->editor().modified()) << "Ctrl+S saved";
    // The letter is added to the name, so the file has to hold "Name=GamesX".
    EXPECT_NE(e.cabinet.read("Menu.ini").find("Name=" + before.toStdString() + "X"),
              std::string::npos);

    e.trigger("closeAction");
    EXPECT_FALSE(e.window->isVisible());
}

// Closing only hides the window. The next opening keeps the menu but goes back to the first item,
// and the unsaved edit is still there.
TEST(MenuEditorWindow, ReopeningShowsTheSameMenuFromItsFirstItem) {
    Editor e;
    e.pick("menuBox", 1);
    e.pick("itemBox", 1);
    // Gives "Tetris 2". As this edit is not saved, the opening below must not replace it with the
    // file's text.
    QTest::keyClicks(e.edit("nameEdit"), " 2");
    e.window->close();
    EXPECT_FALSE(e.window->isVisible());
    e.window->show();
    EXPECT_EQ(e.box("menuBox")->currentIndex(), 1);
    EXPECT_EQ(e.box("itemBox")->currentIndex(), 0);
    EXPECT_EQ(e.edit("nameEdit")->text(), QStringLiteral("Pinball"));
    EXPECT_EQ(e.box("itemBox")->itemText(1), QStringLiteral("Tetris 2")) << "edits survive";
}

// "[Games [old]]" loads as the menu "Games [old]", but the INI writers refuse a section
// name with "]": every edit of it is told, and the program and the other edits stay.
TEST(MenuEditorWindow, RefusedWritesAreToldAndTheOtherEditsStay) {
    Editor e(
        "[Main]\nNumItems=1\nItem1Name=Games\nItem1Type=LAUNCHER\nItem1EXE=/bin/game\n"
        "[Games [old]]\nNumItems=2\nItem1Name=Pinball\nItem1Type=LAUNCHER\n"
        "Item1EXE=/bin/pinball\nItem2Name=Tetris\nItem2Type=LAUNCHER\n");
    // An edit in a section that can be written, made first so that the later refusals can be shown
    // to leave it alone.
    QTest::keyClicks(e.edit("exeEdit"), "s");
    ASSERT_EQ(e.stored("Main", 1, ItemField::Exe), "/bin/games");
    ASSERT_TRUE(e.messages.empty());

    e.pick("menuBox", 1);
    ASSERT_EQ(e.window->editor().editedMenu(), "Games [old]");
    ASSERT_EQ(e.edit("nameEdit")->text(), QStringLiteral("Pinball"));
    // Taken after the accepted edit, so it holds /bin/games and has to stay the same through all
    // the refused ones.
    const std::string before = e.workingCopy();
    const QString refused = QStringLiteral(
        "The section name \"Games [old]\" cannot be written: it holds \"]\", which ends the "
        "name");
    // One row per way to change the item, each through its own control. Each row makes a single
    // edit, so exactly one message is due.
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"name", [&] { QTest::keyClicks(e.edit("nameEdit"), "X"); }},
        {"executable", [&] { QTest::keyClicks(e.edit("exeEdit"), "X"); }},
        {"flag", [&] { QTest::keyClick(e.check("pauseBox"), Qt::Key_Space); }},
        {"icon", [&] { click(e.window.get(), "updateIconButton"); }},
        {"type", [&] { QTest::keyClicks(e.box("typeBox")->lineEdit(), "Q"); }},
        {"remove item", [&] { e.trigger("removeItemAction"); }},
    };
    for (const auto& edit : edits) {
        // Emptied for each row, so that the size of 1 below counts the messages of this edit
        // alone.
        e.messages.clear();
        edit.edit();
        ASSERT_EQ(e.messages.size(), 1u) << edit.what;
        EXPECT_EQ(e.messages[0], refused) << edit.what;
        // A refusal must not leave half an edit behind, such as an item removed but the count
        // kept.
        EXPECT_EQ(e.workingCopy(), before) << edit.what;
        EXPECT_EQ(e.box("itemBox")->count(), 2) << edit.what;
    }
    EXPECT_TRUE(e.window->isVisible());
    EXPECT_EQ(e.stored("Main", 1, ItemField::Exe), "/bin/games") << "the earlier edit stays";

    e.messages.clear();
    // The refused edits left nothing behind that would stop Save: the file is written without a
    // message and holds the earlier edit.
    e.trigger("saveAction");
    EXPECT_TRUE(e.messages.empty());
    EXPECT_NE(e.cabinet.read("Menu.ini").find("Item1EXE=/bin/games\r\n"), std::string::npos);
}

TEST(MenuEditorWindow, SaveAndItsFailure) {
    Editor e;
    const fs::path file = e.cabinet.path / "Menu.ini";
    // Read-only for the owner makes the write fail. The superuser is not held back by permissions,
    // so the test needs an ordinary account.
    fs::permissions(file, fs::perms::owner_read);
    e.trigger("saveAction");
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0].toStdString(),
              "Unable to write to " + file.string() + ": Permission denied");
    // The failed Save left the file byte for byte as it was, still with its bare \n line ends.
    EXPECT_EQ(e.cabinet.read("Menu.ini"), kMenuFile);

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    e.trigger("saveAction");
    // Still the one message of the failed attempt; the second Save added none.
    EXPECT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.cabinet.read("Menu.ini"), e.window->editor().fileText());
    // The type that the editor does not know is written back in its own spelling.
    EXPECT_NE(e.cabinet.read("Menu.ini").find("Item7Type=Launcher\r\n"), std::string::npos);
}

// Each opening reads Menu.ini again while no edit waits for Save; Save asks before it
// replaces a file that another program changed since.
TEST(MenuEditorWindow, OpeningReadsTheFileAndSaveAsksBeforeReplacingAChangedOne) {
    Editor e;
    const std::string added = std::string(kMenuFile) + "[Added]\nNumItems=1\nItem1Name=New\n";
    e.window->close();
    e.cabinet.write("Menu.ini", added);
    e.window->show();
    EXPECT_EQ(e.box("menuBox")->count(), 3) << "the menu added since the start is shown";

    QTest::keyClicks(e.edit("nameEdit"), " 2");  // an edit waits for Save from now on
    e.window->close();
    // This text lacks the menu Added. If the opening read it, the count below would drop from 3 to
    // 2 and the edit would be lost.
    e.cabinet.write("Menu.ini", kMenuFile);
    e.window->show();
    EXPECT_EQ(e.box("menuBox")->count(), 3) << "unsaved edits are never dropped unasked";
    EXPECT_EQ(e.box("itemBox")->itemText(0), QStringLiteral("Games 2"));

    // Cancel comes first because it has to leave the edit waiting, so that Replace still has
    // "Games 2" to write.
    const struct {
        MenuEditorWindow::SaveConflict answer;
        bool written;
        const char* firstItem;  // in the item box afterwards
    } cases[] = {
        {MenuEditorWindow::SaveConflict::Cancel, false, "Games 2"},
        {MenuEditorWindow::SaveConflict::Replace, true, "Games 2"},
    };
    // Differs from what the editor last read and from what it would write, so it counts as a
    // change by another program.
    const std::string changed = added + "[Later]\nNumItems=0\n";
    for (const auto& c : cases) {
        e.cabinet.write("Menu.ini", changed);  // another program wrote it since
        e.conflicts.clear();
        e.conflictAnswer = c.answer;
        e.trigger("saveAction");
        ASSERT_EQ(e.conflicts.size(), 1u);
        EXPECT_EQ(e.conflicts[0].toStdString(), (e.cabinet.path / "Menu.ini").string());
        // After Cancel the file is still the other program's text; after Replace it is not.
        EXPECT_EQ(e.cabinet.read("Menu.ini") == changed, !c.written);
        EXPECT_EQ(e.box("itemBox")->itemText(0), QString::fromLatin1(c.firstItem));
    }
    e.conflicts.clear();
    // Save has to take note of the file it has just written, or a second Save would ask about its
    // own work.
    e.trigger("saveAction");
    EXPECT_TRUE(e.conflicts.empty()) << "its own save is no change by another program";

    QTest::keyClicks(e.edit("nameEdit"), "!");
    e.cabinet.write("Menu.ini", added);
    // Reload drops the waiting edit and takes the file instead: the name goes from "Games 2!" back
    // to "Games", and nothing is left to save.
    e.conflictAnswer = MenuEditorWindow::SaveConflict::Reload;
    e.trigger("saveAction");
    EXPECT_EQ(e.conflicts.size(), 1u);
    EXPECT_EQ(e.cabinet.read("Menu.ini"), added);
    EXPECT_EQ(e.box("menuBox")->count(), 3);
    EXPECT_EQ(e.box("itemBox")->itemText(0), QStringLiteral("Games")) << "the file's own";
    EXPECT_FALSE(e.window->editor().modified());
    EXPECT_TRUE(e.messages.empty());
}

// A Menu.ini past any cabinet's size (sparse: nothing is written) put in place while the
// editor is open: Save neither reads it nor writes over it, and says why; read again at
// Reload and at the next opening, it is refused unread with its size.
TEST(MenuEditorWindow, AMenuFileTooLargeForACabinetIsToldAndNeverReplaced) {
    Editor e;
    // 3 times 2 to the power of 30 is 3,221,225,472, which does not fit a signed 32-bit integer,
    // hence the wide type. The limit in the message is 32 times 1,048,576, or 33,554,432.
    const std::uint64_t size = std::uint64_t{3} << 30;
    const fs::path file = e.cabinet.sparse("Menu.ini", size, kMenuFile);
    const std::string tooLarge =
        ": it is 3,221,225,472 bytes; a cabinet's INI file has at most 33,554,432 (32 MiB)";
    const std::string unwritable = "Unable to write to " + file.string() + tooLarge;
    const std::string unreadable = "Cannot open file " + file.string() + tooLarge;

    // Even a user who agrees to replace the file gets a refusal, because the size is checked as
    // well as the change.
    e.conflictAnswer = MenuEditorWindow::SaveConflict::Replace;
    e.trigger("saveAction");
    EXPECT_EQ(e.conflicts.size(), 1u) << "another program changed it";
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0].toStdString(), unwritable);

    e.conflictAnswer = MenuEditorWindow::SaveConflict::Reload;
    e.trigger("saveAction");
    ASSERT_EQ(e.messages.size(), 2u);
    EXPECT_EQ(e.messages[1].toStdString(), unreadable);
    // The failed reload leaves the editor without menus.
    EXPECT_EQ(e.box("menuBox")->count(), 0);
    // The editor is empty now, and writing that out would wipe the file. Save is refused with the
    // message for writing, not with another reload.
    e.trigger("saveAction");
    ASSERT_EQ(e.messages.size(), 3u);
    EXPECT_EQ(e.messages[2].toStdString(), unwritable);

    e.window->close();
    e.window->show();
    ASSERT_EQ(e.messages.size(), 4u);
    EXPECT_EQ(e.messages[3].toStdString(), unreadable);
    // The size is unchanged after three Saves and two attempts to read, so nothing was written
    // over the file.
    EXPECT_EQ(fs::file_size(file), size);
}

// The preview uses the theme that ZumTV.ini names now, not the one of ZumConf's start.
TEST(MenuEditorWindow, ThePreviewFollowsTheThemeAppliedSinceTheStart) {
    Editor e;
    // The old theme folder is gone after the rename, so a preview that still looked in it would
    // tell of a missing file.
    fs::rename(e.cabinet.path / "Themes" / "Blue", e.cabinet.path / "Themes" / "Green");
    e.cabinet.write("ZumTV.ini", "[ZumFE]\nTheme=Green\n");
    // Going to another item and back makes the window look up the icon anew.
    e.pick("itemBox", 1);
    e.pick("itemBox", 0);  // "Games", whose icon is keyed.bmp
    // The text after << is evaluated only when the check fails, and then the list has a first
    // message to read.
    EXPECT_TRUE(e.messages.empty()) << e.messages.front().toStdString();
    EXPECT_TRUE(e.get<QLabel>("preview")->isVisible());
    EXPECT_FALSE(e.get<QLabel>("preview")->pixmap().isNull());
}

// A damaged count: the menus that declare more items than the file holds are named at the
// opening, and trimmed when the user says so.
TEST(MenuEditorWindow, MenusThatDeclareMoreItemsThanTheFileHoldsAreOfferedATrim) {
    const std::string damaged = "[Main]\nNumItems=99999999\nItem1Name=Only\nItem1Type=QUIT\n";
    // The trim is accepted, as that is the Editor's default answer, and it takes place while the
    // constructor shows the window.
    Editor e(damaged);
    ASSERT_EQ(e.trimQuestions.size(), 1u);
    EXPECT_TRUE(e.trimQuestions[0].contains(QStringLiteral("[Main]: NumItems=99999999, 1 item")))
        << e.trimQuestions[0].toStdString();
    EXPECT_EQ(e.box("itemBox")->count(), 1);
    e.trigger("saveAction");
    EXPECT_EQ(e.cabinet.read("Menu.ini").find("Item2"), std::string::npos);
    // Only the one item is written. Filling up the declared 99,999,999 would make the file
    // enormous.
    EXPECT_LT(e.cabinet.read("Menu.ini").size(), 1000u);

    // In the standard file both counts, 7 and 2, match the items present, so nothing is asked.
    Editor kept;
    EXPECT_TRUE(kept.trimQuestions.empty());
    kept.window->close();
    // Five items are declared but the highest one present is Item3, and Item2 is missing in
    // between.
    kept.cabinet.write("Menu.ini", "[Main]\nNumItems=5\nItem1Name=A\nItem3Name=C\n");
    kept.trimAnswer = false;
    // With the trim declined and no edit waiting, the second opening reads the same count from the
    // file and asks again.
    for (std::size_t opening = 1; opening <= 2; ++opening) {
        kept.window->show();
        EXPECT_EQ(kept.trimQuestions.size(), opening) << "asked at each opening while it stands";
        EXPECT_EQ(kept.box("itemBox")->count(), 5) << "kept as the file declares it";
        kept.window->close();
    }
}

// The largest count a file can hold, kept: the question said the count stops at 100,000,
// and Save writes that.
TEST(MenuEditorWindow, AKeptCountPastTheCapIsSaidAndSavedAsTheCap) {
    Editor e;
    e.window->close();
    // 2147483647 is the largest signed 32-bit number.
    e.cabinet.write("Menu.ini", "[Main]\nNumItems=2147483647\nItem1Name=Only\nItem1Type=QUIT\n");
    // Has to be set before show(), since the question comes up during the opening.
    e.trimAnswer = false;
    e.window->show();
    ASSERT_EQ(e.trimQuestions.size(), 1u);
    EXPECT_TRUE(e.trimQuestions[0].contains(
        QStringLiteral("[Main]: NumItems=2147483647, 1 item in the file; kept, the count stops "
                       "at 100,000")))
        << e.trimQuestions[0].toStdString();
    e.trigger("saveAction");
    const std::string saved = e.cabinet.read("Menu.ini");
    // The saved text may be long with so many items declared, so a failure prints only its first
    // 80 characters.
    EXPECT_NE(saved.find("NumItems=100000\r\n"), std::string::npos) << saved.substr(0, 80);
}

// Menu.ini that is no regular file: the editor says so when it opens.
TEST(MenuEditorWindow, AMenuFileThatCannotBeReadIsToldAtTheOpening) {
    Editor e;
    e.window->close();
    const fs::path file = e.cabinet.path / "Menu.ini";
    fs::remove(file);
    // Opening a FIFO for reading normally waits until someone writes to it. The editor therefore
    // has to find out the kind of file first, or this test would hang at show().
    ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
    e.window->show();
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0].toStdString(),
              "Cannot open file " + file.string() + ": is a FIFO, not a regular file");
    // With nothing read, the menu box is empty, and the menus of the earlier opening are not kept.
    EXPECT_EQ(e.box("menuBox")->count(), 0);
}

}  // namespace
}  // namespace zum
