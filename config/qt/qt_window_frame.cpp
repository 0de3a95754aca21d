#include "qt_window_frame.h"

#include <QLayout>

#include "menu_editor_widgets.h"

namespace zum {

void setFixedToolFrame(QWidget& window, QSize clientSize) {
    window.setWindowFlags(Qt::Window | kFixedFrameHints);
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
    showErrorBox(window, shownText(failure.what()));
}

}  // namespace zum
