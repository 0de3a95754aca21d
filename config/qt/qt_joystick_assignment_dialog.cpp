/*
 * Edits the keys that a pad's stick, buttons and quit combination send, and colours a row's label
 * red while its input is pushed. `mapping_` is the working copy: loading fills it from the file,
 * the controls write into it and mark the edits pending, and writeEdits puts it back into the
 * file. `filling_` keeps the controls' own signals from counting as edits during a load. One row
 * number joins a table entry, its field, label and quit box, and its bit in the monitor's lights.
 * The watch on the pad calls tick, which compares the new lights with those last shown.
 */
#include "qt_joystick_assignment_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <bit>

#include "JoystickAssignments.h"
#include "JoystickButtonNames.h"
#include "JoystickList.h"
#include "KeyAssignments.h"
#include "KeyName.h"
#include "PadInStep.h"
#include "qt_joystick_watch.h"
#include "qt_key_capture.h"
#include "qt_shown_text.h"
#include "qt_window_frame.h"

namespace zum {

namespace {

// The rows: Up, Down, Left, Right, the quit key, then the buttons.
constexpr std::size_t kQuitKeyRow = 4;
constexpr std::size_t kFirstButtonRow = 5;
constexpr int kButtonsPerColumn = 16;
constexpr int kQuitBoxesPerLine = 8;

// Buttons count from 1: button 1 is row 5 and button 16 is row 20. A 0 must not come in here,
// since the sum would wrap round to row 4, the quit key.
std::size_t rowOfButton(int button) {
    return kFirstButtonRow + static_cast<std::size_t>(button - 1);
}

}  // namespace

JoystickAssignmentDialog::JoystickAssignmentDialog(const std::filesystem::path& cabinetFolder,
                                                   const JoystickOpener& openJoystick,
                                                   QWidget* parent)
    : AssignmentDialog("joystickAssignmentDialog", QStringLiteral("Edit Assignments"),
                       "applyJoystickButton", QStringLiteral("Use the front end's keys"), parent),
      settings_(cabinetFolder, kJoystickDialogSettingsName),
      openJoystick_(openJoystick) {
    // Sized before the groups are built, because these store their widgets by row number. Slots
    // without a widget stay null: the quit key has no entry in `labels_`, and rows 0 to 4 have
    // none in `quitCheckBoxes_`.
    const std::size_t rows = joystickAssignmentRows().size();
    fields_.assign(rows, nullptr);
    labels_.assign(rows, nullptr);
    quitCheckBoxes_.assign(rows, nullptr);

    // Created in reading order, which is the focus order: the left column, then the right.
    // The stick and the quit sequence sit beside the buttons, so that the dialog with its
    // frame fits a 1280x720 TV.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(axisGroup());
    left->addWidget(quitSequenceGroup());
    padStepLine()->setWordWrap(true);
    left->addWidget(padStepBox());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(buttonsGroup());
    right->addWidget(new QLabel(QStringLiteral("Double click to clear."), this));
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    columns->addLayout(left);
    columns->addLayout(right, 1);

    // While the joystick cannot be read; the captions stay as they are.
    notConnectedLine_ = new QLabel(this);
    // The window has a fixed size, so the line keeps its place and nothing moves when it appears.
    hideKeepingRoom(notConnectedLine_);
    auto* lines = new QVBoxLayout;
    lines->addWidget(notConnectedLine_);
    lines->addWidget(notAppliedLine());
    lines->addWidget(statusLine());
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lines, 1);
    bottom->addWidget(applyButton());
    bottom->addWidget(closeWindowButton());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(columns);
    layout->addLayout(bottom);
    makeFixedWindow(*this, QSize(306, 468), ContentsRoom::Least);

    // WindowText is the colour a label draws its text with. tick sets this palette on a pushed row
    // and a default one when it is released.
    pushedPalette_.setColor(QPalette::WindowText, Qt::red);

