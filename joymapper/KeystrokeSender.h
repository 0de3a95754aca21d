#pragma once
// The keystroke sender: a keystroke string, byte by byte, as key presses and releases.
#include <functional>
#include <string_view>

#include "KeyInjector.h"
#include "KeyboardLayout.h"

namespace zum {

// Bytes of a keystroke string that stand for keys without a character.
namespace keystroke {
inline constexpr unsigned char F1 = 228;  // 228..239 are F1..F12
inline constexpr unsigned char Home = 240;
inline constexpr unsigned char End = 241;
inline constexpr unsigned char Up = 242;
inline constexpr unsigned char Down = 243;
inline constexpr unsigned char Left = 244;
inline constexpr unsigned char Right = 245;
inline constexpr unsigned char PageUp = 246;
inline constexpr unsigned char PageDown = 247;
inline constexpr unsigned char Insert = 248;
inline constexpr unsigned char Delete = 249;
inline constexpr unsigned char ShiftDown = 250;
inline constexpr unsigned char ShiftUp = 251;
inline constexpr unsigned char CtrlDown = 252;
inline constexpr unsigned char CtrlUp = 253;
inline constexpr unsigned char AltDown = 254;
inline constexpr unsigned char AltUp = 255;
}  // namespace keystroke

inline constexpr int kShiftScanCode = 42;

class KeystrokeSender {
  public:
    // `pumpMessages` lets the program handle its pending events after each byte.
    KeystrokeSender(KeyInjector& injector, KeyboardLayout& layout,
                    std::function<void()> pumpMessages = {});

    void SendKeys(std::string_view keystrokes);

  private:
    KeyInjector& injector_;
    KeyboardLayout& layout_;
    std::function<void()> pump_;
};

}  // namespace zum
