#pragma once
// The joystick dialog's monitor: which labels are red for one reading of the joystick.
#include <cstdint>
#include <functional>
#include <optional>

#include "JoystickState.h"

namespace zum {

inline constexpr int kMonitorIntervalMs = 100;

// One reading of the watched joystick: empty while it cannot be read.
using JoystickProbe = std::function<std::optional<JoystickState>()>;
// Opens the probe of the joystick with the stored id.
using JoystickOpener = std::function<JoystickProbe(std::int32_t joystickId)>;
// A direction counts as pushed strictly beyond these, on the 0..65535 scale.
inline constexpr std::uint32_t kPushedBelow = 1000;
inline constexpr std::uint32_t kPushedAbove = 65000;

struct MonitorLights {
    // Bit r: the label of row r of joystickAssignmentRows() is red.
    std::uint64_t redRows = 0;
    bool connected = false;

    bool red(int row) const { return (redRows >> row) & 1u; }
};

// `state` is empty while the joystick cannot be read: every label then shows the normal
// colour.
MonitorLights monitorLights(const std::optional<JoystickState>& state);

}  // namespace zum
