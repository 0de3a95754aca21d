// ZumConf's windows as the program creates them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "QtTestSupport.h"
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

    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editKeyAssignmentsButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(windows.keyAssignmentDialog.isVisible());
    QTest::keyClick(control<QLineEdit>(windows.keyAssignmentDialog, "selectKeyField"),
                    Qt::Key_Space);
    windows.keyAssignmentDialog.close();
    EXPECT_FALSE(windows.keyAssignmentDialog.isVisible());
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editKeyAssignmentsButton"),
                      Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(windows.keyAssignmentDialog, "selectKeyField")->text(),
              QStringLiteral("Space"))
        << "captured, not applied, and still there";

    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editMenuLayoutButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(windows.menuEditor.isVisible()) << "Edit Menu Layout... opens the editor";
    QTest::mouseClick(control<QPushButton>(windows.mainWindow, "editJoystickAssignmentsButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(windows.joystickAssignmentDialog.isVisible());
    EXPECT_TRUE(windows.mainWindow.isVisible());
    EXPECT_FALSE(fs::exists(t.path / "ZumTV.ini")) << "nothing written unasked";
}

}  // namespace
}  // namespace zum
