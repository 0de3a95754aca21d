#pragma once
// Whether the pad drives the front end: ZumJoy sends the pad's own keys and ZumFE listens to
// its own six, so a pad whose stick and first two buttons send other keys moves nothing.
#include "FrontendSettings.h"
#include "JoystickMapping.h"

namespace zum {

// Which of the pad's controls send keys the front end does not listen for.
struct PadStep {
    bool stick = false;    // a stick direction is not the front end's Up/Down/Left/Right
    bool buttons = false;  // button 1 is not Select, or button 2 is not Cancel
    bool inStep() const { return !stick && !buttons; }
    bool operator==(const PadStep&) const = default;
};

PadStep padStep(const JoystickMapping& pad, const FrontendKeys& frontEnd);

// The pad with the front end's keys: the stick's four directions, Select on button 1 and
// Cancel on button 2; every other key and the quit sequence as they were.
JoystickMapping withFrontEndKeys(JoystickMapping pad, const FrontendKeys& frontEnd);

}  // namespace zum
