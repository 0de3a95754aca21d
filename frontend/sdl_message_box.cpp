/*
 * Shows an error in a box over parent_, or on stderr when SDL cannot.
 */
#include "sdl_message_box.h"

#include <cstdio>

namespace zum {

void SdlMessageBox::showMessage(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZumFE", text.c_str(), parent_) != 0) {
        std::fprintf(stderr, "ZumFE: %s\n", text.c_str());
    }
}

}  // namespace zum
