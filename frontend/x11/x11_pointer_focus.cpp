#include "x11_pointer_focus.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zum {

namespace {
bool windowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && data != nullptr && count == 1;
    if (data) XFree(data);
    return found;
}
}  // namespace

void letKeysFollowThePointer(SDL_Window* parent) {
    if (!parent) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(parent, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    if (windowManagerRuns(display)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(parent, &w, &h);
    // SDL places its box at a third of the parent's free height, so whatever the box's own
    // height, the point a third of the way down the parent's centre line lies on it.
    SDL_WarpMouseInWindow(parent, w / 2, h / 3);
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XFlush(display);
}

}  // namespace zum
