// The joystick assignment dialog on Qt's offscreen platform; its monitor against a pad on an
// emulated event device through ZumConf's own joystick access.
#include <gtest/gtest.h>
#include "EmulatedPad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "JoystickAssignments.h"
#include "JoystickSectionText.h"
#include "KeyName.h"
#include "QtTestSupport.h"
#include "TempFolder.h"
#include "qt_joystick_assignment_dialog.h"
#include "qt_joystick_watch.h"
#include "zumconf_program.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;
using test::control;

// Whatever the id, the opener returns a probe that never has a state to report, so the dialog sees
// no pad. The probe also offers nothing to wait on, which the monitor test below uses to get the
// timer.
JoystickOpener noJoystick() {
    return [](std::int32_t) { return [] { return std::optional<JoystickState>(); }; };
}

// The front end as its owner set it (I/K/J/L, Space, Backspace) and a pad section.
std::string cabinetWithPad(const std::string& padKeys) {
    // The pad matches when its directions equal these, Button1 equals SelectKey and Button2 equals
    // CancelKey. Button3=88 (X) has no counterpart in the front end and must stay untouched. The
    // text in padKeys has to end its last line itself.
    return "[ZumFE]\r\nUpKey=73\r\nDownKey=75\r\nLeftKey=74\r\nRightKey=76\r\nSelectKey=32\r\n"
           "CancelKey=8\r\n[ZumJoy]\r\n" +
           padKeys + "Button3=88\r\n";
}

TEST(JoystickAssignmentDialog, SaysWhenThePadDoesNotSendTheFrontEndsKeys) {
    struct Case {
        const char* padKeys;
        const char* line;  // a part of the line; null: no line
    };
    // In the first case nothing matches. In the second only RightKey differs (68 against 76), and
    // one wrong direction is enough to name the stick. In the third the keys 32 and 8 are the
    // right ones but swapped, so each button is compared with its own role. The fourth matches
    // fully and shows no line.
    const Case cases[] = {
        {"UpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\nButton1=13\r\nButton2=27\r\n",
         "The stick and buttons 1 and 2"},
        {"UpKey=73\r\nDownKey=75\r\nLeftKey=74\r\nRightKey=68\r\nButton1=32\r\nButton2=8\r\n",
         "The stick does not"},
        {"UpKey=73\r\nDownKey=75\r\nLeftKey=74\r\nRightKey=76\r\nButton1=8\r\nButton2=32\r\n",
         "Buttons 1 and 2 do not"},
        {"UpKey=73\r\nDownKey=75\r\nLeftKey=74\r\nRightKey=76\r\nButton1=32\r\nButton2=8\r\n",
         nullptr},
    };
    for (const Case& c : cases) {
        TempFolder t;
        t.write("zumtv.ini", cabinetWithPad(c.padKeys));
        JoystickAssignmentDialog d(t.path, noJoystick());
        // isVisible() is false for every child of a hidden window, so the dialog has to be shown
        // before the line and the button can be checked.
        d.show();
        auto* line = control<QLabel>(d, "padStepLine");
        EXPECT_EQ(line->isVisible(), c.line != nullptr) << c.padKeys;
        EXPECT_EQ(control<QPushButton>(d, "useFrontEndKeysButton")->isVisible(), c.line != nullptr)
            << c.padKeys;
        if (c.line) {
            EXPECT_TRUE(line->text().contains(QString::fromLatin1(c.line))) << c.padKeys;
        }
    }
}

