#include "qt_window_frame.h"

#include <QLayout>
#include <QMessageBox>

namespace zum {

void makeFixedWindow(QWidget& window, QSize startSize, ContentsRoom room) {
    Qt::WindowFlags kind = window.windowFlags() & Qt::WindowType_Mask;
    if (kind == Qt::Widget) kind = Qt::Window;
    window.setWindowFlags(kind | kFixedFrameHints);
    QSize needed;
    if (room == ContentsRoom::Least) {
        if (QLayout* layout = window.layout()) layout->activate();
        needed = window.minimumSizeHint();
    } else {
        needed = window.sizeHint();
    }
    window.setFixedSize(startSize.expandedTo(needed));
}

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void showErrorBox(QWidget* window, const QString& message) {
    QMessageBox::critical(window, QStringLiteral("ZumConf"), message);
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

}  // namespace zum
