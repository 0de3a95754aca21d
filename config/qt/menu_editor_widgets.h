#pragma once
// What the editor's three windows share: the boxes that take typed text literally, the
// label that names its field and the dialog that keeps its answer.
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "qt_shown_text.h"

namespace zum {

// An editable drop-down box whose typed text stays as typed: nothing is completed, and
// Enter adds no entry.
QComboBox* editableBox(const char* objectName, QWidget* parent);
// The same with the six type captions.
QComboBox* typeBox(const char* objectName, QWidget* parent);
// A drop-down list that takes no typed text: only its entries can be chosen.
QComboBox* pickList(const char* objectName, QWidget* parent);

QLabel* fieldLabel(const char* objectName, const char* caption, QWidget* buddy, QWidget* parent);

// A modal dialog with "Cancel" and "Ok": "Ok" accepts it; "Cancel", the close box and Escape
// reject it. Its boxes keep what was entered last time.
class AnswerDialog : public QDialog {
  public:
    // Shows the dialog modally; true when it was accepted.
    bool ask();

  protected:
    AnswerDialog(QWidget* parent, const char* objectName, const char* caption);
    // The button row, "Cancel" then "Ok" (the default button), at the right. Plain buttons
    // rather than a QDialogButtonBox: that box orders them after the platform's habit.
    QHBoxLayout* buttonRow();
};

}  // namespace zum
