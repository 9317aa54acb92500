/*
 * Converts between the program's Windows-1252 strings and QString by way of UTF-8.
 */
#include "platform/qt/Text.h"

#include "base/Cp1252.h"

namespace zv::platform::qt {

QString ToQ(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace zv::platform::qt
