#pragma once
// From the program's logical-font record to a Qt font, and the Symbol
// character set's letters to the Greek letters they show.
#include <QFont>
#include <QString>
#include <string>

#include "platform/LogFont.h"

namespace zv::platform::qt {

QFont ToQFont(const LogFont& font);
// The text as the font shows it: Windows-1252, or the Symbol set for charset 2.
QString FontText(const LogFont& font, const std::string& text);

}  // namespace zv::platform::qt