    // Loaded before the pad is opened, since the file says which joystick id to open. The groups
    // must exist by now, because loading fills their controls.
    loadAssignments();
    readJoystick_ = openJoystick(mapping_.joystickId);
    notConnectedLine_->setText(
        QStringLiteral("Joystick %1 is not connected.").arg(mapping_.joystickId));
    shownLights_.connected = true;  // as the window starts: no line, no red label
    showTitle(true);
    // If the pad cannot be read, this differs from the connected state assumed above, so the line
    // appears and the title changes at once.
    tick();
    // tick names the buttons only when the connection changes. A pad that is there from the start
    // is no change, so its captions are set here.
    showButtonNames(shownLights_.connected);
    // A label lights when the pad's event arrives; an idle pad wakes nothing. A child of the
    // dialog.
    const JoystickProbe::Descriptors descriptors = readJoystick_.descriptors;
    // A probe without descriptors gives the watch an empty list instead of a call to an empty
    // function.
    new JoystickWatch([descriptors] { return descriptors ? descriptors() : std::vector<int>(); },
                      [this] {
                          tick();
                          return false;
                      },
                      kMonitorIntervalMs, this);
}

// Places the label in `column` and the field in the one after it, and files both under `row`,
// where showKeys, setKey and tick look for them. `row` must be within the table.
void JoystickAssignmentDialog::addKeyRow(std::size_t row, QGridLayout& grid, int line, int column,
                                         QWidget* parent) {
    const JoystickAssignmentRow& r = joystickAssignmentRows()[row];
    auto* label = new QLabel(QString::fromLatin1(r.caption), parent);
    label->setObjectName(QString::fromLatin1(r.label));
    auto* field = new KeyCaptureEdit(parent);
    field->setObjectName(QString::fromLatin1(r.field));
    // The caption of a button row is replaced by the pad's own button names later; the accessible
    // name stays the plain number.
    if (r.control == JoystickControl::Button) {
        field->setAccessibleName(QStringLiteral("Button %1").arg(r.button));
        // Room for the longest caption a pad's button names give, in the fixed window.
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QStringLiteral("32 (Start)")));
    }
    // Room for the longest key names ("Backspace", "Page Down") in the narrowest field.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("Page Down")) +
                           12);
    label->setBuddy(field);
    grid.addWidget(label, line, column);
    grid.addWidget(field, line, column + 1);
    // A captured key and a double click both go through setKey, so that the field, the pending
    // mark and the pad line stay in step. The double click stores NoKey.
    connect(field, &KeyCaptureEdit::keyCaptured, this,
            [this, row](KeyCode code) { setKey(row, code); });
    connect(field, &KeyCaptureEdit::doubleClicked, this, [this, row] { setKey(row, vk::NoKey); });
    labels_[row] = label;
    fields_[row] = field;
}

