#pragma once
// SDL key events as Windows virtual-key codes, the codes the settings file stores.
#include <SDL.h>

#include "KeyCode.h"

namespace zum {

// The virtual-key code of a key-down event; 0 for a key that has none. Letters follow the
// keyboard layout as on Windows, the other keys their place on the keyboard; keypad keys
// give the keypad codes whatever the Num Lock state (keypad 5 is 101).
KeyCode virtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace zum
