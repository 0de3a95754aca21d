/*
 * Runs the edit, apply and reload cycle of an assignment window. Edits marked through setPending()
 * stay pending until applyEdits() gets them through writeEdits(); a failure is told in a box and
 * leaves them pending. The pending flag also decides whether showing the window reloads it or
 * keeps the edits.
 */
#include "qt_assignment_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "qt_shown_text.h"
#include "qt_window_frame.h"

namespace zum {

// The widget's place stays reserved in its layout, so showing it later does not shift its
// neighbours. sizePolicy() returns a copy, which has to be set back to take effect.
void hideKeepingRoom(QWidget* widget) {
    QSizePolicy keepRoom = widget->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(keepRoom);
    widget->hide();
}

AssignmentDialog::AssignmentDialog(const char* objectName, const QString& title,
                                   const char* applyButtonName, const QString& fixPadCaption,
                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    notAppliedLine_ = zum::notAppliedLine(this);
    statusLine_ = zum::statusLine(this);
    applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
    applyButton_->setObjectName(QString::fromLatin1(applyButtonName));
    applyButton_->setAutoDefault(false);
    connect(applyButton_, &QPushButton::clicked, this, [this] { applyEdits(); });
    closeButton_ = closeButton(*this);

    padStepBox_ = new QWidget(this);
    padStepLine_ = new QLabel(padStepBox_);
    padStepLine_->setObjectName(QStringLiteral("padStepLine"));
    auto* layout = new QVBoxLayout(padStepBox_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(padStepLine_);
    hideKeepingRoom(padStepLine_);
    // With an empty caption no button is made, hence the pointer test in showPadStep().
    if (!fixPadCaption.isEmpty()) {
        fixPadButton_ = new QPushButton(fixPadCaption, padStepBox_);
        fixPadButton_->setObjectName(QStringLiteral("useFrontEndKeysButton"));
        fixPadButton_->setAutoDefault(false);
        connect(fixPadButton_, &QPushButton::clicked, this, [this] { fixPadStep(); });
        layout->addWidget(fixPadButton_, 0, Qt::AlignLeft);
        hideKeepingRoom(fixPadButton_);
    }
}

void AssignmentDialog::showPadStep(const QString& text) {
    // An empty text hides the line but leaves the last text in the label, so the reserved room
    // keeps its size.
    if (!text.isEmpty()) padStepLine_->setText(text);
    padStepLine_->setVisible(!text.isEmpty());
    if (fixPadButton_) fixPadButton_->setVisible(!text.isEmpty());
}

void AssignmentDialog::setPending(bool pending) {
    pending_ = pending;
    // A new edit makes the last "saved" message and its tooltip out of date. Clearing the flag
    // leaves the line alone.
    if (pending) {
        statusLine_->clear();
        statusLine_->setToolTip({});
    }
    notAppliedLine_->setVisible(pending);
}

void AssignmentDialog::showFailure(const std::exception& failure) {
    showErrorBox(this, shownText(failure.what()));
}

bool AssignmentDialog::applyEdits() {
    std::filesystem::path written;
    try {
        written = writeEdits();
    } catch (const std::exception& failure) {
        showFailure(failure);
        return false;
    }
    // Reached only when writeEdits() did not raise, so a failed write keeps the pending mark and
    // the caller gets false.
    setPending(false);
    showSavedTo(statusLine_, shownText(written.string()));
    return true;
}

void AssignmentDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimized window, and
    // must not trigger a reload.
    if (event->spontaneous()) return;
    if (pending_)
        updatePadStep();
    else
        reload();
}

void AssignmentDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this on gaining and on losing activation; isActiveWindow() keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) updatePadStep();
}

void AssignmentDialog::keyPressEvent(QKeyEvent* event) {
    // Reached only from controls that do not take Escape: a key field captures it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zum