QWidget* JoystickAssignmentDialog::axisGroup() {
    auto* group = new QGroupBox(QStringLiteral("Axis"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 4, 6, 4);
    for (int line = 0; line < 4; ++line)
        addKeyRow(static_cast<std::size_t>(line), *grid, line, 0, group);
    // Spare width goes to the key fields, not to the captions.
    grid->setColumnStretch(1, 1);
    return group;
}

// Builds the switch, a box for each button, the quit key and the choice of action. Only the boxes
// and the key field are filed by row; the switch and the action list have members of their own.
QWidget* JoystickAssignmentDialog::quitSequenceGroup() {
    auto* group = new QGroupBox(QStringLiteral("Quit Sequence"), this);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(4);
    // "Enable" first: it unlocks the boxes and the key below it.
    quitSequenceEnabledBox_ = new QCheckBox(QStringLiteral("Enable"), group);
    quitSequenceEnabledBox_->setObjectName(QStringLiteral("quitSequenceBox"));
    // The slot uses the quit key's field and the action list, which are made further down. That
    // holds because nothing toggles the switch before loadAssignments runs.
    connect(quitSequenceEnabledBox_, &QCheckBox::toggled, this,
            &JoystickAssignmentDialog::switchQuitSequence);
    layout->addWidget(quitSequenceEnabledBox_);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(4);
    const auto rows = joystickAssignmentRows();
    for (int button = 1; button <= kJoystickButtons; ++button) {
        const std::size_t row = rowOfButton(button);
        auto* box = new QCheckBox(QString::number(button), group);
        box->setObjectName(QString::fromLatin1(rows[row].checkBox));
        box->setAccessibleName(QStringLiteral("Quit button %1").arg(button));
        // Eight boxes to a line: button 10 gives 9 / 8 = 1 and 9 % 8 = 1, the second box of the
        // second line.
        grid->addWidget(box, (button - 1) / kQuitBoxesPerLine, (button - 1) % kQuitBoxesPerLine);
        // The flag is copied during a load as well; only the pending mark depends on `filling_`.
        connect(box, &QCheckBox::toggled, this, [this, button](bool checked) {
            mapping_.quitButtons[static_cast<std::size_t>(button - 1)] = checked;
            if (!filling_) setPending(true);
        });
        quitCheckBoxes_[row] = box;
    }
    layout->addLayout(grid);
    auto* quitKeyLabel = new QLabel(QStringLiteral("Quit key:"), group);
    quitKeyLabel->setObjectName(QStringLiteral("quitKeyLabel"));
    // Built here and not by addKeyRow, because its label is never lit and so has no place in
    // `labels_`.
    auto* quitKey = new KeyCaptureEdit(group);
    quitKey->setObjectName(QString::fromLatin1(rows[kQuitKeyRow].field));
    quitKey->setAccessibleName(QStringLiteral("Quit key"));
    quitKeyLabel->setBuddy(quitKey);
    connect(quitKey, &KeyCaptureEdit::keyCaptured, this,
            [this](KeyCode code) { setKey(kQuitKeyRow, code); });
    connect(quitKey, &KeyCaptureEdit::doubleClicked, this,
            [this] { setKey(kQuitKeyRow, vk::NoKey); });
    fields_[kQuitKeyRow] = quitKey;
    auto* quitKeyRow = new QHBoxLayout;
    quitKeyRow->addWidget(quitKeyLabel);
    quitKeyRow->addWidget(quitKey, 1);
    layout->addLayout(quitKeyRow);
    // What the combination does: ZumJoy sends the quit key, or asks ZumFE to close the
    // program it started.
    auto* quitActionLabel = new QLabel(QStringLiteral("When the quit buttons are held:"), group);
    quitActionList_ = new QComboBox(group);
    quitActionList_->setObjectName(QStringLiteral("quitActionList"));
    // The order matters: index 0 is Key and index 1 is Close, both in the handler below and in
    // loadAssignments.
    quitActionList_->addItem(QStringLiteral("Send the quit key"));
    quitActionList_->addItem(QStringLiteral("Close the program in front"));
    quitActionLabel->setBuddy(quitActionList_);
    // Connected after the items are added, so that the first item becoming current is not taken
    // for an edit.
    connect(quitActionList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QuitAction action = index == 1 ? QuitAction::Close : QuitAction::Key;
        // Compared before the assignment below, which would hide the difference.
        if (!filling_ && mapping_.quitAction != action) setPending(true);
        mapping_.quitAction = action;
    });
    layout->addWidget(quitActionLabel);
    layout->addWidget(quitActionList_);
    return group;
}

QWidget* JoystickAssignmentDialog::buttonsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Buttons"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(1);
    grid->setContentsMargins(6, 4, 6, 4);
    for (int button = 1; button <= kJoystickButtons; ++button) {
        addKeyRow(rowOfButton(button), *grid, (button - 1) % kButtonsPerColumn,
                  2 * ((button - 1) / kButtonsPerColumn), group);
    }
    // Columns 1 and 3 hold the key fields, which share the spare width equally.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

