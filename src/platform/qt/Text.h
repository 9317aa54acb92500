#pragma once
// Text crosses into Qt here: the program's strings are Windows-1252 bytes.
#include <QString>
#include <string>

namespace zv::platform::qt {

QString ToQ(const std::string& cp1252);
std::string FromQ(const QString& text);

}  // namespace zv::platform::qt
