#include "JoystickKeys.h"

#include <utility>

#include "KeystrokeString.h"

namespace zum {

JoystickKeys::JoystickKeys(const JoystickMapping& mapping, JoystickReader& reader,
                           KeyInjector& injector, KeyboardLayout& layout,
                           std::function<void()> pumpMessages)
    : sendkeys_(injector, layout, std::move(pumpMessages)),
      poll_(mapping, reader,
            [this](KeyCode code) { sendkeys_.SendKeys(keystrokeStringFor(code)); }) {}

}  // namespace zum
