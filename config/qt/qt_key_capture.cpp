#include "qt_key_capture.h"

#include <QGuiApplication>

#include "x11_keysyms.h"

namespace zum {

namespace {

struct KeyRow {
    int qtKey;
    bool keypad;  // the row of the key with Qt::KeypadModifier
    KeyCode code;
};

// Letters, digits and F-keys follow from their ranges in virtualKeyForQtKey. Where the US
// layout's shifted symbol arrives in place of the key, its row names the key itself.
constexpr KeyRow kKeyRows[] = {
    {Qt::Key_Backspace, false, vk::Back},
    {Qt::Key_Tab, false, vk::Tab},
    {Qt::Key_Backtab, false, vk::Tab},
    {Qt::Key_Clear, false, vk::Clear},  // also keypad 5 without Num Lock
    {Qt::Key_Return, false, vk::Return},
    {Qt::Key_Enter, false, vk::Return},
    {Qt::Key_Shift, false, vk::Shift},
    {Qt::Key_Control, false, vk::Control},
    {Qt::Key_Alt, false, vk::Menu},
    {Qt::Key_AltGr, false, vk::Menu},
    {Qt::Key_Pause, false, vk::Pause},
    {Qt::Key_CapsLock, false, vk::Capital},
    {Qt::Key_Escape, false, vk::Escape},
    {Qt::Key_Space, false, vk::Space},
    {Qt::Key_PageUp, false, vk::Prior},
    {Qt::Key_PageDown, false, vk::Next},
    {Qt::Key_End, false, vk::End},
    {Qt::Key_Home, false, vk::Home},
    {Qt::Key_Left, false, vk::Left},
    {Qt::Key_Up, false, vk::Up},
    {Qt::Key_Right, false, vk::Right},
    {Qt::Key_Down, false, vk::Down},
    {Qt::Key_Print, false, vk::Snapshot},
    {Qt::Key_SysReq, false, vk::Snapshot},
    {Qt::Key_Insert, false, vk::Insert},
    {Qt::Key_Delete, false, vk::Delete},
    {Qt::Key_Meta, false, vk::LWin},
    {Qt::Key_Super_L, false, vk::LWin},
    {Qt::Key_Super_R, false, vk::RWin},
    {Qt::Key_Menu, false, vk::Apps},
    {Qt::Key_NumLock, false, vk::NumLock},
    {Qt::Key_ScrollLock, false, vk::Scroll},
    {Qt::Key_Asterisk, true, vk::Multiply},
    {Qt::Key_Plus, true, vk::Add},
    {Qt::Key_Comma, true, vk::Separator},
    {Qt::Key_Minus, true, vk::Subtract},
    {Qt::Key_Period, true, vk::Decimal},
    {Qt::Key_Slash, true, vk::Divide},
    {Qt::Key_Semicolon, false, vk::Oem1},
    {Qt::Key_Colon, false, vk::Oem1},
    {Qt::Key_Equal, false, vk::OemPlus},
    {Qt::Key_Plus, false, vk::OemPlus},
    {Qt::Key_Comma, false, vk::OemComma},
    {Qt::Key_Minus, false, vk::OemMinus},
    {Qt::Key_Underscore, false, vk::OemMinus},
    {Qt::Key_Period, false, vk::OemPeriod},
    {Qt::Key_Slash, false, vk::Oem2},
    {Qt::Key_Question, false, vk::Oem2},
    {Qt::Key_QuoteLeft, false, vk::Oem3},
    {Qt::Key_AsciiTilde, false, vk::Oem3},
    {Qt::Key_BracketLeft, false, vk::Oem4},
    {Qt::Key_BraceLeft, false, vk::Oem4},
    {Qt::Key_Backslash, false, vk::Oem5},
    {Qt::Key_Bar, false, vk::Oem5},
    {Qt::Key_BracketRight, false, vk::Oem6},
    {Qt::Key_BraceRight, false, vk::Oem6},
    {Qt::Key_Apostrophe, false, vk::Oem7},
    {Qt::Key_QuoteDbl, false, vk::Oem7},
    // The key beside the left Shift of 102-key keyboards, as ZumJoy's keysym table has it.
    {Qt::Key_Less, false, vk::Oem102},
    {Qt::Key_Greater, false, vk::Oem102},
    {Qt::Key_Exclam, false, vk::digit(1)},
    {Qt::Key_At, false, vk::digit(2)},
    {Qt::Key_NumberSign, false, vk::digit(3)},
    {Qt::Key_Dollar, false, vk::digit(4)},
    {Qt::Key_Percent, false, vk::digit(5)},
    {Qt::Key_AsciiCircum, false, vk::digit(6)},
    {Qt::Key_Ampersand, false, vk::digit(7)},
    {Qt::Key_Asterisk, false, vk::digit(8)},
    {Qt::Key_ParenLeft, false, vk::digit(9)},
    {Qt::Key_ParenRight, false, vk::digit(0)},
};

KeyCode virtualKeyForQtKey(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return vk::LetterA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : vk::Digit0) + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
    for (const KeyRow& row : kKeyRows)
        if (row.qtKey == key && row.keypad == keypad) return row.code;
    // The keypad's Enter and its keys without Num Lock are the keys they stand for.
    if (keypad) return virtualKeyForQtKey(key, false);
    return 0;
}

// The key-down event names the key, not the side it is on.
KeyCode withoutSide(KeyCode code) {
    switch (code) {
        case vk::LShift:
        case vk::RShift:
            return vk::Shift;
        case vk::LControl:
        case vk::RControl:
            return vk::Control;
        case vk::LMenu:
        case vk::RMenu:
            return vk::Menu;
        default:
            return code;
    }
}

}  // namespace

