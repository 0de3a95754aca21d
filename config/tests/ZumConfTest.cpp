// ZumConf's windows as the program creates them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <filesystem>
#include <string>

#include "QtTestSupport.h"
#include "RunUntil.h"
#include "TempFolder.h"
#include "WindowPlacement.h"
#include "new_item_dialog.h"
#include "new_menu_dialog.h"
#include "zumconf_program.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;
using test::control;

// Opens the three tool windows by their buttons on the main window, and checks that opening,
// capturing a key and closing neither loses the captured key nor creates the settings file.
TEST(ZumConf, WindowsAtStartAndTheirShowButtons) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    // The accessors hand out references, so a window asked for before the main window is shown has
    // to exist by the time the call returns; it must still be hidden.
    EXPECT_FALSE(windows.keyAssignmentDialog().isVisible());
    EXPECT_FALSE(windows.joystickAssignmentDialog().isVisible());
    EXPECT_FALSE(windows.menuEditor().isVisible());
    windows.mainWindow.show();

    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editKeyAssignmentsButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(windows.keyAssignmentDialog().isVisible());
    // The field takes the key pressed, not the character typed: the space bar gives the word
    // "Space", not a blank.
    QTest::keyClick(control<QLineEdit>(windows.keyAssignmentDialog(), "selectKeyField"),
                    Qt::Key_Space);
    // Closing must not discard the dialog's state: the same field is read again below after the
    // button has reopened it.
    windows.keyAssignmentDialog().close();
    EXPECT_FALSE(windows.keyAssignmentDialog().isVisible());
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editKeyAssignmentsButton"),
                      Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(windows.keyAssignmentDialog(), "selectKeyField")->text(),
              QStringLiteral("Space"))
        << "captured, not applied, and still there";

    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editMenuLayoutButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(windows.menuEditor().isVisible()) << "Edit Menu Layout... opens the editor";
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editJoystickAssignmentsButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(windows.joystickAssignmentDialog().isVisible());
    EXPECT_TRUE(windows.mainWindow.isVisible());
    // A key was captured above but Apply was not clicked, so the settings file must still be
    // missing.
    EXPECT_FALSE(fs::exists(t.path / "ZumTV.ini")) << "nothing written unasked";
}

// The tool windows that exist now, by name, sorted and joined with ", ".
std::string toolWindowsMade() {
    // Reads Qt's own list of top-level widgets instead of asking ZumConfWindows, whose accessors
    // return references and so have no way to say that a window does not exist yet.
    QStringList made;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString name = w->objectName();
        if (name == QStringLiteral("keyAssignmentDialog") ||
            name == QStringLiteral("menuEditorWindow") ||
            name == QStringLiteral("joystickAssignmentDialog"))
            made << name;
    }
    // Qt promises no order for topLevelWidgets(), so sorting is what makes the result comparable
    // with a fixed string. With no tool window the result is an empty string.
    made.sort();
    return made.join(QStringLiteral(", ")).toStdString();
}

// The main window comes up alone; the tool windows are made, hidden, once it is painted.
// Ending before then asks nothing and makes none: a tool window never made holds no edits.
TEST(ZumConf, ToolWindowsAreMadeOnceTheMainWindowIsPainted) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    // Must stay in the sorted order toolWindowsMade() gives, with the same ", " between names.
    const std::string all = "joystickAssignmentDialog, keyAssignmentDialog, menuEditorWindow";
    {
        // The inner scope destroys this first set of windows, so that the check after it can see
        // them gone and the second set starts from none.
        ZumConfWindows windows(t.path, joysticks);
        EXPECT_EQ(toolWindowsMade(), "");
        windows.mainWindow.show();
        // The tool windows are not there when show() returns; they come while events are handled,
        // so the test waits for them and on a timeout prints those that were made.
        EXPECT_TRUE(test::runUntil([&] { return toolWindowsMade() == all; })) << toolWindowsMade();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_TRUE(w == &windows.mainWindow || !w->isVisible())
                << w->objectName().toStdString();
    }
    EXPECT_EQ(toolWindowsMade(), "") << "gone with the program's windows";

    // A second start that ends early: the main window is closed without having been shown, so it
    // was not painted and the tool windows were not made.
    ZumConfWindows windows(t.path, joysticks);
    bool asked = false;
    windows.mainWindow.setQuestions({{}, [&](QWidget*, const QStringList&) {
                                         asked = true;
                                         return ConfigurationWindow::QuitAnswer::Cancel;
                                     }});
    // The answer above is Cancel, so a question asked by mistake would show twice: close() would
    // return false and asked would be true.
    EXPECT_TRUE(windows.mainWindow.close());
    EXPECT_FALSE(asked);
    EXPECT_EQ(toolWindowsMade(), "");
}

