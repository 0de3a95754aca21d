/*
 * Builds the one-field name form and holds the dialog open until something is typed, so an
 * accepted dialog has a non-empty name().
 */
#include "new_menu_dialog.h"

#include <QVBoxLayout>

#include "qt_window_frame.h"

namespace zum {

NewMenuDialog::NewMenuDialog(QWidget* parent)
    : AnswerDialog(parent, "newMenuDialog", "New Menu"), nameEdit_(new QLineEdit(this)) {
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setMinimumWidth(193);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(fieldLabel("nameLabel", "Menu Name:", nameEdit_, this));
    nameRow->addWidget(nameEdit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(buttonRow());
    makeFixedWindow(*this, QSize(274, 76), ContentsRoom::Preferred);
    nameEdit_->setFocus();
}

// An empty field returns without closing. Nothing is trimmed, so a single space counts as a name.
void NewMenuDialog::accept() {
    if (!nameEdit_->text().isEmpty()) AnswerDialog::accept();
}

}  // namespace zum
