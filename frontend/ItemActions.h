#pragma once
// What the select key does beyond opening menus, and the folder list: the key handler and
// the frame call these hooks. The defaults do nothing, so a front end without them still
// navigates its menus.
#include "Canvas.h"
#include "FrontendState.h"

namespace zum {

// What the item actions need of the window itself.
class FrontendControl {
  public:
    virtual ~FrontendControl() = default;
    // Ends the message loop once the current key event has been handled.
    virtual void terminate() = 0;
    // Raises the window and takes the keyboard focus back, after a waited-for program.
    virtual void takeFocus() = 0;
};

// Select on an item of the current menu; `itemNumber` is the grid cursor + 1.
class ItemActions {
  public:
    virtual ~ItemActions() = default;
    virtual void selectLauncher(FrontendState& /*state*/, int /*itemNumber*/) {}
    virtual void selectQuit(FrontendState& /*state*/) {}
    virtual void selectReboot(FrontendState& /*state*/) {}
    virtual void selectShutdown(FrontendState& /*state*/) {}
};

// The folder list: entered by select on a LIST item; while the state's folder-list mode is
// on, down, up and select come here and the frame shows drawListMenu instead of the grid.
// Left, right and cancel are handled by the key handler itself.
class FolderListActions {
  public:
    virtual ~FolderListActions() = default;
    virtual void selectList(FrontendState& /*state*/, int /*itemNumber*/) {}
    virtual void stepDown(FrontendState& /*state*/) {}
    virtual void stepUp(FrontendState& /*state*/) {}
    virtual void startSelected(FrontendState& /*state*/) {}
    virtual void drawListMenu(FrontendState& /*state*/, Canvas& /*canvas*/) {}
};

}  // namespace zum
