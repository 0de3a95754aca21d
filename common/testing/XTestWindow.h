#pragma once
// A small window of the test's own on the X server that records the keys it receives.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <functional>
#include <string>
#include <vector>

namespace zum::test {

struct ReceivedKey {
    KeySym keysym;     // of the key itself, without modifiers
    bool shift;        // Shift was held
    std::string text;  // what the key types with the modifiers held
    unsigned keycode;
};

class XTestWindow {
  public:
    XTestWindow() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 200, 100, 0, 0,
                                      0xFFFFFF);
        XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
        XMapWindow(display_, window_);
        for (;;) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == MapNotify) break;
        }
        focus();
    }
    ~XTestWindow() {
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    Display* display() const { return display_; }

    // There is no window manager: taking the focus is the window's own job.
    void focus() {
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        XSync(display_, False);
    }

    // The key presses that arrive before the sentinel: a press of Pause (a key no test
    // sends otherwise) that `sendPause` sends down the same connection as the keys under
    // test, so that the server takes it after them. Every key sent before is then among
    // the presses; a key missing is a key that was not sent.
    std::vector<ReceivedKey> presses(const std::function<void()>& sendPause) {
        const ::KeyCode sentinel = XKeysymToKeycode(display_, XK_Pause);
        sendPause();
        std::vector<ReceivedKey> keys;
        for (;;) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
            if (e.type != KeyPress) continue;
            if (e.xkey.keycode == sentinel) return keys;
            char buffer[16];
            KeySym sym = 0;
            const int n = XLookupString(&e.xkey, buffer, sizeof buffer, &sym, nullptr);
            keys.push_back({XLookupKeysym(&e.xkey, 0), (e.xkey.state & ShiftMask) != 0,
                            std::string(buffer, n > 0 ? n : 0), e.xkey.keycode});
        }
    }

  private:
    Display* display_ = nullptr;
    Window window_ = 0;
};

}  // namespace zum::test
