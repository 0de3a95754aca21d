/*
 * Gives names to key numbers as constants of one signed 32-bit type, so a stored number compares
 * directly with a name. Runs of consecutive codes have only some members named, and four constexpr
 * functions compute the rest by their offset from the first. None of these functions checks its
 * argument: one outside its run yields the code of another key or of none.
 */
#pragma once
// Windows virtual-key codes: the stored format of every key setting of the suite.
#include <cstdint>

namespace zum {

using KeyCode = std::int32_t;  // 0 means no key assigned

namespace vk {
inline constexpr KeyCode NoKey = 0;  // not "None": X11 defines that as a macro
inline constexpr KeyCode Back = 8;
inline constexpr KeyCode Tab = 9;
inline constexpr KeyCode Clear = 12;
inline constexpr KeyCode Return = 13;
// Shift, Control and Menu carry no side. The left and right keys have their own codes, 160 to 165,
// so a plain comparison with 16 does not match a stored 160.
inline constexpr KeyCode Shift = 16;
inline constexpr KeyCode Control = 17;
inline constexpr KeyCode Menu = 18;  // Alt
inline constexpr KeyCode Pause = 19;
inline constexpr KeyCode Capital = 20;
inline constexpr KeyCode Escape = 27;
inline constexpr KeyCode Space = 32;
inline constexpr KeyCode Prior = 33;  // Page Up
inline constexpr KeyCode Next = 34;   // Page Down
inline constexpr KeyCode End = 35;
inline constexpr KeyCode Home = 36;
inline constexpr KeyCode Left = 37;
inline constexpr KeyCode Up = 38;
inline constexpr KeyCode Right = 39;
inline constexpr KeyCode Down = 40;
inline constexpr KeyCode Select = 41;
inline constexpr KeyCode Print = 42;
inline constexpr KeyCode Execute = 43;
inline constexpr KeyCode Snapshot = 44;
inline constexpr KeyCode Insert = 45;
inline constexpr KeyCode Delete = 46;
inline constexpr KeyCode Help = 47;
inline constexpr KeyCode Digit0 = 48;   // '0'..'9' are 48..57
inline constexpr KeyCode LetterA = 65;  // 'A'..'Z' are 65..90
inline constexpr KeyCode LWin = 91;
inline constexpr KeyCode RWin = 92;
inline constexpr KeyCode Apps = 93;
inline constexpr KeyCode Sleep = 95;
inline constexpr KeyCode Numpad0 = 96;  // keypad 0..9 are 96..105
inline constexpr KeyCode Multiply = 106;
inline constexpr KeyCode Add = 107;
inline constexpr KeyCode Separator = 108;
inline constexpr KeyCode Subtract = 109;
inline constexpr KeyCode Decimal = 110;
inline constexpr KeyCode Divide = 111;
inline constexpr KeyCode F1 = 112;  // F1..F24 are 112..135
inline constexpr KeyCode F12 = 123;
inline constexpr KeyCode F24 = 135;
inline constexpr KeyCode NumLock = 144;
inline constexpr KeyCode Scroll = 145;
inline constexpr KeyCode LShift = 160;
inline constexpr KeyCode RShift = 161;
inline constexpr KeyCode LControl = 162;
inline constexpr KeyCode RControl = 163;
inline constexpr KeyCode LMenu = 164;
inline constexpr KeyCode RMenu = 165;
inline constexpr KeyCode Oem1 = 186;       // ;:
inline constexpr KeyCode OemPlus = 187;    // =+
inline constexpr KeyCode OemComma = 188;   // ,<
inline constexpr KeyCode OemMinus = 189;   // -_
inline constexpr KeyCode OemPeriod = 190;  // .>
inline constexpr KeyCode Oem2 = 191;       // /?
inline constexpr KeyCode Oem3 = 192;       // `~
inline constexpr KeyCode Oem4 = 219;       // [{
inline constexpr KeyCode Oem5 = 220;       // \|
inline constexpr KeyCode Oem6 = 221;       // ]}
inline constexpr KeyCode Oem7 = 222;       // '"
inline constexpr KeyCode Oem102 = 226;     // <> on 102-key keyboards

// d must be 0 to 9: digit(7) is 48 + 7 = 55, which is also the character code of '7'.
constexpr KeyCode digit(int d) {
    return Digit0 + d;
}
// Works because the letter codes equal the ASCII capitals: letter('C') is 67. A small letter lands
// in another run: letter('a') is 97, the code of keypad 1.
constexpr KeyCode letter(char upper) {
    return upper;
}
// d must be 0 to 9: numpad(5) is 101, while numpad(10) would be 106, the code of Multiply.
constexpr KeyCode numpad(int d) {
    return Numpad0 + d;
}
// n counts from 1, hence the - 1: function(1) is 112 and function(12) is 123. function(0) would be
// 111, the code of Divide.
constexpr KeyCode function(int n) {
    return F1 + n - 1;
}
}  // namespace vk

}  // namespace zum
