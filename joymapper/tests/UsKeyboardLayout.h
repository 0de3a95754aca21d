/*
 * Answers layout queries from fixed tables and keeps injected key events in a list, so keystroke
 * code can be tested without a display or a real keyboard. keyScan() turns a character into a
 * virtual key and scanCode() turns that key into a hardware code, while keyEvent() appends what it
 * is given to `events` in call order. A test can compare that list with one built from down() and
 * up(), and print it with describe().
 */
#pragma once
// Test doubles for the keystroke injector: a fixed US layout and an injector that records.
#include <string>
#include <vector>

#include "KeyInjector.h"
#include "KeyboardLayout.h"

namespace zum::test {

// The US layout as the platform answers for it, for the characters the tests type.
class UsKeyboardLayout : public KeyboardLayout {
  public:
    // The low byte is the virtual key and 0x100 means Shift is needed: 'a' gives 65, 'A' gives
    // 0x141, and a character found in no table gives -1.
    int keyScan(unsigned char c) override {
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= 'A' && c <= 'Z') return 0x100 | c;
        if (c >= '0' && c <= '9') return c;
        // Unshifted and shifted character of each punctuation key.
        static const struct {
            char plain, shifted;
            int vk;
        } keys[] = {{' ', 0, 32},    {';', ':', 186},  {'=', '+', 187}, {',', '<', 188},
                    {'-', '_', 189}, {'.', '>', 190},  {'/', '?', 191}, {'`', '~', 192},
                    {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222}};
        for (const auto& k : keys) {
            if (c == static_cast<unsigned char>(k.plain)) return k.vk;
            // Space has 0 as its shifted character; without the test for that, character 0 would
            // come back as Shift+space instead of -1.
            if (k.shifted && c == static_cast<unsigned char>(k.shifted)) return 0x100 | k.vk;
        }
        // The index is the digit: '&' stands at 7, so it gives 0x137.
        static const std::string shiftedDigits = ")!@#$%^&*(";
        if (auto i = shiftedDigits.find(static_cast<char>(c)); i != std::string::npos)
            return 0x100 | static_cast<int>('0' + i);
        return -1;
    }
    int scanCode(KeyCode v) override {
        switch (v) {
            case 13:
                return 28;
            case 16:
                return 42;
            case 17:
                return 29;
            case 18:
                return 56;
            case 49:
                return 2;
            case 55:
                return 8;
            case 65:
                return 30;
            case 80:
                return 25;
            case 112:
                return 59;
            case 123:
                return 88;
            default:
                return v == 255 || v == 0 ? 0 : 1000 + v;  // any other: distinct and known
        }
    }
};

struct KeyEvent {
    KeyCode vk;
    int scan;
    bool up;
    bool operator==(const KeyEvent&) const = default;
};

inline KeyEvent down(KeyCode vk, int scan) {
    return {vk, scan, false};
}
inline KeyEvent up(KeyCode vk, int scan) {
    return {vk, scan, true};
}

class RecordingInjector : public KeyInjector {
  public:
    void keyEvent(KeyCode v, int scan, bool keyUp) override { events.push_back({v, scan, keyUp}); }
    std::vector<KeyEvent> events;
};

inline std::string describe(const std::vector<KeyEvent>& events) {
    std::string s;
    for (const KeyEvent& e : events)
        s += (e.up ? "up " : "down ") + std::to_string(e.vk) + "/" + std::to_string(e.scan) + "; ";
    return s;
}

}  // namespace zum::test