NativeKeys nativeKeysOfThisPlatform() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return NativeKeys::Keysym;
    if (platform == QLatin1String("windows")) return NativeKeys::VirtualKey;
    return NativeKeys::None;
}

KeyCode virtualKeyFor(const QKeyEvent& event, NativeKeys native) {
    const quint32 nativeKey = event.nativeVirtualKey();
    if (nativeKey != 0 && native == NativeKeys::VirtualKey)
        return withoutSide(static_cast<KeyCode>(nativeKey));
    // The keysym tells the left and the right Windows key apart, and through ZumJoy's own
    // table ZumJoy sends back the very key that was pressed here.
    if (nativeKey != 0 && native == NativeKeys::Keysym) {
        // With Shift held, X names the Alt keys Meta_L and Meta_R.
        constexpr quint32 kMetaL = 0xffe7, kMetaR = 0xffe8;
        if (nativeKey == kMetaL || nativeKey == kMetaR) return vk::Menu;
        const KeyCode code = withoutSide(virtualKeyForKeysym(nativeKey));
        if (code != 0) return code;
    }
    return virtualKeyForQtKey(event.key(), event.modifiers() & Qt::KeypadModifier);
}

KeyCaptureEdit::KeyCaptureEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void KeyCaptureEdit::keyPressEvent(QKeyEvent* event) {
    const KeyCode code = virtualKeyFor(*event);
    // Shift may be the start of Shift+Tab, which leaves the field as it was.
    shiftPending_ = code == vk::Shift;
    if (code != 0 && !shiftPending_) emit keyCaptured(code);
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);  // read-only: it only moves the cursor or copies
}

void KeyCaptureEdit::keyReleaseEvent(QKeyEvent* event) {
    if (shiftPending_ && virtualKeyFor(*event) == vk::Shift) {
        shiftPending_ = false;
        emit keyCaptured(vk::Shift);
    }
    QLineEdit::keyReleaseEvent(event);
}

void KeyCaptureEdit::focusOutEvent(QFocusEvent* event) {
    shiftPending_ = false;
    QLineEdit::focusOutEvent(event);
}

void KeyCaptureEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit doubleClicked();
}

}  // namespace zum
