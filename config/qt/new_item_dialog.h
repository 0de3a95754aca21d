#pragma once
// The new-item dialog (Form5, "New Item"): asks for the type and the name of a new item.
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

    void Button2Click();  // "Ok": an empty name is accepted
    void Button5Click();  // "Cancel"

  private:
    QComboBox* typeBox_;
    QLineEdit* nameEdit_;
};

}  // namespace zum
