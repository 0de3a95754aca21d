#pragma once
// Windows virtual-key codes and X keysyms, both ways.
#include "KeyCode.h"

namespace zum {

// 0 when the virtual key has no keysym (0, 255 and the codes no keyboard sends).
unsigned long keysymForVirtualKey(KeyCode virtualKey);
// 0 when no virtual key sends the keysym; letters in either case give the letter's key.
KeyCode virtualKeyForKeysym(unsigned long keysym);
// The keysym of a character byte of the ANSI code page; 0 when it has none.
unsigned long keysymForCharacter(unsigned char character);

}  // namespace zum
