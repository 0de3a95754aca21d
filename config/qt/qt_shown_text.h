#pragma once
// How ZumConf's windows show the texts the cabinet's files store, and store what is typed.
#include <QString>
#include <string>
#include <string_view>

namespace zum {

// Stored texts are bytes: UTF-8, or Windows-1252 from a cabinet made on Windows. Typed
// text is stored as UTF-8.
QString shownText(std::string_view stored);
std::string storedText(const QString& shown);

}  // namespace zum
