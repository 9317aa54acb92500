#include "layers/TickLabel.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <numeric>

namespace zv {
namespace {

constexpr int32_t kLargestPiDenominator = 100;
constexpr Real kPiMatch = 0.005L;

// Numbers are written with a decimal point whatever the process locale says.
void UseDecimalPoint(std::string& text) {
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || std::strcmp(point, ".") == 0 || *point == '\0') return;
    const std::size_t at = text.find(point);
    if (at != std::string::npos) text.replace(at, std::strlen(point), ".");
}

// A value that rounds to zero reads "0.0", never "-0.0".
void DropMinusOfZero(std::string& text) {
    const std::size_t minus = text.find('-');
    if (minus == std::string::npos) return;
    if (text.find_first_of("123456789") == std::string::npos) text.erase(minus, 1);
}

std::string Decimal(Real v, int decimals) {
    char buf[128];
    if (decimals > 0) {
        std::snprintf(buf, sizeof buf, "%*.*Lf", decimals + 2, decimals, v);
    } else {
        const Real whole = std::trunc(v);
        const Real limit = kIntMax;
        const int32_t n = std::isnan(whole) ? 0 : static_cast<int32_t>(std::clamp(whole, -limit, limit));
        std::snprintf(buf, sizeof buf, "%d", n);
    }
    std::string text = buf;
    UseDecimalPoint(text);
    DropMinusOfZero(text);
    return text;
}

std::string PiText(Real v, uint8_t piChar) {
    const PiFraction f = NearestPiFraction(v);
    std::string text;
    if (f.p == -1) {
        text = "-";
    } else if (f.p != 1) {
        text = std::to_string(f.p);
    }
    text += static_cast<char>(piChar);
    if (f.q > 1) text += "/" + std::to_string(f.q);
    return text;
}

LabelStyle StyleOf(const AxesSettings& s, const AxisTicks& a) {
    return {a.decimals, a.piLabels, s.piChar, s.suffixChar, s.longMinus, s.minusChar};
}

PiFraction Reduced(int32_t p, int32_t q) {
    const int32_t g = std::gcd(p, q);
    return g > 1 ? PiFraction{p / g, q / g} : PiFraction{p, q};
}

}  // namespace

LabelStyle XLabelStyle(const AxesSettings& s) { return StyleOf(s, s.x); }
LabelStyle YLabelStyle(const AxesSettings& s) { return StyleOf(s, s.y); }

PiFraction NearestPiFraction(Real v) {
    const Real r = v / std::numbers::pi_v<Real>;
    if (!std::isfinite(r)) return {};
    for (int32_t q = 1; q <= kLargestPiDenominator; ++q) {
        const Real m = q * r;
        const int32_t p = RoundToInt(m);
        if (std::fabs(m - p) < kPiMatch) return Reduced(p, q);
    }
    return Reduced(RoundToInt(kLargestPiDenominator * r), kLargestPiDenominator);
}

std::string TickLabelText(Real v, const LabelStyle& style, bool forDrawing) {
    std::string text = style.piLabels ? PiText(v, style.piChar) : Decimal(v, style.decimals % 10);
    if (style.decimals >= 10) text += static_cast<char>(style.suffixChar);
    if (forDrawing && style.longMinus) std::replace(text.begin(), text.end(), '-', static_cast<char>(style.minusChar));
    return text;
}

}  // namespace zv
