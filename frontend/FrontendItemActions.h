#pragma once
// The select key on LAUNCHER, QUIT, REBOOT and SHUTDOWN items.
#include <filesystem>

#include "ItemActions.h"
#include "LaunchProgram.h"
#include "PowerControl.h"
#include "ProcessLauncher.h"

namespace zum {

// Errors of a launch or of the power request leave through zum::Error, which ends the key
// event; the repaint timer is on again by then.
class FrontendItemActions : public ItemActions {
  public:
    // `frontEndFolder`: the absolute program folder, against which stored names resolve.
    FrontendItemActions(std::filesystem::path frontEndFolder, ProcessLauncher& launcher,
                        PowerControl& power, RepaintTimer& timer, FrontendControl& control);

    // Reads the item's launch settings and starts its exe; an exe that names no file does
    // nothing. After a waited-for program the window takes the focus back.
    void selectLauncher(FrontendState& state, int itemNumber) override;
    void selectQuit(FrontendState& state) override;
    void selectReboot(FrontendState& state) override;
    void selectShutdown(FrontendState& state) override;

  private:
    std::filesystem::path folder_;
    ProcessLauncher& launcher_;
    PowerControl& power_;
    RepaintTimer& timer_;
    FrontendControl& control_;
};

}  // namespace zum
