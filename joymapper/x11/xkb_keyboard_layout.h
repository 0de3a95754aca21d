#pragma once
// The keyboard layout of an X display, from its live XKB keymap.
#include "KeyboardLayout.h"
#include "x11_display.h"

struct _XkbDesc;

namespace zum {

class XkbKeyboardLayout : public KeyboardLayout {
  public:
    // Raises zum::Error when the display cannot be opened or has no XKB.
    explicit XkbKeyboardLayout(const char* displayName = nullptr);
    ~XkbKeyboardLayout() override;

    int keyScan(unsigned char character) override;
    int scanCode(KeyCode virtualKey) override;

  private:
    void reloadIfChanged();
    void reload();

    X11Display display_;
    int xkbEventBase_ = 0;
    _XkbDesc* keymap_ = nullptr;
};

}  // namespace zum
