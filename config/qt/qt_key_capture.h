#pragma once
// Key capture for ZumConf's assignment dialogs: a Qt key event becomes the Windows
// virtual-key code that the settings file stores.
#include <QKeyEvent>
#include <QLineEdit>

#include "KeyCode.h"

namespace zum {

// What a platform's key events carry beyond Qt's key: the X keysym (xcb, wayland) or the
// virtual-key code itself (windows).
enum class NativeKeys { None, Keysym, VirtualKey };
NativeKeys nativeKeysOfThisPlatform();

// The key alone, whatever modifiers are held; Shift, Ctrl and Alt alone are 16, 17 and 18
// on either side; keypad keys give keypad codes. 0 when no virtual key matches.
KeyCode virtualKeyFor(const QKeyEvent& event, NativeKeys native = nativeKeysOfThisPlatform());

// A read-only field that reports every key pressed in it. Tab and Shift+Tab still move
// the focus and are not captured: Shift alone counts once it is released with no other key
// between. Enter and Escape are captured like any other key and go no further, so they
// neither press a button nor close the window.
class KeyCaptureEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit KeyCaptureEdit(QWidget* parent = nullptr);

  signals:
    void keyCaptured(zum::KeyCode code);
    void doubleClicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool shiftPending_ = false;
};

}  // namespace zum