// Replaces the working copy with what the file holds and brings the controls in line with it.
// Edits not applied are lost, so it is for times when none are waiting.
void JoystickAssignmentDialog::loadAssignments() {
    // Setting the controls below emits the same signals as a click; while this is on, they do not
    // mark edits as pending.
    filling_ = true;
    mapping_ = readJoystickAssignments(settings_);
    showKeys();
    // Setting a box copies its state into the flags: take the flags first.
    const JoystickMapping stored = mapping_;
    quitSequenceEnabledBox_->setChecked(stored.quitSequenceEnabled);
    quitActionList_->setCurrentIndex(stored.quitAction == QuitAction::Close ? 1 : 0);
    for (int button = 1; button <= kJoystickButtons; ++button)
        quitCheckBoxes_[rowOfButton(button)]->setChecked(
            stored.quitButtons[static_cast<std::size_t>(button - 1)]);
    // Called outright, because a box emits `toggled` only when its state changes. With the
    // sequence off in the file and the box already unticked, the controls below it would otherwise
    // stay enabled.
    switchQuitSequence();
    filling_ = false;
    // The keys may differ from those the pad line was last judged by.
    updatePadStep();
}

// Walks the whole table, so the groups must have put a field in each row first.
void JoystickAssignmentDialog::showKeys() {
    const auto rows = joystickAssignmentRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        fields_[r]->setText(QString::fromStdString(KeyName(assignedKey(mapping_, rows[r]))));
}

// Judges the keys as edited here, not as stored, against the front end's keys in the file. So the
// line follows each key change before Apply.
void JoystickAssignmentDialog::updatePadStep() {
    FrontendKeys frontEnd;
    try {
        frontEnd = readKeyAssignments(settings_);  // the one settings file, its ZumFE keys
    } catch (const std::exception&) {
        // The pad line stays as it was.
        return;  // unreadable now: Apply says why
    }
    // The two flags are independent, so the case with both is tested first; otherwise the text for
    // the stick alone would hide the buttons. With neither, the empty text hides the line.
    const PadStep step = padStep(mapping_, frontEnd);
    if (step.stick && step.buttons)
        showPadStep(QStringLiteral(
            "The stick and buttons 1 and 2 do not send the front end's keys: ZumFE will not "
            "follow this pad."));
    else if (step.stick)
        showPadStep(
            QStringLiteral("The stick does not send the front end's Up, Down, "
                           "Left and Right keys: ZumFE will not follow it."));
    else if (step.buttons)
        showPadStep(
            QStringLiteral("Buttons 1 and 2 do not send the front end's Select "
                           "and Cancel keys: ZumFE will not follow them."));
    else
        showPadStep(QString());
}

