/*
 * Sends key events to the X server through XTEST over a connection that lasts as long as the
 * object; ok() must be true before press() is called.
 */
#include "FakeKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zum::test {

FakeKeyboard::FakeKeyboard() : display_(XOpenDisplay(nullptr)) {}

FakeKeyboard::~FakeKeyboard() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void FakeKeyboard::press(const std::vector<unsigned long>& keysyms) {
    auto* d = static_cast<Display*>(display_);
    for (unsigned long k : keysyms) XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), True, 0);
    for (auto k = keysyms.rbegin(); k != keysyms.rend(); ++k)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *k), False, 0);
    // Waits until the server has processed the queued events.
    XSync(d, False);
}

}  // namespace zum::test
