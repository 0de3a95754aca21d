#include "new_item_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "MenuEditorItem.h"

namespace zum {

NewItemDialog::NewItemDialog(QWidget* parent) : AnswerDialog(parent, "Form5", "New Item") {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    // A pick list: a typed word that is no type would give an item without one.
    typeBox_ = pickList("ComboBox3", frame);
    for (const ItemType& type : kItemTypes) typeBox_->addItem(shownText(type.caption));
    typeBox_->setMinimumWidth(176);
    nameEdit_ = new QLineEdit(frame);
    nameEdit_->setObjectName(QStringLiteral("Edit4"));
    nameEdit_->setMinimumWidth(176);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(fieldLabel("Label3", "Item Type:", typeBox_, frame), 0, 0);
    fields->addWidget(typeBox_, 0, 1);
    fields->addWidget(fieldLabel("Label4", "Item Name:", nameEdit_, frame), 1, 0);
    fields->addWidget(nameEdit_, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttonRow(
        "Button5", "Button2", [this] { Button2Click(); }, [this] { Button5Click(); }));
    makeFixedWindow(this, QSize(262, 109));
    typeBox_->setFocus();
}

void NewItemDialog::Button2Click() {
    closeWith(1);
}

void NewItemDialog::Button5Click() {
    closeWith(0);
}

}  // namespace zum
