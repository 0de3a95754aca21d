#include "qt_joystick_assignment_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <bit>

#include "JoystickAssignments.h"
#include "KeyName.h"
#include "qt_key_capture.h"
#include "qt_window_frame.h"

namespace zum {

namespace {

// The rows: Up, Down, Left, Right, the quit key, then the buttons.
constexpr std::size_t kQuitKeyRow = 4;
constexpr std::size_t kFirstButtonRow = 5;
constexpr int kButtonsPerColumn = 16;

std::size_t rowOfButton(int button) {
    return kFirstButtonRow + static_cast<std::size_t>(button - 1);
}

}  // namespace

JoystickAssignmentDialog::JoystickAssignmentDialog(const std::filesystem::path& cabinetFolder,
                                                   const JoystickOpener& openJoystick,
                                                   QWidget* parent)
    : QWidget(parent),
      settings_(cabinetFolder, kJoystickDialogSettingsName),
      openJoystick_(openJoystick) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Edit Assignments"));
    const std::size_t rows = joystickAssignmentRows().size();
    fields_.assign(rows, nullptr);
    labels_.assign(rows, nullptr);
    quitCheckBoxes_.assign(rows, nullptr);

    // Created in reading order, which is the focus order: the left column, then the right.
    auto* left = new QVBoxLayout;
    left->addWidget(axisGroup());
    left->addWidget(quitSequenceGroup());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buttonsGroup());
    right->addWidget(new QLabel(QStringLiteral("Double click to clear."), this));
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // While the joystick cannot be read; the captions stay as they are.
    notConnectedLine_ = new QLabel(this);
    QSizePolicy keepRoom = notConnectedLine_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    notConnectedLine_->setSizePolicy(keepRoom);
    notConnectedLine_->hide();
    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    apply->setObjectName(QStringLiteral("Button1"));
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, &JoystickAssignmentDialog::Button1Click);
    notAppliedLine_ = notAppliedLine(this);
    auto* lines = new QVBoxLayout;
    lines->addWidget(notConnectedLine_);
    lines->addWidget(notAppliedLine_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lines, 1);
    bottom->addWidget(apply);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(columns);
    layout->addLayout(bottom);
    setFixedToolFrame(*this, QSize(306, 468));

    pushedPalette_.setColor(QPalette::WindowText, Qt::red);

    FormCreate();
    readJoystick_ = openJoystick(mapping_.JoystickID);
    notConnectedLine_->setText(
        QStringLiteral("Joystick %1 is not connected.").arg(mapping_.JoystickID));
    shownLights_.connected = true;  // as the window starts: no line, no red label
    monitorTimer_.setInterval(kMonitorIntervalMs);
    connect(&monitorTimer_, &QTimer::timeout, this, &JoystickAssignmentDialog::Timer1Timer);
    monitorTimer_.start();
    Timer1Timer();
}

void JoystickAssignmentDialog::addKeyRow(std::size_t row, QGridLayout& grid, int line, int column,
                                         QWidget* parent) {
    const JoystickAssignmentRow& r = joystickAssignmentRows()[row];
    auto* label = new QLabel(QString::fromLatin1(r.caption), parent);
    label->setObjectName(QString::fromLatin1(r.label));
    auto* field = new KeyCaptureEdit(parent);
    field->setObjectName(QString::fromLatin1(r.field));
    if (r.control == JoystickControl::Button)
        field->setAccessibleName(QStringLiteral("Button %1").arg(r.button));
    label->setBuddy(field);
    grid.addWidget(label, line, column);
    grid.addWidget(field, line, column + 1);
    connect(field, &KeyCaptureEdit::keyCaptured, this,
            [this, row](KeyCode code) { setKey(row, code); });
    connect(field, &KeyCaptureEdit::doubleClicked, this, [this, row] { setKey(row, vk::NoKey); });
    labels_[row] = label;
    fields_[row] = field;
}

