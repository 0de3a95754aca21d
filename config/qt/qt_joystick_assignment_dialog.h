#pragma once
// ZumConf's joystick assignment dialog: the key of each stick direction and
// button, the quit sequence, and the monitor that colours the label of every direction and
// button that is pushed or held.
#include <QLabel>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "JoystickMapping.h"
#include "JoystickMonitor.h"
#include "SettingsFile.h"

class QCheckBox;
class QPushButton;
class QGridLayout;

namespace zum {

class KeyCaptureEdit;

class JoystickAssignmentDialog : public QWidget {
    Q_OBJECT
  public:
    // Reads the joystick section now (the window's creation), opens the joystick the
    // section names through `openJoystick` and starts the monitor, which runs whether
    // the dialog is shown or not, woken by the joystick's descriptors.
    JoystickAssignmentDialog(const std::filesystem::path& cabinetFolder,
                             const JoystickOpener& openJoystick, QWidget* parent = nullptr);

    const JoystickMapping& mapping() const { return mapping_; }
    // Keys or quit buttons changed that Apply has not written.
    bool hasPendingEdits() const { return pending_; }
    // Apply; false when the file could not be written (the message was shown).
    bool applyEdits();

  public slots:
    void applyAssignments();    // "Apply": writes the whole joystick section
    void switchQuitSequence();  // "Enable": the quit-sequence controls follow it
    void tick();                // the monitor
    void useFrontEndKeys();     // "Use the front end's keys": the stick and buttons 1 and 2

  protected:
    // Each opening shows the file as it is now, unless edits wait for Apply.
    void showEvent(QShowEvent* event) override;
    // Coming to the front: the front end's keys may have changed meanwhile.
    void changeEvent(QEvent* event) override;
    // Escape closes the dialog, unless a key field has the focus.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void loadAssignments();
    void showKeys();
    // The line and button shown while the pad does not send the front end's keys.
    void updatePadStep();
    void setPending(bool pending);
    // "Edit Assignments - Joystick N: <name>", or "(not connected)".
    void showTitle(bool connected);
    // "1 (A)", "8 (Start)" where the pad says what its buttons are.
    void showButtonNames(bool connected);
    void setKey(std::size_t row, KeyCode code);
    QWidget* axisGroup();
    QWidget* quitSequenceGroup();
    QWidget* buttonsGroup();
    QWidget* padStepGroup();
    // Adds the row's label and field to a grid of label and field pairs.
    void addKeyRow(std::size_t row, QGridLayout& grid, int line, int column, QWidget* parent);

    SettingsFile settings_;
    JoystickMapping mapping_;
    JoystickProbe readJoystick_;
    MonitorLights shownLights_;

    // Indexed like joystickAssignmentRows(): the field of every row, the label of every row
    // but the quit key, the quit check box of every button row.
    std::vector<KeyCaptureEdit*> fields_;
    std::vector<QLabel*> labels_;
    std::vector<QCheckBox*> quitCheckBoxes_;
    QCheckBox* quitSequenceEnabledBox_ = nullptr;
    QLabel* notConnectedLine_ = nullptr;
    QLabel* notAppliedLine_ = nullptr;
    QLabel* padStepLine_ = nullptr;
    QLabel* statusLine_ = nullptr;  // "Saved to <path>" after Apply
    QPushButton* useFrontEndKeysButton_ = nullptr;
    JoystickOpener openJoystick_;
    bool pending_ = false;
    bool filling_ = false;  // the controls are being set from the file: no edit
    QPalette pushedPalette_;
};

}  // namespace zum
