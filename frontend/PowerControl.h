#pragma once
// Restart and shutdown of the machine. The menu asks for them with the flags of Windows'
// ExitWindowsEx; on Linux systemd-logind carries them out.
#include <cerrno>

#include "Error.h"
#include "SystemError.h"

namespace zum {

// The ExitWindowsEx flags the front end uses.
namespace exitflags {
inline constexpr unsigned shutdown = 1;
inline constexpr unsigned reboot = 2;
inline constexpr unsigned powerOff = 8;
}  // namespace exitflags
// What the REBOOT and SHUTDOWN items pass.
inline constexpr unsigned kRebootFlags = exitflags::reboot;
inline constexpr unsigned kShutdownFlags = exitflags::shutdown | exitflags::powerOff;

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
inline bool ExitWindowsWithPrivilege(unsigned flags, PowerControl& power) {
    if (flags & exitflags::reboot) {
        power.reboot();
    } else if (flags & (exitflags::shutdown | exitflags::powerOff)) {
        power.powerOff();
    } else {
        throw Error(systemErrorMessage(EINVAL));
    }
    return true;
}

}  // namespace zum
