#pragma once
// ZumConf's main window: the tabs "ZumFE", "ZumPlay" and "ZumJoy".
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SettingsFile.h"

namespace zum {

class FrontendTab;
class JoystickTab;

class ConfigurationWindow : public QWidget {
    Q_OBJECT
  public:
    // `cabinetFolder` holds the settings file and "Themes"; `joysticksPresent` counts the
    // joysticks for the list on the "ZumJoy" tab.
    ConfigurationWindow(const std::filesystem::path& cabinetFolder,
                        std::function<int()> joysticksPresent, QWidget* parent = nullptr);

    // The tool windows that the "show" buttons bring up, each asked for only when its button
    // is clicked (so it may be made then); each is shown as it is, never reloaded. Until a
    // menu editor is handed over, "Edit Menu Layout..." stays disabled.
    using ToolWindow = std::function<QWidget*()>;
    void setMenuEditor(ToolWindow editor);
    void setKeyAssignmentDialog(ToolWindow dialog);
    void setJoystickAssignmentDialog(ToolWindow dialog);
    // The names of the pads present, in id order; when given, the list shows them and
    // refreshJoysticks() reads them again.
    void setJoystickNames(std::function<std::vector<std::string>()> names);

    // Work a tool window holds that would be lost when ZumConf ends: `what` names it in the
    // quit question, `finish` applies or saves it (false when it did not).
    struct PendingWork {
        QString what;
        std::function<bool()> pending;
        std::function<bool()> finish;
    };
    void addPendingWork(PendingWork work);

    enum class QuitAnswer { Finish, Discard, Cancel };
    // What the window asks; tests answer. Each left empty is asked in a message box.
    struct Questions {
        // Apply of a typed theme that has no folder; `folder` is where it would be. True: write.
        std::function<bool(QWidget* parent, const QString& folder)> useMissingTheme;
        // Closing while work is pending; `pending` names each piece.
        std::function<QuitAnswer(QWidget* parent, const QStringList& pending)> quit;
    };
    static Questions messageBoxQuestions();
    void setQuestions(Questions questions);

  public slots:
    void refreshJoysticks();  // a pad came or went
    void
    applyFrontendSettings();  // "Apply" on the "ZumFE" tab: the theme and the screen-saver switch

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void fillTabs();  // fills the "ZumFE" and "ZumJoy" tabs, once
    void showToolWindow(const ToolWindow& window);

    SettingsFile settings_;
    std::filesystem::path cabinetFolder_;
    std::function<int()> joysticksPresent_;
    std::function<std::vector<std::string>()> joystickNames_;
    bool filled_ = false;

    FrontendTab* frontendTab_ = nullptr;
    JoystickTab* joystickTab_ = nullptr;
    QLabel* statusLine_ = nullptr;  // "Saved to <path>" after Apply

    ToolWindow menuEditor_;
    ToolWindow keyAssignmentDialog_;
    ToolWindow joystickAssignmentDialog_;
    std::vector<PendingWork> pendingWork_;
    Questions questions_;
};

}  // namespace zum
