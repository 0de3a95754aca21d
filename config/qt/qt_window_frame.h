#pragma once
// What ZumConf's windows have in common: their frame, how a "show" button brings one up,
// and how a failed save is reported.
#include <QLabel>
#include <QSize>
#include <QWidget>
#include <exception>

namespace zum {

// A title bar with the system menu, the minimise box and the close box; no maximise box,
// not resizable. `clientSize` is the starting size; where the layout needs more room (a
// larger font), the window takes that instead, and keeps it.
void setFixedToolFrame(QWidget& window, QSize clientSize);

// Shows the window without waiting for it, restores it when minimised and brings it to
// the front; its state is kept as it is.
void bringToFront(QWidget& window);

// The line a dialog shows while it holds edits that Apply has not written; hidden at first,
// its room kept.
QLabel* notAppliedLine(QWidget* parent);

// The failure's message ("Cannot create file ...") in a message box over `window`.
void showError(QWidget* window, const std::exception& failure);

}  // namespace zum
