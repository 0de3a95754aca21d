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

QLabel* notAppliedLine(QWidget* parent) {
    auto* line = new QLabel(QStringLiteral("Not applied yet"), parent);
    line->setObjectName(QStringLiteral("notAppliedLine"));
    QSizePolicy keepRoom = line->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    line->setSizePolicy(keepRoom);
    line->hide();
    return line;
}

void showError(QWidget* window, const std::exception& failure) {
    showErrorBox(window, shownText(failure.what()));
}

}  // namespace zum
