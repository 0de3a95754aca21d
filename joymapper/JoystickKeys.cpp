#include "JoystickKeys.h"

#include <utility>

#include "KeystrokeString.h"

namespace zum {

JoystickKeys::JoystickKeys(const JoystickMapping& mapping, JoystickReader& reader,
                           KeyInjector& injector, KeyboardLayout& layout,
                           std::function<void()> pumpMessages)
    : sender_(injector, layout, std::move(pumpMessages)),
      poll_(mapping, reader, [this](KeyCode code) { sender_.SendKeys(keystrokeStringFor(code)); }) {
}

}  // namespace zum