TEST(JoystickAssignmentDialog, UseTheFrontEndsKeysCopiesThemAndApplyWritesThem) {
    TempFolder t;
    // The pad sends the arrow keys, Enter and Escape here, none of which the front end uses, so
    // every copied field has to change.
    const std::string before = cabinetWithPad(
        "UpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\nButton1=13\r\nButton2=27\r\n");
    const fs::path file = t.write("zumtv.ini", before);
    JoystickAssignmentDialog d(t.path, noJoystick());
    d.show();
    QTest::mouseClick(control<QPushButton>(d, "useFrontEndKeysButton"), Qt::LeftButton);
    // The codes of letter keys are those of the capital letters: 73 is "I", 75 "K", 74 "J" and 76
    // "L". Button 3 still shows 88 as "X".
    const std::pair<const char*, const char*> shown[] = {
        {"upKeyField", "I"},    {"downKeyField", "K"},        {"leftKeyField", "J"},
        {"rightKeyField", "L"}, {"button1KeyField", "Space"}, {"button3KeyField", "X"}};
    for (const auto& [field, text] : shown)
        EXPECT_EQ(control<QLineEdit>(d, field)->text(), QString::fromLatin1(text)) << field;
    EXPECT_EQ(control<QLineEdit>(d, "button2KeyField")->text(),
              QString::fromStdString(KeyName(vk::Back)));
    // The copied keys now match the front end, so the advice goes away. The note about edits not
    // applied appears in its place, because the file has not been touched yet.
    EXPECT_FALSE(control<QLabel>(d, "padStepLine")->isVisible());
    EXPECT_TRUE(control<QLabel>(d, "notAppliedLine")->isVisible());
    EXPECT_EQ(t.read("zumtv.ini"), before) << "written by Apply only";

    QTest::mouseClick(control<QPushButton>(d, "applyJoystickButton"), Qt::LeftButton);
    // The result is read back through the loader, so the test depends on the stored values and not
    // on the layout of the file. buttons[0] is button 1.
    const JoystickMapping written = loadJoystickMapping(t.path);
    EXPECT_EQ(written.up, 73);
    EXPECT_EQ(written.down, 75);
    EXPECT_EQ(written.left, 74);
    EXPECT_EQ(written.right, 76);
    EXPECT_EQ(written.buttons[0], vk::Space);
    EXPECT_EQ(written.buttons[1], vk::Back);
    EXPECT_EQ(written.buttons[2], 88) << "the other buttons as they were";
}

TEST(JoystickAssignmentDialog, LaidOutAsGiven) {
    TempFolder t;
    JoystickAssignmentDialog d(t.path, noJoystick());
    // Without a settings file the dialog watches joystick 0, and its title says so even though no
    // such pad is present.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Assignments - Joystick 0 (not connected)"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_GE(d.width(), 306);
    EXPECT_GE(d.height(), 468);
    QStringList groups;
    for (auto* g : d.findChildren<QGroupBox*>()) groups << g->title();
    // The group boxes come back in the order they were added to the dialog, so the comparison
    // covers their order too.
    EXPECT_EQ(groups, (QStringList{"Axis", "Quit Sequence", "Buttons"}));
    EXPECT_EQ(control<QCheckBox>(d, "quitSequenceBox")->text(), QStringLiteral("Enable"));
    EXPECT_EQ(control<QPushButton>(d, "applyJoystickButton")->text(), QStringLiteral("Apply"));
    bool hint = false;
    // The hint is searched for by its text among all labels of the dialog, so it may stand
    // anywhere.
    for (auto* label : d.findChildren<QLabel*>())
        hint |= label->text() == QStringLiteral("Double click to clear.");
    EXPECT_TRUE(hint);

    // Every row: its field (read-only, "None"), its label naming it, its check box.
    for (const JoystickAssignmentRow& row : joystickAssignmentRows()) {
        auto* field = control<QLineEdit>(d, row.field);
        EXPECT_TRUE(field->isReadOnly()) << row.field;
        EXPECT_EQ(field->text(), QStringLiteral("None")) << row.field;
        // A row can lack a label or a check box; a null name means that there is nothing to look
        // up.
        if (row.label) {
            auto* label = control<QLabel>(d, row.label);
            EXPECT_EQ(label->text(), QString::fromLatin1(row.caption)) << row.label;
            EXPECT_EQ(label->buddy(), field) << row.label;
        }
        if (row.checkBox) {
            EXPECT_EQ(control<QCheckBox>(d, row.checkBox)->text(), QString::number(row.button));
        }
    }

    // "Enable" sits above the quit boxes it unlocks; the quit key field has its label.
    EXPECT_EQ(control<QLabel>(d, "quitKeyLabel")->text(), QStringLiteral("Quit key:"));
    EXPECT_EQ(control<QLabel>(d, "quitKeyLabel")->buddy(), control<QLineEdit>(d, "quitKeyField"));

    // Focus order: the axis fields, "Enable", the quit check boxes by number, the quit key
    // and what the combination does, the button fields by number, "Apply".
    QStringList expected{"upKeyField", "downKeyField", "leftKeyField", "rightKeyField",
                         "quitSequenceBox"};
    // In the table of rows, button n stands at index 4 + n: button 1 at 5, button 32 at 36. The
    // first four rows are the directions.
    const auto rows = joystickAssignmentRows();
    for (int n = 1; n <= 32; ++n) expected << QString::fromLatin1(rows[4 + n].checkBox);
    expected << "quitKeyField"
             << "quitActionList";
    for (int n = 1; n <= 32; ++n) expected << QString::fromLatin1(rows[4 + n].field);
    expected << "applyJoystickButton";
    control<QCheckBox>(d, "quitSequenceBox")->setChecked(true);  // everything enabled
    QStringList order;
    QWidget* w = control<QLineEdit>(d, "upKeyField");
    for (int i = 0; i < expected.size(); ++i) {
        order << w->objectName();
        // The focus chain is a ring through all widgets, including labels and containers, so those
        // that Tab would not stop at are passed over. Visibility is asked relative to the dialog
        // because the dialog itself is never shown in this test. After the last expected entry the
        // walk moves on once more, which has no effect on the result.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty() ||
               !w->isVisibleTo(&d));  // Tab passes hidden controls by
    }
    EXPECT_EQ(order, expected);
}

