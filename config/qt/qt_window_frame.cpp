#include "qt_window_frame.h"

#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include "WindowPlacement.h"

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

namespace {

ScreenRect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// What the window manager adds around `window`; the usual allowance until it has said.
FrameMargins marginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (frame == inner) return kFrameAllowance;
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

}  // namespace

void showOnScreen(QWidget& window, const QWidget* beside) {
    const bool firstTime = !window.testAttribute(Qt::WA_WState_ExplicitShowHide);
    QScreen* screen = beside ? beside->screen() : window.screen();
    if (screen) {
        const ScreenRect area = rectOf(screen->availableGeometry());
        const FrameMargins margins =
            marginsOf(firstTime && beside && beside->isVisible() ? *beside : window);
        ScreenRect frame = framed(window.width(), window.height(), margins);
        ScreenPoint at;
        if (firstTime && beside && beside->isVisible()) {
            at = firstPlacement(frame, rectOf(beside->frameGeometry()), area);
        } else {
            frame.x = window.frameGeometry().x();
            frame.y = window.frameGeometry().y();
            at = keptOnScreen(frame, area);
        }
        window.move(at.x, at.y);  // a window's position is its frame's
    }
    bringToFront(window);
}

void showErrorBox(QWidget* window, const QString& message) {
    QMessageBox::critical(window, QStringLiteral("ZumConf"), message);
}

QPushButton* closeButton(QWidget& window) {
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    button->setObjectName(QStringLiteral("closeWindowButton"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    return button;
}

QLabel* statusLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("statusLine"));
    // A long path must not widen the fixed window: the line takes the room there is.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return line;
}

QString savedToText(const QString& file) {
    return QStringLiteral("Saved to %1").arg(file);
}

void showStatus(QLabel* line, const QString& text) {
    line->setToolTip(text);
    line->setText(line->width() > 0
                      ? line->fontMetrics().elidedText(text, Qt::ElideMiddle, line->width())
                      : text);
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
