// The select key on every item type, the folder-list keys and drawListMenu, with the
// launcher, the power control and the window faked.
#include <gtest/gtest.h>

#include "ActionsTestSupport.h"
#include "FrontendFolderList.h"
#include "FrontendItemActions.h"
#include "FrontendTestSupport.h"
#include "KeyCode.h"
#include "MenuScreen.h"
#include "Navigation.h"

namespace zum {
namespace {

namespace fs = std::filesystem;
using Kind = DrawCommand::Kind;
using Names = std::vector<std::string>;

// Drives the menu grid, the item actions and the folder list by key presses, and checks what they
// start, report and draw. A test writes a menu, sends keys through handleKey, which changes the
// shared FrontendState and calls the actions, and then compares the state with what the fakes
// recorded; paint() gives the draw commands for the same state. FolderListTest adds a folder of
// files and a LIST item. Each test gets a new fixture, but a loop inside a test keeps using one,
// so it has to reset records and list mode itself.
class ActionsTest : public ::testing::Test {
  protected:
    ActionsTest() {
        state.layout.ScreenWidth = 640;
        state.layout.ScreenHeight = 480;
        // Three columns put up to three items in one row, so Right moves from one to the next.
        state.layout.Columns = 3;
        // Neither black nor white, so theme-coloured text can be told from the white text of the
        // selected line.
        state.layout.FontColor = {0, 0, 128};
        // Filled by position: up, down, left, right, select, cancel.
        state.keys = {vk::Up, vk::Down, vk::Left, vk::Right, vk::Return, vk::Escape};
        state.currentMenu = "Main";
        // The program the launch tests resolve to. Its folder name has a blank, so a path split at
        // blanks would show up at once.
        cabinet.write("Emus/My Emu/emu", "#!/bin/sh\n");
        pictures.add("background.bmp", 640, 480);
    }

    // A menu "Main" whose items are given as "key=value" lines after the item number.
    void menu(const std::string& items, int count) {
        // Replaces the whole menu file but leaves the cursor and the current menu alone. The count
        // may exceed the items described: the launcher test gives 3 and writes item 1 only.
        state.menuFile =
            MenuFile(IniImage::parse("[Main]\nNumItems=" + std::to_string(count) + "\n" + items));
    }
    // Grid and list share this entry point; state.folderListMode decides what a key does.
    void press(KeyCode key) { handleKey(state, key, actions, folderList, messages); }
    // Items count from 1 and the cursor from 0, so select(2) sets the cursor to 1. Call it in the
    // grid: in list mode Return would act on the highlighted file instead.
    void select(int item) {
        state.gridCursor = item - 1;
        press(vk::Return);
    }
    // Not const, because drawing also writes state.visibleLineCount. Tests that scroll a long list
    // therefore paint once after entering it and before pressing keys.
    Frame paint() {
        Frame frame;
        Canvas canvas(state.layout.ScreenWidth, state.layout.ScreenHeight, measurer, pictures,
                      reports, frame);
        drawFrame(state, canvas, "12:00", folderList);
        return frame;
    }
    // at() throws when nothing was started, where an index operator would read past the end.
    Names argv(std::size_t start = 0) const { return launcher.starts.at(start).argv; }
    std::string folder(const std::string& relative) const {
        return (cabinet.path / relative).string();
    }