// What the quit combination does: shown as the file says (an unknown word is the quit key),
// greyed with the quit sequence, applied and saved with the rest and read back when shown.
TEST(JoystickAssignmentDialog, TheQuitActionIsChosenBesideTheQuitKey) {
    // The key and its word are matched without regard to case, so "quitaction=cLOSE" counts. The
    // word must match as a whole: "Closed" begins with "Close" and still falls back to sending the
    // quit key, as does a missing line.
    const struct {
        const char* line;
        int shown;  // 0: "Send the quit key", 1: "Close the program in front"
    } cases[] = {{"", 0},
                 {"QuitAction=Key\r\n", 0},
                 {"quitaction=cLOSE\r\n", 1},
                 {"QuitAction=Closed\r\n", 0}};
    for (const auto& c : cases) {
        TempFolder t;
        t.write("zumtv.ini", std::string("[ZumJoy]\r\nQuitSequenceEnabled=1\r\n") + c.line);
        JoystickAssignmentDialog d(t.path, noJoystick());
        d.show();
        auto* list = control<QComboBox>(d, "quitActionList");
        EXPECT_EQ(list->currentIndex(), c.shown) << c.line;
        EXPECT_EQ(list->currentText(), c.shown ? QStringLiteral("Close the program in front")
                                               : QStringLiteral("Send the quit key"));
        EXPECT_TRUE(list->isEnabled());
        // Filling the list from the file changes its selection in code, and that must not be taken
        // for a choice by the user.
        EXPECT_FALSE(d.hasPendingEdits()) << "showing is no edit";
    }

    TempFolder t;
    t.write("zumtv.ini", "[ZumJoy]\r\nQuitSequenceEnabled=1\r\n");
    JoystickAssignmentDialog d(t.path, noJoystick());
    d.show();
    auto* list = control<QComboBox>(d, "quitActionList");
    control<QCheckBox>(d, "quitSequenceBox")->setChecked(false);
    EXPECT_FALSE(list->isEnabled()) << "greyed with the quit sequence";
    control<QCheckBox>(d, "quitSequenceBox")->setChecked(true);
    list->setCurrentIndex(1);
    EXPECT_TRUE(d.hasPendingEdits());
    EXPECT_EQ(t.read("zumtv.ini").find("QuitAction"), std::string::npos) << "Apply writes it";
    QTest::mouseClick(control<QPushButton>(d, "applyJoystickButton"), Qt::LeftButton);
    EXPECT_EQ(loadJoystickMapping(t.path).quitAction, QuitAction::Close);
    // The action follows directly after the last quit button and is written as a word, not as the
    // number of the list entry.
    EXPECT_NE(t.read("zumtv.ini").find("QuitButton32=0\r\nQuitAction=Close\r\n"),
              std::string::npos);

    // Changed in the file while the dialog is closed: shown as the file says when opened.
    d.close();
    // No edits are pending after Apply, so showing the same dialog again has to take the new value
    // from the file. The list is the same widget as before, and only its selection changes.
    t.write("zumtv.ini", "[ZumJoy]\r\nQuitSequenceEnabled=1\r\nQuitAction=Key\r\n");
    d.show();
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST(JoystickAssignmentDialog, CaptureClearEnableAndApply) {
    TempFolder t;
    // The values test the reading of numbers: $41 is hexadecimal for 65, the key A; "true" is not
    // a number and leaves the switch off; 7 is not zero, so button 32 counts as ticked and is
    // written back as 1. The joystick id and the [ZumFE] section must come through unchanged.
    t.write("ZumTV.ini",
            "[ZumJoy]\nJoystickID=3\nUpKey=38\nButton1=13\nButton19=$41\nQuitKey=27\n"
            "QuitSequenceEnabled=true\nQuitButton4=1\nQuitButton32=7\n[ZumFE]\nTheme=Kept\n");
    JoystickAssignmentDialog d(t.path, noJoystick());
    EXPECT_EQ(control<QLineEdit>(d, "upKeyField")->text(), QStringLiteral("Up"));
    EXPECT_EQ(control<QLineEdit>(d, "button1KeyField")->text(), QStringLiteral("Enter"));
    EXPECT_EQ(control<QLineEdit>(d, "button19KeyField")->text(), QStringLiteral("A"))
        << "button 19";
    EXPECT_EQ(control<QLineEdit>(d, "quitKeyField")->text(), QStringLiteral("Escape"));
    auto* enable = control<QCheckBox>(d, "quitSequenceBox");
    EXPECT_FALSE(enable->isChecked()) << "\"true\" is no integer";
    EXPECT_TRUE(control<QCheckBox>(d, "button4QuitBox")->isChecked()) << "button 4";
    EXPECT_TRUE(control<QCheckBox>(d, "button32QuitBox")->isChecked()) << "button 32";
    // Disabled with the switch off, kept all the same.
    EXPECT_FALSE(control<QCheckBox>(d, "button4QuitBox")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(d, "quitKeyField")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(d, "button1KeyField")->isEnabled());

    d.show();
    // Escape and Enter would normally close a dialog or press its default button; in these fields
    // they have to be stored as keys. Shift alone is a key as well. The two fives look alike in
    // the fields but are stored differently, as 101 from the keypad and 53 from the main row.
    test::expectCaptures(
        d, {
               {"downKeyField", Qt::Key_Down, Qt::NoModifier, "Down"},
               {"leftKeyField", Qt::Key_Return, Qt::NoModifier, "Enter"},
               {"rightKeyField", Qt::Key_Escape, Qt::NoModifier, "Escape"},
               {"button3KeyField", Qt::Key_5, Qt::KeypadModifier, "5"},          // button 3
               {"button4KeyField", Qt::Key_5, Qt::NoModifier, "5"},              // button 4
               {"button32KeyField", Qt::Key_Shift, Qt::ShiftModifier, "Shift"},  // button 32
           });
    // Clearing stores 0, which the field shows as "None". The result for button 1 is seen in the
    // file below.
    QTest::mouseDClick(control<QLineEdit>(d, "upKeyField"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(d, "upKeyField")->text(), QStringLiteral("None"));
    QTest::mouseDClick(control<QLineEdit>(d, "button1KeyField"), Qt::LeftButton);  // button 1

    QTest::mouseClick(control<QPushButton>(d, "applyJoystickButton"), Qt::LeftButton);
    // This first result is kept for comparison: it shows that the greyed quit settings are saved
    // although the switch is off.
    const std::string withSwitchOff = t.read("ZumTV.ini");

    enable->click();
    EXPECT_TRUE(control<QCheckBox>(d, "button19QuitBox")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(d, "quitKeyField")->isEnabled());
    control<QCheckBox>(d, "button19QuitBox")->click();  // button 19 joins the quit sequence
    control<QCheckBox>(d, "button4QuitBox")->click();   // button 4 leaves it
    QTest::mouseClick(control<QPushButton>(d, "applyJoystickButton"), Qt::LeftButton);

    // The codes expected from the captures above: 101 and 53 for the two fives, 65 for the A
    // already in the file, 16 for Shift. Buttons without a key get 0.
    const auto buttons = [](int n) {
        return n == 3 ? "101" : n == 4 ? "53" : n == 19 ? "65" : n == 32 ? "16" : "0";
    };
    const std::string header =
        "[ZumJoy]\r\nJoystickID=3\r\nUpKey=0\r\nButton1=0\r\nButton19=65\r\nQuitKey=27\r\n"
        "QuitSequenceEnabled=";
    // The file's own keys stay in place; the others follow in the writer's order.
    const auto expected = [&](const char* enabled, bool button4, bool button19) {
        return header + enabled + "\r\nQuitButton4=" + (button4 ? "1" : "0") +
               "\r\nQuitButton32=1\r\nDownKey=40\r\nLeftKey=13\r\nRightKey=27\r\n" +
               test::numberedLines("Button", buttons, [](int n) { return n != 1 && n != 19; }) +
               test::numberedLines(
                   "QuitButton", [&](int n) { return n == 19 && button19 ? "1" : "0"; },
                   [](int n) { return n != 4 && n != 32; }) +
               "\r\n[ZumFE]\r\nTheme=Kept\r\n\r\n";
    };
    // The first Apply wrote the switch as 0 with button 4 still in the combination. The second
    // wrote 1, with button 4 gone and button 19 added.
    EXPECT_EQ(withSwitchOff, expected("0", true, false));
    EXPECT_EQ(t.read("ZumTV.ini"), expected("1", false, true));
}

TEST(JoystickAssignmentDialog, NewSectionHoldsTheSeventyOneKeysInOrder) {
    TempFolder t;
    JoystickAssignmentDialog d(t.path, noJoystick());
    d.show();
    QTest::keyClick(control<QLineEdit>(d, "button17KeyField"), Qt::Key_X);  // button 17
    QTest::mouseClick(control<QPushButton>(d, "applyJoystickButton"), Qt::LeftButton);
    // The count is 1 joystick id, 4 directions, the quit key, 32 buttons, the switch and 32 quit
    // buttons, which makes 71. All of them are written, with 0 where nothing is set; only button
    // 17 has a key, 88 for X.
    EXPECT_EQ(t.read("zumtv.ini"),
              test::joystickSectionText(
                  "[ZumJoy]\r\nJoystickID=0\r\nUpKey=0\r\nDownKey=0\r\nLeftKey=0\r\n"
                  "RightKey=0\r\nQuitKey=0\r\n",
                  [](int n) { return n == 17 ? "88" : "0"; }, "0", [](int) { return "0"; }));

    // The file just written is replaced by a folder of the same name, so the next Apply cannot
    // write.
    fs::remove(t.path / "zumtv.ini");
    fs::create_directory(t.path / "zumtv.ini");
    test::expectApplyRefused(d, "applyJoystickButton", t.path / "zumtv.ini");
    // Index 16 is button 17. The assignment stays in the dialog after the failure and can be
    // applied again.
    EXPECT_EQ(d.mapping().buttons[16], 88) << "kept";
}

// The monitor with the real event-device layer and a pad on an emulated event device:
// buttons 1 to 16 at the joystick buttons, 17 to 32 at the extra ones (SDL's order).
class JoystickMonitorTest : public ::testing::Test {
  protected:
    // The two blocks of codes are not adjacent, so the count starts afresh at 17: button 16 is
    // BTN_TRIGGER + 15, button 17 is BTN_TRIGGER_HAPPY1 itself. Valid for n from 1 to 32.
    static unsigned code(int n) {
        return n <= 16 ? BTN_TRIGGER + unsigned(n - 1) : BTN_TRIGGER_HAPPY1 + unsigned(n - 17);
    }
    // Each call plugs in one more pad under a new number and overwrites node_. The other helpers
    // therefore act on the pad plugged in last; a test with two pads has to save the first node
    // itself.
    void attach() {
        test::PadShape pad;
        pad.name = "Pad with 32 buttons";
        for (int n = 1; n <= 32; ++n) pad.keys.push_back(code(n));
        pad.axes = {{ABS_X, -32768, 32767}, {ABS_Y, -32768, 32767}};
        node_ = pads_.plug(pad, ++plugs_);
    }
    void detach() { pads_.unplug(node_); }
    // Sets the stick on -32768..32767 from the dialog's 0..65535.
    void stick(int x, int y) {
        // The dialog's range starts at 0 and the device's at -32768, so 0 becomes -32768, 32767
        // becomes -1 (next to the centre) and 65535 becomes 32767.
        pads_.send(node_,
                   {test::event(EV_ABS, ABS_X, x - 32768), test::event(EV_ABS, ABS_Y, y - 32768)});
    }
    void button(int n, bool held) { pads_.key(node_, code(n), held ? 1 : 0); }
    // Ticks until the labels show `expected`: the pad's events arrive on their own time.
    static bool ticksTo(JoystickAssignmentDialog& d, const QStringList& expected) {
        // Every attempt reads the pad once more before comparing, so an event that arrives late is
        // picked up by a later round.
        return test::runUntil([&] {
            d.tick();
            return red(d) == expected;
        });
    }

    // The labels shown red, by caption.
    static QStringList red(JoystickAssignmentDialog& d) {
        QStringList list;
        for (const JoystickAssignmentRow& row : joystickAssignmentRows()) {
            if (!row.label) continue;
            auto* label = control<QLabel>(d, row.label);
            const QColor colour = label->palette().color(QPalette::WindowText);
            if (colour == QColor(Qt::red)) {
                list << label->text();
            } else {
                EXPECT_EQ(colour, d.palette().color(QPalette::WindowText)) << row.label;
            }
        }
        return list;
    }
    // The label exists all the time and is only hidden or shown. Visibility is taken relative to
    // the dialog, because most of these tests never show the dialog itself.
    static bool notConnectedShown(JoystickAssignmentDialog& d) {
        for (auto* label : d.findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("not connected")))
                return label->isVisibleTo(&d);
        return false;
    }

    // Members are destroyed in reverse order, so the emulated pads outlast the joystick access
    // that reads them.
    test::EmulatedPads pads_;
    std::string node_;
    int plugs_ = 0;
    ZumConfJoysticks joysticks_;
    TempFolder folder_;
};

TEST_F(JoystickMonitorTest, LabelsFollowTheStickAndTheButtons) {
    attach();
    // The stick is centred before the dialog opens the pad, so that its first reading shows no
    // direction.
    stick(32767, 32767);
    JoystickAssignmentDialog d(folder_.path, [&](std::int32_t id) { return joysticks_.open(id); });
    EXPECT_EQ(red(d), QStringList());
    EXPECT_FALSE(notConnectedShown(d));

    // The limits themselves are still neutral: Left and Up need a value below 1000, Right and Down
    // one above 65000. Hence 999 lights a label and 1000 does not, 65001 does and 65000 does not.
    // In the last case both axes are beyond a limit and two labels light together.
    const struct {
        int x, y;
        QStringList red;
    } positions[] = {
        {999, 32767, {"Left:"}},        {1000, 32767, {}},     {65000, 32767, {}},
        {65001, 32767, {"Right:"}},     {32767, 999, {"Up:"}}, {32767, 65001, {"Down:"}},
        {0, 65535, {"Down:", "Left:"}},
    };
    for (const auto& p : positions) {
        stick(p.x, p.y);
        EXPECT_TRUE(ticksTo(d, p.red)) << p.x << "," << p.y;
    }
    // The last position left two directions lit. Without centring the stick they would appear
    // beside the buttons checked next.
    stick(32767, 32767);
    button(1, true);
    button(17, true);
    EXPECT_TRUE(ticksTo(d, QStringList{"1", "17"}));
    // Releasing one of two held buttons must clear its own label only.
    button(1, false);
    EXPECT_TRUE(ticksTo(d, QStringList{"17"}));
    button(17, false);
    EXPECT_TRUE(ticksTo(d, QStringList()));
}

TEST_F(JoystickMonitorTest, IdleTicksTouchNoLabel) {
    attach();
    JoystickAssignmentDialog d(folder_.path, [&](std::int32_t id) { return joysticks_.open(id); });
    d.show();
    struct Counter : QObject {
        int changes = 0;
        // Counts both new colours and repaints of any label, and returns false so that the labels
        // still get their events.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::PaletteChange || e->type() == QEvent::Paint) ++changes;
            return false;
        }
    } counter;
    for (auto* label : d.findChildren<QLabel*>()) label->installEventFilter(&counter);
    // The first paints, before the count starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    counter.changes = 0;
    // With the pad at rest, twenty readings must not set a palette again, not even to the same
    // colour, as that would cost a repaint at every tick.
    for (int i = 0; i < 20; ++i) d.tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.changes, 0);
    button(5, true);
    EXPECT_TRUE(ticksTo(d, QStringList{"5"}));
    QCoreApplication::processEvents();
    // Shows that the counter does notice a change; otherwise the zero above would prove nothing.
    EXPECT_GT(counter.changes, 0);
}

