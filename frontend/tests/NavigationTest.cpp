// The six keys over the grid (partial rows included), the menu history, and the hooks.
#include <gtest/gtest.h>

#include "KeyCode.h"
#include "Navigation.h"

namespace zum {
namespace {

// Drives handleKey over a FrontendState held in memory and checks what a press leaves behind: the
// grid cursor, the current menu and the two history stacks. Menus are INI text parsed straight
// into state.menuFile. The grid tests set the cursor before pressing, so their cases stand alone,
// while the history tests carry one state from press to press and depend on that order. The last
// tests pass recording hooks to see where a selection is sent.
class NavigationTest : public ::testing::Test {
  protected:
    // The keys are listed as up, down, left, right, select, cancel. The cursor, the list mode and
    // the stacks keep their defaults; the tests count on both stacks starting with "ROOT".
    NavigationTest() {
        state.layout.Columns = 4;
        state.keys = {vk::Up, vk::Down, vk::Left, vk::Right, vk::Return, vk::Escape};
        state.currentMenu = "Main";
    }
    void menu(const std::string& text) { state.menuFile = MenuFile(IniImage::parse(text)); }
    void items(int n) { menu("[Main]\nNumItems=" + std::to_string(n) + "\n"); }
    int press(KeyCode key, int from) {
        state.gridCursor = from;
        handleKey(state, key, actions, folderList);
        return state.gridCursor;
    }
    void press(KeyCode key) { handleKey(state, key, actions, folderList); }

    FrontendState state;
    ItemActions actions;
    FolderListActions folderList;
};

// from and to are cursor positions counted from 0, while the menu file numbers its items from 1:
// cursor 2 stands on item3.
struct Move {
    int items;
    KeyCode key;
    int from;
    int to;
};

TEST_F(NavigationTest, CursorMovesAsTheGridIsDrawn) {
    // With four columns, a partial row of r icons starts at column (4 - r) / 2, rounded down. For
    // N = 6, r is 2 and the row starts at column 1, so down from 1 lands on 4 + (1 - 1) = 4, and
    // columns 0 and 3 have nothing below. Three icons give 0, so 4 goes to 8 and 7 stays.
    const Move moves[] = {
        // N = 6: the partial row of two stands under columns 1 and 2.
        {6, vk::Down, 1, 4},
        {6, vk::Down, 2, 5},
        {6, vk::Down, 0, 0},
        {6, vk::Down, 3, 3},
        {6, vk::Up, 4, 1},
        {6, vk::Up, 5, 2},
        {6, vk::Up, 1, 1},
        {6, vk::Right, 5, 5},
        {6, vk::Right, 3, 3},
        {6, vk::Right, 4, 5},
        {6, vk::Right, 0, 1},
        {6, vk::Left, 4, 4},
        {6, vk::Left, 5, 4},
        {6, vk::Left, 0, 0},
        // N = 5: one icon in the partial row, under column 1.
        {5, vk::Down, 1, 4},
        {5, vk::Down, 0, 0},
        {5, vk::Down, 2, 2},
        {5, vk::Down, 3, 3},
        {5, vk::Up, 4, 1},
        // N = 8: two full rows.
        {8, vk::Down, 2, 6},
        {8, vk::Up, 6, 2},
        {8, vk::Down, 6, 6},
        {8, vk::Up, 2, 2},
        // N = 11: three rows, the last partial: three icons half a column to the right.
        {11, vk::Down, 1, 5},
        {11, vk::Down, 4, 8},
        {11, vk::Down, 5, 9},
        {11, vk::Down, 6, 10},
        {11, vk::Down, 7, 7},
        {11, vk::Up, 8, 4},
        {11, vk::Up, 10, 6},
        {11, vk::Up, 5, 1},
        // An empty menu: nothing moves.
        {0, vk::Down, 0, 0},
        {0, vk::Right, 0, 0},
        {0, vk::Up, 0, 0},
        {0, vk::Left, 0, 0},
    };
    for (const Move& m : moves) {
        items(m.items);
        EXPECT_EQ(press(m.key, m.from), m.to)
            << "N=" << m.items << " key " << m.key << " from " << m.from;
    }
}

TEST_F(NavigationTest, OneColumnMovesByOneRow) {
    state.layout.Columns = 1;
    items(3);
    EXPECT_EQ(press(vk::Down, 0), 1);
    EXPECT_EQ(press(vk::Down, 2), 2);
    EXPECT_EQ(press(vk::Up, 2), 1);
    EXPECT_EQ(press(vk::Up, 0), 0);
    EXPECT_EQ(press(vk::Right, 0), 0);
    EXPECT_EQ(press(vk::Left, 1), 1);
}

TEST_F(NavigationTest, NoGridWithoutAColumnCount) {
    // Deriving a row as cursor / Columns would divide by zero here; the cursor is expected to stay
    // put in all four directions.
    state.layout.Columns = 0;
    items(6);
    for (const KeyCode key : {vk::Down, vk::Up, vk::Left, vk::Right})
        EXPECT_EQ(press(key, 2), 2) << key;
}

// Item 3 links to "Games" though the section is [games], so opening it leans on a lookup that
// ignores case. "Nowhere" has no section at all.
constexpr const char* kMenus =
    "[Main]\nNumItems=4\n"
    "item1type=LAUNCHER\nitem2type=menu\nitem3type=MENU\nitem3link=Games\n"
    "item4type=MENU\nitem4link=main\n"
    "[games]\nNumItems=2\nitem1type=MENU\nitem1link=Main\nitem2type=MENU\nitem2link=Nowhere\n";

TEST_F(NavigationTest, SubMenuAndBackRestoresTheCursor) {
    menu(kMenus);
    state.gridCursor = 2;
    press(vk::Return);
    EXPECT_EQ(state.currentMenu, "Games");
    EXPECT_EQ(state.gridCursor, 0);
    // Opening a submenu pushes the menu name and the cursor together, the cursor as text, so the
    // two stacks stay level.
    EXPECT_EQ(state.menuStack, (std::vector<std::string>{"ROOT", "Main"}));
    EXPECT_EQ(state.positionStack, (std::vector<std::string>{"ROOT", "2"}));
    press(vk::Right);
    press(vk::Escape);
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.gridCursor, 2);
    EXPECT_EQ(state.menuStack, std::vector<std::string>{"ROOT"});
    // Cancel in "Main" does nothing.
    press(vk::Escape);
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.gridCursor, 2);
}