// Every window, with the frame a window manager adds, fits a 1280x720 TV; each is shown with
// its frame on the screen, beside the main window where there is room, the first time and
// every time after.
TEST(ZumConf, EveryWindowFitsTheSmallestScreenAndIsShownOnIt) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    windows.mainWindow.show();
    QWidget* const all[] = {&windows.mainWindow,
                            &windows.keyAssignmentDialog(),
                            &windows.menuEditor(),
                            &windows.joystickAssignmentDialog(),
                            &windows.menuEditor().newMenuDialog(),
                            &windows.menuEditor().newItemDialog()};
    // The frame is added by calculation, kFrameAllowance around the window's own size, so the
    // check does not depend on a window manager running.
    for (QWidget* w : all) {
        EXPECT_TRUE(fitsOn(framed(w->width(), w->height(), kFrameAllowance), kSmallestScreen))
            << w->objectName().toStdString() << " " << w->width() << "x" << w->height();
    }

    // QRect::right() is the last column inside the rectangle, x + width - 1, hence the + 1 in the
    // move below. On a screen 1280 wide starting at 0, a frame 300 wide goes to 1279 - 300 + 1 =
    // 980 and ends exactly at column 1279.
    const QRect screen = windows.mainWindow.screen()->availableGeometry();
    struct Tool {
        const char* button;
        QWidget* window;
    };
    const Tool tools[] = {{"editKeyAssignmentsButton", &windows.keyAssignmentDialog()},
                          {"editMenuLayoutButton", &windows.menuEditor()},
                          {"editJoystickAssignmentsButton", &windows.joystickAssignmentDialog()}};
    // Goes through the main window's button, as a user does, both for the first showing and for
    // the later one, so both take the program's own path.
    const auto showTool = [&](const Tool& tool) {
        QTest::mouseClick(control<QPushButton>(windows.mainWindow, tool.button), Qt::LeftButton);
        EXPECT_TRUE(tool.window->isVisible()) << tool.button;
    };
    // The main window at the screen's right edge: no room on its right.
    windows.mainWindow.move(screen.right() - windows.mainWindow.frameGeometry().width() + 1,
                            screen.top());
    for (const Tool& tool : tools) {
        showTool(tool);
        const QRect frame = tool.window->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << tool.button;
        // Lying over the main window is a failure only if both frames and the gap fit side by
        // side. Frames 1000 and 300 wide on a 1280 screen need more than 1300, so there an overlap
        // is accepted.
        EXPECT_FALSE(frame.intersects(windows.mainWindow.frameGeometry()) &&
                     frame.width() + windows.mainWindow.frameGeometry().width() + kBesideGap <=
                         screen.width())
            << tool.button << ": over the main window though there was room beside it";
        // Moved half off the screen and shown again: back on it.
        tool.window->hide();
        // Moved while hidden, so that the next click is a real showing. With its corner 10 short
        // of the last column and row, just 11 by 11 pixels of the window are left on the screen.
        tool.window->move(screen.right() - 10, screen.bottom() - 10);
        showTool(tool);
        EXPECT_TRUE(screen.contains(tool.window->frameGeometry())) << tool.button;
    }
}

