#include "xtest_injector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "Error.h"
#include "x11_keysyms.h"

namespace zum {

XTestInjector::XTestInjector(const char* displayName) : display_(displayName) {
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(display_.get(), &eventBase, &errorBase, &major, &minor))
        throw Error("The X server has no XTEST extension: keys cannot be sent");
}

void XTestInjector::keyEvent(KeyCode virtualKey, int /*scanCode*/, bool keyUp) {
    Display* d = display_.get();
    // Take in a keyboard mapping that changed since the last key, so that the keysym
    // below is looked up in the current one.
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
    }
    const KeySym keysym = keysymForVirtualKey(virtualKey);
    if (keysym == 0) return;
    const ::KeyCode keycode = XKeysymToKeycode(d, keysym);
    if (keycode == 0) return;
    XTestFakeKeyEvent(d, keycode, keyUp ? False : True, CurrentTime);
    XFlush(d);
}

}  // namespace zum
