#pragma once
// The current keyboard layout as the keystroke injector asks it.
#include "KeyCode.h"

namespace zum {

// Shift state bits of keyScan's high byte.
inline constexpr int kShiftStateShift = 1;
inline constexpr int kShiftStateCtrl = 2;
inline constexpr int kShiftStateAlt = 4;

class KeyboardLayout {
  public:
    virtual ~KeyboardLayout() = default;
    // The key that types the character (low byte) and the shift state it needs (high byte);
    // -1 when the layout cannot type it.
    virtual int keyScan(unsigned char character) = 0;
    // The scan code of a virtual key; 0 when no key sends it.
    virtual int scanCode(KeyCode virtualKey) = 0;
};

}  // namespace zum
