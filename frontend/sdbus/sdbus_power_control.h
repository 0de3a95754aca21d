#pragma once
// PowerControl over systemd-logind on D-Bus.
#include <memory>
#include <string>

#include "PowerControl.h"

namespace zum {

// logind's Reboot(false) and PowerOff(false), non-interactive, over the system bus, or over
// the bus at `busAddress` (a D-Bus address such as "unix:path=/tmp/bus") when it is given.
std::unique_ptr<PowerControl> makeSdBusPowerControl(std::string busAddress = {});

}  // namespace zum