// The pad's event lights its label in the first round of the message loop after it
// arrives; an idle pad leaves no timer running. A probe with nothing to wait on is read
// on a timer.
TEST_F(JoystickMonitorTest, LabelsLightWhenThePadsEventArrives) {
    attach();
    JoystickAssignmentDialog d(folder_.path, [&](std::int32_t id) { return joysticks_.open(id); });
    auto* watch = d.findChild<JoystickWatch*>();
    ASSERT_NE(watch, nullptr);
    QCoreApplication::processEvents();
    // A connected pad is waited for through its descriptors, so the timer must be off once the
    // pending events are handled.
    EXPECT_FALSE(watch->timerRunning());
    // The event has arrived once a watched descriptor is readable.
    const auto arrived = [&] {
        // Blocks without a time limit until one of the watched descriptors can be read, and starts
        // again if the call fails, for instance when a signal interrupts it. There must be at
        // least one descriptor, or it would wait for ever.
        std::vector<pollfd> fds;
        for (int fd : watch->watchedDescriptors()) fds.push_back({fd, POLLIN, 0});
        while (::poll(fds.data(), fds.size(), -1) < 0) {
        }
    };
    // One button from each of the two blocks of codes.
    for (const int n : {5, 17}) {
        button(n, true);
        arrived();
        // A single round, without tick() and without a retry: the label can only be red if the
        // descriptor itself set off the reading.
        QCoreApplication::processEvents();
        EXPECT_EQ(red(d), QStringList{QString::number(n)});
        EXPECT_FALSE(watch->timerRunning()) << "held, yet nothing to tick for";
        button(n, false);
        arrived();
        QCoreApplication::processEvents();
        EXPECT_EQ(red(d), QStringList());
    }

    // The probe of this second dialog never has a descriptor, so the watch has to fall back to its
    // timer at the monitor's interval.
    JoystickAssignmentDialog polled(folder_.path, noJoystick());
    auto* timed = polled.findChild<JoystickWatch*>();
    ASSERT_TRUE(test::runUntil([&] { return timed->timerRunning(); }));
    EXPECT_EQ(timed->interval(), kMonitorIntervalMs);
}