TEST_F(NavigationTest, TypeWordsNeedTheirExactCase) {
    menu(kMenus);
    state.gridCursor = 1;  // "menu" in lower case
    press(vk::Return);
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.menuStack.size(), 1u);
}

TEST_F(NavigationTest, LinkToLowerCaseMainIsAnotherMenuName) {
    menu(kMenus);
    state.gridCursor = 3;
    press(vk::Return);
    // The section is found without regard to case, but the menu is not exactly "Main":
    // cancel goes back.
    EXPECT_EQ(state.currentMenu, "main");
    EXPECT_EQ(state.menuFile.numItems(state.currentMenu), 4);
    press(vk::Escape);
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.gridCursor, 3);
}

TEST_F(NavigationTest, LinkBackToMainKeepsTheHistory) {
    menu(kMenus);
    state.gridCursor = 2;
    press(vk::Return);  // Games
    press(vk::Return);  // its item 1 links to "Main"
    EXPECT_EQ(state.currentMenu, "Main");
    press(vk::Escape);
    EXPECT_EQ(state.currentMenu, "Main");
    // The link pushed "Games" instead of unwinding to the earlier "Main", and cancel stops at the
    // exact name "Main", so all three entries remain.
    EXPECT_EQ(state.menuStack, (std::vector<std::string>{"ROOT", "Main", "Games"}));
}

TEST_F(NavigationTest, LinkToAMenuWithoutSectionIsEmptyAndCancelReturns) {
    menu(kMenus);
    state.gridCursor = 2;
    press(vk::Return);
    state.gridCursor = 1;
    press(vk::Return);
    EXPECT_EQ(state.currentMenu, "Nowhere");
    EXPECT_EQ(state.menuFile.numItems("Nowhere"), 0);
    press(vk::Down);
    press(vk::Right);
    EXPECT_EQ(state.gridCursor, 0);
    press(vk::Escape);
    EXPECT_EQ(state.currentMenu, "Games");
    EXPECT_EQ(state.gridCursor, 1);
}

