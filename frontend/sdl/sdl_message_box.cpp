/*
 * Shows a message in an SDL error box, which holds up the caller until the user dismisses it.
 */
#include "sdl_message_box.h"

#include <cstdio>

#include "x11_pointer_focus.h"

namespace zum {

void SdlMessageBox::showMessage(const std::string& text) {
    letKeysFollowThePointer(parent_);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZumFE", text.c_str(), parent_) != 0) {
        std::fprintf(stderr, "ZumFE: %s\n", text.c_str());
    }
}

}  // namespace zum
