/*
 * Turns a key code into display text by trying the keypad digits, then the function keys, then the
 * name table, and last the character of the low byte.
 */
#include "KeyName.h"

#include "TextEncoding.h"

namespace zum {

namespace {

struct NamedKey {
    KeyCode code;
    const char* name;
};

// Keypad digits and the function keys follow from their ranges below.
constexpr NamedKey kNamedKeys[] = {
    {vk::NoKey, "None"},    {vk::Back, "Backspace"},  {vk::Tab, "Tab"},
    {vk::Return, "Enter"},  {vk::Shift, "Shift"},     {vk::Control, "Control"},
    {vk::Menu, "Alt"},      {vk::Pause, "Pause"},     {vk::Capital, "Caps"},
    {vk::Escape, "Escape"}, {vk::Space, "Space"},     {vk::Prior, "PgUp"},
    {vk::Next, "PgDown"},   {vk::End, "End"},         {vk::Home, "Home"},
    {vk::Left, "Left"},     {vk::Up, "Up"},           {vk::Right, "Right"},
    {vk::Down, "Down"},     {vk::Snapshot, "Print"},  {vk::Insert, "Insert"},
    {vk::Delete, "Delete"}, {vk::LWin, "L Win"},      {vk::RWin, "R Win"},
    {vk::Apps, "Start"},    {vk::Multiply, "*"},      {vk::Add, "+"},
    {vk::Separator, "-"},   {vk::Subtract, "-"},      {vk::Decimal, "."},
    {vk::Divide, "/"},      {vk::NumLock, "Numlock"}, {vk::Scroll, "Scroll"},
};

}  // namespace

std::string KeyName(KeyCode code) {
    // The ranges give the digit or number by subtraction: vk::numpad(7) gives "7" and vk::F1 + 9
    // gives "F10".
    if (code >= vk::numpad(0) && code <= vk::numpad(9))
        return std::string(1, static_cast<char>('0' + (code - vk::Numpad0)));
    if (code >= vk::F1 && code <= vk::F12) return "F" + std::to_string(code - vk::F1 + 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code) return k.name;
    // Reached when no name matched. Masking keeps the low 8 bits, so 0x141 shows as "A", the
    // character of 0x41, and the byte is converted for display.
    return displayText(std::string(1, static_cast<char>(code & 0xFF)));
}

}  // namespace zum
