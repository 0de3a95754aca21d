// ZumConf's windows under a real window manager: openbox on a private Xvfb (the test runs
// under with-xvfb.sh and with-openbox.sh). Each tool window is placed by the frame the window
// manager gives it, lies wholly on the screen and covers no other open tool window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <cstdio>
#include <vector>

#include "QtTestSupport.h"
#include "RunUntil.h"
#include "TempFolder.h"
#include "zumconf_program.h"

using zum::test::TempFolder;

namespace zum {
namespace {

using test::control;

// The window manager has put its frame around the window, and ZumConf has moved it where
// the frame's size says it should go.
bool placedByItsFrame(const QWidget& w) {
    const QVariant at = w.property("zumPlacedAt");
    return w.isVisible() && w.frameGeometry() != w.geometry() && at.isValid() &&
           w.frameGeometry().topLeft() == at.toPoint();
}

std::string describe(const QRect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%dx%d+%d+%d", r.width(), r.height(), r.x(), r.y());
    return text;
}

TEST(ZumConfUnderAWindowManager, ToolWindowsLieOnTheScreenAndCoverNoOther) {
    TempFolder t;
    t.write("Menu.ini", "[Main]\r\nNumItems=1\r\nItem1Name=Games\r\nItem1Type=MENU\r\n");
    struct Tool {
        const char* button;
        QWidget* (*window)(ZumConfWindows&);
    };
    const Tool key{"editKeyAssignmentsButton",
                   [](ZumConfWindows& w) -> QWidget* { return &w.keyAssignmentDialog(); }};
    const Tool menus{"editMenuLayoutButton",
                     [](ZumConfWindows& w) -> QWidget* { return &w.menuEditor(); }};
    const Tool pad{"editJoystickAssignmentsButton",
                   [](ZumConfWindows& w) -> QWidget* { return &w.joystickAssignmentDialog(); }};
    // Opened in an owner's order: the key dialog, then the menu editor, which used to open
    // over it. On a 720-line screen the three frames together are larger than the screen
    // leaves free, so there each pair is opened in a ZumConf of its own.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<std::vector<const Tool*>> steps;
    if (screen.height() >= 1080)
        steps = {{&key, &menus, &pad}};
    else
        steps = {{&key, &menus}, {&menus, &pad}, {&pad, &key}};
    for (const auto& step : steps) {
        ZumConfJoysticks joysticks;
        ZumConfWindows windows(t.path, joysticks);
        windows.mainWindow.show();
        ASSERT_TRUE(test::runUntil([&] {
            return windows.mainWindow.frameGeometry() != windows.mainWindow.geometry();
        })) << "the window manager put no frame around the main window";
        std::vector<const Tool*> open;
        for (const Tool* tool : step) {
            QTest::mouseClick(control<QPushButton>(windows.mainWindow, tool->button),
                              Qt::LeftButton);
            QWidget* window = tool->window(windows);
            ASSERT_TRUE(test::runUntil([&] { return placedByItsFrame(*window); }))
                << tool->button << ": " << describe(window->frameGeometry());
            open.push_back(tool);
            const QRect frame = window->frameGeometry();
            std::printf("%s: frame %s on %s\n", tool->button, describe(frame).c_str(),
                        describe(screen).c_str());
            EXPECT_TRUE(screen.contains(frame)) << tool->button << " " << describe(frame);
            for (const Tool* other : open) {
                if (other == tool) continue;
                const QRect otherFrame = other->window(windows)->frameGeometry();
                EXPECT_FALSE(frame.intersects(otherFrame))
                    << tool->button << " " << describe(frame) << " covers " << other->button << " "
                    << describe(otherFrame);
            }
        }
    }
}

}  // namespace
}  // namespace zum