TEST_F(NavigationTest, SelectAndCancelOnOneKeyGoBackThenReopen) {
    menu(kMenus);
    // Cancel has to be handled before select. The other way round, the first press would open
    // Games and return to Main at once.
    state.keys.cancel = vk::Return;
    state.gridCursor = 2;
    press(vk::Return);  // in "Main" cancel does nothing, select opens Games
    EXPECT_EQ(state.currentMenu, "Games");
    press(vk::Return);  // cancel returns to Main at item 3, select opens it again
    EXPECT_EQ(state.currentMenu, "Games");
    EXPECT_EQ(state.gridCursor, 0);
    EXPECT_EQ(state.menuStack, (std::vector<std::string>{"ROOT", "Main"}));
}

TEST_F(NavigationTest, TwoActionsOnOneKeyRunInOrder) {
    // Down then right on one key: from 1, down goes to 5, then right to 6.
    state.keys.right = vk::Down;
    items(8);
    // Only both moves together give 6: down alone ends on 5, right alone on 2.
    EXPECT_EQ(press(vk::Down, 1), 6);
}

TEST_F(NavigationTest, UnassignedActionsNeverRun) {
    state.keys = {};
    menu(kMenus);
    // Placed on the Games link so that a select matching code 0 would show as a changed menu.
    state.gridCursor = 2;
    press(0);
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.gridCursor, 2);
}

TEST_F(NavigationTest, CancelNeverPopsTheRootMarkers) {
    // A current menu that is not "Main" with nothing left in the history.
    menu(kMenus);
    // An empty name does not match "Main", so that check cannot stop cancel here; the "ROOT" entry
    // has to.
    state.currentMenu = "";
    press(vk::Escape);
    EXPECT_EQ(state.currentMenu, "");
    EXPECT_EQ(state.menuStack, std::vector<std::string>{"ROOT"});
}

// One object serves as both hook interfaces, so calls from either land in a single list in the
// order they were made.
struct RecordingHooks : ItemActions, FolderListActions {
    void selectLauncher(FrontendState&, int item) override {
        calls.push_back("launcher " + std::to_string(item));
    }
    void selectQuit(FrontendState&) override { calls.push_back("quit"); }
    void selectReboot(FrontendState&) override { calls.push_back("reboot"); }
    void selectShutdown(FrontendState&) override { calls.push_back("shutdown"); }
    void selectList(FrontendState& s, int item) override {
        calls.push_back("list " + std::to_string(item));
        s.folderListMode = true;
    }
    void stepDown(FrontendState&) override { calls.push_back("down"); }
    void stepUp(FrontendState&) override { calls.push_back("up"); }
    void startSelected(FrontendState&) override { calls.push_back("start"); }
    std::vector<std::string> calls;
};

TEST_F(NavigationTest, ItemTypesGoToTheirHooks) {
    menu(
        "[Main]\nNumItems=6\nitem1type=LAUNCHER\nitem2type=QUIT\nitem3type=REBOOT\n"
        "item4type=SHUTDOWN\nitem5type=LIST\nitem6type=Launcher\n");
    RecordingHooks hooks;
    for (int k = 0; k < 6; ++k) {
        state.gridCursor = k;
        handleKey(state, vk::Return, hooks, hooks);
        // The list item switches this mode on. Left on, the press for item 6 would go to
        // startSelected and record "start".
        state.folderListMode = false;
    }
    // Six presses give five calls: "Launcher" is not the exact word LAUNCHER, so item 6 reaches no
    // hook.
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"launcher 1", "quit", "reboot", "shutdown", "list 5"}));
}

TEST_F(NavigationTest, FolderListModeSendsDownUpSelectToTheListAndMovesTheHiddenCursor) {
    items(8);
    RecordingHooks hooks;
    state.folderListMode = true;
    state.gridCursor = 1;
    // The grid cursor goes 1, 5, 1, stays for select, then 2 and 3, even though down, up and
    // select also reach the list hooks.
    for (const KeyCode key : {vk::Down, vk::Up, vk::Return, vk::Right, vk::Right}) {
        handleKey(state, key, hooks, hooks);
    }
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"down", "up", "start"}));
    EXPECT_EQ(state.gridCursor, 3);
    handleKey(state, vk::Escape, hooks, hooks);
    EXPECT_FALSE(state.folderListMode);
    EXPECT_EQ(state.gridCursor, 3);
    EXPECT_EQ(state.currentMenu, "Main");
}

}  // namespace
}  // namespace zum
