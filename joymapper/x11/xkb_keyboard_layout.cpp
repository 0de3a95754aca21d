#include "xkb_keyboard_layout.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "Error.h"
#include "x11_keysyms.h"

namespace zum {

namespace {

// The shift state that reaches a level of a key type, in the bits of keyScan's high
// byte; -1 when the level needs modifiers that have no such bit (Num Lock, Caps Lock).
int shiftStateForLevel(XkbKeyTypePtr type, int level) {
    if (level == 0) return 0;
    int best = -1;
    int bestBits = 99;
    for (int i = 0; i < type->map_count; ++i) {
        const XkbKTMapEntryRec& entry = type->map[i];
        if (!entry.active || entry.level != level) continue;
        const unsigned mods = entry.mods.mask;
        if (mods & ~(ShiftMask | ControlMask | Mod1Mask | Mod5Mask)) continue;
        int state = 0;
        if (mods & ShiftMask) state |= kShiftStateShift;
        if (mods & ControlMask) state |= kShiftStateCtrl;
        if (mods & Mod1Mask) state |= kShiftStateAlt;
        if (mods & Mod5Mask)  // the third level (AltGr), Ctrl+Alt in the stored codes
            state |= kShiftStateCtrl | kShiftStateAlt;
        const int bits = std::popcount(mods);
        if (state != 0 && bits < bestBits) {
            best = state;
            bestBits = bits;
        }
    }
    return best;
}

}  // namespace

XkbKeyboardLayout::XkbKeyboardLayout(const char* displayName) : display_(displayName) {
    int opcode, errorBase, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display_.get(), &opcode, &xkbEventBase_, &errorBase, &major, &minor))
        throw Error("The X server has no XKEYBOARD extension: the keyboard layout is unknown");
    // Told of every change of the keymap, so that the next key uses the new one.
    XkbSelectEvents(display_.get(), XkbUseCoreKbd, XkbMapNotifyMask | XkbNewKeyboardNotifyMask,
                    XkbMapNotifyMask | XkbNewKeyboardNotifyMask);
    reload();
}

XkbKeyboardLayout::~XkbKeyboardLayout() {
    if (keymap_) XkbFreeKeyboard(keymap_, XkbAllComponentsMask, True);
}

void XkbKeyboardLayout::reload() {
    if (keymap_) XkbFreeKeyboard(keymap_, XkbAllComponentsMask, True);
    keymap_ = XkbGetMap(display_.get(), XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
}

void XkbKeyboardLayout::reloadIfChanged() {
    Display* d = display_.get();
    bool changed = false;
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == xkbEventBase_ + XkbEventCode) {
            const int kind = reinterpret_cast<XkbAnyEvent*>(&e)->xkb_type;
            changed |= kind == XkbMapNotify || kind == XkbNewKeyboardNotify;
        } else if (e.type == MappingNotify) {
            XRefreshKeyboardMapping(&e.xmapping);
            changed = true;
        }
    }
    if (changed || !keymap_) reload();
}

int XkbKeyboardLayout::keyScan(unsigned char character) {
    const KeySym wanted = keysymForCharacter(character);
    if (wanted == 0) return -1;
    reloadIfChanged();
    if (!keymap_) return -1;
    Display* d = display_.get();
    XkbStateRec state{};
    XkbGetState(d, XkbUseCoreKbd, &state);

    struct Candidate {
        int level;
        ::KeyCode keycode;
        int shiftState;
    };
    std::vector<Candidate> candidates;
    for (int kc = keymap_->min_key_code; kc <= keymap_->max_key_code; ++kc) {
        const int groups = XkbKeyNumGroups(keymap_, kc);
        if (groups == 0) continue;
        const int group = state.group % groups;
        const int width = XkbKeyGroupWidth(keymap_, kc, group);
        for (int level = 0; level < width; ++level) {
            if (XkbKeySymEntry(keymap_, kc, level, group) != wanted) continue;
            const int shiftState = shiftStateForLevel(XkbKeyKeyType(keymap_, kc, group), level);
            if (shiftState >= 0)
                candidates.push_back({level, static_cast<::KeyCode>(kc), shiftState});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.level < b.level; });

    // The virtual key of a candidate is the one of the key's own symbols that leads back to
    // this very key, so that the injector presses the key found here.
    for (const Candidate& c : candidates) {
        const int groups = XkbKeyNumGroups(keymap_, c.keycode);
        const int group = state.group % groups;
        const int width = XkbKeyGroupWidth(keymap_, c.keycode, group);
        for (int level = 0; level < width; ++level) {
            const KeyCode v = virtualKeyForKeysym(XkbKeySymEntry(keymap_, c.keycode, level, group));
            if (v != 0 && XKeysymToKeycode(d, keysymForVirtualKey(v)) == c.keycode)
                return (c.shiftState << 8) | v;
        }
    }
    return -1;
}

int XkbKeyboardLayout::scanCode(KeyCode virtualKey) {
    const KeySym keysym = keysymForVirtualKey(virtualKey);
    if (keysym == 0) return 0;
    reloadIfChanged();
    const ::KeyCode keycode = XKeysymToKeycode(display_.get(), keysym);
    // X keycodes are the kernel's key numbers plus 8; those numbers are the PC scan codes
    // of the main block (Shift 42, A 30).
    return keycode >= 8 ? keycode - 8 : 0;
}

}  // namespace zum
