// Key capture and the key assignment dialog on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "JoystickAssignments.h"
#include "KeyAssignments.h"
#include "QtTestSupport.h"
#include "TempFolder.h"
#include "qt_key_assignment_dialog.h"
#include "qt_key_capture.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;
using test::control;

// Checks the translation from Qt's key and modifiers alone. The keypad modifier picks between two
// codes for one Qt key: 5 gives 101 with it and 53 without. A shifted symbol goes back to the key
// that types it, so an exclamation mark gives 49, the code of the 1 key. A key with no code here,
// such as volume up, gives 0.
TEST(KeyCapture, QtKeysToVirtualKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyCode code;
    } cases[] = {
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_Clear, Qt::KeypadModifier, 12},  // keypad 5 without Num Lock
        {Qt::Key_Left, Qt::KeypadModifier, 37},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},  // Shift+8
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, 65},
        {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F24, Qt::NoModifier, 135},
        {Qt::Key_Menu, Qt::NoModifier, 93},
        {Qt::Key_Print, Qt::NoModifier, 44},
        {Qt::Key_BracketLeft, Qt::NoModifier, 219},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222},
        {Qt::Key_unknown, Qt::NoModifier, 0},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(virtualKeyFor(event, NativeKeys::None), c.code) << std::hex << c.key;
    }
}

// A native key can overrule Qt's name for it: Qt reports Meta for keysym 0xffe7, yet the result is
// 18, Alt. The right-hand Shift and Control fold into the common codes, so 0xa1 gives 16, while
// the two Windows keys stay apart as 91 and 92. With native key 0 the Qt key is used again.
TEST(KeyCapture, NativeKeysWhereThePlatformGivesThem) {
    const struct {
        NativeKeys native;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeKey;
        KeyCode code;
    } cases[] = {
        // X keysyms: the two Windows keys that Qt calls by one name, either Shift.
        {NativeKeys::Keysym, Qt::Key_Meta, Qt::MetaModifier, 0xffeb, 91},
        {NativeKeys::Keysym, Qt::Key_Meta, Qt::MetaModifier, 0xffec, 92},
        {NativeKeys::Keysym, Qt::Key_Shift, Qt::ShiftModifier, 0xffe2, 16},
        {NativeKeys::Keysym, Qt::Key_Control, Qt::ControlModifier, 0xffe4, 17},
        {NativeKeys::Keysym, Qt::Key_Meta, Qt::ShiftModifier, 0xffe7, 18},  // Shift+Alt
        {NativeKeys::Keysym, Qt::Key_5, Qt::KeypadModifier, 0xffb5, 101},
        {NativeKeys::Keysym, Qt::Key_5, Qt::NoModifier, 0x35, 53},
        {NativeKeys::Keysym, Qt::Key_A, Qt::ShiftModifier, 0x41, 65},
        {NativeKeys::Keysym, Qt::Key_Enter, Qt::KeypadModifier, 0xff8d, 13},  // not in ZumJoy's
        {NativeKeys::Keysym, Qt::Key_Exclam, Qt::ShiftModifier, 0x21, 49},
        // Windows: the event carries the virtual key itself.
        {NativeKeys::VirtualKey, Qt::Key_Shift, Qt::ShiftModifier, 0xa1, 16},
        {NativeKeys::VirtualKey, Qt::Key_5, Qt::KeypadModifier, 101, 101},
        // No native key: Qt's key.
        {NativeKeys::Keysym, Qt::Key_Up, Qt::NoModifier, 0, 38},
    };
    for (const auto& c : cases) {
        // The last three arguments are the native scan code, virtual key and modifiers; on X11 Qt
        // puts the keysym in the virtual key.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, 0, c.nativeKey, 0);
        EXPECT_EQ(virtualKeyFor(event, c.native), c.code) << std::hex << c.nativeKey;
    }
}

