#pragma once
// The new-menu dialog (Form4, "New Menu"): asks for the name of a new menu.
#include <QLineEdit>

#include "menu_editor_widgets.h"

namespace zum {

class NewMenuDialog : public AnswerDialog {
    Q_OBJECT
  public:
    explicit NewMenuDialog(QWidget* parent = nullptr);

    QString name() const { return nameEdit_->text(); }

    void Button1Click();  // "Ok": only with a name; no message without one
    void Button2Click();  // "Cancel"

  private:
    QLineEdit* nameEdit_;
};

}  // namespace zum
