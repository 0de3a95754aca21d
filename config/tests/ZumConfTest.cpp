// ZumConf's windows as the program creates them, on a copy of the default cabinet; what
// they write is read back by ZumFE's and ZumJoy's own loading code.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "AtomicFile.h"
#include "CaseInsensitive.h"
#include "FrontendState.h"
#include "JoystickMapping.h"
#include "QtTestSupport.h"
#include "StartUp.h"
#include "TempFolder.h"
#include "zumconf_program.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;
using test::control;

TEST(ZumConf, WindowsAtStartAndTheirShowButtons) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    EXPECT_FALSE(windows.keyAssignmentDialog.isVisible());
    EXPECT_FALSE(windows.joystickAssignmentDialog.isVisible());
    EXPECT_FALSE(windows.menuEditor.isVisible());
    windows.mainWindow.show();

    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "Button2"), Qt::LeftButton);
    EXPECT_TRUE(windows.keyAssignmentDialog.isVisible());
    QTest::keyClick(control<QLineEdit>(windows.keyAssignmentDialog, "Edit1"), Qt::Key_Space);
    windows.keyAssignmentDialog.close();
    EXPECT_FALSE(windows.keyAssignmentDialog.isVisible());
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "Button2"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(windows.keyAssignmentDialog, "Edit1")->text(),
              QStringLiteral("Space"))
        << "captured, not applied, and still there";

    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "Button1"), Qt::LeftButton);
    EXPECT_TRUE(windows.menuEditor.isVisible()) << "Edit Menu Layout... opens the editor";
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "Button6"), Qt::LeftButton);
    EXPECT_TRUE(windows.joystickAssignmentDialog.isVisible());
    EXPECT_TRUE(windows.mainWindow.isVisible());
    EXPECT_FALSE(fs::exists(t.path / "ZumTV.ini")) << "nothing written unasked";
}

TEST(ZumConf, ThreeAppliesOnTheDefaultCabinetAreWhatZumFEAndZumJoyRead) {
    TempFolder t;
    fs::copy(ZUM_DEFAULT_CABINET, t.path, fs::copy_options::recursive);
    fs::create_directories(t.path / "Themes" / "Arcade");
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    windows.mainWindow.show();

    auto* themes = control<QComboBox>(windows.mainWindow, "ThemeList");
    EXPECT_EQ(themes->currentText(), QStringLiteral("Default"));
    themes->setCurrentIndex(themes->findText(QStringLiteral("Arcade")));
    control<QCheckBox>(windows.mainWindow, "CheckBox2")->setChecked(false);
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "Button3"), Qt::LeftButton);

    QWidget& keys = windows.keyAssignmentDialog;
    keys.show();
    QTest::keyClick(control<QLineEdit>(keys, "Edit1"), Qt::Key_Space);                  // Select
    QTest::keyClick(control<QLineEdit>(keys, "Edit2"), Qt::Key_Backspace);              // Cancel
    QTest::keyClick(control<QLineEdit>(keys, "Edit7"), Qt::Key_8, Qt::KeypadModifier);  // Up
    QTest::mouseClick(control<QPushButton>(keys, "Button1"), Qt::LeftButton);

    QWidget& joystick = windows.joystickAssignmentDialog;
    joystick.show();
    QTest::keyClick(control<QLineEdit>(joystick, "Edit6"), Qt::Key_Escape);  // button 2
    QTest::keyClick(control<QLineEdit>(joystick, "Edit14"), Qt::Key_Q);      // button 9
    control<QCheckBox>(joystick, "CheckBox1")->setChecked(true);
    QTest::keyClick(control<QLineEdit>(joystick, "Edit37"), Qt::Key_F4);
    control<QCheckBox>(joystick, "CheckBox7")->setChecked(true);  // button 6
    control<QCheckBox>(joystick, "CheckBox8")->setChecked(true);  // button 7
    QTest::mouseClick(control<QPushButton>(joystick, "Button1"), Qt::LeftButton);

    // ZumFE's start-up reads the front-end section (it enters the cabinet folder, which
    // TempFolder leaves at its end).
    FrontendState state;
    startUpSettings(state, t.path);
    EXPECT_EQ(state.theme, "Arcade");
    EXPECT_FALSE(state.disableScreensaver);
    EXPECT_EQ(state.keys.select, 32);
    EXPECT_EQ(state.keys.cancel, 8);
    EXPECT_EQ(state.keys.up, 104);
    EXPECT_EQ(state.keys.down, 40) << "the cabinet's own";
    EXPECT_EQ(state.keys.left, 37);
    EXPECT_EQ(state.keys.right, 39);

    // ZumJoy's start-up reads its section.
    const JoystickMapping m = loadJoystickMapping(t.path);
    EXPECT_EQ(m.JoystickID, 0);
    EXPECT_EQ(m.UpKey, 38);
    EXPECT_EQ(m.Button[0], 13);
    EXPECT_EQ(m.Button[1], 27);
    EXPECT_EQ(m.Button[8], 81);
    EXPECT_TRUE(m.QuitSequenceEnabled);
    EXPECT_EQ(m.QuitKey, 115);
    EXPECT_EQ(m.quitButtonMask(), (1u << 5) | (1u << 6));

    // One settings file, in CRLF, the menu file untouched.
    std::size_t settingsFiles = 0;
    for (const auto& entry : fs::directory_iterator(t.path))
        if (equalsIgnoreCase(entry.path().filename().string(), "zumtv.ini")) ++settingsFiles;
    EXPECT_EQ(settingsFiles, 1u);
    const std::string text = t.read("ZumTV.ini");
    for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        ASSERT_EQ(text[i - 1], '\r');
    std::string menu;
    ASSERT_TRUE(readWholeFile(fs::path(ZUM_DEFAULT_CABINET) / "Menu.ini", menu));
    EXPECT_EQ(t.read("Menu.ini"), menu);
}

