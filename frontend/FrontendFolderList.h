#pragma once
// The folder list wired into the front end: entering it from a LIST item, the up and down
// steps, starting the selected file and drawListMenu.
#include <filesystem>

#include "FolderList.h"
#include "ItemActions.h"
#include "LaunchProgram.h"
#include "ProcessLauncher.h"

namespace zum {

class FrontendFolderList : public FolderListActions {
  public:
    // `frontEndFolder`: the absolute program folder, against which stored names resolve.
    FrontendFolderList(std::filesystem::path frontEndFolder, ProcessLauncher& launcher,
                       RepaintTimer& timer, FrontendControl& control);

    // Reads the item's launch settings, lists its folder (sorted, the placeholder when it
    // yields no file) into the state's file list and turns folder-list mode on.
    void selectList(FrontendState& state, int itemNumber) override;
    // The steps use the visible line count that the last drawListMenu stored.
    void stepDown(FrontendState& state) override;
    void stepUp(FrontendState& state) override;
    // Starts the exe with the selected file; the placeholder starts nothing. After a
    // waited-for program the window takes the focus back. Folder-list mode stays on.
    void startSelected(FrontendState& state) override;
    // The two white panels, the visible lines and the blue selection bar.
    void drawListMenu(FrontendState& state, Canvas& canvas) override;

  private:
    std::filesystem::path folder_;
    ProcessLauncher& launcher_;
    RepaintTimer& timer_;
    FrontendControl& control_;
};

}  // namespace zum
