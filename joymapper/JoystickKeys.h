#pragma once
// ZumJoy's path from the pad to the focused window: the poll tick, and each key it emits
// sent as its keystroke string through the keystroke injector. The program, its end-to-end
// test and its latency benchmark all drive this one path.
#include <functional>

#include "JoystickPoll.h"
#include "KeystrokeSender.h"
#include "QuitCombination.h"

namespace zum {

class JoystickKeys {
  public:
    // `pumpMessages` lets the program handle its pending events after each byte sent.
    // `closer` asks the front end to close its program when the mapping's quit action is
    // Close; `report` tells why it could not.
    JoystickKeys(const JoystickMapping& mapping, JoystickReader& reader, KeyInjector& injector,
                 KeyboardLayout& layout, std::function<void()> pumpMessages = {},
                 ProgramCloser* closer = nullptr, QuitCombination::Report report = {});
    // The poll sends through `sender_`: neither may move.
    JoystickKeys(const JoystickKeys&) = delete;
    JoystickKeys& operator=(const JoystickKeys&) = delete;

    JoystickPoll& poll() { return poll_; }

  private:
    void send(KeyCode code);

    KeystrokeSender sender_;
    QuitCombination quit_;
    JoystickPoll poll_;
};

}  // namespace zum
