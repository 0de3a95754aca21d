#include "qt_window_frame.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <vector>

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

// The frames of the other windows open now, the main window aside.
std::vector<ScreenRect> otherOpenFrames(const QWidget& window, const QWidget* beside) {
    std::vector<ScreenRect> frames;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || w == beside || !w->isVisible()) continue;
        if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) continue;
        frames.push_back(rectOf(w->frameGeometry()));
    }
    return frames;
}

// The first place of `window` beside `beside`, its frame counted with `margins`.
void placeFirstTime(QWidget& window, const QWidget& beside, const FrameMargins& margins,
                    const ScreenRect& area) {
    const std::vector<ScreenRect> open = otherOpenFrames(window, &beside);
    const ScreenPoint at = placeAmongOpen(framed(window.width(), window.height(), margins),
                                          rectOf(beside.frameGeometry()), open, area);
    window.move(at.x, at.y);  // a window's position is its frame's
    window.setProperty("zumPlacedAt", QPoint(at.x, at.y));
}

// Until the window manager has framed a window shown for the first time, its frame is a
// guess; once framed, the window is placed again by the frame's real size. A child of the
// window, gone once done or once the window is hidden.
class PlaceByFrame : public QObject {
  public:
    PlaceByFrame(QWidget& window, const QWidget& beside)
        : QObject(&window), window_(window), beside_(&beside) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Hide:
                done();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                if (window_.frameGeometry() == window_.geometry()) break;  // not framed yet
                if (beside_ && window_.screen())
                    placeFirstTime(window_, *beside_, marginsOf(window_),
                                   rectOf(window_.screen()->availableGeometry()));
                done();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void done() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    QPointer<const QWidget> beside_;
};

}  // namespace

void showOnScreen(QWidget& window, const QWidget* beside) {
    const bool firstTime = !window.testAttribute(Qt::WA_WState_ExplicitShowHide);
    const bool besideShown = beside && beside->isVisible();
    QScreen* screen = beside ? beside->screen() : window.screen();
    if (screen) {
        const ScreenRect area = rectOf(screen->availableGeometry());
        if (firstTime && besideShown) {
            // The main window's frame is the best guess of this one's until it has its own.
            placeFirstTime(window, *beside, marginsOf(*beside), area);
            new PlaceByFrame(window, *beside);
        } else {
            ScreenRect frame = framed(window.width(), window.height(), marginsOf(window));
            frame.x = window.frameGeometry().x();
            frame.y = window.frameGeometry().y();
            ScreenPoint at = keptOnScreen(frame, area);
            // Where it was, unless another tool window opened there meanwhile.
            const std::vector<ScreenRect> open = otherOpenFrames(window, beside);
            frame.x = at.x;
            frame.y = at.y;
            const bool covers = std::any_of(open.begin(), open.end(), [&](const ScreenRect& r) {
                return overlapArea(frame, r) > 0;
            });
            if (covers && besideShown)
                at = placeAmongOpen(frame, rectOf(beside->frameGeometry()), open, area);
            window.move(at.x, at.y);
            window.setProperty("zumPlacedAt", QPoint(at.x, at.y));
        }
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

void showSavedTo(QLabel* line, const QString& file) {
    const QString whole = savedToText(file);
    line->setToolTip(whole);
    const QFontMetrics metrics = line->fontMetrics();
    if (line->width() <= 0 || metrics.horizontalAdvance(whole) <= line->width()) {
        line->setText(whole);
        return;
    }
    const QString before = savedToText(QString());
    const QString name = QStringLiteral("\u2026") + QFileInfo(file).fileName();
    QString path;
    // Measured as one text: the join may take a pixel or two more than its parts.
    for (int room = line->width() - metrics.horizontalAdvance(before);; --room) {
        path = metrics.elidedText(file, Qt::ElideLeft, std::max(room, 0));
        if (room <= 0 || metrics.horizontalAdvance(before + path) <= line->width()) break;
    }
    if (path.size() < name.size()) path = name;  // the file name, whatever the room
    line->setText(before + path);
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
