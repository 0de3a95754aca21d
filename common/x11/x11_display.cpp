/*
 * Opens an Xlib connection in the constructor and closes it in the destructor.
 */
#include "x11_display.h"

#include <X11/Xlib.h>

#include "Error.h"

namespace zum {

std::string X11Display::displayName(const char* name) {
    const char* resolved = XDisplayName(name);
    return resolved ? resolved : "";
}

X11Display::X11Display(const char* name) : display_(XOpenDisplay(name)) {
    // Throwing here means the destructor never runs, so XCloseDisplay is not called with null.
    if (!display_) {
        const std::string shown = displayName(name);
        throw Error(shown.empty() ? std::string("No X display: DISPLAY is not set")
                                  : formatMessage("Cannot open the X display \"%s\"", shown));
    }
}

X11Display::~X11Display() {
    XCloseDisplay(display_);
}

}  // namespace zum
