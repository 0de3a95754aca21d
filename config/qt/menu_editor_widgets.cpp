#include "menu_editor_widgets.h"

#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

#include "MenuEditorItem.h"
#include "TextEncoding.h"

namespace zum {

void makeFixedWindow(QWidget* window, QSize startSize) {
    const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(kind | kFixedFrameHints);
    window->setFixedSize(startSize.expandedTo(window->sizeHint()));
}

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("ZumConf"), message);
}

QComboBox* editableBox(const char* objectName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // Sized by a length, not by its entries: a menu may hold 10,000 names to measure.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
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
    for (const ItemType& type : kItemTypes) box->addItem(shownText(type.caption));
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
    answer_ = 0;
    exec();
    return answer_ == 1;
}

QHBoxLayout* AnswerDialog::buttonRow(const char* cancelName, const char* okName,
                                     const std::function<void()>& ok,
                                     const std::function<void()>& cancel) {
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QString::fromLatin1(cancelName));
    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QString::fromLatin1(okName));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, ok);
    connect(cancelButton, &QPushButton::clicked, this, cancel);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancelButton);
    row->addWidget(okButton);
    return row;
}

void AnswerDialog::closeWith(std::uint8_t answer) {
    answer_ = answer;
    done(answer == 1 ? Accepted : Rejected);
}

QString shownText(std::string_view stored) {
    return QString::fromStdString(displayText(stored));
}

std::string storedText(const QString& shown) {
    return shown.toStdString();
}

}  // namespace zum
