#pragma once
// The new-item dialog ("New Item"): asks for the type and the name of a new item; an empty
// name is accepted.
#include <QComboBox>
#include <QLineEdit>

#include "menu_editor_widgets.h"

namespace zum {

class NewItemDialog : public AnswerDialog {
    Q_OBJECT
  public:
    explicit NewItemDialog(QWidget* parent = nullptr);

    QString typeText() const { return typeBox_->currentText(); }
    QString name() const { return nameEdit_->text(); }

  private:
    QComboBox* typeBox_;
    QLineEdit* nameEdit_;
};

}  // namespace zum
