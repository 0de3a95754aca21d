// ZumConf's main window on Qt's offscreen platform, in temporary cabinet folders.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "QtTestSupport.h"
#include "TempFolder.h"
#include "qt_configuration_window.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;
using test::control;

// Takes the entries in the order the list shows them, so comparing the result checks the sorting
// and the number of entries as well as their names.
QStringList items(const QComboBox& box) {
    QStringList list;
    for (int i = 0; i < box.count(); ++i) list << box.itemText(i);
    return list;
}

// A path too long for the status line loses its front, never the file's name; the tool tip
// holds it whole.
TEST(ConfigurationWindow, ALongPathInTheStatusLineKeepsTheFileName) {
    TempFolder t;
    // A folder name of 120 characters makes the path wider than the status line. The folder is
    // created first, so that Apply has a place to write to.
    const fs::path folder = t.path / std::string(120, 'f');
    fs::create_directory(folder);
    ConfigurationWindow w(folder, [] { return 0; });
    w.show();
    QTest::mouseClick(control<QPushButton>(w, "applyFrontendButton"), Qt::LeftButton);
    auto* line = control<QLabel>(w, "statusLine");
    // The tool tip is compared with the full text, built from the folder and the file's name,
    // because the label itself holds only the shortened form.
    const QString whole = QString::fromStdString("Saved to " + (folder / "ZumTV.ini").string());
    EXPECT_EQ(line->toolTip(), whole);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Saved to \u2026")))
        << line->text().toStdString();
    // The cut goes by pixel width, so it can fall in front of the slash or right behind it. Both
    // "…/ZumTV.ini" and "…ZumTV.ini" keep the whole file name and are accepted.
    EXPECT_TRUE(line->text().endsWith(QStringLiteral("/ZumTV.ini")) ||
                line->text().endsWith(QStringLiteral("\u2026ZumTV.ini")))
        << line->text().toStdString();
    // The text could pass the checks above and still be clipped by the widget. It is therefore
    // measured in the label's own font against the label's real width.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width())
        << "cut by the line's edge";
}

