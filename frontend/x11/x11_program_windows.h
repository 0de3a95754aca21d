#pragma once
// The windows of the programs the front end starts, on X connections of their own (SDL's
// is left alone): the hand-over of the focus while the front end waits for a program, and
// the request to close a program's windows.
#include <memory>

#include "ProgramClose.h"
#include "ProgramWindows.h"

namespace zum {

// Watches the windows mapped on the display of $DISPLAY while a program is waited for, over
// a connection made at the first wait; without a display it does nothing. Used on one
// thread (the one that waits).
std::unique_ptr<ProgramWindowWatch> makeX11ProgramWindowWatch();

// Asks the windows of processes to close (WM_DELETE_WINDOW, or _NET_CLOSE_WINDOW through
// a window manager), over a connection made at the first request; without a display it
// asks nothing. Used on one thread.
std::unique_ptr<ProgramWindowCloser> makeX11ProgramWindowCloser();

}  // namespace zum
