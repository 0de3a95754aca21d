#pragma once
// The whole of ZumConf: the joysticks, the windows in their order, the message loop.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "JoystickMonitor.h"
#include "menu_editor_window.h"
#include "qt_configuration_window.h"
#include "qt_joystick_assignment_dialog.h"
#include "qt_key_assignment_dialog.h"

namespace zum {

class EvdevJoystick;
class EvdevJoystickList;

// ZumConf's joysticks through the event-device layer that ZumJoy reads too, so that both
// number them alike: how many there are, for the main window's list, and the one the
// joystick dialog watches. Without udev there are none, and ZumConf works all the same.
class ZumConfJoysticks {
  public:
    ZumConfJoysticks();
    ~ZumConfJoysticks();

    int count() const;
    // The names of the pads present, in id order (an empty name where a pad gives none).
    std::vector<std::string> names() const;
    // Readable when pads come or go; -1 without udev.
    int monitorDescriptor() const;
    // The watched joystick: reads nothing while no joystick is at that index. There is one:
    // opening another ends the probe of the first. Probes must not outlive this object.
    JoystickProbe open(std::int32_t joystickId);

  private:
    std::unique_ptr<EvdevJoystickList> pads_;  // the main window's list
    // The watched joystick's own list: whoever updates a list takes udev's news of pads
    // coming and going, so the main window's list and the monitor cannot share one.
    std::unique_ptr<EvdevJoystickList> watchedPads_;
    std::unique_ptr<EvdevJoystick> watched_;
};

// ZumConf's windows. The main window is made at once; each tool window is made the first
// time it is asked for, and those not asked for yet are made from the message loop once the
// main window is painted, so that making them does not hold up its first picture. A tool
// window loads its values when it is made and stays hidden until the main window's buttons
// bring it up; one never made holds no edits.
class ZumConfWindows {
  public:
    ZumConfWindows(const std::filesystem::path& cabinetFolder, ZumConfJoysticks& joysticks);
    ~ZumConfWindows();
    ZumConfWindows(const ZumConfWindows&) = delete;
    ZumConfWindows& operator=(const ZumConfWindows&) = delete;

    ConfigurationWindow mainWindow;

    // Each made when first asked for.
    KeyAssignmentDialog& keyAssignmentDialog();
    MenuEditorWindow& menuEditor();  // with its new-menu and new-item dialogs
    JoystickAssignmentDialog& joystickAssignmentDialog();
    // Makes the tool windows not made yet, in their order.
    void makeToolWindows();

  private:
    std::filesystem::path cabinetFolder_;
    ZumConfJoysticks& joysticks_;
    // After the main window: gone before it.
    std::unique_ptr<KeyAssignmentDialog> keyAssignmentDialog_;
    std::unique_ptr<MenuEditorWindow> menuEditor_;
    std::unique_ptr<JoystickAssignmentDialog> joystickAssignmentDialog_;
};

// Returns the exit code. `afterPadsListed` runs once the pads are listed (the
// benchmarks plug an emulated pad in there).
int runZumConf(int argc, char** argv, const std::function<void()>& afterPadsListed = {});

}  // namespace zum