TEST_F(JoystickMonitorTest, UnpluggedAndPluggedInAgainWhileTheMonitorRuns) {
    attach();
    JoystickAssignmentDialog d(folder_.path, [&](std::int32_t id) { return joysticks_.open(id); });
    button(2, true);
    ASSERT_TRUE(test::runUntil([&] { return red(d) == QStringList{"2"}; }))
        << "the monitor runs by itself, the dialog hidden";
    detach();
    // Button 2 was never released before the pad went. Its label must still lose the red, since no
    // release event will come any more.
    ASSERT_TRUE(test::runUntil([&] { return notConnectedShown(d); }));
    EXPECT_EQ(red(d), QStringList());
    attach();
    // The button goes down at once, possibly before the dialog has opened the new pad. It then has
    // to be found from the pad's current state, not from an event.
    button(3, true);
    ASSERT_TRUE(test::runUntil([&] { return !notConnectedShown(d); }));
    EXPECT_TRUE(test::runUntil([&] { return red(d) == QStringList{"3"}; }));
}

TEST_F(JoystickMonitorTest, WatchesTheStoredJoystickId) {
    folder_.write("ZumTV.ini", "[ZumJoy]\r\nJoystickID=1\r\n");
    attach();
    // The only pad is joystick 0, while the file asks for joystick 1. The held button must not
    // show, or the dialog would be watching the wrong pad.
    button(1, true);
    JoystickAssignmentDialog d(folder_.path, [&](std::int32_t id) { return joysticks_.open(id); });
    EXPECT_TRUE(notConnectedShown(d)) << "joystick 1 is not there";
    EXPECT_EQ(red(d), QStringList());
    bool lineNamesIt = false;
    for (auto* label : d.findChildren<QLabel*>())
        lineNamesIt |= label->text() == QStringLiteral("Joystick 1 is not connected.");
    EXPECT_TRUE(lineNamesIt);
    QTest::mouseClick(control<QPushButton>(d, "applyJoystickButton"), Qt::LeftButton);
    // Apply keeps the stored id although that joystick is absent, and does not switch to the one
    // that is present.
    EXPECT_NE(folder_.read("ZumTV.ini").find("JoystickID=1\r\n"), std::string::npos);
}