TEST(KeyAssignmentDialog, LaidOutAsGiven) {
    // The folder holds no settings file, which is why each field below starts as None.
    TempFolder t;
    KeyAssignmentDialog d(t.path);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Key Assignments"));
    EXPECT_FALSE(d.isVisible()) << "created hidden";
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_GE(d.width(), 354);
    EXPECT_GE(d.height(), 186);
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(control<QPushButton>(d, "applyKeysButton")->text(), QStringLiteral("Apply"));
    bool hint = false;
    for (auto* label : d.findChildren<QLabel*>())
        hint |= label->text() == QStringLiteral("Click on a text field, and hit a key.");
    EXPECT_TRUE(hint);

    // Labels name their fields; Tab walks them in reading order, Shift+Tab back.
    d.show();
    // The application has no focus widget without an active window, so the test waits for
    // activation before it sends Tab and asks where the focus went.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QWidget* previous = nullptr;
    for (const KeyAssignmentRow& row : keyAssignmentRows()) {
        auto* field = control<QLineEdit>(d, row.field);
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->text(), QStringLiteral("None"));
        bool labelled = false;
        for (auto* label : d.findChildren<QLabel*>())
            labelled |=
                label->buddy() == field && label->text() == QString::fromLatin1(row.caption);
        EXPECT_TRUE(labelled) << row.field;
        // The first row has no field before it; from the second on, each neighbouring pair is
        // walked forward with Tab and back with Shift+Tab.
        if (previous) {
            previous->setFocus();
            QTest::keyClick(previous, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), field) << row.field;
            QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), previous) << row.field;
            EXPECT_EQ(qobject_cast<QLineEdit*>(previous)->text(), QStringLiteral("None"))
                << "Tab is never captured";
        }
        previous = field;
    }
}

