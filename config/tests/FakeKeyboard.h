#pragma once
// Key presses through XTEST on the X server of $DISPLAY, for tests that also include Qt
// (whose headers do not mix with Xlib's).
#include <vector>

namespace zum::test {

class FakeKeyboard {
  public:
    FakeKeyboard();
    ~FakeKeyboard();
    FakeKeyboard(const FakeKeyboard&) = delete;
    FakeKeyboard& operator=(const FakeKeyboard&) = delete;

    bool ok() const { return display_ != nullptr; }
    // Presses the keys (X keysyms) in order and releases them in reverse order.
    void press(const std::vector<unsigned long>& keysyms);

  private:
    void* display_;
};

}  // namespace zum::test
