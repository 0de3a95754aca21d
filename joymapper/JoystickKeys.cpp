/*
 * Joins the poll to the keystroke sender: a key from a tick, or the quit key from the quit
 * combination, passes through send() and leaves as a one-byte keystroke string.
 */
#include "JoystickKeys.h"

#include <utility>

#include "KeystrokeString.h"

namespace zum {

// The callbacks capture this, so they may run only once construction is over.
JoystickKeys::JoystickKeys(const JoystickMapping& mapping, JoystickReader& reader,
                           KeyInjector& injector, KeyboardLayout& layout,
                           std::function<void()> pumpMessages, ProgramCloser* closer,
                           QuitCombination::Report report)
    : sender_(injector, layout, std::move(pumpMessages)),
      quit_(
          mapping.quitAction, mapping.quitKey, [this](KeyCode code) { send(code); }, closer,
          std::move(report)),
      poll_(
          mapping, reader, [this](KeyCode code) { send(code); }, [this] { quit_.formed(); }) {}

void JoystickKeys::send(KeyCode code) {
    sender_.SendKeys(keystrokeStringFor(code));
}

}  // namespace zum
