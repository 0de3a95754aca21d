#pragma once
// The six keys: the grid cursor moves over the icon grid as the grid is drawn (the
// partial row centred), select opens menus and hands the other item types on, cancel
// goes back through the menu history.
#include "FrontendState.h"
#include "ItemActions.h"
#include "KeyCode.h"
#include "Messages.h"

namespace zum {

// Compares `key` with the key codes in the order down, up, left, right, cancel, select;
// every match runs, each seeing the state the earlier ones left. Key 0 does nothing.
void handleKey(FrontendState& state, KeyCode key, ItemActions& actions,
               FolderListActions& folderList);

// The same as the window runs it: an error raised by an action (a launch, a power request)
// ends the key's handling, and its message goes to `messages`.
void handleKey(FrontendState& state, KeyCode key, ItemActions& actions,
               FolderListActions& folderList, MessageSink& messages);

}  // namespace zum
