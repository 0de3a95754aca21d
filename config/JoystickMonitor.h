#pragma once
// The joystick dialog's monitor: which labels are red for one reading of the joystick.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "JoystickState.h"

namespace zum {

// How often a joystick without descriptors to wait on is read.
inline constexpr int kMonitorIntervalMs = 100;

// The watched joystick: `read` gives one reading, empty while it cannot be read;
// `descriptors` says what becomes readable when a reading may have changed. A probe
// without descriptors is read every kMonitorIntervalMs.
struct JoystickProbe {
    using Read = std::function<std::optional<JoystickState>()>;
    using Descriptors = std::function<std::vector<int>()>;

    JoystickProbe() = default;
    template <typename F>
    requires std::is_invocable_r_v<std::optional<JoystickState>, F> JoystickProbe(
        F r, Descriptors d = {})
        : read(std::move(r)), descriptors(std::move(d)) {}

    Read read;
    Descriptors descriptors;
    // The pad's name while it is there; empty otherwise or where unknown.
    std::function<std::string()> name;
    // The kernel's key code of each of its buttons, by number; empty where unknown.
    std::function<std::vector<unsigned>()> buttonCodes;
};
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
