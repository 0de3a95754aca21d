#pragma once
// Fakes for the item actions and the folder list: those of the launch part, and the
// window's quit and focus, keeping what they saw.
#include "ItemActions.h"
#include "LaunchFakes.h"

namespace zum::test {

struct FakeControl : FrontendControl {
    int terminations = 0, focusTaken = 0;
    void terminate() override { ++terminations; }
    void takeFocus() override { ++focusTaken; }
};

}  // namespace zum::test
