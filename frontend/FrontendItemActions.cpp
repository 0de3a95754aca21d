/*
 * Carries out the select key for items that start a program, end the front end or request a power
 * change, passing each on to the launcher, window control or power control it was built with.
 */
#include "FrontendItemActions.h"

namespace zum {

FrontendItemActions::FrontendItemActions(std::filesystem::path frontEndFolder,
                                         ProcessLauncher& launcher, PowerControl& power,
                                         RepaintTimer& timer, FrontendControl& control)
    : folder_(std::move(frontEndFolder)),
      launcher_(launcher),
      power_(power),
      timer_(timer),
      control_(control) {}

void FrontendItemActions::selectLauncher(FrontendState& state, int itemNumber) {
    // A LAUNCHER item has no path: the folder list's stays as it was.
    std::string path = std::move(state.launch.path);
    // Replaces the whole record, path included, which is why the path is moved out before and put
    // back after.
    state.launch = readLaunchSettings(state.menuFile, state.currentMenu, itemNumber);
    state.launch.path = std::move(path);
    // An exe that names no file throws here, so the focus is then left alone.
    if (runLauncherItem(state.launch, folder_, launcher_, timer_) && state.launch.wait) {
        control_.takeFocus();
    }
}

void FrontendItemActions::selectQuit(FrontendState&) {
    control_.terminate();
}

void FrontendItemActions::selectReboot(FrontendState&) {
    requestPower(kRebootFlags, power_);
}

void FrontendItemActions::selectShutdown(FrontendState&) {
    requestPower(kShutdownFlags, power_);
}

}  // namespace zum
