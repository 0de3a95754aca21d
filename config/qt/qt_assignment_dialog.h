#pragma once
// What ZumConf's key and joystick dialogs share: edits that wait for Apply, with the line
// that says so; Apply and Close; Escape; the file read again when the dialog is shown; the
// line that says whether the pad sends the front end's keys, with the button that makes it.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <exception>
#include <filesystem>

namespace zum {

class AssignmentDialog : public QWidget {
    Q_OBJECT
  public:
    // Edits that Apply has not written.
    bool hasPendingEdits() const { return pending_; }
    // Apply; false when the file could not be written (the message was shown).
    bool applyEdits();

  protected:
    // `applyButtonName` names the Apply button; `fixPadCaption` is the caption of the
    // button that puts the pad in step with the front end (none when empty).
    AssignmentDialog(const char* objectName, const QString& title, const char* applyButtonName,
                     const QString& fixPadCaption, QWidget* parent);

    // Writes the edits (raises an error carrying the message when it cannot) and returns the
    // file written.
    virtual std::filesystem::path writeEdits() = 0;
    // Reads the file again into the controls.
    virtual void reload() = 0;
    // Shows or hides the pad line and its button (through showPadStep).
    virtual void updatePadStep() = 0;
    // The pad line's button was clicked.
    virtual void fixPadStep() {}

    void setPending(bool pending);
    // Shows `text` in the pad line, with its button; an empty text hides both.
    void showPadStep(const QString& text);
    // Shows a failure's message in the error box.
    void showFailure(const std::exception& failure);

    QLabel* notAppliedLine() const { return notAppliedLine_; }
    QLabel* statusLine() const { return statusLine_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* closeWindowButton() const { return closeButton_; }
    // The pad line above its button, hidden at first, their room kept.
    QWidget* padStepBox() const { return padStepBox_; }
    QLabel* padStepLine() const { return padStepLine_; }

    // Each opening shows the file as it is now, unless edits wait for Apply.
    void showEvent(QShowEvent* event) override;
    // Coming to the front: the other dialog's keys may have changed meanwhile.
    void changeEvent(QEvent* event) override;
    // Escape closes the dialog, unless a key field has the focus.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* notAppliedLine_ = nullptr;
    QLabel* statusLine_ = nullptr;  // "Saved to <path>" after Apply
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QWidget* padStepBox_ = nullptr;
    QLabel* padStepLine_ = nullptr;
    QPushButton* fixPadButton_ = nullptr;
    bool pending_ = false;
};

// Keeps the widget's room in its layout while it is hidden, and hides it.
void hideKeepingRoom(QWidget* widget);

}  // namespace zum
