/*
 * Builds the type and name form of the new-item question, with kItemTypes as the source of the
 * choices.
 */
#include "new_item_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "MenuEditorItem.h"
#include "qt_window_frame.h"

namespace zum {

NewItemDialog::NewItemDialog(QWidget* parent) : AnswerDialog(parent, "newItemDialog", "New Item") {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("newItemFrame"));
    // A pick list: a typed word that is no type would give an item without one.
    typeBox_ = pickList("typeBox", frame);
    // The rows follow the order of kItemTypes. typeText() hands back the caption exactly as
    // shownText() made it here, not a row number, so a change to a caption also changes what the
    // caller receives.
    for (const ItemTypeCaption& type : kItemTypes) typeBox_->addItem(shownText(type.caption));
    typeBox_->setMinimumWidth(176);
    nameEdit_ = new QLineEdit(frame);
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setMinimumWidth(176);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(fieldLabel("typeLabel", "Item Type:", typeBox_, frame), 0, 0);
    fields->addWidget(typeBox_, 0, 1);
    fields->addWidget(fieldLabel("nameLabel", "Item Name:", nameEdit_, frame), 1, 0);
    fields->addWidget(nameEdit_, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttonRow());
    // Comes after the layout is filled, since the size is worked out with the preferred room of
    // the contents.
    makeFixedWindow(*this, QSize(262, 109), ContentsRoom::Preferred);
    typeBox_->setFocus();
}

}  // namespace zum
