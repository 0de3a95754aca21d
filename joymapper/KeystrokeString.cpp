#include "KeystrokeString.h"

#include <cstdint>

#include "KeystrokeSender.h"

namespace zum {

std::string keystrokeStringFor(KeyCode code) {
    // The arrows are recognised on the whole code, before the cut to 8 bits.
    unsigned char byte;
    switch (code) {
        case vk::Left:
            byte = keystroke::Left;
            break;
        case vk::Up:
            byte = keystroke::Up;
            break;
        case vk::Right:
            byte = keystroke::Right;
            break;
        case vk::Down:
            byte = keystroke::Down;
            break;
        default:
            byte = static_cast<unsigned char>(static_cast<std::uint32_t>(code) & 0xFFu);
    }
    return std::string(1, static_cast<char>(byte));
}

}  // namespace zum
