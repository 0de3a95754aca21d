#pragma once
// ZumConf's key assignment dialog: the six keys that drive ZumFE, each captured by
// pressing it in its field.
#include <QLabel>
#include <QWidget>
#include <array>
#include <filesystem>

#include "FrontendSettings.h"
#include "SettingsFile.h"

namespace zum {

class KeyCaptureEdit;

class KeyAssignmentDialog : public QWidget {
    Q_OBJECT
  public:
    // Reads the six keys now (the window's creation); the values then live in the dialog.
    explicit KeyAssignmentDialog(const std::filesystem::path& cabinetFolder,
                                 QWidget* parent = nullptr);

    const FrontendKeys& keys() const { return keys_; }
    // Keys captured that Apply has not written.
    bool hasPendingEdits() const { return pending_; }
    // Apply; false when the file could not be written (the message was shown).
    bool applyEdits();

  public slots:
    void applyKeys();  // "Apply": writes the six keys

  protected:
    // Each opening shows the file as it is now, unless edits wait for Apply.
    void showEvent(QShowEvent* event) override;
    // Coming to the front: the pad's keys may have changed meanwhile.
    void changeEvent(QEvent* event) override;
    // Escape closes the dialog, unless a key field has the focus.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void loadKeys();
    void capture(std::size_t row, KeyCode code);
    void setPending(bool pending);
    // The line shown while the pad does not send the keys the dialog holds.
    void updatePadStep();
    // The lines beside the fields naming every key two actions hold.
    void updateClashes();

    SettingsFile settings_;
    SettingsFile padSettings_;  // the same file, as the joystick dialog names it
    FrontendKeys keys_;
    std::array<KeyCaptureEdit*, 6> fields_{};  // in the order of keyAssignmentRows()
    QLabel* notAppliedLine_ = nullptr;
    QLabel* padStepLine_ = nullptr;
    QLabel* clashLine_ = nullptr;
    QLabel* statusLine_ = nullptr;  // "Saved to <path>" after Apply
    bool pending_ = false;
};

}  // namespace zum