    test::TempFolder cabinet;
    FrontendState state;
    test::FakeTimer timer;
    // Takes the timer so that it can note at each start whether the timer was running. Members are
    // built in declaration order, so timer has to stand above it.
    test::FakeLauncher launcher{timer};
    test::FakePower power;
    test::FakeControl control;
    test::MessageList messages;
    // The item actions and the folder list get the same launcher, timer and control, so one set of
    // records covers starts from the grid and from the list.
    FrontendItemActions actions{cabinet.path, launcher, power, timer, control};
    FrontendFolderList folderList{cabinet.path, launcher, timer, control};
    // The 16 is the line height from which the list's positions and line count follow.
    test::FixedMeasurer measurer{10, 16};
    test::FakePictures pictures;
    ReportOnce reports{messages};
};

TEST_F(ActionsTest, LauncherStartsTheExeInItsFolderWithTheTimerOffMeanwhile) {
    struct Case {
        std::string item;  // the item's lines
        bool wait;
        Names argv;
    };
    // The expected path has the spelling on disk, while the first case writes "EMU" and
    // backslashes: the lookup must return the real name.
    const std::string emu = folder("Emus/My Emu/emu");
    const Case cases[] = {
        // Absent wait reads as true; a relative exe with blanks and "\" resolves against
        // the cabinet; empty params give no argument.
        {"item1exe=emus\\my emu\\EMU\n", true, {emu}},
        {"item1exe=" + emu + "\nitem1params=-f \"a b\"\nitem1wait=0\n", false, {emu, "-f", "a b"}},
        {"item1exe=Emus/My Emu/emu\nitem1params=x\nitem1wait=1\n", true, {emu, "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The records outlive a round; without clearing them the second case would see two starts.
        launcher.starts.clear();
        launcher.timerRunningAtStart.clear();
        control.focusTaken = 0;
        menu("item1type=LAUNCHER\n" + c.item, 3);
        state.gridCursor = 0;
        press(vk::Return);
        ASSERT_EQ(launcher.starts.size(), 1u);
        EXPECT_EQ(argv(), c.argv);
        EXPECT_EQ(launcher.starts[0].workingDirectory, fs::path(folder("Emus/My Emu")));
        EXPECT_EQ(launcher.starts[0].wait, c.wait);
        // Comparing with a one-element vector proves both that there was one start and that the
        // timer was off at that moment.
        EXPECT_EQ(launcher.timerRunningAtStart, std::vector<bool>{false});
        EXPECT_TRUE(timer.running);
        // Only a program that was waited for has taken the focus away.
        EXPECT_EQ(control.focusTaken, c.wait ? 1 : 0);
        // A launch must leave the menu position as it was.
        EXPECT_EQ(state.currentMenu, "Main");
        EXPECT_EQ(state.gridCursor, 0);
        EXPECT_FALSE(state.folderListMode);
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(ActionsTest, LauncherWithoutAnExistingFileIsShownAndTheFrontEndGoesOn) {
    // Writing a file inside makes "Emus/folder" an existing directory, which must be refused like
    // a missing file.
    cabinet.write("Emus/folder/keep", "");
    for (const std::string exe : {"", "Emus/missing", "Emus/folder", "Emus"}) {
        SCOPED_TRACE(exe);
        menu("item1type=LAUNCHER\nitem1exe=" + exe + "\n", 1);
        select(1);
    }
    // A message names only the last part of the path, so an empty exe leaves the text ending in a
    // blank.
    EXPECT_EQ(messages.messages,
              (Names{"Unable to find application ", "Unable to find application missing",
                     "Unable to find application folder", "Unable to find application Emus"}));
    EXPECT_TRUE(launcher.starts.empty());
    // The file is looked up before the timer is touched, so a failed lookup does not stop it even
    // once.
    EXPECT_EQ(timer.stops, 0);
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(control.focusTaken, 0);
    // Still in the menu and driven by the keys.
    menu("item1type=LAUNCHER\nitem1exe=Emus/gone\nitem2type=MENU\nitem2link=Sub\n", 2);
    select(1);
    // Moves from the failed item 1 to item 2, whose link then opens "Sub".
    press(vk::Right);
    press(vk::Return);
    EXPECT_EQ(state.currentMenu, "Sub");
}

TEST_F(ActionsTest, LaunchErrorIsShownAndTheFrontEndGoesOnWithTheTimerOn) {
    // The exe exists in this test, so the lookup succeeds and the error comes from the start
    // itself.
    launcher.failWith = "System Error.  Code: 13.\nPermission denied";
    menu("item1type=LAUNCHER\nitem1exe=Emus/My Emu/emu\nitem2type=MENU\nitem2link=Sub\n", 2);
    state.gridCursor = 0;
    press(vk::Return);
    EXPECT_EQ(messages.messages, Names{"System Error.  Code: 13.\nPermission denied"});
    EXPECT_TRUE(timer.running);
    // Unlike with a missing file, the timer was already stopped here, so the error path has to
    // turn it on again.
    EXPECT_EQ(timer.stops, 1);
    // The item waits by default, yet no program ran, so there is no focus to take back.
    EXPECT_EQ(control.focusTaken, 0);
    press(vk::Right);
    EXPECT_EQ(state.gridCursor, 1);
}

TEST_F(ActionsTest, QuitRebootAndShutdown) {
    menu("item1type=QUIT\nitem2type=REBOOT\nitem3type=SHUTDOWN\nitem4type=reboot\n", 4);
    select(2);
    select(3);
    select(4);  // the type words are compared with their letter case
    EXPECT_EQ(power.calls, (Names{"reboot", "powerOff"}));
    // Checked before QUIT is selected, to show that reboot and shutdown do not end the front end
    // by themselves.
    EXPECT_EQ(control.terminations, 0);
    select(1);
    EXPECT_EQ(control.terminations, 1);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ActionsTest, RefusedPowerRequestIsShownAndTheFrontEndGoesOn) {
    power.failWith = "System Error.  Code: 2.\nNo such file or directory";
    menu("item1type=REBOOT\nitem2type=SHUTDOWN\n", 2);
    select(1);
    select(2);
    // One message for each refused request; the requests are recorded below although both failed.
    EXPECT_EQ(messages.messages, Names(2, power.failWith));
    EXPECT_EQ(power.calls, (Names{"reboot", "powerOff"}));
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(control.terminations, 0);
    EXPECT_EQ(state.gridCursor, 1);
}

// A LIST item over a folder of `files` files named "f00" ... in a scrambled order.
class FolderListTest : public ActionsTest {
  protected:
    void listOf(int files, const std::string& more = "") {
        // Files are created from the highest number down, so creation order cannot pass for
        // sorting. Odd numbers get a capital "F": a plain byte order would put "F01" before "f00",
        // so the expected order needs a comparison that ignores case.
        for (int i = files - 1; i >= 0; --i) {
            cabinet.write(
                "Roms/" + std::string(i % 2 ? "F" : "f") + (i < 10 ? "0" : "") + std::to_string(i),
                "");
        }
        // The LIST item is number 2, so tests open it with select(2) and extra lines must start
        // with "item2".
        menu("item2type=LIST\nitem2path=Roms\nitem2exe=Emus/My Emu/emu\n" + more, 3);
    }
};

TEST_F(FolderListTest, EnteringListsTheFolderSortedAndReadsTheItem) {
    listOf(3, "item2params=-x\nitem2usequote=1\nitem2paramsorder=1\nitem2wait=0\n");
    // The subfolder must stay out of the listing, while the hidden file belongs in it.
    cabinet.write("Roms/sub/inner", "");
    cabinet.write("Roms/.hidden", "");
    // Leftovers of an earlier list, which entering must reset or overwrite.
    state.listSelection = 2;
    state.listTop = 1;
    state.launch.path = "old";
    select(2);
    EXPECT_TRUE(state.folderListMode);
    EXPECT_EQ(state.listing.files, (Names{".hidden", "f00", "F01", "f02"}));
    EXPECT_EQ(state.listSelection, 0);
    EXPECT_EQ(state.listTop, 0);
    EXPECT_EQ(state.launch.path, "Roms");
    EXPECT_EQ(state.launch.exe, "Emus/My Emu/emu");
    EXPECT_EQ(state.launch.params, "-x");
    EXPECT_TRUE(state.launch.useQuote);
    EXPECT_TRUE(state.launch.paramsOrder);
    EXPECT_FALSE(state.launch.wait);
    // The listing holds the resolved folder, while launch.path above keeps the text as the menu
    // wrote it.
    EXPECT_EQ(state.listing.folder, cabinet.path / "Roms");
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.gridCursor, 1);
}

TEST_F(FolderListTest, KeysScrollTheListAndCancelReturnsToTheGrid) {
    listOf(30);
    select(2);
    paint();  // the frame stores V: (240 - 25) div 16 - 1 = 12
    // The positions below all follow from this count, so the test stops here if it is wrong.
    ASSERT_EQ(state.visibleLineCount, 12);
    // Down from the top: the highlight moves to line 6, then the list scrolls under it.
    for (int i = 0; i < 6; ++i) press(vk::Down);
    EXPECT_EQ(std::pair(state.listSelection, state.listTop), std::pair(6, 0));
    press(vk::Down);
    EXPECT_EQ(std::pair(state.listSelection, state.listTop), std::pair(7, 1));
    // More presses than lines: the selection stops at the last file, 29, and the top at 29 - 12 =
    // 17.
    for (int i = 0; i < 40; ++i) press(vk::Down);
    EXPECT_EQ(std::pair(state.listSelection, state.listTop), std::pair(29, 17));
    // Going up moves the highlight inside the window first; the top stays at 17.
    press(vk::Up);
    EXPECT_EQ(std::pair(state.listSelection, state.listTop), std::pair(28, 17));
    // Left and right move the hidden grid cursor; the grid shows it after cancel.
    press(vk::Right);
    EXPECT_EQ(state.gridCursor, 2);
    EXPECT_EQ(std::pair(state.listSelection, state.listTop), std::pair(28, 17));
    press(vk::Escape);
    EXPECT_FALSE(state.folderListMode);
    EXPECT_EQ(state.gridCursor, 2);
    EXPECT_EQ(state.currentMenu, "Main");
    // Back in the grid, the arrow keys work on from the cursor position moved while the list was
    // open.
    press(vk::Left);
    EXPECT_EQ(state.gridCursor, 1);
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(FolderListTest, SelectStartsTheExeWithTheResolvedFileAndStaysInTheList) {
    struct Case {
        std::string item;
        Names args;  // after the program
        bool wait;
    };
    const std::string file = folder("Roms/f02");
    // The file comes before the parameters unless paramsorder is 1. With usequote set the file is
    // still one plain argument, with no quote marks in it.
    const Case cases[] = {
        {"", {file}, true},
        {"item2params=-a \"b c\"\nitem2wait=0\n", {file, "-a", "b c"}, false},
        {"item2params=-a\nitem2paramsorder=1\nitem2usequote=1\n", {"-a", file}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        launcher.starts.clear();
        launcher.timerRunningAtStart.clear();
        control.focusTaken = 0;
        listOf(3, c.item);
        select(2);
        // Two steps down from the top reach index 2, "f02".
        press(vk::Down);
        press(vk::Down);
        press(vk::Return);
        ASSERT_EQ(launcher.starts.size(), 1u);
        Names expected{folder("Emus/My Emu/emu")};
        expected.insert(expected.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(argv(), expected);
        EXPECT_EQ(launcher.starts[0].workingDirectory, fs::path(folder("Emus/My Emu")));
        EXPECT_EQ(launcher.starts[0].wait, c.wait);
        EXPECT_EQ(launcher.timerRunningAtStart, std::vector<bool>{false});
        EXPECT_TRUE(timer.running);
        EXPECT_EQ(control.focusTaken, c.wait ? 1 : 0);
        EXPECT_TRUE(state.folderListMode);
        EXPECT_EQ(state.listSelection, 2);
        // Goes back to the grid by hand; otherwise the next round's select(2) would press Return
        // on a file instead of opening the item.
        state.folderListMode = false;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FolderListTest, PlaceholderStartsNothing) {
    // A folder holding only a subfolder, a missing one, a file in place of a folder and an empty
    // path all lead to the same placeholder line.
    for (const std::string path : {"Empty", "Missing", "Emus/My Emu/emu", ""}) {
        SCOPED_TRACE(path);
        cabinet.write("Empty/sub/inner", "");
        menu("item1type=LIST\nitem1path=" + path + "\nitem1exe=Emus/My Emu/emu\n", 1);
        select(1);
        EXPECT_TRUE(state.folderListMode);
        EXPECT_EQ(state.listing.files, Names{"No files founds..."});
        // The placeholder is the only line, so Down has nowhere to go, and Return must not take
        // its text for a file name.
        press(vk::Down);
        press(vk::Return);
        EXPECT_EQ(state.listSelection, 0);
        // Leaves the list so that the next round's select works on the grid.
        press(vk::Escape);
    }
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_EQ(timer.stops, 0);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FolderListTest, MissingExeIsShownAndTheListStaysWithTheTimerOn) {
    cabinet.write("Roms/game", "");
    menu("item1type=LIST\nitem1path=Roms\nitem1exe=Emus\\nowhere.exe\n", 1);
    select(1);
    press(vk::Return);
    EXPECT_EQ(messages.messages, Names{"Unable to find application nowhere.exe"});
    EXPECT_TRUE(state.folderListMode);
    EXPECT_TRUE(timer.running);
    EXPECT_TRUE(launcher.starts.empty());
    // From here the exe exists but starting it fails, the second way a launch from the list can go
    // wrong.
    launcher.failWith = "System Error.  Code: 8.\nExec format error";
    press(vk::Escape);
    menu("item1type=LIST\nitem1path=Roms\nitem1exe=Emus/My Emu/emu\n", 1);
    select(1);
    press(vk::Return);
    // The message from the first half is still in the list, so only the last one is compared.
    EXPECT_EQ(messages.messages.back(), launcher.failWith);
    EXPECT_TRUE(state.folderListMode);
    EXPECT_TRUE(timer.running);
}

TEST_F(FolderListTest, DrawListMenuPanelsLinesAndSelectionBar) {
    listOf(30);
    select(2);
    // Stores the visible line count before the keys scroll; the frame itself is not needed.
    paint();
    for (int i = 0; i < 8; ++i) press(vk::Down);  // selection 8, top 2: the bar on line 6
    const Frame f = paint();
    EXPECT_EQ(state.visibleLineCount, 12);

    // Pointers into f, sorted by kind in drawing order; they stay valid because f is const and
    // outlives them.
    std::vector<const DrawCommand*> rects, fills, texts;
    for (const DrawCommand& c : f) {
        if (c.kind == Kind::Rectangle) rects.push_back(&c);
        if (c.kind == Kind::FillRect) fills.push_back(&c);
        if (c.kind == Kind::Text) texts.push_back(&c);
    }
    // The two panels, each outlined with a black 5-pixel pen on white and filled white.
    ASSERT_EQ(rects.size(), 2u);
    // In a 640 x 480 window the upper panel ends at 640 - 25 = 615 and at half the height, 240;
    // the lower one ends at 640 - 20 = 620 and 480 - 25 = 455.
    const std::tuple<int, int, int, int> upper{25, 25, 615, 240}, lower{20, 265, 620, 455};
    EXPECT_EQ(std::tie(rects[0]->x1, rects[0]->y1, rects[0]->x2, rects[0]->y2), upper);
    EXPECT_EQ(std::tie(rects[1]->x1, rects[1]->y1, rects[1]->x2, rects[1]->y2), lower);
    for (const DrawCommand* r : rects) {
        EXPECT_EQ(r->penWidth, 5);
        EXPECT_EQ(r->penColor, kBlack);
        EXPECT_EQ(r->color, kWhite);
    }
    // Fills: the upper panel, the blue bar on line 6, the lower panel.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(std::tie(fills[0]->x1, fills[0]->y1, fills[0]->x2, fills[0]->y2), upper);
    EXPECT_EQ(fills[0]->color, kWhite);
    EXPECT_EQ(std::tie(fills[1]->x1, fills[1]->y1, fills[1]->x2, fills[1]->y2),
              std::tuple(25, 25 + 6 * 16, 615, 25 + 7 * 16));
    EXPECT_EQ(fills[1]->color, kBlue);
    EXPECT_EQ(std::tie(fills[2]->x1, fills[2]->y1, fills[2]->x2, fills[2]->y2), lower);
    EXPECT_EQ(fills[2]->color, kWhite);

    // Thirteen lines from list top 2 in the theme colour on white, then the selected one
    // in white on blue; nothing else (no clock, no grid).
    ASSERT_EQ(texts.size(), 14u);
    for (int j = 0; j <= 12; ++j) {
        EXPECT_EQ(texts[j]->text, state.listing.files[2 + j]);
        EXPECT_EQ(std::pair(texts[j]->x1, texts[j]->y1), std::pair(30, 25 + j * 16));
        EXPECT_EQ(texts[j]->color, state.layout.FontColor);
        EXPECT_TRUE(texts[j]->opaque);
        EXPECT_EQ(texts[j]->background, kWhite);
    }
    // The selected file is drawn twice: as an ordinary line in the loop above, then again in its
    // own colours, which must come later to stay on top.
    EXPECT_EQ(texts[13]->text, "f08");
    EXPECT_EQ(std::pair(texts[13]->x1, texts[13]->y1), std::pair(30, 25 + 6 * 16));
    EXPECT_EQ(texts[13]->color, kWhite);
    EXPECT_EQ(texts[13]->background, kBlue);
    // Stops the test before front(), which must not be called on an empty frame.
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front().text, "background.bmp");
}

}  // namespace
}  // namespace zum