// The main window's list names each pad and follows plugging and unplugging while ZumConf
// runs; the dialog's title names the watched pad.
TEST_F(JoystickMonitorTest, PadsByNamePluggedInAndOutWhileZumConfRuns) {
    // Uses the program's own set of windows, so the main window's list and the dialog get their
    // pads from the same joystick access.
    ZumConfWindows windows(folder_.path, joysticks_);
    windows.mainWindow.show();
    auto* list = control<QComboBox>(windows.mainWindow, "joystickList");
    // Reads the list anew at each call, as its entries change while the test waits.
    const auto entries = [&] {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        return shown;
    };
    EXPECT_EQ(entries(), QStringList());
    EXPECT_EQ(list->currentText(), QStringLiteral("No joysticks found.."));

    attach();
    EXPECT_TRUE(test::runUntil([&] {
        return entries() == QStringList{"Joystick 0: Pad with 32 buttons"};
    })) << entries().join(", ").toStdString();
    // The first pad to appear is also selected, so its name replaces the message about no
    // joysticks.
    EXPECT_EQ(list->currentIndex(), 0);
    JoystickAssignmentDialog& d = windows.joystickAssignmentDialog();
    EXPECT_TRUE(test::runUntil([&] {
        // The list follows the pad by itself while the events are processed; the dialog is ticked
        // by hand here to bring its title up to date.
        d.tick();
        return d.windowTitle() ==
               QStringLiteral("Edit Assignments - Joystick 0: Pad with 32 buttons");
    })) << d.windowTitle().toStdString();

    detach();
    EXPECT_TRUE(test::runUntil([&] { return entries().isEmpty(); }));
    EXPECT_EQ(list->currentText(), QStringLiteral("No joysticks found.."));
    EXPECT_TRUE(test::runUntil([&] {
        d.tick();
        return d.windowTitle() == QStringLiteral("Edit Assignments - Joystick 0 (not connected)");
    })) << d.windowTitle().toStdString();

    attach();
    // The pad comes back under number 0, and the comparison with the whole list makes sure that no
    // second entry is left over from before.
    EXPECT_TRUE(test::runUntil(
        [&] { return entries() == QStringList{"Joystick 0: Pad with 32 buttons"}; }));
}

