/*
 * Compares the pad's directions and first two buttons with the front end's six keys, or copies
 * those keys onto the pad.
 */
#include "PadInStep.h"

namespace zum {

PadStep padStep(const JoystickMapping& pad, const FrontendKeys& frontEnd) {
    PadStep step;
    step.stick = pad.up != frontEnd.up || pad.down != frontEnd.down || pad.left != frontEnd.left ||
                 pad.right != frontEnd.right;
    step.buttons = pad.buttons[0] != frontEnd.select || pad.buttons[1] != frontEnd.cancel;
    return step;
}

// Changes its own copy of `pad`; padStep on the result with the same `frontEnd` finds both groups
// in step.
JoystickMapping withFrontEndKeys(JoystickMapping pad, const FrontendKeys& frontEnd) {
    pad.up = frontEnd.up;
    pad.down = frontEnd.down;
    pad.left = frontEnd.left;
    pad.right = frontEnd.right;
    pad.buttons[0] = frontEnd.select;
    pad.buttons[1] = frontEnd.cancel;
    return pad;
}

}  // namespace zum
