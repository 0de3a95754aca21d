/*
 * Turns one key press into a change of the front-end state or a call to the item and folder-list
 * actions. Direction keys move a zero-based cursor by index arithmetic on a grid computed once per
 * key. Select and cancel share two stacks, menu names and cursor positions, which are pushed and
 * popped together so that going back restores both.
 */
#include "Navigation.h"

#include "Error.h"
#include "GridLayout.h"
#include "IniImage.h"

namespace zum {

namespace {
void down(FrontendState& s, const GridLayout& g) {
    std::int64_t k = s.gridCursor;
    if (g.columns <= 1) {
        if (k + g.columns < g.itemCount) k += g.columns;
    } else if (k / g.columns == g.rows - 2 && g.partialRowItems != 0) {
        // Into the centred partial row: the icon drawn below, if there is one.
        const std::int64_t t = k + g.columns - g.partialRowShift();
        // Accepts the target only if it lies in the partial row. With 5 columns, 13 items and a
        // shift of 1, cursor 6 goes to 10, but 5 gives 9 and 9 gives 13, both outside 10 to 12, so
        // the cursor stays.
        if (g.itemCount - g.partialRowItems - 1 < t && t < g.itemCount) k = t;
    } else if (k + g.columns < g.itemCount) {
        k += g.columns;
    }
    s.gridCursor = static_cast<int>(k);
}

void up(FrontendState& s, const GridLayout& g) {
    std::int64_t k = s.gridCursor;
    if (g.columns <= 1) {
        if (k - g.columns >= 0) k -= g.columns;
    } else if (k / g.columns == g.rows - 1 && g.partialRowItems != 0) {
        // Undoes the shift that down applies: in the same grid, 10 goes back to 6. A partial row
        // that is the only row has nothing above it and fails the test.
        if (k - g.columns >= 0) k = k - g.columns + g.partialRowShift();
    } else if (k - g.columns >= 0) {
        k -= g.columns;
    }
    s.gridCursor = static_cast<int>(k);
}

void cancel(FrontendState& s, FolderListActions&) {
    if (s.folderListMode) {
        s.folderListMode = false;
        return;
    }
    if (s.currentMenu == kMainMenu) return;
    // The "ROOT" markers stay: a history that holds only them has nowhere to go back to.
    if (s.menuStack.size() < 2 || s.positionStack.size() < 2) return;
    // The name is moved out before the pop destroys its element. A position that doesn't parse
    // puts the cursor on the first item.
    s.currentMenu = std::move(s.menuStack.back());
    s.menuStack.pop_back();
    s.gridCursor = parseInteger(s.positionStack.back()).value_or(0);
    s.positionStack.pop_back();
}

void select(FrontendState& s, ItemActions& actions, FolderListActions& folderList) {
    if (s.folderListMode) {
        folderList.startSelected(s);
        return;
    }
    // Menu file items count from 1, the cursor from 0.
    const int item = s.gridCursor + 1;
    const std::optional<ItemType> type = s.menuFile.itemType(s.currentMenu, item);
    if (!type) return;
    switch (*type) {
        case ItemType::Menu:
            // Both pushes come before the menu and cursor are overwritten, as cancel needs the old
            // values.
            s.menuStack.push_back(s.currentMenu);
            s.positionStack.push_back(std::to_string(s.gridCursor));
            s.currentMenu = s.menuFile.link(s.currentMenu, item);
            s.gridCursor = 0;
            break;
        case ItemType::List:
            folderList.selectList(s, item);
            break;
        case ItemType::Launcher:
            actions.selectLauncher(s, item);
            break;
        case ItemType::Quit:
            actions.selectQuit(s);
            break;
        case ItemType::Reboot:
            actions.selectReboot(s);
            break;
        case ItemType::Shutdown:
            actions.selectShutdown(s);
            break;
    }
}
}  // namespace

void handleKey(FrontendState& state, KeyCode key, ItemActions& actions,
               FolderListActions& folderList) {
    // Without this, key 0 would match any binding that is also 0.
    if (key == 0) return;
    // A copy, so an action that changes the state's keys can't alter the comparisons still to
    // come.
    const FrontendKeys keys = state.keys;
    // The grid's numbers, taken once when the key arrives.
    const GridLayout g =
        GridLayout::compute(state.layout, state.menuFile.numItems(state.currentMenu));
    // Without a column count (no layout file read) there is no grid to move over.
    const bool grid = state.layout.Columns >= 1;

    if (key == keys.down) {
        if (state.folderListMode) {
            folderList.stepDown(state);
        } else if (grid) {
            down(state, g);
        }
    }
    if (key == keys.up) {
        if (state.folderListMode) {
            folderList.stepUp(state);
        } else if (grid) {
            up(state, g);
        }
    }
    if (key == keys.left && grid) {
        if (state.gridCursor % g.columns != 0) --state.gridCursor;
    }
    if (key == keys.right && grid) {
        // Stops at the row's last column and also at the last item, which in a partial row comes
        // sooner.
        if (state.gridCursor % g.columns != g.columns - 1 && state.gridCursor + 1 < g.itemCount)
            ++state.gridCursor;
    }
    if (key == keys.cancel) cancel(state, folderList);
    if (key == keys.select) select(state, actions, folderList);
}

void handleKey(FrontendState& state, KeyCode key, ItemActions& actions,
               FolderListActions& folderList, MessageSink& messages) {
    // Changes made before the error stay in the state, and exceptions other than Error pass
    // through to the caller.
    try {
        handleKey(state, key, actions, folderList);
    } catch (const Error& e) {
        messages.showMessage(e.what());
    }
}

}  // namespace zum
