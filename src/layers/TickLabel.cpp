/*
 * Builds tick label texts from a value and a label style, using either fixed decimals or a
 * fraction of pi. TickLabelText picks PiText or Decimal, then adds the suffix character and, when
 * drawing, the long minus. The pi route goes through NearestPiFraction and Reduced.
 */
#include "layers/TickLabel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

#include "layers/NumberFormat.h"

namespace zv {
namespace {

constexpr int32_t kLargestPiDenominator = 100;
constexpr Real kPiMatch = 0.005L;

// A value that rounds to zero reads "0.0", never "-0.0".
void DropMinusOfZero(std::string& text) {
    const std::size_t minus = text.find('-');
    if (minus == std::string::npos) return;
    // The minus goes only when no nonzero digit remains: "-0.0" becomes "0.0", but "-0.1" keeps
    // its sign.
    if (text.find_first_of("123456789") == std::string::npos) text.erase(minus, 1);
}

std::string Decimal(Real v, int decimals) {
    std::string text;
    if (decimals > 0) {
        text = FormatFixed(v, decimals + 2, decimals);
    } else {
        // With no decimals the value is truncated toward zero and clamped to ±kIntMax; NaN gives
        // "0".
        const Real whole = std::trunc(v);
        const Real limit = kIntMax;
        text = std::to_string(std::isnan(whole) ? 0 : static_cast<int32_t>(std::clamp(whole, -limit, limit)));
    }
    DropMinusOfZero(text);
    return text;
}

std::string PiText(Real v, uint8_t piChar) {
    const PiFraction f = NearestPiFraction(v);
    // Appended piece by piece: "/" + string would insert at the front of a
    // temporary, which GCC 12 at -O3 takes for an overlapping copy.
    std::string text;
    // A numerator of 1 or -1 is written as the sign alone, so pi/2 reads "p/2" with the default
    // character and -pi reads "-p".
    if (f.p == -1) {
        text.push_back('-');
    } else if (f.p != 1) {
        text = std::to_string(f.p);
    }
    text.push_back(static_cast<char>(piChar));
    // A denominator of 1 writes no fraction bar.
    if (f.q > 1) {
        text.push_back('/');
        text += std::to_string(f.q);
    }
    return text;
}

LabelStyle StyleOf(const AxesSettings& s, const AxisTicks& a) {
    return {a.decimals, a.piLabels, s.piChar, s.suffixChar, s.longMinus, s.minusChar};
}

PiFraction Reduced(int32_t p, int32_t q) {
    // std::gcd is never negative, so the sign stays on p.
    const int32_t g = std::gcd(p, q);
    return g > 1 ? PiFraction{p / g, q / g} : PiFraction{p, q};
}

}  // namespace

LabelStyle XLabelStyle(const AxesSettings& s) { return StyleOf(s, s.x); }
LabelStyle YLabelStyle(const AxesSettings& s) { return StyleOf(s, s.y); }

PiFraction NearestPiFraction(Real v) {
    const Real r = v / std::numbers::pi_v<Real>;
    // A non-finite ratio gives 0/1.
    if (!std::isfinite(r)) return {};
    for (int32_t q = 1; q <= kLargestPiDenominator; ++q) {
        const Real m = q * r;
        const int32_t p = RoundToInt(m);
        // The first q within 0.005 wins: for v = 0.75·pi, q=1 gives 0.75, q=2 gives 1.5, q=3 gives
        // 2.25, and q=4 gives exactly 3, so the result is 3/4.
        if (std::fabs(m - p) < kPiMatch) return Reduced(p, q);
    }
    return Reduced(RoundToInt(kLargestPiDenominator * r), kLargestPiDenominator);
}

std::string TickLabelText(Real v, const LabelStyle& style, bool forDrawing) {
    // decimals % 10 strips the suffix flag, so 12 means two decimals plus the suffix.
    std::string text = style.piLabels ? PiText(v, style.piChar) : Decimal(v, style.decimals % 10);
    if (style.decimals >= 10) text += static_cast<char>(style.suffixChar);
    // The replacement runs after the suffix is added and touches only '-' characters.
    if (forDrawing && style.longMinus) std::replace(text.begin(), text.end(), '-', static_cast<char>(style.minusChar));
    return text;
}

}  // namespace zv
