#pragma once
// Key events into the X server's input through the XTEST extension.
#include "KeyInjector.h"
#include "x11_display.h"

namespace zum {

class XTestInjector : public KeyInjector {
  public:
    // Raises zum::Error when the display cannot be opened or has no XTEST.
    explicit XTestInjector(const char* displayName = nullptr);

    void keyEvent(KeyCode virtualKey, int scanCode, bool keyUp) override;

  private:
    X11Display display_;
};

}  // namespace zum
