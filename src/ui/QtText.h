/*
 * Converts text between the core's UTF-8 std::string and Qt's QString.
 */
#pragma once

#include <QString>
#include <string>

namespace terravik {

inline QString qt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace terravik