TEST(KeyAssignmentDialog, KeysPressedInTheFieldsAreWrittenByApply) {
    TempFolder t;
    // Seeds one value of each difficult kind: out of range, hexadecimal, not a number and
    // negative. DownKey and SelectKey are absent, so Apply has to add them.
    t.write("ZumTV.ini",
            "[Other]\r\nA=1\r\n[ZumFE]\r\nTheme=Default\r\nUpKey=300\r\nLeftKey=$25\r\n"
            "RightKey=abc\r\nCancelKey=-1\r\n");
    KeyAssignmentDialog d(t.path);
    EXPECT_EQ(control<QLineEdit>(d, "upKeyField")->text(), QStringLiteral(","));  // 300: low 8 bits
    // The dollar sign marks hexadecimal: $25 is 37, the Left key.
    EXPECT_EQ(control<QLineEdit>(d, "leftKeyField")->text(), QStringLiteral("Left"));
    EXPECT_EQ(control<QLineEdit>(d, "rightKeyField")->text(), QStringLiteral("None"));
    // -1 is cut to its low 8 bits as well, which gives 255 and the character with that code.
    EXPECT_EQ(control<QLineEdit>(d, "cancelKeyField")->text(), QString(QChar(0xFF)));
    d.show();

    // Up gets no new key here, and its 300 survives Apply. The keypad 5 and the main 5 both show
    // as 5, so the text cannot tell them apart; the saved 101 and 53 do.
    test::expectCaptures(d, {
                                {"selectKeyField", Qt::Key_Return, Qt::NoModifier, "Enter"},
                                {"cancelKeyField", Qt::Key_Escape, Qt::NoModifier, "Escape"},
                                {"downKeyField", Qt::Key_5, Qt::KeypadModifier, "5"},
                                {"leftKeyField", Qt::Key_5, Qt::NoModifier, "5"},
                                {"rightKeyField", Qt::Key_Control, Qt::ControlModifier, "Control"},
                            });
    // Held down: the same capture again.
    QTest::keyPress(control<QLineEdit>(d, "rightKeyField"), Qt::Key_Right);
    // A second press with no release in between acts like auto-repeat; the field must still read
    // Right.
    QTest::keyPress(control<QLineEdit>(d, "rightKeyField"), Qt::Key_Right);
    EXPECT_EQ(control<QLineEdit>(d, "rightKeyField")->text(), QStringLiteral("Right"));

    // Apply replaces the values of existing keys where they stand, turning $25 into 53, and
    // appends the missing DownKey and SelectKey at the end of [ZumFE]. The other section and Theme
    // keep their values, and the dialog stays open.
    QTest::mouseClick(control<QPushButton>(d, "applyKeysButton"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    // Up kept as 300; keypad 5 and main 5 stay apart.
    EXPECT_EQ(t.read("ZumTV.ini"),
              "[Other]\r\nA=1\r\n\r\n[ZumFE]\r\nTheme=Default\r\nUpKey=300\r\nLeftKey=53\r\n"
              "RightKey=39\r\nCancelKey=27\r\nDownKey=101\r\nSelectKey=13\r\n\r\n");
}

// The key dialog holds keys the pad does not send: after Apply ZumFE would not follow it.
TEST(KeyAssignmentDialog, SaysWhenItsKeysWouldLeaveThePadBehind) {
    TempFolder t;
    // Both sections start with the same six keys: the pad's button 1 matches Select and button 2
    // matches Cancel.
    t.write("ZumTV.ini",
            "[ZumFE]\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\nSelectKey=13\r\n"
            "CancelKey=27\r\n[ZumJoy]\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\n"
            "RightKey=39\r\nButton1=13\r\nButton2=27\r\n");
    KeyAssignmentDialog d(t.path);
    // isVisible() is false for any child of a hidden window, so the dialog must be shown first or
    // the check for a hidden line would prove nothing.
    d.show();
    auto* line = control<QLabel>(d, "padStepLine");
    EXPECT_FALSE(line->isVisible()) << "the pad sends the front end's keys";
    test::expectCaptures(d, {{"upKeyField", Qt::Key_I, Qt::NoModifier, "I"}});
    EXPECT_TRUE(line->isVisible());
    test::expectCaptures(d, {{"upKeyField", Qt::Key_Up, Qt::NoModifier, "Up"},
                             {"cancelKeyField", Qt::Key_Backspace, Qt::NoModifier, "Backspace"}});
    EXPECT_TRUE(line->isVisible()) << "Cancel is not the pad's button 2";
    // With the last difference gone the line hides with no Apply in between: the comparison
    // follows the fields and not the file.
    test::expectCaptures(d, {{"cancelKeyField", Qt::Key_Escape, Qt::NoModifier, "Escape"}});
    EXPECT_FALSE(line->isVisible());
}

// Its button gives the pad the dialog's keys: Apply writes them to the pad's section too,
// in the same save; the pad's other keys stay.
TEST(KeyAssignmentDialog, MakeThePadSendTheseKeysIsWrittenByApply) {
    TempFolder t;
    // Kept in a variable to prove later that the click alone leaves the file byte for byte as it
    // was. Button3 and QuitKey have no counterpart among the dialog's keys, so they must come
    // through unchanged.
    const std::string before =
        "[ZumFE]\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\nSelectKey=13\r\n"
        "CancelKey=27\r\n[ZumJoy]\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\n"
        "Button1=13\r\nButton2=27\r\nButton3=88\r\nQuitKey=81\r\n";
    t.write("ZumTV.ini", before);
    KeyAssignmentDialog d(t.path);
    d.show();
    auto* button = control<QPushButton>(d, "useFrontEndKeysButton");
    EXPECT_FALSE(button->isVisible()) << "the pad sends the front end's keys";
    test::expectCaptures(d, {{"upKeyField", Qt::Key_I, Qt::NoModifier, "I"},
                             {"selectKeyField", Qt::Key_Space, Qt::NoModifier, "Space"}});
    ASSERT_TRUE(button->isVisible());
    // The click changes what the dialog holds for the pad: the warning goes and the not-applied
    // line appears, while the file waits for Apply.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(control<QLabel>(d, "padStepLine")->isVisible());
    EXPECT_TRUE(control<QLabel>(d, "notAppliedLine")->isVisible());
    EXPECT_EQ(t.read("ZumTV.ini"), before) << "written by Apply only";

    QTest::mouseClick(control<QPushButton>(d, "applyKeysButton"), Qt::LeftButton);
    const SettingsFile file(t.path, kKeyDialogSettingsName);
    EXPECT_EQ(readKeyAssignments(file).up, 73);
    const JoystickMapping pad = readJoystickAssignments(file);
    EXPECT_EQ(pad.up, 73);
    EXPECT_EQ(pad.down, 40);
    EXPECT_EQ(pad.buttons[0], 32) << "Select on button 1";
    EXPECT_EQ(pad.buttons[1], 27) << "Cancel on button 2";
    EXPECT_EQ(pad.buttons[2], 88) << "not the dialog's to change";
    EXPECT_EQ(pad.quitKey, 81);
    EXPECT_FALSE(control<QLabel>(d, "notAppliedLine")->isVisible());

    // The next Apply leaves the pad alone again.
    test::expectCaptures(d, {{"downKeyField", Qt::Key_K, Qt::NoModifier, "K"}});
    QTest::mouseClick(control<QPushButton>(d, "applyKeysButton"), Qt::LeftButton);
    EXPECT_EQ(readJoystickAssignments(file).down, 40);
    // Down is K in the dialog and still 40 on the pad, so the button is offered again; one click
    // covers one Apply.
    EXPECT_TRUE(button->isVisible());
}

// Two actions on one key: the dialog says so beside the fields, and Apply writes what the
// user chose.
TEST(KeyAssignmentDialog, SaysWhichKeysTwoActionsHold) {
    TempFolder t;
    t.write("ZumTV.ini", "[ZumFE]\r\nUpKey=38\r\nDownKey=40\r\nSelectKey=13\r\n");
    KeyAssignmentDialog d(t.path);
    d.show();
    auto* line = control<QLabel>(d, "keyClashLine");
    EXPECT_TRUE(line->text().isEmpty()) << "Left and Right hold no key: that is no clash";
    test::expectCaptures(d, {{"upKeyField", Qt::Key_K, Qt::NoModifier, "K"},
                             {"downKeyField", Qt::Key_K, Qt::NoModifier, "K"}});
    EXPECT_EQ(line->text(), QStringLiteral("Up and Down both use K."));
    // Left joins Select on Enter; the new line goes above the older one because Select comes first
    // in the dialog's order.
    test::expectCaptures(d, {{"leftKeyField", Qt::Key_Return, Qt::NoModifier, "Enter"}});
    EXPECT_EQ(line->text(), QStringLiteral("Select and Left both use Enter.\nUp and Down both "
                                           "use K."));
    // A clash is a notice and does not block Apply: both pairs are written with their shared
    // codes.
    QTest::mouseClick(control<QPushButton>(d, "applyKeysButton"), Qt::LeftButton);
    const FrontendKeys written = readKeyAssignments(SettingsFile(t.path, kKeyDialogSettingsName));
    EXPECT_EQ(written.up, 75);  // K
    EXPECT_EQ(written.down, 75);
    EXPECT_EQ(written.select, 13);
    EXPECT_EQ(written.left, 13);
    test::expectCaptures(d, {{"downKeyField", Qt::Key_Down, Qt::NoModifier, "Down"}});
    EXPECT_EQ(line->text(), QStringLiteral("Select and Left both use Enter."));
}

TEST(KeyAssignmentDialog, FailedApplyKeepsTheValues) {
    TempFolder t;
    KeyAssignmentDialog d(t.path);
    d.show();
    QTest::keyClick(control<QLineEdit>(d, "selectKeyField"), Qt::Key_Space);
    // A directory with the name that Apply will write makes the save fail. It is created after the
    // dialog has loaded, and spelled like the file that Apply creates in an empty folder, which is
    // the name read back at the end.
    fs::create_directory(t.path / "zumTV.ini");
    test::expectApplyRefused(d, "applyKeysButton", t.path / "zumTV.ini");
    // The refused save must not reset the dialog: 32 is Space, still held and still shown.
    EXPECT_EQ(d.keys().select, 32);
    EXPECT_EQ(control<QLineEdit>(d, "selectKeyField")->text(), QStringLiteral("Space"));

    // With the obstacle gone, a second click succeeds without the key being typed again, which
    // shows that the value was kept.
    fs::remove(t.path / "zumTV.ini");
    QTest::mouseClick(control<QPushButton>(d, "applyKeysButton"), Qt::LeftButton);
    EXPECT_NE(t.read("zumTV.ini").find("SelectKey=32\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zum
