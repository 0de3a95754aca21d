#pragma once
// What the front end's main window takes from outside its own layer: the wait on the display
// connection, a request to end that may come at any moment, the clock's formats and the font
// files. The program wires each to the layer that provides it.
#include <functional>
#include <string>
#include <string_view>

#include "Clock.h"

namespace zum {

// The main loop's wait for its next event, done on the display connection itself.
class EventWait {
  public:
    virtual ~EventWait() = default;
    // Returns when the connection has an event to read, when the end is requested, when a
    // signal interrupts the wait, or after `timeoutMs` (-1: no limit).
    virtual void wait(int timeoutMs) = 0;
};

// Whether the system asked the front end to end (a termination signal): it then leaves
// whatever it shows or waits for.
using EndRequested = std::function<bool()>;

// The file of the face the system matches for a family name; empty when there is none.
using FontFinder = std::function<std::string(std::string_view family)>;

}  // namespace zum
