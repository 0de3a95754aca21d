#include "new_menu_dialog.h"

#include <QVBoxLayout>

#include "qt_window_frame.h"

namespace zum {

NewMenuDialog::NewMenuDialog(QWidget* parent)
    : AnswerDialog(parent, "Form4", "New Menu"), nameEdit_(new QLineEdit(this)) {
    nameEdit_->setObjectName(QStringLiteral("Edit1"));
    nameEdit_->setMinimumWidth(193);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(fieldLabel("Label1", "Menu Name:", nameEdit_, this));
    nameRow->addWidget(nameEdit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(buttonRow(
        "Button2", "Button1", [this] { Button1Click(); }, [this] { Button2Click(); }));
    makeFixedWindow(*this, QSize(274, 76), ContentsRoom::Preferred);
    nameEdit_->setFocus();
}

void NewMenuDialog::Button1Click() {
    if (!nameEdit_->text().isEmpty()) closeWith(1);
}

void NewMenuDialog::Button2Click() {
    closeWith(0);
}

}  // namespace zum
