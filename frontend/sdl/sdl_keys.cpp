/*
 * Maps one SDL key to a virtual-key code through a chain of tests in which the first match wins.
 * Letters are tried first, then the digit row, function keys and the scancode table, and
 * punctuation comes last, by character and then by place. The order matters because one key can
 * satisfy several tests, and 0 from a punctuation helper means "no match, go on".
 */
#include "sdl_keys.h"

namespace zum {

namespace {
// Pairs one physical key with its code. Several scancodes may share a code, as the two Shift keys
// do, but a scancode stands in the table once, so the order of the rows does not matter.
struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// Keys by their place on the keyboard.
constexpr ScancodeKey kScancodes[] = {
    {SDL_SCANCODE_RETURN, vk::Return},
    {SDL_SCANCODE_RETURN2, vk::Return},
    {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape},
    {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, vk::Tab},
    {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_CAPSLOCK, vk::Capital},
    {SDL_SCANCODE_PRINTSCREEN, vk::Snapshot},
    {SDL_SCANCODE_SCROLLLOCK, vk::Scroll},
    {SDL_SCANCODE_PAUSE, vk::Pause},
    {SDL_SCANCODE_INSERT, vk::Insert},
    {SDL_SCANCODE_HOME, vk::Home},
    {SDL_SCANCODE_PAGEUP, vk::Prior},
    {SDL_SCANCODE_DELETE, vk::Delete},
    {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_PAGEDOWN, vk::Next},
    {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_DOWN, vk::Down},
    {SDL_SCANCODE_UP, vk::Up},
    {SDL_SCANCODE_NUMLOCKCLEAR, vk::NumLock},
    {SDL_SCANCODE_KP_DIVIDE, vk::Divide},
    {SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
    {SDL_SCANCODE_KP_MINUS, vk::Subtract},
    {SDL_SCANCODE_KP_PLUS, vk::Add},
    {SDL_SCANCODE_KP_PERIOD, vk::Decimal},
    {SDL_SCANCODE_KP_DECIMAL, vk::Decimal},
    {SDL_SCANCODE_KP_COMMA, vk::Separator},
    {SDL_SCANCODE_KP_0, vk::numpad(0)},
    {SDL_SCANCODE_KP_1, vk::numpad(1)},
    {SDL_SCANCODE_KP_2, vk::numpad(2)},
    {SDL_SCANCODE_KP_3, vk::numpad(3)},
    {SDL_SCANCODE_KP_4, vk::numpad(4)},
    {SDL_SCANCODE_KP_5, vk::numpad(5)},
    {SDL_SCANCODE_KP_6, vk::numpad(6)},
    {SDL_SCANCODE_KP_7, vk::numpad(7)},
    {SDL_SCANCODE_KP_8, vk::numpad(8)},
    {SDL_SCANCODE_KP_9, vk::numpad(9)},
    {SDL_SCANCODE_KP_EQUALS, vk::OemPlus},
    {SDL_SCANCODE_CLEAR, vk::Clear},
    {SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102},
    {SDL_SCANCODE_APPLICATION, vk::Apps},
    {SDL_SCANCODE_MENU, vk::Apps},
    {SDL_SCANCODE_HELP, vk::Help},
    {SDL_SCANCODE_SELECT, vk::Select},
    {SDL_SCANCODE_EXECUTE, vk::Execute},
    {SDL_SCANCODE_SLEEP, vk::Sleep},
    // A key-down of a modifier carries the generic code, as on Windows.
    {SDL_SCANCODE_LSHIFT, vk::Shift},
    {SDL_SCANCODE_RSHIFT, vk::Shift},
    {SDL_SCANCODE_LCTRL, vk::Control},
    {SDL_SCANCODE_RCTRL, vk::Control},
    {SDL_SCANCODE_LALT, vk::Menu},
    {SDL_SCANCODE_RALT, vk::Menu},
    {SDL_SCANCODE_LGUI, vk::LWin},
    {SDL_SCANCODE_RGUI, vk::RWin},
    // Media and browser keys, which remote controls send.
    {SDL_SCANCODE_AC_BACK, 166},
    {SDL_SCANCODE_AC_FORWARD, 167},
    {SDL_SCANCODE_AC_REFRESH, 168},
    {SDL_SCANCODE_AC_STOP, 169},
    {SDL_SCANCODE_AC_SEARCH, 170},
    {SDL_SCANCODE_AC_BOOKMARKS, 171},
    {SDL_SCANCODE_AC_HOME, 172},
    {SDL_SCANCODE_MUTE, 173},
    {SDL_SCANCODE_AUDIOMUTE, 173},
    {SDL_SCANCODE_VOLUMEDOWN, 174},
    {SDL_SCANCODE_VOLUMEUP, 175},
    {SDL_SCANCODE_AUDIONEXT, 176},
    {SDL_SCANCODE_AUDIOPREV, 177},
    {SDL_SCANCODE_AUDIOSTOP, 178},
    {SDL_SCANCODE_AUDIOPLAY, 179},
    {SDL_SCANCODE_MAIL, 180},
    {SDL_SCANCODE_MEDIASELECT, 181},
};

// Punctuation by the character the layout gives the key (US names of the OEM codes).
KeyCode punctuation(SDL_Keycode key) {
    switch (key) {
        case SDLK_SEMICOLON:
            return vk::Oem1;
        case SDLK_EQUALS:
            return vk::OemPlus;
        case SDLK_PLUS:
            // The German layout has a key whose unshifted character is '+', and none for '=';
            // either character leads to the same code.
            return vk::OemPlus;
        case SDLK_COMMA:
            return vk::OemComma;
        case SDLK_MINUS:
            return vk::OemMinus;
        case SDLK_PERIOD:
            return vk::OemPeriod;
        case SDLK_SLASH:
            return vk::Oem2;
        case SDLK_BACKQUOTE:
            return vk::Oem3;
        case SDLK_LEFTBRACKET:
            return vk::Oem4;
        case SDLK_BACKSLASH:
            return vk::Oem5;
        case SDLK_RIGHTBRACKET:
            return vk::Oem6;
        case SDLK_QUOTE:
            return vk::Oem7;
        default:
            return 0;
    }
}

// The same keys by place, for layouts whose characters are not the US ones.
KeyCode punctuationByPlace(SDL_Scancode s) {
    // Asked only after punctuation() found nothing, so a place counts only when the character on
    // it is not in that list.
    switch (s) {
        case SDL_SCANCODE_SEMICOLON:
            return vk::Oem1;
        case SDL_SCANCODE_EQUALS:
            return vk::OemPlus;
        case SDL_SCANCODE_COMMA:
            return vk::OemComma;
        case SDL_SCANCODE_MINUS:
            return vk::OemMinus;
        case SDL_SCANCODE_PERIOD:
            return vk::OemPeriod;
        case SDL_SCANCODE_SLASH:
            return vk::Oem2;
        case SDL_SCANCODE_GRAVE:
            return vk::Oem3;
        case SDL_SCANCODE_LEFTBRACKET:
            return vk::Oem4;
        case SDL_SCANCODE_BACKSLASH:
            return vk::Oem5;
        case SDL_SCANCODE_NONUSHASH:
            // The extra key of ISO keyboards shares its code with the backslash key. A '#' on it
            // is unknown to punctuation(), so the place decides.
            return vk::Oem5;
        case SDL_SCANCODE_RIGHTBRACKET:
            return vk::Oem6;
        case SDL_SCANCODE_APOSTROPHE:
            return vk::Oem7;
        default:
            return 0;
    }
}
}  // namespace

KeyCode virtualKeyFromSdl(const SDL_Keysym& key) {
    // Only the scancode and the sym are read, not the modifiers, so Shift and Num Lock cannot
    // change the result.
    const SDL_Scancode s = key.scancode;
    // Letters as the layout names them (an AZERTY "A" is VK 'A').
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return vk::letter(char('A' + (key.sym - SDLK_a)));
    // A Cyrillic sym such as 0x444 on the A key gives 'A'. An ASCII character that is no letter
    // falls through instead: the AZERTY key at the place of M gives ',', which punctuation() later
    // turns into OemComma.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        // A layout with other letters (Cyrillic, Greek): the place of the key.
        if (key.sym >= 0x80 || key.sym == 0) return vk::letter(char('A' + (s - SDL_SCANCODE_A)));
    }
    // The digit row by place: on Windows it gives '0'..'9' whatever the layout prints.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return vk::digit(1 + (s - SDL_SCANCODE_1));
    // SDL numbers 0 after 9, so it lies outside the range above. Digits must come before
    // punctuation: the AZERTY 6 key has the sym '-' and would otherwise become OemMinus.
    if (s == SDL_SCANCODE_0) return vk::digit(0);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return vk::function(1 + (s - SDL_SCANCODE_F1));
    // SDL's scancodes for F13 to F24 do not follow on from F12, hence a second range with its own
    // base: F13 gives 13 + 0.
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24) {
        return vk::function(13 + (s - SDL_SCANCODE_F13));
    }
    // Searched before punctuation, so the key beside the left Shift stays Oem102 even on a UK
    // layout, where its character is a backslash.
    for (const ScancodeKey& k : kScancodes) {
        if (k.scancode == s) return k.key;
    }
    // The character goes before the place: on a German layout the key at the place of the slash
    // gives '-', so it becomes OemMinus, not Oem2.
    if (const KeyCode p = punctuation(key.sym)) return p;
    // Catches characters that are not in the list above: the German ö at the place of the
    // semicolon gives Oem1.
    if (const KeyCode p = punctuationByPlace(s)) return p;
    // A letter key whose layout gives it some punctuation character.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return vk::letter(char('A' + (s - SDL_SCANCODE_A)));
    return 0;
}

}  // namespace zum