// Every window closes without the title bar: its "Close" button; a dialog also on Escape,
// unless a key field has the focus, where Escape is the key captured.
TEST(ZumConf, EveryWindowClosesWithoutTheTitleBar) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    windows.mainWindow.show();
    QWidget* const dialogs[] = {&windows.keyAssignmentDialog(),
                                &windows.joystickAssignmentDialog()};
    for (QWidget* d : dialogs) {
        d->show();
        // Both dialogs have a field of this name, so one loop serves them. The focus is set first
        // because it decides what Escape means: a key to capture here, a request to close further
        // down.
        auto* field = control<QLineEdit>(*d, "upKeyField");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(field->text(), QStringLiteral("Escape")) << d->objectName().toStdString();
        EXPECT_TRUE(d->isVisible()) << "captured, not closed";
        // The button has no use for Escape, so the key press passes on to the dialog, which
        // closes.
        auto* close = control<QPushButton>(*d, "closeWindowButton");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
        // Escape has already closed the dialog; it is shown again so that the Close button is
        // tested on its own.
        d->show();
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
    }
    // The main window's Close ends ZumConf as its close box does: the work not applied is
    // asked about first.
    QStringList asked;
    // Keeps the list it is given and answers Cancel, so the click below must leave the main window
    // open.
    windows.mainWindow.setQuestions({{}, [&](QWidget*, const QStringList& pending) {
                                         asked = pending;
                                         return ConfigurationWindow::QuitAnswer::Cancel;
                                     }});
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "closeWindowButton"),
                      Qt::LeftButton);
    // The loop captured Escape in both dialogs and applied neither, so both count as pending
    // although they are closed by now. The menu editor was not edited and adds no third entry.
    EXPECT_EQ(asked.size(), 2) << "the key and joystick edits";
    EXPECT_TRUE(windows.mainWindow.isVisible()) << "Cancel keeps it";
    // The same edits are still pending; with Discard as the answer the same click must now end in
    // a closed window.
    windows.mainWindow.setQuestions({{}, [](QWidget*, const QStringList&) {
                                         return ConfigurationWindow::QuitAnswer::Discard;
                                     }});
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "closeWindowButton"),
                      Qt::LeftButton);
    EXPECT_FALSE(windows.mainWindow.isVisible());
}

// After Apply and Save each window says where it wrote; an edit after that clears the line.
TEST(ZumConf, ApplyAndSaveSayWhereTheyWrote) {
    TempFolder t;
    t.write("Menu.ini", "[Main]\r\nNumItems=1\r\nItem1Name=Games\r\n");
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    windows.mainWindow.show();
    struct Case {
        QWidget* window;
        std::function<void()> write;
        std::function<QString()> status;
        std::string file;
    };
    // Returns a function that looks up the label when called, so it reads the state at that
    // moment. It captures w by value: the parameter is gone once lineOf returns, and a reference
    // to it would dangle. The tool tip is what gets compared, not the label's visible text.
    const auto lineOf = [](QWidget* w) {
        return [w] { return control<QLabel>(*w, "statusLine")->toolTip(); };
    };
    // One row a window: how to make it write, where it reports, and which file it must name. The
    // menu editor differs twice: it is saved by a direct call and reports in its status bar.
    const Case cases[] = {
        {&windows.mainWindow,
         [&] {
             QTest::mouseClick(control<QPushButton>(windows.mainWindow, "applyFrontendButton"),
                               Qt::LeftButton);
         },
         lineOf(&windows.mainWindow), "ZumTV.ini"},
        {&windows.keyAssignmentDialog(),
         [&] {
             QTest::mouseClick(
                 control<QPushButton>(windows.keyAssignmentDialog(), "applyKeysButton"),
                 Qt::LeftButton);
         },
         lineOf(&windows.keyAssignmentDialog()), "ZumTV.ini"},
        {&windows.joystickAssignmentDialog(),
         [&] {
             QTest::mouseClick(
                 control<QPushButton>(windows.joystickAssignmentDialog(), "applyJoystickButton"),
                 Qt::LeftButton);
         },
         lineOf(&windows.joystickAssignmentDialog()), "ZumTV.ini"},
        {&windows.menuEditor(), [&] { windows.menuEditor().saveMenus(); },
         [&] { return windows.menuEditor().statusBar()->currentMessage(); }, "Menu.ini"},
    };
    // Three rows write the same ZumTV.ini, yet each status must be empty before its own write: a
    // window reports what it wrote itself, not what another one did.
    for (const Case& c : cases) {
        c.window->show();
        EXPECT_TRUE(c.status().isEmpty()) << c.file;
        c.write();
        // The whole path is expected, so the message must name the file in this test's folder, not
        // just "ZumTV.ini".
        EXPECT_EQ(c.status().toStdString(), "Saved to " + (t.path / c.file).string());
    }
    // A key edit after Apply: the line no longer claims the dialog's contents are saved.
    auto* field = control<QLineEdit>(windows.keyAssignmentDialog(), "upKeyField");
    // The line still holds the message from the loop above, so finding it empty afterwards shows
    // that the key press cleared it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_K);
    EXPECT_TRUE(lineOf(&windows.keyAssignmentDialog())().isEmpty());
}

