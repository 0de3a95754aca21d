#pragma once
// What ZumConf's windows have in common: their frame, how a "show" button brings one up,
// the error box and the line of a dialog whose edits wait for Apply.
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

namespace zum {

// The frame of every ZumConf window, whatever its kind: a title bar with the system menu,
// the minimise box and the close box; no maximise box, not resizable.
inline constexpr Qt::WindowFlags kFixedFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// What a window's contents may claim beyond its starting size: the least room its layout
// needs (the settings windows), or the room it would like (the menu editor's windows).
enum class ContentsRoom { Least, Preferred };

// Gives the window the fixed frame (a plain widget becomes a window; a dialog or main
// window stays one). `startSize` is where it starts; where the contents need more room (a
// larger font), the window takes that instead, once, and keeps it.
void makeFixedWindow(QWidget& window, QSize startSize, ContentsRoom room);

// Shows the window without waiting for it, restores it when minimised and brings it to
// the front; its state is kept as it is.
void bringToFront(QWidget& window);

// Shows `window` like bringToFront, placed with its frame fully on the screen and, where
// the screen has room, over no other tool window that is open: the first time beside
// `beside` (the main window) where there is room, else beside an open tool window, else
// over the main window; placed again by its real frame once the window manager has framed
// it. Afterwards where it was, pulled back onto the screen, unless another tool window now
// lies there. The property "zumPlacedAt" holds where its frame was put.
void showOnScreen(QWidget& window, const QWidget* beside);

// ZumConf's error message box over `window`: "ZumConf", the critical icon, `message` (a
// failure's "Cannot create file ...") and "OK".
void showErrorBox(QWidget* window, const QString& message);

// The "Close" button of `window` ("closeWindowButton"): the way to close it where there is
// no title bar. It is never the default button.
QPushButton* closeButton(QWidget& window);

// The line that says what the last Apply or Save did ("statusLine"), empty at first.
QLabel* statusLine(QWidget* parent);
// "Saved to <path>": what a window shows once it wrote `file`.
QString savedToText(const QString& file);
// Shows "Saved to <path>" in the status line; a path too long for the line is shortened at
// its front, so that the file name stays. The whole text is the line's tool tip.
void showSavedTo(QLabel* line, const QString& file);

// The line a dialog shows while it holds edits that Apply has not written; hidden at first,
// its room kept.
QLabel* notAppliedLine(QWidget* parent);

}  // namespace zum
