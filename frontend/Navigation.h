#pragma once
// The six keys: the grid cursor moves over the icon grid as the grid is drawn (the
// partial row centred), select opens menus and hands the other item types on, cancel
// goes back through the menu history.
#include "FrontendState.h"
#include "ItemActions.h"
#include "KeyCode.h"

namespace zum {

// Compares `key` with the key codes in the order down, up, left, right, cancel, select;
// every match runs, each seeing the state the earlier ones left. Key 0 does nothing.
void FormKeyDown(FrontendState& state, KeyCode key, ItemActions& actions,
                 FolderListActions& folderList);

}  // namespace zum
