// Key capture with real keys: XTEST presses keys on a private Xvfb (US keymap) and Qt's xcb
// platform delivers them, keysyms and all, to the key assignment dialog.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "FakeKeyboard.h"
#include "QtTestSupport.h"
#include "TempFolder.h"
#include "qt_key_assignment_dialog.h"

using zum::test::TempFolder;

namespace zum {
namespace {

using test::control;

class KeyCaptureX11Test : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(keyboard_.ok()) << "no X display";
        dialog_.show();
        dialog_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    }
    // Presses the keys and lets the message loop run until their last event, the release of
    // the first key, has been delivered: every event of the keys has been handled then.
    void press(const std::vector<unsigned long>& keys) {
        struct ReleaseWatch : QObject {
            unsigned long keysym = 0;
            bool seen = false;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyRelease &&
                    static_cast<QKeyEvent*>(e)->nativeVirtualKey() == keysym)
                    seen = true;
                return false;
            }
        } watch;
        watch.keysym = keys.front();
        qApp->installEventFilter(&watch);
        keyboard_.press(keys);
        EXPECT_TRUE(test::runUntil([&] { return watch.seen; }, 3000)) << "no release came";
        qApp->removeEventFilter(&watch);
    }
    // The field's text once it differs from what it was.
    QString capturedIn(const char* field, const std::vector<unsigned long>& keys) {
        QLineEdit* edit = control<QLineEdit>(dialog_, field);
        edit->setFocus();
        edit->setText(QStringLiteral("(waiting)"));
        press(keys);
        test::runUntil([&] { return edit->text() != QStringLiteral("(waiting)"); }, 3000);
        return edit->text();
    }

    TempFolder folder_;
    KeyAssignmentDialog dialog_{folder_.path};
    test::FakeKeyboard keyboard_;
};

TEST_F(KeyCaptureX11Test, KeysArriveAsTheirVirtualKeys) {
    const struct {
        std::vector<unsigned long> keys;
        QString shown;
        KeyCode stored;
    } cases[] = {
        {{XK_5}, "5", 53},
        {{XK_Up}, "Up", 38},
        {{XK_Return}, "Enter", 13},
        {{XK_Escape}, "Escape", 27},
        {{XK_Super_R}, "R Win", 92},
        {{XK_Control_R}, "Control", 17},
        {{XK_Shift_R}, "Shift", 16},
        {{XK_Shift_L, XK_1}, "1", 49},
        {{XK_Shift_L, XK_a}, "A", 65},
        {{XK_KP_Enter}, "Enter", 13},
        {{XK_KP_Subtract}, "-", 109},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(capturedIn("selectKeyField", c.keys), c.shown) << c.shown.toStdString();
        EXPECT_EQ(dialog_.keys().select, c.stored) << c.shown.toStdString();
        EXPECT_TRUE(dialog_.isVisible());
    }
}

TEST_F(KeyCaptureX11Test, KeypadDigitsWithNumLockAndWithout) {
    EXPECT_EQ(capturedIn("upKeyField", {XK_KP_Begin}),
              QString(QChar(12)));  // the keypad's 5: Clear
    EXPECT_EQ(dialog_.keys().up, 12);
    press({XK_Num_Lock});
    EXPECT_EQ(capturedIn("upKeyField", {XK_KP_5}), QStringLiteral("5"));
    EXPECT_EQ(dialog_.keys().up, 101);
    press({XK_Num_Lock});
}

TEST_F(KeyCaptureX11Test, TabAndShiftTabOnlyMoveTheFocus) {
    QLineEdit* select = control<QLineEdit>(dialog_, "selectKeyField");
    QLineEdit* cancel = control<QLineEdit>(dialog_, "cancelKeyField");
    select->setFocus();
    press({XK_Tab});
    ASSERT_TRUE(test::runUntil([&] { return cancel->hasFocus(); }, 3000));
    press({XK_Shift_L, XK_Tab});
    ASSERT_TRUE(test::runUntil([&] { return select->hasFocus(); }, 3000));
    EXPECT_EQ(select->text(), QStringLiteral("None"));
    EXPECT_EQ(cancel->text(), QStringLiteral("None"));
    EXPECT_EQ(dialog_.keys().select, 0);
    EXPECT_EQ(dialog_.keys().cancel, 0);
}

}  // namespace
}  // namespace zum
