/*
 * Turns one joystick reading into a bit mask of red labels, testing the state against each row of
 * the assignment table; no state is kept between readings.
 */
#include "JoystickMonitor.h"

#include <span>

#include "JoystickAssignments.h"

namespace zum {

namespace {

bool isRed(const JoystickAssignmentRow& row, const JoystickState& s) {
    switch (row.control) {
        case JoystickControl::Up:
            return s.y < kPushedBelow || s.hatPushed(kHatUp);
        case JoystickControl::Down:
            return s.y > kPushedAbove || s.hatPushed(kHatDown);
        case JoystickControl::Left:
            return s.x < kPushedBelow || s.hatPushed(kHatLeft);
        case JoystickControl::Right:
            return s.x > kPushedAbove || s.hatPushed(kHatRight);
        case JoystickControl::QuitKey:
            return false;
        case JoystickControl::Button:
            return s.pressed(row.button);
    }
    return false;
}

}  // namespace

MonitorLights monitorLights(const std::optional<JoystickState>& state) {
    MonitorLights lights;
    if (!state) return lights;
    lights.connected = true;
    const std::span<const JoystickAssignmentRow> rows = joystickAssignmentRows();
    // The 64-bit one matters, as rows go up to 36 and an int shift would overflow. Up pushed
    // together with button 1 sets bits 0 and 5, giving 0x21.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (isRed(rows[r], *state)) lights.redRows |= std::uint64_t{1} << r;
    return lights;
}

}  // namespace zum
