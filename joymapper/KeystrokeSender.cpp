/*
 * Plays a keystroke string as key events, sorting each byte by its range: modifier presses and
 * releases, control keys, characters looked up in the layout, function keys and navigation keys.
 * Pending events are pumped after each byte, so other program code can run in the middle of a
 * string.
 */
#include "KeystrokeSender.h"

#include <array>

namespace zum {

namespace {
// In the order of the bytes from keystroke::Home to keystroke::Delete, which index this table.
constexpr std::array<KeyCode, 10> kNavigationKeys = {vk::Home,   vk::End,   vk::Up,    vk::Down,
                                                     vk::Left,   vk::Right, vk::Prior, vk::Next,
                                                     vk::Insert, vk::Delete};
constexpr std::array<KeyCode, 3> kModifierKeys = {vk::Shift, vk::Control, vk::Menu};
}  // namespace

KeystrokeSender::KeystrokeSender(KeyInjector& injector, KeyboardLayout& layout,
                                 std::function<void()> pumpMessages)
    : injector_(injector), layout_(layout), pump_(std::move(pumpMessages)) {}

void KeystrokeSender::SendKeys(std::string_view keystrokes) {
    bool modifierHeld = false;
    for (const char c : keystrokes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= keystroke::ShiftDown) {
            // Down and up bytes come in pairs, the even one pressing: 252 and 253 both give index
            // 1, Control.
            const KeyCode v = kModifierKeys[(b - keystroke::ShiftDown) / 2];
            const bool press = b % 2 == 0;
            injector_.keyEvent(v, layout_.scanCode(v), !press);
            modifierHeld = press;
        } else {
            int shiftState = 0;
            KeyCode v;
            if (b < 32) {
                // Below 32 the byte is itself the virtual key, such as 13 for Return.
                v = b;
            } else if (b < keystroke::F1) {
                const int scan = layout_.keyScan(b);
                v = scan & 0xFF;
                shiftState = (scan >> 8) & 0xFF;
            } else if (b < keystroke::Home) {
                // F1 is byte 228 and virtual key 112, so 239 gives 123, F12.
                v = b - 116;
            } else {
                v = kNavigationKeys[b - keystroke::Home];
            }
            const int s = layout_.scanCode(v);
            // Whatever the layout asks for, Shift alone goes around the key.
            const bool withShift = !modifierHeld && shiftState != 0;
            if (withShift) injector_.keyEvent(vk::Shift, kShiftScanCode, false);
            injector_.keyEvent(v, s, false);
            injector_.keyEvent(v, s, true);
            if (withShift) injector_.keyEvent(vk::Shift, kShiftScanCode, true);
        }
        if (pump_) pump_();
    }
}

}  // namespace zum
