#pragma once
// The front end's wait for its next X event, done on the X connection itself. SDL's own wait
// wakes itself with a client message sent to the window over a second connection; one sent
// just before the window is destroyed may reach the server after the destruction, and the
// BadWindow error that comes back ends the program with status 1 when SDL closes that
// connection. This wait sends nothing.
#include <SDL.h>

#include <memory>

#include "MainLoopLinks.h"

struct _XDisplay;

namespace zum {

class X11EventWait : public EventWait {
  public:
    // Waits on the X connection `display` and on `wakeFd` (-1: none).
    X11EventWait(_XDisplay* display, int wakeFd) : display_(display), wakeFd_(wakeFd) {}

    // Returns when the connection has an event to read (or already read), when `wakeFd` is
    // readable, when a signal interrupts the wait, or after `timeoutMs` (-1: no limit).
    void wait(int timeoutMs) override;

  private:
    _XDisplay* display_;
    int wakeFd_;
};

// The wait on the X connection SDL opened for `window`; none when the window is not on X11.
std::unique_ptr<EventWait> makeX11EventWait(SDL_Window* window, int wakeFd);

}  // namespace zum
