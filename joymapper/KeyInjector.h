#pragma once
// Puts one synthetic key event into the system's keyboard input (keybd_event's part).
#include "KeyCode.h"

namespace zum {

class KeyInjector {
  public:
    virtual ~KeyInjector() = default;
    // A virtual key that has no key on this system sends nothing.
    virtual void keyEvent(KeyCode virtualKey, int scanCode, bool keyUp) = 0;
};

}  // namespace zum
