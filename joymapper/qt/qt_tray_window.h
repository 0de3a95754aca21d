#pragma once
// ZumJoy's small window and its tray icon.
#include <QIcon>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zum {

// The program's own icon: a joystick, 32 x 32.
QIcon zumJoyIcon();

class TrayWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kPollInterval = 33;  // milliseconds

    // `pollTick`, when given, runs every 33 ms whether the window is shown or not. Without a tray
    // to show the icon in (`trayAvailable` asks), the window starts shown and is minimized instead
    // of hidden, so that the program can always be reached and closed.
    TrayWindow(std::function<void()> pollTick, std::function<bool()> trayAvailable,
               QWidget* parent = nullptr);

    QSystemTrayIcon& trayIcon() { return trayIcon_; }

    void showFromTray();  // a click on the tray icon
    void hideToTray();    // "Go to tray"

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    std::function<void()> pollTick_;
    std::function<bool()> trayAvailable_;
    QPushButton* closeButton_;
    QPushButton* trayButton_;
    QTimer timer_;
    QSystemTrayIcon trayIcon_;
};

}  // namespace zum
