#pragma once
// What the editor's three windows share: the fixed single border, the boxes that take
// typed text literally, and the label that names its field. ZumConf's other windows take
// their frame, error box and shown texts from here too.
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zum {

// The frame of every ZumConf window, whatever its kind: a title bar with the system menu,
// the minimise box and the close box; no maximise box, not resizable.
inline constexpr Qt::WindowFlags kFixedFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A fixed window with system menu and minimise box: the given size is where it starts;
// it grows once if its contents need more, and never changes afterwards.
void makeFixedWindow(QWidget* window, QSize startSize);

// An editable drop-down box whose typed text stays as typed: nothing is completed, and
// Enter adds no entry.
QComboBox* editableBox(const char* objectName, QWidget* parent);
// The same with the six type captions.
QComboBox* typeBox(const char* objectName, QWidget* parent);
// A drop-down list that takes no typed text: only its entries can be chosen.
QComboBox* pickList(const char* objectName, QWidget* parent);

QLabel* fieldLabel(const char* objectName, const char* caption, QWidget* buddy, QWidget* parent);

// A modal dialog with "Cancel" and "Ok" that keeps its answer as a byte: 1 for "Ok", 0 for
// "Cancel", the close box and Escape. Its boxes keep what was entered last time.
class AnswerDialog : public QDialog {
  public:
    // Shows the dialog modally, the answer reset first; true when the answer is 1.
    bool ask();
    std::uint8_t answer() const { return answer_; }

  protected:
    AnswerDialog(QWidget* parent, const char* objectName, const char* caption);
    // The button row, "Cancel" then "Ok" (the default button), at the right.
    QHBoxLayout* buttonRow(const char* cancelName, const char* okName,
                           const std::function<void()>& ok, const std::function<void()>& cancel);
    void closeWith(std::uint8_t answer);

  private:
    std::uint8_t answer_ = 0;
};

// ZumConf's error message box: "ZumConf", the critical icon, `message` and "OK".
void showErrorBox(QWidget* parent, const QString& message);

// Stored texts are bytes: UTF-8, or Windows-1252 from a cabinet made on Windows. Typed
// text is stored as UTF-8.
QString shownText(std::string_view stored);
std::string storedText(const QString& shown);

}  // namespace zum
