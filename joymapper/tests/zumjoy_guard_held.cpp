// Says whether a ZumJoy holds the one-copy guard of this user on $DISPLAY, without taking it:
// a probe that took it could turn away a ZumJoy starting at that moment.
// Exit status: 0 held, 1 free, 2 no display.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "Error.h"
#include "x11_display.h"
#include "x11_instance_guard.h"

int main() {
    try {
        zum::X11Display display;
        const Atom selection = XInternAtom(
            display.get(), zum::X11InstanceGuard::selectionName(::getuid()).c_str(), False);
        return XGetSelectionOwner(display.get(), selection) != None ? 0 : 1;
    } catch (const zum::Error& e) {
        std::fprintf(stderr, "zumjoy_guard_held: %s\n", e.what());
        return 2;
    }
}
