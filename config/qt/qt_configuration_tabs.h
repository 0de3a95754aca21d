#pragma once
// The three tabs of ZumConf's main window, one class each: "ZumFE" (theme, screen-saver
// switch, the front end's tool windows), "ZumPlay" (shown, not in use) and "ZumJoy" (the
// pads present and the joystick dialog).
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "MainWindowSettings.h"

namespace zum {

class FrontendTab : public QWidget {
    Q_OBJECT
  public:
    explicit FrontendTab(std::filesystem::path cabinetFolder, QWidget* parent = nullptr);

    // Shows the stored settings: the stored theme name even where no such folder exists.
    void showStored(const MainWindowSettings& stored);
    // The settings as the tab shows them now, the theme as it would be stored.
    MainWindowSettings edited() const;
    // The theme name that was stored last, as bytes.
    const std::string& storedTheme() const { return knownThemeNames_.front(); }
    void setStoredTheme(const std::string& theme) { knownThemeNames_.front() = theme; }
    // "Edit Menu Layout..." is enabled once there is a menu editor to show.
    void setMenuEditorAvailable(bool available);

  signals:
    void editMenuLayoutClicked();
    void editKeyAssignmentsClicked();
    void applyClicked();

  private:
    // The theme folders as they are now; the text in the box stays.
    void refreshThemes();

    std::filesystem::path cabinetFolder_;
    std::vector<std::string> knownThemeNames_{std::string()};  // stored bytes of the names
    QComboBox* themeList_ = nullptr;
    QCheckBox* disableScreensaverBox_ = nullptr;
    QCheckBox* fillScreenBox_ = nullptr;
    QPushButton* editMenuLayoutButton_ = nullptr;
};

// The player's settings as they will be; nothing here reads or writes yet.
class PlayerTab : public QWidget {
    Q_OBJECT
  public:
    explicit PlayerTab(QWidget* parent = nullptr);
};

class JoystickTab : public QWidget {
    Q_OBJECT
  public:
    explicit JoystickTab(QWidget* parent = nullptr);

    // Shows the list entries; the selected entry stays where it can. With `keepSame`, an
    // unchanged list is left as it is.
    void showJoysticks(const QStringList& entries, bool keepSame);

  signals:
    void editAssignmentsClicked();

  private:
    QComboBox* joystickList_ = nullptr;
};

}  // namespace zum
