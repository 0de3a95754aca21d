#include "x11_instance_guard.h"

#include <X11/Xlib.h>

#include "Error.h"

namespace zum {

std::string X11InstanceGuard::selectionName(unsigned userId) {
    return "_ZUMJOY_RUNNING_U" + std::to_string(userId);
}

X11InstanceGuard::X11InstanceGuard(unsigned userId, const char* displayName)
    : display_(displayName) {
    Display* d = display_.get();
    const Atom selection = XInternAtom(d, selectionName(userId).c_str(), False);
    // Never shown: it only names the owner.
    window_ = XCreateWindow(d, DefaultRootWindow(d), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                            CopyFromParent, 0, nullptr);
    // Looked at and taken under one grab, so that two copies starting together cannot both
    // find it free.
    XGrabServer(d);
    const Window owner = XGetSelectionOwner(d, selection);
    if (owner == None) XSetSelectionOwner(d, selection, window_, CurrentTime);
    XUngrabServer(d);
    if (owner != None) return;
    if (XGetSelectionOwner(d, selection) != window_) {
        throw Error(formatMessage("The guard against a second copy cannot be had on display %s",
                                  X11Display::displayName(displayName)));
    }
    state_ = State::Held;
}

X11InstanceGuard::~X11InstanceGuard() {
    XDestroyWindow(display_.get(), window_);
}

}  // namespace zum
