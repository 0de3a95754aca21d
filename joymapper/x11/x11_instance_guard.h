#pragma once
// One ZumJoy per user and display: a selection owned on the X server, named after the user.
// Every copy that reaches the display sees it, whatever its environment and however it
// spells the display's name; the server drops it when the owner's connection ends, however
// the program ends; and only a client that the display lets in can hold it, a client that
// could send keys to it anyway.
#include <string>

#include "x11_display.h"

namespace zum {

class X11InstanceGuard {
  public:
    enum class State { Held, HeldByAnother };

    // Raises zum::Error when the display cannot be opened or the guard cannot be had.
    explicit X11InstanceGuard(unsigned userId, const char* displayName = nullptr);
    ~X11InstanceGuard();
    X11InstanceGuard(const X11InstanceGuard&) = delete;
    X11InstanceGuard& operator=(const X11InstanceGuard&) = delete;

    State state() const { return state_; }

    static std::string selectionName(unsigned userId);

  private:
    X11Display display_;
    unsigned long window_ = 0;
    State state_ = State::HeldByAnother;
};

}  // namespace zum
