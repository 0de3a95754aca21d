#include "qt_window_frame.h"

#include <QLayout>
#include <QMessageBox>

#include "TextEncoding.h"

namespace zum {

void setFixedToolFrame(QWidget& window, QSize clientSize) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (QLayout* layout = window.layout()) layout->activate();
    window.setFixedSize(clientSize.expandedTo(window.minimumSizeHint()));
}

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void showError(QWidget* window, const std::exception& failure) {
    QMessageBox::critical(window, QStringLiteral("ZumConf"),
                          QString::fromStdString(displayText(failure.what())));
}

}  // namespace zum