// The reason must be readable on the tab itself, and the button there must not be clickable.
TEST(ZumConf, ThePlayerTabSaysWhyItIsDisabled) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    windows.mainWindow.show();
    auto* tabs = control<QTabWidget>(windows.mainWindow, "tabs");
    // A label on a tab page counts as visible only while its page is the current one, so the tab
    // at index 1 has to be selected before isVisible() is checked.
    tabs->setCurrentIndex(1);
    auto* why = control<QLabel>(windows.mainWindow, "playerDisabledLine");
    EXPECT_TRUE(why->isVisible());
    // Matches part of the sentence, leaving the words around it free to change.
    EXPECT_TRUE(why->text().contains(QStringLiteral("nothing on this tab is read or written")));
    EXPECT_FALSE(control<QPushButton>(windows.mainWindow, "editPlayerKeysButton")->isEnabled());
}

// Each opening of a dialog that holds no edits waiting for Apply shows the settings file as
// it is now; edits not applied stay, and the dialog says that they are not applied yet.
TEST(ZumConf, DialogsShowTheFileAsItIsNowUnlessEditsWait) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    // Both dialogs go through the same steps; a row names the field, its Apply button, and the
    // section and key the field is stored under. The dialogs are obtained here, before any
    // settings file exists, so one that read the file just once, when made, would fail the check
    // after reopening.
    const struct {
        QWidget& dialog;
        const char* field;
        const char* apply;
        const char* section;
        const char* key;
    } cases[] = {
        {windows.keyAssignmentDialog(), "selectKeyField", "applyKeysButton", "ZumFE", "SelectKey"},
        {windows.joystickAssignmentDialog(), "button1KeyField", "applyJoystickButton", "ZumJoy",
         "Button1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string section = std::string("[") + c.section + "]\r\n";
        c.dialog.show();
        auto* field = control<QLineEdit>(c.dialog, c.field);
        auto* line = control<QLabel>(c.dialog, "notAppliedLine");
        // There is no ZumTV.ini yet, and a key without a stored value reads "None".
        EXPECT_EQ(field->text(), QStringLiteral("None"));
        EXPECT_FALSE(line->isVisible());
        c.dialog.close();
        // Written while the dialog is closed and holds no edits, so the next showing must pick it
        // up: 32 is shown as "Space".
        t.write("ZumTV.ini", section + c.key + "=32\r\n");
        c.dialog.show();
        EXPECT_EQ(field->text(), QStringLiteral("Space")) << "read when opened";

        // The captured key replaces "Space" in the field and, from here on, the dialog holds an
        // edit that must survive closing.
        QTest::keyClick(field, Qt::Key_A);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), QStringLiteral("Not applied yet"));
        c.dialog.close();
        // The file changes again, but now an edit waits: the field must go on showing "A", not the
        // key for 13.
        t.write("ZumTV.ini", section + c.key + "=13\r\n");
        c.dialog.show();
        EXPECT_EQ(field->text(), QStringLiteral("A")) << "edits not applied are kept";
        EXPECT_TRUE(line->isVisible());
        QTest::mouseClick(control<QPushButton>(c.dialog, c.apply), Qt::LeftButton);
        EXPECT_FALSE(line->isVisible());
        // Apply writes the dialog's value over the one in the file: 65, the code of A, takes the
        // place of 13.
        EXPECT_NE(t.read("ZumTV.ini").find(std::string(c.key) + "=65\r\n"), std::string::npos);
        c.dialog.close();
        // Gives the next row the same start, with no settings file.
        fs::remove(t.path / "ZumTV.ini");
    }
}

