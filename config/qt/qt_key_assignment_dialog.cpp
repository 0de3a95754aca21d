/*
 * Shows one capture field per front-end key and holds the edited keys in keys_ until they are
 * applied. The row index from keyAssignmentRows() ties a field to its member of keys_. reload()
 * fills both from the settings, capture() changes both and marks the edit as pending, and
 * writeEdits() stores the result. padFollows_ is a further pending edit, which makes the same
 * write change the pad's keys too.
 */
#include "qt_key_assignment_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "JoystickAssignments.h"
#include "KeyAssignments.h"
#include "KeyName.h"
#include "PadInStep.h"
#include "qt_key_capture.h"
#include "qt_window_frame.h"

namespace zum {

namespace {
// Two fixed lines: a wrapped label would not claim its height in the fixed window.
const QString kPadStepText = QStringLiteral(
    "The pad does not send these keys: after Apply,\nZumFE will not follow the pad.");
}  // namespace

KeyAssignmentDialog::KeyAssignmentDialog(const std::filesystem::path& cabinetFolder,
                                         QWidget* parent)
    : AssignmentDialog("keyAssignmentDialog", QStringLiteral("Edit Key Assignments"),
                       "applyKeysButton", QStringLiteral("Make the pad send these keys"), parent),
      settings_(cabinetFolder, kKeyDialogSettingsName),
      padSettings_(cabinetFolder, kJoystickDialogSettingsName) {
    auto* tabs = new QTabWidget(this);
    // Created without a parent: addTab makes the tab widget its owner.
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("General"));

    // Select and Cancel in the first group, the four directions in the second.
    std::array<QGroupBox*, 2> groups{new QGroupBox(page), new QGroupBox(page)};
    std::array<QFormLayout*, 2> forms{new QFormLayout(groups[0]), new QFormLayout(groups[1])};
    const auto rows = keyAssignmentRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The row's group value indexes both groups and forms, so it must be 0 or 1.
        QWidget* group = groups[static_cast<std::size_t>(rows[r].group)];
        auto* label = new QLabel(QString::fromLatin1(rows[r].caption), group);
        auto* field = new KeyCaptureEdit(group);
        field->setObjectName(QString::fromLatin1(rows[r].field));
        label->setBuddy(field);
        forms[static_cast<std::size_t>(rows[r].group)]->addRow(label, field);
        // The row is captured by value, because the loop variable is gone when a key arrives.
        connect(field, &KeyCaptureEdit::keyCaptured, this,
                [this, r](KeyCode code) { capture(r, code); });
        fields_[r] = field;
    }
    // One label column for both groups, so that the fields line up.
    int labelWidth = 0;
    // Each form sizes its label column by itself, so the widest label of both sets the minimum:
    // with 45 and 60 pixels, both columns get 60.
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
    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(notAppliedLine());
    applyRow->addWidget(statusLine(), 1);
    applyRow->addStretch();
    applyRow->addWidget(applyButton());
    applyRow->addWidget(closeWindowButton());
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(top);
    padStepLine()->setText(kPadStepText);  // its room, kept while hidden
    pageLayout->addWidget(padStepBox());
    pageLayout->addStretch();
    pageLayout->addLayout(applyRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    // Runs once the layout is complete, since the size is fixed from what the contents need: a
    // need of 380 by 170 gives 380 by 186.
    makeFixedWindow(*this, QSize(354, 186), ContentsRoom::Least);

    // Last, because it writes to fields_ and clashLine_, which must exist by then.
    reload();
}

void KeyAssignmentDialog::reload() {
    // Cleared before updatePadStep(), which would otherwise report the pad as in step without
    // comparing.
    padFollows_ = false;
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
    // Without clashes the joined text is empty, which clears the line.
    clashLine_->setText(lines.join(QLatin1Char('\n')));
}

void KeyAssignmentDialog::updatePadStep() {
    bool inStep = true;
    try {
        // A requested fix counts as in step at once; otherwise the pad is compared with the
        // dialog's keys, applied or not.
        inStep = padFollows_ || padStep(readJoystickAssignments(padSettings_), keys_).inStep();
    } catch (const std::exception&) {
        // The line stays as it last was.
        return;  // unreadable now: Apply says why
    }
    showPadStep(inStep ? QString() : kPadStepText);
}

void KeyAssignmentDialog::capture(std::size_t row, KeyCode code) {
    keys_.*keyAssignmentRows()[row].key = code;
    fields_[row]->setText(QString::fromStdString(KeyName(code)));
    setPending(true);
    updatePadStep();
    updateClashes();
}

void KeyAssignmentDialog::fixPadStep() {
    // Stays set through later captures, so the pad also gets keys changed after this request.
    padFollows_ = true;
    setPending(true);
    updatePadStep();
}

std::filesystem::path KeyAssignmentDialog::writeEdits() {
    applyKeyAssignments(settings_, keys_, padFollows_ ? PadKeys::Follow : PadKeys::AsTheyAre);
    // Reached only if the write did not throw, so a failed one keeps the request for the next try.
    padFollows_ = false;
    return settings_.path();
}

}  // namespace zum
