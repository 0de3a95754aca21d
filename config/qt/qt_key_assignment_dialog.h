#pragma once
// ZumConf's key assignment dialog: the six keys that drive ZumFE, each captured by
// pressing it in its field.
#include <QLabel>
#include <array>
#include <filesystem>

#include "FrontendSettings.h"
#include "SettingsFile.h"
#include "qt_assignment_dialog.h"

namespace zum {

class KeyCaptureEdit;

class KeyAssignmentDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    // Reads the six keys now (the window's creation); the values then live in the dialog.
    explicit KeyAssignmentDialog(const std::filesystem::path& cabinetFolder,
                                 QWidget* parent = nullptr);

    const FrontendKeys& keys() const { return keys_; }

  public slots:
    void applyKeys() { applyEdits(); }  // "Apply": writes the six keys

  protected:
    std::filesystem::path writeEdits() override;
    void reload() override;
    // The line shown while the pad does not send the keys the dialog holds.
    void updatePadStep() override;
    // The pad is to send the dialog's keys: Apply writes them to its section too.
    void fixPadStep() override;

  private:
    void capture(std::size_t row, KeyCode code);
    // The lines beside the fields naming every key two actions hold.
    void updateClashes();

    SettingsFile settings_;
    SettingsFile padSettings_;  // the same file, as the joystick dialog names it
    FrontendKeys keys_;
    std::array<KeyCaptureEdit*, 6> fields_{};  // in the order of keyAssignmentRows()
    QLabel* clashLine_ = nullptr;
    bool padFollows_ = false;  // Apply gives the pad the six keys
};

}  // namespace zum
