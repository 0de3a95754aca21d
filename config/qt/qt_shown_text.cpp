/*
 * Converts stored bytes to Qt text for display, and typed text to UTF-8.
 */
#include "qt_shown_text.h"

#include "TextEncoding.h"

namespace zum {

QString shownText(std::string_view stored) {
    return QString::fromStdString(displayText(stored));
}

std::string storedText(const QString& shown) {
    return shown.toStdString();
}

}  // namespace zum
