#pragma once
// ZumConf's main window: the tabs "ZumFE", "ZumPlay" and "ZumJoy".
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SettingsFile.h"

namespace zum {

class ConfigurationWindow : public QWidget {
    Q_OBJECT
  public:
    // `cabinetFolder` holds the settings file and "Themes"; `joysticksPresent` counts the
    // joysticks for the list on the "ZumJoy" tab.
    ConfigurationWindow(const std::filesystem::path& cabinetFolder,
                        std::function<int()> joysticksPresent, QWidget* parent = nullptr);

    // The tool windows that the "show" buttons bring up; each is shown as it is, never
    // reloaded. Until a menu editor is handed over, "Edit Menu Layout..." stays disabled.
    void setMenuEditor(QWidget* editor);
    void setKeyAssignmentDialog(QWidget* dialog);
    void setJoystickAssignmentDialog(QWidget* dialog);

  public slots:
    void
    applyFrontendSettings();  // "Apply" on the "ZumFE" tab: the theme and the screen-saver switch

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void fillTabs();  // fills the "ZumFE" and "ZumJoy" tabs, once
    void showToolWindow(QWidget* window);
    QWidget* frontendPage();
    QWidget* playerPage();
    QWidget* joystickPage();

    SettingsFile settings_;
    std::filesystem::path cabinetFolder_;
    std::function<int()> joysticksPresent_;
    bool filled_ = false;
    std::vector<std::string> knownThemeNames_;  // stored bytes of the names shown

    QComboBox* themeList_ = nullptr;
    QCheckBox* disableScreensaverBox_ = nullptr;
    QCheckBox* fillScreenBox_ = nullptr;
    QPushButton* editMenuLayoutButton_ = nullptr;
    QPushButton* editKeyAssignmentsButton_ = nullptr;
    QPushButton* applyFrontendButton_ = nullptr;
    QComboBox* joystickList_ = nullptr;
    QPushButton* editJoystickAssignmentsButton_ = nullptr;

    QPointer<QWidget> menuEditor_;
    QPointer<QWidget> keyAssignmentDialog_;
    QPointer<QWidget> joystickAssignmentDialog_;
};

}  // namespace zum
