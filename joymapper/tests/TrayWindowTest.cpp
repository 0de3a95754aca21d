// The window and the tray icon on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "RunUntil.h"
#include "qt_tray_window.h"

namespace zum {
namespace {

// Counts the calls of the window's tick callback and lets a test wait for more of them. The
// callable from tick() keeps a pointer to this object, so the object must stay in place and
// outlive the window; the tests that use it declare it before the TrayWindow, which is therefore
// destroyed first.
struct Ticks {
    int count = 0;
    std::function<void(int)> onTick;
    std::function<void()> tick() {
        return [this] {
            ++count;
            if (onTick) onTick(count);
        };
    }
    // Runs the message loop until `n` more ticks have come; false when they do not.
    bool more(int n) {
        // The target is relative to the present count, so ticks from an earlier state do not
        // satisfy the wait: at count 5, more(2) returns true only once count reaches 7.
        const int until = count + n;
        return test::runUntil([&] { return count >= until; });
    }
};

// Gives null when no child has that object name; the layout test asserts against this before it
// uses the button.
QPushButton* button(TrayWindow& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST(TrayWindow, LaidOutAsGiven) {
    TrayWindow w({}, [] { return true; });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZumJoy"));
    EXPECT_EQ(w.size(), QSize(130, 66));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
    EXPECT_EQ(w.pos(), QPoint(565, 140));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const struct {
        const char* name;
        const char* caption;
        // x, y, width and height: {28, 36, 75, 25} ends at 103 across and 61 down, inside the 130
        // by 66 window.
        QRect geometry;
    } buttons[] = {{"closeButton", "Close", {17, 6, 97, 25}},
                   {"trayButton", "Go to tray", {28, 36, 75, 25}}};
    for (const auto& b : buttons) {
        QPushButton* p = button(w, b.name);
        ASSERT_NE(p, nullptr) << b.name;
        EXPECT_EQ(p->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(p->geometry(), b.geometry) << b.name;
    }
}

TEST(TrayWindow, OwnIconIsDrawn) {
    const QImage image = zumJoyIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Each of the 1024 pixels falls in one of the two counts, with alpha of 200 or less taken as
    // transparent; needing more than 150 of both rules out a blank image as well as a filled
    // square.
    int opaque = 0, transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) (qAlpha(image.pixel(x, y)) > 200 ? opaque : transparent) += 1;
    EXPECT_GT(opaque, 150);
    EXPECT_GT(transparent, 150);
}

TEST(TrayWindow, HiddenAtStartAndPollingInEveryState) {
    Ticks ticks;
    TrayWindow w(ticks.tick(), [] { return true; });
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.trayIcon().isVisible());
    EXPECT_TRUE(ticks.more(2)) << "hidden";

    emit w.trayIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(ticks.more(2)) << "shown";

    QTest::mouseClick(button(w, "trayButton"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ticks.more(2)) << "back in the tray";

    emit w.trayIcon().activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(w.isVisible());
    emit w.trayIcon().activated(QSystemTrayIcon::Trigger);  // a click while shown
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());

    w.showMinimized();
    EXPECT_TRUE(test::runUntil([&] { return !w.isVisible(); })) << "minimizing goes to the tray";
    emit w.trayIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());

    emit w.trayIcon().activated(QSystemTrayIcon::Context);
    QTest::mouseClick(button(w, "trayButton"), Qt::LeftButton);
    emit w.trayIcon().activated(QSystemTrayIcon::MiddleClick);
    EXPECT_FALSE(w.isVisible()) << "only a left click shows the window";
}

TEST(TrayWindow, WithoutATrayTheWindowStaysReachable) {
    Ticks ticks;
    TrayWindow w(ticks.tick(), [] { return false; });
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(button(w, "trayButton"), Qt::LeftButton);
    // Without a tray the button minimizes instead of hiding, and Qt still reports a minimized
    // window as visible, hence both checks.
    EXPECT_TRUE(test::runUntil([&] { return w.isMinimized(); }));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(ticks.more(2));
}

// The message loop ends, with the window and its tray icon gone.
void expectEndsTheProgram(const std::function<void(TrayWindow&)>& action) {
    Ticks ticks;
    TrayWindow w(ticks.tick(), [] { return true; });
    emit w.trayIcon().activated(QSystemTrayIcon::Trigger);
    // Once the poll is under way.
    ticks.onTick = [&](int n) {
        // Equality with 3 schedules the action once, although ticks may go on. The zero timer runs
        // it from the message loop after the tick has returned, not inside the poll callback.
        if (n == 3) QTimer::singleShot(0, &w, [&] { action(w); });
    };
    // Bounds the wait: if the action does not end the loop within ten seconds, exec() returns 99
    // and the check for 0 fails instead of hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.trayIcon().isVisible());
    EXPECT_GE(ticks.count, 3);
}

TEST(TrayWindow, CloseEndsTheProgram) {
    expectEndsTheProgram(
        [](TrayWindow& w) { QTest::mouseClick(button(w, "closeButton"), Qt::LeftButton); });
}

TEST(TrayWindow, CloseBoxEndsTheProgram) {
    expectEndsTheProgram([](TrayWindow& w) { w.close(); });
}

}  // namespace
}  // namespace zum
