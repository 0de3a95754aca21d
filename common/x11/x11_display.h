#pragma once
// One Xlib connection, owned.
#include <string>

struct _XDisplay;

namespace zum {

class X11Display {
  public:
    // Raises zum::Error naming the display when it cannot be opened.
    explicit X11Display(const char* name = nullptr);
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    _XDisplay* get() const { return display_; }
    // The display's name as Xlib resolves it ($DISPLAY when none is given).
    static std::string displayName(const char* name = nullptr);

  private:
    _XDisplay* display_;
};

}  // namespace zum
