/*
 * Formats a Real with "%*.*Lf" and, when the locale's decimal point is not ".", replaces its first
 * occurrence with ".", so "3,14" becomes "3.14".
 */
#include "layers/FixedText.h"

#include <clocale>
#include <cstdio>
#include <cstring>

namespace zv {

std::string FixedText(Real v, int width, int decimals) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%*.*Lf", width, decimals, v);
    const std::string text = buf;
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || *point == '\0' || std::strcmp(point, ".") == 0) return text;
    const std::size_t at = text.find(point);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + "." + text.substr(at + std::strlen(point));
}

}  // namespace zv
