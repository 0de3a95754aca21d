#pragma once
// ZumConf's joystick assignment dialog: the key of each stick direction and
// button, the quit sequence, and the monitor that colours the label of every direction and
// button that is pushed or held.
#include <QLabel>
#include <QPalette>
#include <filesystem>
#include <vector>

#include "JoystickMapping.h"
#include "JoystickMonitor.h"
#include "SettingsFile.h"
#include "qt_assignment_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;

namespace zum {

class KeyCaptureEdit;

class JoystickAssignmentDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    // Reads the joystick section now (the window's creation), opens the joystick the
    // section names through `openJoystick` and starts the monitor, which runs whether
    // the dialog is shown or not, woken by the joystick's descriptors.
    JoystickAssignmentDialog(const std::filesystem::path& cabinetFolder,
                             const JoystickOpener& openJoystick, QWidget* parent = nullptr);

    const JoystickMapping& mapping() const { return mapping_; }

  public slots:
    void applyAssignments() { applyEdits(); }  // "Apply": writes the whole joystick section
    void switchQuitSequence();                 // "Enable": the quit-sequence controls follow it
    void tick();                               // the monitor
    void useFrontEndKeys() { fixPadStep(); }   // "Use the front end's keys"

  protected:
    std::filesystem::path writeEdits() override;
    // The file as it is now; a joystick id changed meanwhile is watched from then on.
    void reload() override;
    // The line and button shown while the pad does not send the front end's keys.
    void updatePadStep() override;
    // The stick and buttons 1 and 2 take the front end's keys.
    void fixPadStep() override;

  private:
    void loadAssignments();
    void showKeys();
    // "Edit Assignments - Joystick N: <name>", or "(not connected)".
    void showTitle(bool connected);
    // "1 (A)", "8 (Start)" where the pad says what its buttons are.
    void showButtonNames(bool connected);
    void setKey(std::size_t row, KeyCode code);
    QWidget* axisGroup();
    QWidget* quitSequenceGroup();
    QWidget* buttonsGroup();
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
    QComboBox* quitActionList_ = nullptr;  // in the order of QuitAction
    QLabel* notConnectedLine_ = nullptr;
    JoystickOpener openJoystick_;
    bool filling_ = false;  // the controls are being set from the file: no edit
    QPalette pushedPalette_;
};

}  // namespace zum