// Changes only the working copy; the file is written by Apply, like any other edit.
void JoystickAssignmentDialog::fixPadStep() {
    try {
        // The keys are read before `mapping_` is assigned, so a failed read leaves the edits as
        // they were.
        mapping_ = withFrontEndKeys(mapping_, readKeyAssignments(settings_));
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    showKeys();
    setPending(true);
    // Judges the new keys, so that the line goes away once they are in step.
    updatePadStep();
}

// Loads the file again, and opens a joystick anew only when the file now names another one.
void JoystickAssignmentDialog::reload() {
    // Kept before the load, which overwrites the id.
    const std::int32_t watched = mapping_.joystickId;
    loadAssignments();
    if (mapping_.joystickId != watched) {
        readJoystick_ = openJoystick_(mapping_.joystickId);
        notConnectedLine_->setText(
            QStringLiteral("Joystick %1 is not connected.").arg(mapping_.joystickId));
        // Title and captions belong to the new pad, but the connected state is that of the last
        // tick. tick redraws them only on a change, so two connected pads in a row need these
        // calls.
        showTitle(shownLights_.connected);
        showButtonNames(shownLights_.connected);
    }
}

// assignedKey gives a reference into `mapping_`, so the same lookup that showKeys reads with is
// used here to write. Setting the key a row already has marks an edit too.
void JoystickAssignmentDialog::setKey(std::size_t row, KeyCode code) {
    assignedKey(mapping_, joystickAssignmentRows()[row]) = code;
    fields_[row]->setText(QString::fromStdString(KeyName(code)));
    setPending(true);
    updatePadStep();
}

// Runs when the box is toggled and at the end of a load. It only enables or disables the controls:
// the ticked buttons, the key and the action keep their values while the sequence is off.
void JoystickAssignmentDialog::switchQuitSequence() {
    const bool enabled = quitSequenceEnabledBox_->isChecked();
    // Tested before the flag is overwritten, so that only a real change by the user counts as an
    // edit.
    if (!filling_ && mapping_.quitSequenceEnabled != enabled) setPending(true);
    mapping_.quitSequenceEnabled = enabled;
    // The rows of the stick and of the quit key have no box.
    for (QCheckBox* box : quitCheckBoxes_)
        if (box) box->setEnabled(enabled);
    fields_[kQuitKeyRow]->setEnabled(enabled);
    quitActionList_->setEnabled(enabled);
}

// Writes the whole working copy, not single changes. An error is not caught here but goes on to
// the caller, as writeEdits promises.
std::filesystem::path JoystickAssignmentDialog::writeEdits() {
    applyJoystickAssignments(settings_, mapping_);
    return settings_.path();
}

// The pad is asked for its name only while connected and when the probe can give one; otherwise
// the entry is made from the id and an empty name.
void JoystickAssignmentDialog::showTitle(bool connected) {
    const std::string name = connected && readJoystick_.name ? readJoystick_.name() : "";
    setWindowTitle(QStringLiteral("Edit Assignments - %1")
                       .arg(shownText(joystickEntry(mapping_.joystickId, name)) +
                            (connected ? QString() : QStringLiteral(" (not connected)"))));
}

// Without a connection, or with a probe that gives no codes, captions and greying are worked out
// from an empty list.
void JoystickAssignmentDialog::showButtonNames(bool connected) {
    const std::vector<unsigned> codes = connected && readJoystick_.buttonCodes
                                            ? readJoystick_.buttonCodes()
                                            : std::vector<unsigned>();
    for (int button = 1; button <= kJoystickButtons; ++button) {
        QLabel* label = labels_[rowOfButton(button)];
        label->setText(QString::fromStdString(buttonCaption(button, codes)));
        // Rows beyond the pad's buttons are greyed; their keys stay editable.
        label->setEnabled(padHasButton(button, codes));
    }
}

// Reads the pad once and brings the labels, the line and the title up to date. It runs at
// construction and then whenever the watch calls.
void JoystickAssignmentDialog::tick() {
    // A probe that cannot read counts as a failed read, that is, a pad not connected.
    const MonitorLights lights =
        monitorLights(readJoystick_.read ? readJoystick_.read() : std::nullopt);
    // Only the labels whose colour changes are touched: an idle joystick repaints nothing.
    for (std::uint64_t changed = lights.redRows ^ shownLights_.redRows; changed != 0;
         changed &= changed - 1) {
        // The XOR leaves one bit for each row that changes, taken lowest first. If row 2 was red
        // and row 5 is now, `changed` is 100100 in binary: row 2 loses its red, `changed &
        // (changed - 1)` leaves 100000, row 5 turns red, and 0 ends the loop.
        const auto row = static_cast<std::size_t>(std::countr_zero(changed));
        // The quit key's row has no label.
        if (QLabel* label = labels_[row])
            label->setPalette(lights.red(static_cast<int>(row)) ? pushedPalette_ : QPalette());
    }
    // Only a change of state gets here, so the name and the button codes are not asked for at each
    // event.
    if (lights.connected != shownLights_.connected) {
        notConnectedLine_->setVisible(!lights.connected);
        showTitle(lights.connected);
        showButtonNames(lights.connected);
    }
    // Comes last, since both comparisons above need the lights shown before.
    shownLights_ = lights;
}

}  // namespace zum
