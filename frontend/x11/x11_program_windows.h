#pragma once
// The windows of the programs the front end starts, on X connections of their own (SDL's
// is left alone): the hand-over of the focus while the front end waits for a program, and
// the request to close a program's windows.
#include <memory>

#include "ProgramClose.h"
#include "ProgramWindows.h"

namespace zum {

struct X11ProgramWindows {
    // Watches the windows mapped on the display of $DISPLAY while a program is waited for,
    // over a connection made at the first wait; without a display it does nothing. Used on
    // one thread (the one that waits).
    std::unique_ptr<ProgramWindowWatch> watch;
    // Asks the windows of processes to close (WM_DELETE_WINDOW, or _NET_CLOSE_WINDOW through
    // a window manager), over a connection made at the first request; without a display it
    // asks nothing. Used on one thread. A window that names no process is asked too when
    // the watch handed it the focus in the wait that lasts.
    std::unique_ptr<ProgramWindowCloser> closer;
};
X11ProgramWindows makeX11ProgramWindows();

}  // namespace zum
