/*
 * Draws the joystick icon and runs the small window that sits behind the tray icon. The
 * constructor wires buttons, tray icon and poll timer together, and the Qt event loop drives the
 * rest. Both ways of putting the window away ask trayAvailable_ first, so without a tray it is
 * minimized and not hidden. Closing it ends in closeEvent, which quits the application.
 */
#include "qt_tray_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace zum {

QIcon zumJoyIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Base of the joystick.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRoundedRect(QRectF(3.5, 21.5, 25, 8), 3, 3);
    // Fire button on the base.
    p.setBrush(QColor(0xFF, 0xD0, 0x00));
    p.drawEllipse(QRectF(21, 23, 5, 4));
    // Stick and ball.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 3, Qt::SolidLine, Qt::RoundCap));
    // The upper end (12, 10) lies inside the ball drawn next (x 6.5 to 17.5, y 2.5 to 13.5), so
    // the ball covers the stick's round cap.
    p.drawLine(QPointF(14, 24), QPointF(12, 10));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xE0, 0x10, 0x10));
    p.drawEllipse(QRectF(6.5, 2.5, 11, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xA0, 0xA0));
    p.drawEllipse(QRectF(9, 5, 3.5, 3));
    p.end();
    return QIcon(pixmap);
}

// An empty pollTick leaves the timer stopped, but trayAvailable is called without a check and must
// hold a function.
TrayWindow::TrayWindow(std::function<void()> pollTick, std::function<bool()> trayAvailable,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      pollTick_(std::move(pollTick)),
      trayAvailable_(std::move(trayAvailable)),
      closeButton_(new QPushButton(QStringLiteral("Close"), this)),
      trayButton_(new QPushButton(QStringLiteral("Go to tray"), this)) {
    setWindowTitle(QStringLiteral("ZumJoy"));
    setWindowIcon(zumJoyIcon());
    setFixedSize(130, 66);
    move(565, 140);

    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(17, 6, 97, 25);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    trayButton_->setObjectName(QStringLiteral("trayButton"));
    trayButton_->setGeometry(28, 36, 75, 25);
    connect(trayButton_, &QPushButton::clicked, this, &TrayWindow::hideToTray);

    trayIcon_.setIcon(zumJoyIcon());
    trayIcon_.setToolTip(QStringLiteral("ZumJoy"));
    connect(&trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) showFromTray();
            });

    timer_.setInterval(kPollInterval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (pollTick_) pollTick_();
    });
    if (pollTick_) timer_.start();

    // Shown in any case: a tray that appears later takes the icon.
    trayIcon_.show();
    if (!trayAvailable_()) show();
}

void TrayWindow::showFromTray() {
    // show() alone would leave a minimized window minimized; the mask clears that one bit and
    // keeps the others.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TrayWindow::hideToTray() {
    if (trayAvailable_())
        hide();
    else
        showMinimized();
}

void TrayWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program just as "Close" does.
    event->accept();
    trayIcon_.hide();
    // Needed because runZumJoy turns off quitting when the last window closes.
    QCoreApplication::quit();
}

void TrayWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayAvailable_()) {
        // Minimizing goes to the tray; after the state change has been handled.
        QTimer::singleShot(0, this, [this] {
            // Asked again because the window may have been restored before the timer ran. Clearing
            // the minimized bit causes another state change, but isMinimized() is false by then,
            // so no second hide is queued.
            if (isMinimized()) {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                hide();
            }
        });
    }
}

}  // namespace zum
