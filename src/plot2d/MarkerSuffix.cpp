#include "plot2d/MarkerSuffix.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zv {

std::string CutMarkerSuffix(std::string_view text, BoundMarker& marker) {
    marker = {};
    std::size_t digits = text.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    if (digits == text.size()) return std::string(text);  // no size after the signs
    std::size_t signs = digits;
    while (signs > 0 && text[signs - 1] == '@') --signs;
    const std::size_t n = digits - signs;
    if (n < 1 || n > 4) return std::string(text);
    // A minus before the number would have stopped the digit run: a negative
    // size never gets here, and is left to fail as text.
    long s = 0;
    for (std::size_t i = digits; i < text.size() && s <= kMaxMarkerSize; ++i) s = s * 10 + (text[i] - '0');
    s = std::min<long>(s, kMaxMarkerSize);
    const Real size = (n % 2 == 1) ? -static_cast<Real>(s) : static_cast<Real>(s);
    (n <= 2 ? marker.circle : marker.arrow) = size;
    marker.found = true;
    return std::string(text.substr(0, signs));
}

std::string MarkerSuffixText(Real circle, Real arrow) {
    auto suffix = [](Real size, const char* open, const char* filled) {
        const long s = static_cast<long>(std::trunc(std::fabs(size)));
        return std::string(size < 0 ? open : filled) + std::to_string(s);
    };
    if (std::trunc(circle) != 0) return suffix(circle, "@", "@@");
    if (std::trunc(arrow) != 0) return suffix(arrow, "@@@", "@@@@");
    return "";
}

std::string CutDensityAt(std::string_view text, bool& at) {
    const std::size_t p = text.find('@');
    at = p != std::string_view::npos;
    return std::string(at ? text.substr(0, p) : text);
}

}  // namespace zv
