#pragma once
// The new-menu dialog ("New Menu"): asks for the name of a new menu.
#include <QLineEdit>

#include "menu_editor_widgets.h"

namespace zum {

class NewMenuDialog : public AnswerDialog {
    Q_OBJECT
  public:
    explicit NewMenuDialog(QWidget* parent = nullptr);

    QString name() const { return nameEdit_->text(); }

    // "Ok" and Enter: only with a name; no message without one.
    void accept() override;

  private:
    QLineEdit* nameEdit_;
};

}  // namespace zum
