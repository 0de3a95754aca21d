#pragma once
// Keyboard focus for windows the front end does not own (SDL's message boxes) in X sessions
// with no window manager, where nothing else would ever give it to them.
#include <SDL.h>

namespace zum {

// When no window manager runs: puts the pointer where SDL places its message boxes over
// `parent` and lets the X keyboard focus follow the pointer, so Enter
// or Escape from the pad reaches the box. Does nothing under a window manager or
// another video driver.
void letKeysFollowThePointer(SDL_Window* parent);

}  // namespace zum
