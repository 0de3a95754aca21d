/*
 * Translates between virtual-key codes and X keysyms in both directions, and from single
 * characters to keysyms. Letters, digits, keypad digits and function keys are computed as offsets,
 * since both sides number them consecutively; the other keys are looked up in one table that
 * serves both directions. A result of 0 means there is no counterpart, and callers must check for
 * it.
 */
#include "x11_keysyms.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace zum {

namespace {

// One pair of the table, searched from the top by either member, so the order of rows matters when
// a value occurs twice.
struct Entry {
    KeyCode vk;
    unsigned long keysym;
};

// Keys that do not follow from a range (letters, digits, keypad digits, F-keys).
constexpr Entry kNamedKeys[] = {
    {vk::Back, XK_BackSpace},
    {vk::Tab, XK_Tab},
    {vk::Clear, XK_Clear},
    {vk::Return, XK_Return},
    {vk::Shift, XK_Shift_L},
    {vk::Control, XK_Control_L},
    {vk::Menu, XK_Alt_L},
    {vk::Pause, XK_Pause},
    {vk::Capital, XK_Caps_Lock},
    {vk::Escape, XK_Escape},
    {vk::Space, XK_space},
    {vk::Prior, XK_Prior},
    {vk::Next, XK_Next},
    {vk::End, XK_End},
    {vk::Home, XK_Home},
    {vk::Left, XK_Left},
    {vk::Up, XK_Up},
    {vk::Right, XK_Right},
    {vk::Down, XK_Down},
    {vk::Select, XK_Select},
    {vk::Execute, XK_Execute},
    {vk::Snapshot, XK_Print},
    {vk::Print, XK_Print},
    {vk::Insert, XK_Insert},
    {vk::Delete, XK_Delete},
    {vk::Help, XK_Help},
    {vk::LWin, XK_Super_L},
    {vk::RWin, XK_Super_R},
    {vk::Apps, XK_Menu},
    {vk::Sleep, XF86XK_Sleep},
    {vk::Multiply, XK_KP_Multiply},
    {vk::Add, XK_KP_Add},
    {vk::Separator, XK_KP_Separator},
    {vk::Subtract, XK_KP_Subtract},
    {vk::Decimal, XK_KP_Decimal},
    {vk::Divide, XK_KP_Divide},
    {vk::NumLock, XK_Num_Lock},
    {vk::Scroll, XK_Scroll_Lock},
    {vk::LShift, XK_Shift_L},
    {vk::RShift, XK_Shift_R},
    {vk::LControl, XK_Control_L},
    {vk::RControl, XK_Control_R},
    {vk::LMenu, XK_Alt_L},
    {vk::RMenu, XK_Alt_R},
    {vk::Oem1, XK_semicolon},
    {vk::OemPlus, XK_equal},
    {vk::OemComma, XK_comma},
    {vk::OemMinus, XK_minus},
    {vk::OemPeriod, XK_period},
    {vk::Oem2, XK_slash},
    {vk::Oem3, XK_grave},
    {vk::Oem4, XK_bracketleft},
    {vk::Oem5, XK_backslash},
    {vk::Oem6, XK_bracketright},
    {vk::Oem7, XK_apostrophe},
    {vk::Oem102, XK_less},
};

}  // namespace

// Letters give the lower-case keysym, the one for the key without Shift: 'C' is XK_a + 2, which is
// XK_c.
unsigned long keysymForVirtualKey(KeyCode v) {
    if (v >= 'A' && v <= 'Z') return XK_a + static_cast<unsigned long>(v - 'A');
    if (v >= '0' && v <= '9') return XK_0 + static_cast<unsigned long>(v - '0');
    if (v >= vk::Numpad0 && v <= vk::Numpad0 + 9)
        return XK_KP_0 + static_cast<unsigned long>(v - vk::Numpad0);
    if (v >= vk::F1 && v <= vk::F24) return XK_F1 + static_cast<unsigned long>(v - vk::F1);
    for (const Entry& e : kNamedKeys)
        if (e.vk == v) return e.keysym;
    return 0;
}

// Upper and lower case keysyms lead to the same key. The way back is not always exact: LShift
// gives XK_Shift_L, which returns as Shift, and XK_Print returns as Snapshot because that row
// comes before Print.
KeyCode virtualKeyForKeysym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return 'A' + static_cast<KeyCode>(keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z) return 'A' + static_cast<KeyCode>(keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9) return '0' + static_cast<KeyCode>(keysym - XK_0);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return vk::Numpad0 + static_cast<KeyCode>(keysym - XK_KP_0);
    if (keysym >= XK_F1 && keysym <= XK_F24) return vk::F1 + static_cast<KeyCode>(keysym - XK_F1);
    // The first entry wins where two virtual keys share a keysym (Shift before LShift).
    for (const Entry& e : kNamedKeys)
        if (e.keysym == keysym) return e.vk;
    return 0;
}

// Control characters, 0x7F and 0x81 to 0x9F give 0. In that last range the ANSI code page and
// Latin-1 differ, so the byte cannot serve as its own keysym.
unsigned long keysymForCharacter(unsigned char c) {
    // Latin-1 characters are their own keysyms; the ANSI code page puts the euro at 128.
    if ((c >= 0x20 && c <= 0x7E) || c >= 0xA0) return c;
    if (c == 0x80) return XK_EuroSign;
    return 0;
}

}  // namespace zum