// Ending ZumConf while a dialog holds edits not applied, or the menu editor edits not saved,
// asks first; nothing is asked when nothing is pending.
TEST(ZumConf, EndingAsksAboutWorkNotAppliedOrSaved) {
    using Answer = ConfigurationWindow::QuitAnswer;
    // ends is what close() must return, written whether both files must change. The row with
    // nothing pending answers Cancel on purpose: a needless question would keep the window open
    // and fail the row.
    const struct {
        const char* what;
        bool edit;
        Answer answer;
        bool ends, written;
    } cases[] = {
        {"nothing pending", false, Answer::Cancel, true, false},
        {"cancel", true, Answer::Cancel, false, false},
        {"discard", true, Answer::Discard, true, false},
        {"apply and save", true, Answer::Finish, true, true},
    };
    // Each row has its own folder and its own windows, so edits and answers do not carry over from
    // one row to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        fs::copy(ZUM_DEFAULT_CABINET, t.path, fs::copy_options::recursive);
        // The contents before any edit, kept to compare with at the end.
        const std::string settings = t.read("ZumTV.ini");
        const std::string menus = t.read("Menu.ini");
        ZumConfJoysticks joysticks;
        ZumConfWindows windows(t.path, joysticks);
        // Holds one entry for each question, so the test sees how often it was asked as well as
        // what was listed.
        std::vector<QStringList> asked;
        windows.mainWindow.setQuestions({{}, [&](QWidget*, const QStringList& pending) {
                                             asked.push_back(pending);
                                             return c.answer;
                                         }});
        // The template's theme pictures are drawn at build time: a missing preview is no matter.
        windows.menuEditor().setPrompts({[](QWidget*) { return false; },
                                         [](QWidget*, const QString&) {},
                                         {},
                                         [](QWidget*, const QString&) { return false; }});
        windows.mainWindow.show();
        if (c.edit) {
            // Leaves one edit in each of the three tool windows, with neither Apply nor Save, so
            // that all three are pending when the main window closes.
            windows.keyAssignmentDialog().show();
            QTest::keyClick(control<QLineEdit>(windows.keyAssignmentDialog(), "selectKeyField"),
                            Qt::Key_A);
            windows.joystickAssignmentDialog().show();
            QTest::keyClick(
                control<QLineEdit>(windows.joystickAssignmentDialog(), "button1KeyField"),
                Qt::Key_B);
            windows.menuEditor().show();
            QTest::keyClicks(control<QLineEdit>(windows.menuEditor(), "nameEdit"), "X");
            windows.joystickAssignmentDialog().close();  // hidden, its edits kept
        }

        // QWidget::close() returns false when the window refuses to close, as it must after
        // Cancel.
        EXPECT_EQ(windows.mainWindow.close(), c.ends);
        EXPECT_EQ(windows.mainWindow.isVisible(), !c.ends);
        if (c.edit) {
            // One question covers all the pending work, rather than one for each window.
            ASSERT_EQ(asked.size(), 1u);
            // The order is fixed too: keys, joystick, menu. The joystick dialog is listed although
            // it was closed above.
            EXPECT_EQ(asked[0], (QStringList{"Front-end key assignments (not applied)",
                                             "Joystick assignments (not applied)",
                                             "Menu layout (not saved)"}));
        } else {
            EXPECT_TRUE(asked.empty());
        }
        // Comparing with c.written tests both directions: Finish must change the files, while
        // Cancel, Discard and no edit must leave them byte for byte as they were.
        const std::string nowSettings = t.read("ZumTV.ini");
        EXPECT_EQ(nowSettings != settings, c.written);
        // 65 and 66 are the codes of the A and B pressed above, so after Finish the files hold
        // these very edits and not just some change.
        EXPECT_EQ(nowSettings.find("SelectKey=65\r\n") != std::string::npos, c.written);
        EXPECT_EQ(nowSettings.find("Button1=66\r\n") != std::string::npos, c.written);
        EXPECT_EQ(t.read("Menu.ini") != menus, c.written);
    }
}

}  // namespace
}  // namespace zum
