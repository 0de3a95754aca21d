#include "x11_event_wait.h"

#include <poll.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace zum {

std::unique_ptr<EventWait> makeX11EventWait(SDL_Window* window, int wakeFd) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        return std::make_unique<X11EventWait>(info.info.x11.display, wakeFd);
    }
    return nullptr;
}

void X11EventWait::wait(int timeoutMs) {
    // Events Xlib has already read (while drawing, say) do not make the connection readable.
    if (XEventsQueued(display_, QueuedAfterFlush) > 0) return;
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    poll(fds, 2, timeoutMs);
}

}  // namespace zum
