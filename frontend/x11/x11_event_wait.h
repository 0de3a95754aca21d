#pragma once
// The front end's wait for its next X event, done on the X connection itself. SDL's own wait
// wakes itself with a client message sent to the window over a second connection; one sent
// just before the window is destroyed may reach the server after the destruction, and the
// BadWindow error that comes back ends the program with status 1 when SDL closes that
// connection. This wait sends nothing.
#include <SDL.h>

struct _XDisplay;

namespace zum {

class X11EventWait {
  public:
    // Waits on the X connection of `window`; none when the window is not on X11.
    explicit X11EventWait(SDL_Window* window);
    bool available() const { return display_ != nullptr; }

    // Returns when the connection has an event to read (or already read), when `wakeFd` is
    // readable, when a signal interrupts the wait, or after `timeoutMs` (-1: no limit).
    void wait(int timeoutMs, int wakeFd);

  private:
    _XDisplay* display_ = nullptr;
};

}  // namespace zum