// Two pads, the main window listing them; the first goes while its button 1 is held. Its
// label goes back to normal, and the monitor follows the pad now numbered 0, as ZumJoy does;
// once the last pad goes too, no label stays red.
TEST_F(JoystickMonitorTest, AfterAnUnplugTheMonitorFollowsThePadNowConfigured) {
    ZumConfWindows windows(folder_.path, joysticks_);
    windows.mainWindow.show();
    auto* list = control<QComboBox>(windows.mainWindow, "joystickList");
    attach();
    // Saved before the second attach() overwrites node_.
    const std::string first = node_;
    attach();
    const std::string second = node_;
    // Both pads have to be known before a key is sent, so that the first one has number 0 and the
    // second number 1.
    ASSERT_TRUE(test::runUntil([&] { return list->count() == 2; }));
    JoystickAssignmentDialog& d = windows.joystickAssignmentDialog();
    pads_.key(first, code(1), 1);
    ASSERT_TRUE(test::runUntil([&] { return red(d) == QStringList{"1"}; }));

    // The pad goes while its button is held, so no release event arrives to clear label 1.
    pads_.unplug(first);
    ASSERT_TRUE(test::runUntil([&] { return list->count() == 1; }));
    // The second pad has moved up to number 0, the configured id, so its button 2 must now light.
    // The comparison with "2" alone also shows that label 1 has been cleared.
    pads_.key(second, code(2), 1);
    EXPECT_TRUE(test::runUntil([&] { return red(d) == QStringList{"2"}; }))
        << red(d).join(", ").toStdString();
    EXPECT_FALSE(notConnectedShown(d));

    pads_.unplug(second);
    EXPECT_TRUE(test::runUntil([&] { return notConnectedShown(d); }));
    EXPECT_EQ(red(d), QStringList());
}