// Each opening of a dialog that holds no edits waiting for Apply shows the settings file as
// it is now; edits not applied stay, and the dialog says that they are not applied yet.
TEST(ZumConf, DialogsShowTheFileAsItIsNowUnlessEditsWait) {
    TempFolder t;
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    const struct {
        QWidget& dialog;
        const char* field;
        const char* section;
        const char* key;
    } cases[] = {
        {windows.keyAssignmentDialog, "Edit1", "ZumFE", "SelectKey"},
        {windows.joystickAssignmentDialog, "Edit5", "ZumJoy", "Button1"},  // button 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string section = std::string("[") + c.section + "]\r\n";
        c.dialog.show();
        auto* field = control<QLineEdit>(c.dialog, c.field);
        auto* line = control<QLabel>(c.dialog, "notAppliedLine");
        EXPECT_EQ(field->text(), QStringLiteral("None"));
        EXPECT_FALSE(line->isVisible());
        c.dialog.close();
        t.write("ZumTV.ini", section + c.key + "=32\r\n");
        c.dialog.show();
        EXPECT_EQ(field->text(), QStringLiteral("Space")) << "read when opened";

        QTest::keyClick(field, Qt::Key_A);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), QStringLiteral("Not applied yet"));
        c.dialog.close();
        t.write("ZumTV.ini", section + c.key + "=13\r\n");
        c.dialog.show();
        EXPECT_EQ(field->text(), QStringLiteral("A")) << "edits not applied are kept";
        EXPECT_TRUE(line->isVisible());
        QTest::mouseClick(control<QPushButton>(c.dialog, "Button1"), Qt::LeftButton);
        EXPECT_FALSE(line->isVisible());
        EXPECT_NE(t.read("ZumTV.ini").find(std::string(c.key) + "=65\r\n"), std::string::npos);
        c.dialog.close();
        fs::remove(t.path / "ZumTV.ini");
    }
}

// Ending ZumConf while a dialog holds edits not applied, or the menu editor edits not saved,
// asks first; nothing is asked when nothing is pending.
TEST(ZumConf, EndingAsksAboutWorkNotAppliedOrSaved) {
    using Answer = ConfigurationWindow::QuitAnswer;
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        fs::copy(ZUM_DEFAULT_CABINET, t.path, fs::copy_options::recursive);
        const std::string settings = t.read("ZumTV.ini");
        const std::string menus = t.read("Menu.ini");
        ZumConfJoysticks joysticks;
        ZumConfWindows windows(t.path, joysticks);
        std::vector<QStringList> asked;
        windows.mainWindow.setQuestions({{}, [&](QWidget*, const QStringList& pending) {
                                             asked.push_back(pending);
                                             return c.answer;
                                         }});
        // The template's theme pictures are drawn at build time: a missing preview is no matter.
        windows.menuEditor.setPrompts({[](QWidget*) { return false; },
                                       [](QWidget*, const QString&) {},
                                       {},
                                       [](QWidget*, const QString&) { return false; }});
        windows.mainWindow.show();
        if (c.edit) {
            windows.keyAssignmentDialog.show();
            QTest::keyClick(control<QLineEdit>(windows.keyAssignmentDialog, "Edit1"), Qt::Key_A);
            windows.joystickAssignmentDialog.show();
            QTest::keyClick(control<QLineEdit>(windows.joystickAssignmentDialog, "Edit5"),
                            Qt::Key_B);
            windows.menuEditor.show();
            QTest::keyClicks(control<QLineEdit>(windows.menuEditor, "Edit4"), "X");
            windows.joystickAssignmentDialog.close();  // hidden, its edits kept
        }

        EXPECT_EQ(windows.mainWindow.close(), c.ends);
        EXPECT_EQ(windows.mainWindow.isVisible(), !c.ends);
        if (c.edit) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], (QStringList{"Front-end key assignments (not applied)",
                                             "Joystick assignments (not applied)",
                                             "Menu layout (not saved)"}));
        } else {
            EXPECT_TRUE(asked.empty());
        }
        const std::string nowSettings = t.read("ZumTV.ini");
        EXPECT_EQ(nowSettings != settings, c.written);
        EXPECT_EQ(nowSettings.find("SelectKey=65\r\n") != std::string::npos, c.written);
        EXPECT_EQ(nowSettings.find("Button1=66\r\n") != std::string::npos, c.written);
        EXPECT_EQ(t.read("Menu.ini") != menus, c.written);
    }
}

}  // namespace
}  // namespace zum
