#pragma once
// Restart and shutdown of the machine. The menu's items ask for them with a set of flags;
// systemd-logind carries them out.
#include <cerrno>

#include "Error.h"
#include "SystemError.h"

namespace zum {

// The flags of a power request, with the values the menu's items have always passed.
namespace powerflags {
inline constexpr unsigned shutdown = 1;
inline constexpr unsigned reboot = 2;
inline constexpr unsigned powerOff = 8;
}  // namespace powerflags
// What the REBOOT and SHUTDOWN items pass.
inline constexpr unsigned kRebootFlags = powerflags::reboot;
inline constexpr unsigned kShutdownFlags = powerflags::shutdown | powerflags::powerOff;

class PowerControl {
  public:
    virtual ~PowerControl() = default;
    // Each returns when the request has been accepted, and raises zum::Error with a
    // systemErrorMessage() otherwise (refused, or nobody to ask).
    virtual void reboot() = 0;
    virtual void powerOff() = 0;
};

// Restart (the reboot flag) or switch off (the shutdown or power-off flag); returns true once
// the request is accepted. The front end keeps running until the system ends it. Other
// flags ask for nothing this system offers: "System Error" with EINVAL's text.
inline bool requestPower(unsigned flags, PowerControl& power) {
    if (flags & powerflags::reboot) {
        power.reboot();
    } else if (flags & (powerflags::shutdown | powerflags::powerOff)) {
        power.powerOff();
    } else {
        throw Error(systemErrorMessage(EINVAL));
    }
    return true;
}

}  // namespace zum