// A game controller's buttons by name beside their numbers; rows beyond its 11 buttons
// greyed; plain numbers again once it is gone.
TEST_F(JoystickMonitorTest, ButtonsNamedWhereThePadSaysWhatTheyAre) {
    // Plugged in directly because attach() builds a different pad; storing the node lets detach()
    // remove this one too.
    node_ = pads_.plug(test::xbox360Pad(), ++plugs_);
    JoystickAssignmentDialog d(folder_.path, [&](std::int32_t id) { return joysticks_.open(id); });
    const auto caption = [&](int n) {
        return control<QLabel>(d, joystickAssignmentRows()[4 + static_cast<std::size_t>(n)].label);
    };
    // The names arrive with a reading of the pad, so the dialog is ticked until the caption has
    // changed. Button 8 is at row 12 of the table.
    EXPECT_TRUE(test::runUntil([&] {
        d.tick();
        return caption(8)->text() == QStringLiteral("8 (Start)");
    })) << caption(8)->text().toStdString();
    EXPECT_EQ(caption(1)->text(), QStringLiteral("1 (A)"));
    EXPECT_TRUE(caption(11)->isEnabled());
    // Button 12 is the first one the pad does not have. Only its caption is greyed; the key field
    // stays usable, so a key can still be assigned for a pad with more buttons.
    EXPECT_FALSE(caption(12)->isEnabled()) << "beyond the pad's buttons";
    EXPECT_EQ(caption(12)->text(), QStringLiteral("12"));
    EXPECT_TRUE(control<QLineEdit>(d, "button12KeyField")->isEnabled()) << "still editable";

    detach();
    EXPECT_TRUE(test::runUntil([&] {
        d.tick();
        return caption(8)->text() == QStringLiteral("8");
    }));
    // Without a pad there is no number of buttons to go by, so no row counts as beyond it and the
    // caption is enabled again.
    EXPECT_TRUE(caption(12)->isEnabled());
}

}  // namespace
}  // namespace zum
