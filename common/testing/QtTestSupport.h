#pragma once
// Helpers for the window tests on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "RunUntil.h"

namespace zum::test {

// The control of a window by its given name; fails the test when it is missing.
template <typename T>
T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return found;
}

// Runs `action`, answers the message box it opens and returns the box's text; empty when
// no box came up.
inline QString messageBoxOf(const std::function<void()>& action) {
    QString text;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    poll.start();
    action();
    return text;
}

// Clicks the Apply `button` of the shown `window` while the settings `file` is a folder: the
// window tells that it cannot create the file, stays open and leaves the folder alone.
inline void expectApplyRefused(QWidget& window, const char* button,
                               const std::filesystem::path& file) {
    const QString message = messageBoxOf(
        [&] { QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton); });
    EXPECT_EQ(message.toStdString(), "Cannot create file " + file.string() + ": Is a directory");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// A key pressed in a capture field and the name the field shows for it.
struct KeyPress {
    const char* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shown;
};

// Presses each key in its field of the shown `window`; the window must stay open.
inline void expectCaptures(QWidget& window, std::initializer_list<KeyPress> presses) {
    for (const KeyPress& p : presses) {
        QWidget* field = control<QWidget>(window, p.field);
        field->setFocus();
        QTest::keyClick(field, p.key, p.modifiers);
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(p.shown)) << p.field;
        EXPECT_TRUE(window.isVisible()) << "the key did not close the window";
    }
}

}  // namespace zum::test
