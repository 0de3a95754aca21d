#pragma once
// What a user does in the menu editor's windows, for the window test and the end-to-end
// run alike: a pick from a drop-down list, the answer to the dialog a command opens.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <utility>

namespace zum::test {

// What a pick from the drop-down list does: the entry shown, then `activated`, which is
// all the window listens to.
inline void pickEntry(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Runs `answer` on the modal dialog that the next command opens, once that dialog's own
// message loop runs; `noDialog` instead when none is open then.
inline void whenDialogOpens(std::function<void(QDialog*)> answer, std::function<void()> noDialog) {
    QTimer::singleShot(0, [answer = std::move(answer), noDialog = std::move(noDialog)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
        } else {
            noDialog();
        }
    });
}

}  // namespace zum::test