QWidget* JoystickAssignmentDialog::axisGroup() {
    auto* group = new QGroupBox(QStringLiteral("Axis"), this);
    auto* grid = new QGridLayout(group);
    for (int line = 0; line < 4; ++line)
        addKeyRow(static_cast<std::size_t>(line), *grid, line, 0, group);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* JoystickAssignmentDialog::quitSequenceGroup() {
    auto* group = new QGroupBox(QStringLiteral("Quit Sequence"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(0);
    const auto rows = joystickAssignmentRows();
    for (int button = 1; button <= kJoystickButtons; ++button) {
        const std::size_t row = rowOfButton(button);
        auto* box = new QCheckBox(QString::number(button), group);
        box->setObjectName(QString::fromLatin1(rows[row].checkBox));
        box->setAccessibleName(QStringLiteral("Quit button %1").arg(button));
        grid->addWidget(box, (button - 1) % kButtonsPerColumn, (button - 1) / kButtonsPerColumn);
        connect(box, &QCheckBox::toggled, this, [this, button](bool checked) {
            mapping_.QuitButton[static_cast<std::size_t>(button - 1)] = checked;
            if (!filling_) setPending(true);
        });
        quitCheckBoxes_[row] = box;
    }
    auto* quitKey = new KeyCaptureEdit(group);
    quitKey->setObjectName(QString::fromLatin1(rows[kQuitKeyRow].field));
    quitKey->setAccessibleName(QStringLiteral("Quit key"));
    connect(quitKey, &KeyCaptureEdit::keyCaptured, this,
            [this](KeyCode code) { setKey(kQuitKeyRow, code); });
    connect(quitKey, &KeyCaptureEdit::doubleClicked, this,
            [this] { setKey(kQuitKeyRow, vk::NoKey); });
    fields_[kQuitKeyRow] = quitKey;
    quitSequenceEnabledBox_ = new QCheckBox(QStringLiteral("Enable"), group);
    quitSequenceEnabledBox_->setObjectName(QStringLiteral("CheckBox1"));
    connect(quitSequenceEnabledBox_, &QCheckBox::toggled, this,
            &JoystickAssignmentDialog::CheckBox1Click);
    grid->setRowMinimumHeight(kButtonsPerColumn, 4);
    grid->addWidget(quitKey, kButtonsPerColumn + 1, 0, 1, 2);
    grid->addWidget(quitSequenceEnabledBox_, kButtonsPerColumn + 2, 0, 1, 2);
    return group;
}

QWidget* JoystickAssignmentDialog::buttonsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Buttons"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    for (int button = 1; button <= kJoystickButtons; ++button) {
        addKeyRow(rowOfButton(button), *grid, (button - 1) % kButtonsPerColumn,
                  2 * ((button - 1) / kButtonsPerColumn), group);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

void JoystickAssignmentDialog::FormCreate() {
    filling_ = true;
    mapping_ = readJoystickAssignments(settings_);
    const auto rows = joystickAssignmentRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        fields_[r]->setText(QString::fromStdString(KeyName(assignedKey(mapping_, rows[r]))));
    // Setting a box copies its state into the flags: take the flags first.
    const JoystickMapping stored = mapping_;
    quitSequenceEnabledBox_->setChecked(stored.QuitSequenceEnabled);
    for (int button = 1; button <= kJoystickButtons; ++button)
        quitCheckBoxes_[rowOfButton(button)]->setChecked(
            stored.QuitButton[static_cast<std::size_t>(button - 1)]);
    CheckBox1Click();
    filling_ = false;
}

void JoystickAssignmentDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || pending_) return;
    const std::int32_t watched = mapping_.JoystickID;
    FormCreate();
    if (mapping_.JoystickID != watched) {
        readJoystick_ = openJoystick_(mapping_.JoystickID);
        notConnectedLine_->setText(
            QStringLiteral("Joystick %1 is not connected.").arg(mapping_.JoystickID));
    }
}

void JoystickAssignmentDialog::setPending(bool pending) {
    pending_ = pending;
    notAppliedLine_->setVisible(pending);
}

void JoystickAssignmentDialog::setKey(std::size_t row, KeyCode code) {
    assignedKey(mapping_, joystickAssignmentRows()[row]) = code;
    fields_[row]->setText(QString::fromStdString(KeyName(code)));
    setPending(true);
}

void JoystickAssignmentDialog::CheckBox1Click() {
    const bool enabled = quitSequenceEnabledBox_->isChecked();
    if (!filling_ && mapping_.QuitSequenceEnabled != enabled) setPending(true);
    mapping_.QuitSequenceEnabled = enabled;
    for (QCheckBox* box : quitCheckBoxes_)
        if (box) box->setEnabled(enabled);
    fields_[kQuitKeyRow]->setEnabled(enabled);
}

void JoystickAssignmentDialog::Button1Click() {
    applyEdits();
}

bool JoystickAssignmentDialog::applyEdits() {
    try {
        applyJoystickAssignments(settings_, mapping_);
    } catch (const std::exception& failure) {
        showError(this, failure);
        return false;
    }
    setPending(false);
    return true;
}

void JoystickAssignmentDialog::Timer1Timer() {
    const MonitorLights lights = monitorLights(readJoystick_ ? readJoystick_() : std::nullopt);
    // Only the labels whose colour changes are touched: an idle joystick repaints nothing.
    for (std::uint64_t changed = lights.redRows ^ shownLights_.redRows; changed != 0;
         changed &= changed - 1) {
        const auto row = static_cast<std::size_t>(std::countr_zero(changed));
        if (QLabel* label = labels_[row])
            label->setPalette(lights.red(static_cast<int>(row)) ? pushedPalette_ : QPalette());
    }
    if (lights.connected != shownLights_.connected)
        notConnectedLine_->setVisible(!lights.connected);
    shownLights_ = lights;
}

}  // namespace zum
