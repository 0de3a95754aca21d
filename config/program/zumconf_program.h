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
    std::unique_ptr<EvdevJoystickList> pads_;
    std::unique_ptr<EvdevJoystick> watched_;
};

// ZumConf's windows, created in their order when the program starts (the members' order):
// the main window first; the tool windows load their values now and stay hidden until the
// main window's buttons bring them up.
struct ZumConfWindows {
    ZumConfWindows(const std::filesystem::path& cabinetFolder, ZumConfJoysticks& joysticks);

    ConfigurationWindow mainWindow;
    KeyAssignmentDialog keyAssignmentDialog;
    MenuEditorWindow menuEditor;  // with its new-menu and new-item dialogs
    JoystickAssignmentDialog joystickAssignmentDialog;
};

// Returns the exit code. `afterJoystickStart` runs once the pads are listed (the
// benchmarks plug an emulated pad in there).
int runZumConf(int argc, char** argv, const std::function<void()>& afterJoystickStart = {});

}  // namespace zum
