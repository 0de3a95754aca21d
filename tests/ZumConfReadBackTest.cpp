// What ZumConf's windows write on a copy of the default cabinet is what ZumFE's and ZumJoy's
// own loading code reads.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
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
#include "WorkingFolder.h"
#include "zumconf_program.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;
using test::control;

TEST(ZumConf, ThreeAppliesOnTheDefaultCabinetAreWhatZumFEAndZumJoyRead) {
    TempFolder t;
    // The windows write into this copy, which leaves the default cabinet as the reference for the
    // menu comparison at the end.
    fs::copy(ZUM_DEFAULT_CABINET, t.path, fs::copy_options::recursive);
    // The folder has to exist for "Arcade" to be offered as a theme. If findText missed it, the
    // index would be -1 and the selection would be cleared.
    fs::create_directories(t.path / "Themes" / "Arcade");
    ZumConfJoysticks joysticks;
    ZumConfWindows windows(t.path, joysticks);
    windows.mainWindow.show();

    auto* themes = control<QComboBox>(windows.mainWindow, "themeList");
    EXPECT_EQ(themes->currentText(), QStringLiteral("Default"));
    themes->setCurrentIndex(themes->findText(QStringLiteral("Arcade")));
    control<QCheckBox>(windows.mainWindow, "disableScreensaverBox")->setChecked(false);
    // The first of three applies. Each writes its own window's settings, and the later ones must
    // keep what the earlier ones wrote.
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "applyFrontendButton"),
                      Qt::LeftButton);

    QWidget& keys = windows.keyAssignmentDialog();
    keys.show();
    QTest::keyClick(control<QLineEdit>(keys, "selectKeyField"), Qt::Key_Space);      // Select
    QTest::keyClick(control<QLineEdit>(keys, "cancelKeyField"), Qt::Key_Backspace);  // Cancel
    // The keypad modifier matters: keypad 8 is stored as 96 + 8 = 104, while the 8 of the top row
    // has the code 56.
    QTest::keyClick(control<QLineEdit>(keys, "upKeyField"), Qt::Key_8, Qt::KeypadModifier);  // Up
    QTest::mouseClick(control<QPushButton>(keys, "applyKeysButton"), Qt::LeftButton);

    QWidget& joystick = windows.joystickAssignmentDialog();
    joystick.show();
    // The fields count buttons from 1 and the mapping's array from 0, so button 2 is read back as
    // buttons[1] and button 9 as buttons[8].
    QTest::keyClick(control<QLineEdit>(joystick, "button2KeyField"), Qt::Key_Escape);  // button 2
    QTest::keyClick(control<QLineEdit>(joystick, "button9KeyField"), Qt::Key_Q);       // button 9
    control<QCheckBox>(joystick, "quitSequenceBox")->setChecked(true);
    QTest::keyClick(control<QLineEdit>(joystick, "quitKeyField"), Qt::Key_F4);
    control<QCheckBox>(joystick, "button6QuitBox")->setChecked(true);   // button 6
    control<QCheckBox>(joystick, "button7QuitBox")->setChecked(true);   // button 7
    // Unticking must clear a choice already stored, not merely add new ones; a leftover button 8
    // would show up as bit 7 in the mask below.
    control<QCheckBox>(joystick, "button8QuitBox")->setChecked(false);  // the cabinet's own
    QTest::mouseClick(control<QPushButton>(joystick, "applyJoystickButton"), Qt::LeftButton);

    // ZumFE's start-up reads the front-end section (it enters the cabinet folder).
    const test::KeepWorkingFolder back;
    FrontendState state;
    // Takes the same path as the front end's start, so the values checked below come from the file
    // and not from the dialogs.
    startUpSettings(state, t.path);
    EXPECT_EQ(state.theme, "Arcade");
    EXPECT_FALSE(state.disableScreensaver);
    EXPECT_EQ(state.keys.select, 32);
    EXPECT_EQ(state.keys.cancel, 8);
    EXPECT_EQ(state.keys.up, 104);
    // Down, left and right were never typed, so the apply must have kept their stored codes.
    EXPECT_EQ(state.keys.down, 40) << "the cabinet's own";
    EXPECT_EQ(state.keys.left, 37);
    EXPECT_EQ(state.keys.right, 39);

    // ZumJoy's start-up reads its section.
    const JoystickMapping m = loadJoystickMapping(t.path);
    EXPECT_EQ(m.joystickId, 0);
    // Still the arrow key's 38, although the front end's own up key became 104: the two programs'
    // keys are kept apart.
    EXPECT_EQ(m.up, 38);
    EXPECT_EQ(m.buttons[0], 13);
    EXPECT_EQ(m.buttons[1], 27);
    EXPECT_EQ(m.buttons[8], 81);
    EXPECT_TRUE(m.quitSequenceEnabled);
    EXPECT_EQ(m.quitKey, 115);
    // Button n is bit n - 1, so buttons 6 and 7 give 32 + 64 = 96.
    EXPECT_EQ(m.quitButtonMask(), (1u << 5) | (1u << 6));

    // One settings file, in CRLF, the menu file untouched.
    std::size_t settingsFiles = 0;
    // Compared without regard to case because a case-sensitive file system could hold a second
    // settings file whose name differs only in case.
    for (const auto& entry : fs::directory_iterator(t.path))
        if (equalsIgnoreCase(entry.path().filename().string(), "zumtv.ini")) ++settingsFiles;
    EXPECT_EQ(settingsFiles, 1u);
    const std::string text = t.read("ZumTV.ini");
    // Visits each line feed and requires a carriage return just before it, so a single line
    // written with a bare \n fails the test.
    for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        ASSERT_EQ(text[i - 1], '\r');
    std::string menu;
    // Read from the original cabinet, not from the copy. The assertion stops the test if the read
    // fails, since there would then be nothing to compare with.
    ASSERT_TRUE(readWholeFile(fs::path(ZUM_DEFAULT_CABINET) / "Menu.ini", menu));
    EXPECT_EQ(t.read("Menu.ini"), menu);
}

}  // namespace
}  // namespace zum
