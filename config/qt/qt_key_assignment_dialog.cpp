#include "qt_key_assignment_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "JoystickAssignments.h"
#include "KeyAssignments.h"
#include "KeyName.h"
#include "PadInStep.h"
#include "menu_editor_widgets.h"
#include "qt_key_capture.h"
#include "qt_window_frame.h"

namespace zum {

KeyAssignmentDialog::KeyAssignmentDialog(const std::filesystem::path& cabinetFolder,
                                         QWidget* parent)
    : QWidget(parent),
      settings_(cabinetFolder, kKeyDialogSettingsName),
      padSettings_(cabinetFolder, kJoystickDialogSettingsName) {
    setObjectName(QStringLiteral("keyAssignmentDialog"));
    setWindowTitle(QStringLiteral("Edit Key Assignments"));

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("General"));

    // Select and Cancel in the first group, the four directions in the second.
    std::array<QGroupBox*, 2> groups{new QGroupBox(page), new QGroupBox(page)};
    std::array<QFormLayout*, 2> forms{new QFormLayout(groups[0]), new QFormLayout(groups[1])};
    const auto rows = keyAssignmentRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QWidget* group = groups[static_cast<std::size_t>(rows[r].group)];
        auto* label = new QLabel(QString::fromLatin1(rows[r].caption), group);
        auto* field = new KeyCaptureEdit(group);
        field->setObjectName(QString::fromLatin1(rows[r].field));
        label->setBuddy(field);
        forms[static_cast<std::size_t>(rows[r].group)]->addRow(label, field);
        connect(field, &KeyCaptureEdit::keyCaptured, this,
                [this, r](KeyCode code) { capture(r, code); });
        fields_[r] = field;
    }
    // One label column for both groups, so that the fields line up.
    int labelWidth = 0;
    for (QFormLayout* form : forms)
        for (int r = 0; r < form->rowCount(); ++r)
            labelWidth = std::max(
                labelWidth, form->itemAt(r, QFormLayout::LabelRole)->widget()->sizeHint().width());
    for (QFormLayout* form : forms)
        for (int r = 0; r < form->rowCount(); ++r)
            form->itemAt(r, QFormLayout::LabelRole)->widget()->setMinimumWidth(labelWidth);
    auto* hint = new QLabel(QStringLiteral("Click on a text field, and hit a key."), page);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* apply = new QPushButton(QStringLiteral("Apply"), page);
    apply->setObjectName(QStringLiteral("applyKeysButton"));
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, &KeyAssignmentDialog::applyKeys);

    auto* fieldsColumn = new QVBoxLayout;
    fieldsColumn->addWidget(groups[0]);
    fieldsColumn->addWidget(groups[1]);
    // Beside the fields: which keys two actions hold. Apply writes them all the same.
    clashLine_ = new QLabel(page);
    clashLine_->setObjectName(QStringLiteral("keyClashLine"));
    clashLine_->setWordWrap(true);
    clashLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* hintColumn = new QVBoxLayout;
    hintColumn->addWidget(hint);
    hintColumn->addWidget(clashLine_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(fieldsColumn, 3);
    top->addLayout(hintColumn, 2);
    notAppliedLine_ = notAppliedLine(page);
    statusLine_ = statusLine(page);
    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(notAppliedLine_);
    applyRow->addWidget(statusLine_, 1);
    applyRow->addStretch();
    applyRow->addWidget(apply);
    applyRow->addWidget(closeButton(*this));
    // Two fixed lines: a wrapped label would not claim its height in the fixed window.
    padStepLine_ = new QLabel(QStringLiteral("The pad does not send these keys: after Apply,\n"
                                             "ZumFE will not follow the pad."),
                              page);
    padStepLine_->setObjectName(QStringLiteral("padStepLine"));
    QSizePolicy keepRoom = padStepLine_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    padStepLine_->setSizePolicy(keepRoom);
    padStepLine_->hide();
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(top);
    pageLayout->addWidget(padStepLine_);
    pageLayout->addStretch();
    pageLayout->addLayout(applyRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    makeFixedWindow(*this, QSize(354, 186), ContentsRoom::Least);

    loadKeys();
}

void KeyAssignmentDialog::loadKeys() {
    keys_ = readKeyAssignments(settings_);
    const auto rows = keyAssignmentRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        fields_[r]->setText(QString::fromStdString(KeyName(keys_.*rows[r].key)));
    updatePadStep();
    updateClashes();
}

void KeyAssignmentDialog::updateClashes() {
    QStringList lines;
    for (const std::string& line : keyClashLines(keys_)) lines << QString::fromStdString(line);
    clashLine_->setText(lines.join(QLatin1Char('\n')));
}

void KeyAssignmentDialog::updatePadStep() {
    try {
        padStepLine_->setVisible(!padStep(readJoystickAssignments(padSettings_), keys_).inStep());
    } catch (const std::exception&) {
        // unreadable now: Apply says why
    }
}

void KeyAssignmentDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) updatePadStep();
}

void KeyAssignmentDialog::capture(std::size_t row, KeyCode code) {
    keys_.*keyAssignmentRows()[row].key = code;
    fields_[row]->setText(QString::fromStdString(KeyName(code)));
    setPending(true);
    updatePadStep();
    updateClashes();
}

void KeyAssignmentDialog::setPending(bool pending) {
    pending_ = pending;
    if (pending) {
        statusLine_->clear();
        statusLine_->setToolTip({});
    }
    notAppliedLine_->setVisible(pending);
}

void KeyAssignmentDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    if (pending_)
        updatePadStep();
    else
        loadKeys();
}

void KeyAssignmentDialog::applyKeys() {
    applyEdits();
}

bool KeyAssignmentDialog::applyEdits() {
    try {
        applyKeyAssignments(settings_, keys_);
    } catch (const std::exception& failure) {
        showErrorBox(this, shownText(failure.what()));
        return false;
    }
    setPending(false);
    showStatus(statusLine_, savedToText(shownText(settings_.path().string())));
    return true;
}

void KeyAssignmentDialog::keyPressEvent(QKeyEvent* event) {
    // Reached only from controls that do not take Escape: a key field captures it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zum