TEST(ConfigurationWindow, TabsAndControlsAsGiven) {
    TempFolder t;
    // The callback supplies the number of joysticks: 0 here, while a test further down returns 3
    // and gets three entries. No tool windows are handed over, which the button table below relies
    // on.
    ConfigurationWindow w(t.path, [] { return 0; });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZumConf"));
    // Equal minimum and maximum sizes are what fix the window. The width and height are checked
    // only as lower limits, since the layout may need more than 229 by 192.
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_GE(w.width(), 229);
    EXPECT_GE(w.height(), 192);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowSystemMenuHint);

    auto* tabs = w.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("ZumFE"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("ZumPlay"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("ZumJoy"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    // The states are read with no tool window handed over. The key and joystick buttons on their
    // own tabs are enabled all the same; "editMenuLayoutButton" stays grey until setMenuEditor is
    // called.
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {"editMenuLayoutButton", "Edit Menu Layout...", false},  // no menu editor handed over
        {"editKeyAssignmentsButton", "Edit Key Assignments...", true},
        {"applyFrontendButton", "Apply", true},
        {"editPlayerKeysButton", "Edit Key Assignments...", false},
        {"applyPlayerButton", "Apply", true},
        {"editJoystickAssignmentsButton", "Edit Assignments...", true}};
    for (const auto& b : buttons) {
        auto* button = control<QPushButton>(w, b.name);
        EXPECT_EQ(button->text(), QString::fromLatin1(b.caption)) << b.name;
        EXPECT_EQ(button->isEnabled(), b.enabled) << b.name;
    }
    EXPECT_EQ(control<QCheckBox>(w, "disableScreensaverBox")->text(),
              QStringLiteral("Disable Screensaver"));
    EXPECT_EQ(control<QCheckBox>(w, "fillScreenBox")->text(), QStringLiteral("Fill the screen"));
    auto* themes = control<QComboBox>(w, "themeList");
    EXPECT_TRUE(themes->isEditable());
    // The lists are filled when the window is shown, not when it is built. Until then this text
    // stands in; once shown in a folder without themes, the field is empty.
    EXPECT_EQ(themes->currentText(), QStringLiteral("No themes found...")) << "before it is shown";

    // The "ZumPlay" tab: shown, greyed, and its Apply does nothing.
    QWidget* play = tabs->widget(1);
    // Searching from the tab page rather than from the window keeps the check boxes of the first
    // tab out of the result.
    auto* desktop = play->findChild<QCheckBox*>();
    EXPECT_EQ(desktop->text(), QStringLiteral("Use desktop resolution"));
    EXPECT_TRUE(desktop->isChecked());
    EXPECT_FALSE(desktop->isEnabled());
    auto* custom = play->findChild<QGroupBox*>();
    EXPECT_EQ(custom->title(), QStringLiteral("Custom Resolution"));
    EXPECT_FALSE(custom->isEnabled());
    QStringList texts;
    // findChildren gives the fields in the order they were added, so this also checks that 1024
    // comes before 768.
    for (auto* edit : custom->findChildren<QLineEdit*>()) texts << edit->text();
    EXPECT_EQ(texts, (QStringList{"1024", "768"}));
    EXPECT_EQ(custom->findChild<QLabel*>()->text(), QStringLiteral("x"));
    w.show();
    QTest::mouseClick(control<QPushButton>(w, "applyPlayerButton"), Qt::LeftButton);
    // The folder was empty at the start, so this covers the building and showing of the window as
    // well as the click.
    EXPECT_TRUE(fs::is_empty(t.path)) << "the ZumPlay tab writes nothing";

    // Each label names its field.
    for (auto* label : w.findChildren<QLabel*>()) {
        // Only captions ending in a colon belong to a field. Labels such as the "x" between the
        // two resolution fields need no buddy.
        if (label->text().endsWith(':')) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

TEST(ConfigurationWindow, NoSettingsFileThenApplyCreatesIt) {
    TempFolder t;
    ConfigurationWindow w(t.path, [] { return 0; });
    w.show();
    // With no settings file the window shows its defaults: screensaver disabled, fill screen off,
    // no theme.
    EXPECT_TRUE(control<QCheckBox>(w, "disableScreensaverBox")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "fillScreenBox")->isChecked());
    auto* themes = control<QComboBox>(w, "themeList");
    EXPECT_EQ(themes->currentText(), QString());
    EXPECT_EQ(themes->count(), 0);
    auto* joysticks = control<QComboBox>(w, "joystickList");
    EXPECT_EQ(joysticks->count(), 0);
    // The message is only the text of the list, not an entry, which is why the count is 0 although
    // something is displayed.
    EXPECT_EQ(joysticks->currentText(), QStringLiteral("No joysticks found.."));

    QTest::mouseClick(control<QPushButton>(w, "applyFrontendButton"), Qt::LeftButton);
    // Apply writes the defaults out in full, even the empty theme. The lines end in CRLF and a
    // blank line closes the section.
    EXPECT_EQ(t.read("ZumTV.ini"),
              "[Zumfe]\r\nTheme=\r\nDisableScreensaver=1\r\nFillScreen=0\r\n\r\n");
}

TEST(ConfigurationWindow, FilledFromTheCabinetAndWrittenBack) {
    TempFolder t;
    // The file differs from what the window writes in several ways: the case of its name, section
    // and two keys, and bare LF line ends. The é is the single byte E9, and UpKey is a key that
    // this window does not show.
    t.write("zumtv.INI", "[zumfe]\nTheme=Caf\xE9\nDisablescreensaver=0\nUpKey=38\nfillscreen=1\n");
    // Only real, visible folders count as themes, so ".hidden", the text file and the broken link
    // must not be listed. The order ignores case: by byte values "arcade" would come last, behind
    // "Zeta".
    for (const char* name : {"Zeta", "arcade", "Default", ".hidden"})
        fs::create_directories(t.path / "Themes" / name);
    t.write("Themes/readme.txt", "");
    fs::create_symlink(t.path / "nowhere", t.path / "Themes" / "Broken");

    ConfigurationWindow w(t.path, [] { return 3; });
    std::vector<QString> asked;  // the folders Apply asked about
    bool useIt = false;
    // The callback captures by reference, so the loop below can change the answer through useIt
    // without handing over new questions, and the folders asked about pile up in one list.
    w.setQuestions({[&](QWidget*, const QString& folder) {
                        asked.push_back(folder);
                        return useIt;
                    },
                    {}});
    w.show();
    w.show();  // shown again: the lists are filled once
    auto* themes = control<QComboBox>(w, "themeList");
    EXPECT_EQ(items(*themes), (QStringList{"arcade", "Default", "Zeta"}));
    // The stored theme has no folder, so it can only be the edit text of the list. Selecting an
    // entry would replace it with a theme that the file does not name.
    EXPECT_EQ(themes->currentIndex(), -1) << "no entry selected";
    EXPECT_EQ(themes->currentText(), QStringLiteral("Caf\u00e9")) << "shown, though no such folder";
    EXPECT_FALSE(control<QCheckBox>(w, "disableScreensaverBox")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "fillScreenBox")->isChecked());
    auto* joysticks = control<QComboBox>(w, "joystickList");
    EXPECT_EQ(items(*joysticks), (QStringList{"Joystick 0", "Joystick 1", "Joystick 2"}));
    EXPECT_EQ(joysticks->currentText(), QStringLiteral("Joystick 0"));

    // Written back unchanged: the same bytes, in the file's own spelling and section.
    QTest::mouseClick(control<QPushButton>(w, "applyFrontendButton"), Qt::LeftButton);
    // The values are unchanged, but the line ends become CRLF and the window's own keys take the
    // writer's spelling. UpKey keeps its place between them, and the é goes back as the one byte
    // E9, not as two bytes of UTF-8.
    EXPECT_EQ(
        t.read("zumtv.INI"),
        "[zumfe]\r\nTheme=Caf\xE9\r\nDisableScreensaver=0\r\nUpKey=38\r\nFillScreen=1\r\n\r\n");

    // Choosing an entry in the joystick list changes nothing.
    joysticks->setCurrentIndex(2);
    // Entry 0 is "arcade", the first in the sorted list. The two clicks below flip the boxes from
    // 0 to 1 and from 1 to 0.
    themes->setCurrentIndex(0);
    control<QCheckBox>(w, "disableScreensaverBox")->click();
    control<QCheckBox>(w, "fillScreenBox")->click();
    QTest::mouseClick(control<QPushButton>(w, "applyFrontendButton"), Qt::LeftButton);
    EXPECT_EQ(
        t.read("zumtv.INI"),
        "[zumfe]\r\nTheme=arcade\r\nDisableScreensaver=1\r\nUpKey=38\r\nFillScreen=0\r\n\r\n");

    EXPECT_TRUE(asked.empty()) << "the stored name and a listed folder go back unasked";

    // A typed name that has no folder is asked about first, naming the folder.
    for (const bool answer : {false, true}) {
        // "No" comes first: the question is asked once and the file keeps its old theme. As
        // "Typed" was not stored, the same Apply asks again, which makes two questions, and "yes"
        // writes it.
        useIt = answer;
        themes->setEditText(QStringLiteral("Typed"));
        QTest::mouseClick(control<QPushButton>(w, "applyFrontendButton"), Qt::LeftButton);
        ASSERT_EQ(asked.size(), answer ? 2u : 1u);
        EXPECT_EQ(asked.back().toStdString(), (t.path / "Themes" / "Typed").string());
        EXPECT_EQ(t.read("zumtv.INI").find("Theme=Typed\r\n") != std::string::npos, answer);
    }
    // A folder made while ZumConf runs is listed when the list drops down, and taken unasked.
    fs::create_directories(t.path / "Themes" / "New");
    themes->showPopup();
    themes->hidePopup();
    EXPECT_EQ(items(*themes), (QStringList{"arcade", "Default", "New", "Zeta"}));
    EXPECT_EQ(themes->currentText(), QStringLiteral("Typed")) << "the text stays";
    // The entry is looked up by name, since the refreshed list has put "New" between "Default" and
    // "Zeta" and moved the positions behind it.
    themes->setCurrentIndex(themes->findText(QStringLiteral("New")));
    QTest::mouseClick(control<QPushButton>(w, "applyFrontendButton"), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_NE(t.read("zumtv.INI").find("Theme=New\r\n"), std::string::npos);
}

TEST(ConfigurationWindow, FailedApplyShowsTheMessageAndKeepsTheWindow) {
    TempFolder t;
    // A folder in the place of the settings file makes writing fail whatever rights the user
    // running the test has.
    fs::create_directory(t.path / "ZumTV.ini");
    ConfigurationWindow w(t.path, [] { return 0; });
    // "Mine" has no folder, so Apply asks first. Answering yes lets it go on to the write that has
    // to fail.
    w.setQuestions({[](QWidget*, const QString&) { return true; }, {}});
    w.show();
    auto* themes = control<QComboBox>(w, "themeList");
    themes->setEditText(QStringLiteral("Mine"));
    test::expectApplyRefused(w, "applyFrontendButton", t.path / "ZumTV.ini");
    // The typed name must survive the failure, so that Apply can be tried again without entering
    // it anew.
    EXPECT_EQ(themes->currentText(), QStringLiteral("Mine"));
}

TEST(ConfigurationWindow, ShowButtonsBringTheirWindowsUpAsTheyAre) {
    TempFolder t;
    ConfigurationWindow w(t.path, [] { return 0; });
    // Plain widgets take the place of the real dialogs. They live in this test, and the main
    // window gets at them only through the callbacks below.
    QWidget keys, joystick, editor;
    QLineEdit typed(&keys);  // state that a reload would lose
    int asked = 0;           // a tool window is asked for only when its button is clicked
    w.setKeyAssignmentDialog([&] {
        ++asked;
        return &keys;
    });
    w.setJoystickAssignmentDialog([&] {
        ++asked;
        return &joystick;
    });
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(asked, 0);

    QTest::mouseClick(control<QPushButton>(w, "editKeyAssignmentsButton"), Qt::LeftButton);
    EXPECT_TRUE(keys.isVisible());
    EXPECT_EQ(asked, 1);
    typed.setText(QStringLiteral("kept"));
    // The second click meets a minimised window: it has to be restored, with the text typed before
    // still in it.
    keys.showMinimized();
    QTest::mouseClick(control<QPushButton>(w, "editKeyAssignmentsButton"), Qt::LeftButton);
    EXPECT_TRUE(keys.isVisible());
    EXPECT_FALSE(keys.isMinimized());
    EXPECT_EQ(typed.text(), QStringLiteral("kept"));
    keys.close();
    EXPECT_FALSE(keys.isVisible());
    EXPECT_TRUE(w.isVisible()) << "closing a tool window only hides it";

    QTest::mouseClick(control<QPushButton>(w, "editJoystickAssignmentsButton"), Qt::LeftButton);
    EXPECT_TRUE(joystick.isVisible());
    EXPECT_TRUE(w.isVisible()) << "non-modal: the main window stays usable";

    auto* editMenus = control<QPushButton>(w, "editMenuLayoutButton");
    // Handing over the editor enables its button at once, even though the main window is already
    // on the screen.
    w.setMenuEditor([&] { return &editor; });
    EXPECT_TRUE(editMenus->isEnabled());
    QTest::mouseClick(editMenus, Qt::LeftButton);
    EXPECT_TRUE(editor.isVisible());
}

TEST(ConfigurationWindow, ClosingItEndsTheProgram) {
    TempFolder t;
    ConfigurationWindow w(t.path, [] { return 0; });
    // A second window stays open, so Qt's default of quitting when the last window closes would
    // not end the loop. Closing the main window has to do that itself.
    QWidget tool;
    w.show();
    tool.show();
    QTimer::singleShot(50, &w, [&] { w.close(); });
    // If closing does not end the loop, this ends it after ten seconds with 99, so the test fails
    // on the exit code instead of hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(fs::exists(t.path / "ZumTV.ini")) << "nothing is saved";
}

}  // namespace
}  // namespace zum
