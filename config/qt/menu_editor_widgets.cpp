/*
 * Builds the combo boxes, labels and dialog base that the menu editor's windows are put together
 * from. Each widget gets an object name and a parent that owns it, so callers keep plain pointers.
 * AnswerDialog leaves its fields to the derived dialogs, which place buttonRow() in their own
 * layout and are run through ask().
 */
#include "menu_editor_widgets.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "MenuEditorItem.h"

namespace zum {

QComboBox* editableBox(const char* objectName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // Sized by a length, not by its entries: a menu may hold 10,000 names to measure.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    // With uniform sizes the view measures one entry and takes the rest to be alike, which keeps a
    // long list quick to open.
    if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
    return box;
}

QComboBox* pickList(const char* objectName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
    return box;
}

QComboBox* typeBox(const char* objectName, QWidget* parent) {
    QComboBox* box = editableBox(objectName, parent);
    // Entries go in by the order of kItemTypes, so a box index is also a position in that table.
    for (const ItemTypeCaption& type : kItemTypes) box->addItem(shownText(type.caption));
    return box;
}

QLabel* fieldLabel(const char* objectName, const char* caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setBuddy(buddy);
    return label;
}

AnswerDialog::AnswerDialog(QWidget* parent, const char* objectName, const char* caption)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromLatin1(caption));
}

bool AnswerDialog::ask() {
    // Blocks in a nested event loop until the dialog is closed.
    return exec() == Accepted;
}

QHBoxLayout* AnswerDialog::buttonRow() {
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The row has no parent yet: the caller must add it to a layout, which then owns it. The
    // buttons already belong to the dialog.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancelButton);
    row->addWidget(okButton);
    return row;
}

}  // namespace zum
