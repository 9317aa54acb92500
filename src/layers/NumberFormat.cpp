/*
 * Turns reals into printf-like texts that always use a decimal point. FormatFixed and
 * FormatScientific both format through std::to_chars, give non-finite values printf's spellings
 * and pad on the left, and FormatNumber picks one of them by the format's scientific flag.
 * ApplyNumberFormat checks and stores the dialog's decimals, width and notation and derives the
 * rounding unit from the decimals. NumberFormatDialogName picks the dialog resource from the offer
 * flags.
 */
#include "layers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace zv {

namespace {

// Formats kept within reason even when a damaged file brings absurd values.
constexpr int kMaxShownDecimals = 60;
constexpr int kMaxShownWidth = 255;

// std::to_chars is the locale-independent counterpart of printf's %Lf/%Le.
std::string ToChars(Real value, std::chars_format format, int decimals) {
    // Fixed notation of the largest extended values needs about 4 933 digits.
    std::vector<char> buffer(5000 + static_cast<std::size_t>(decimals));
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, decimals);
    // When the buffer is too small, to_chars reports an error and the text is empty rather than
    // partial.
    if (result.ec != std::errc()) return {};
    return std::string(buffer.data(), result.ptr);
}

std::string PadLeft(std::string text, int width) {
    // Clamping keeps a damaged width from padding absurdly; a text already wider than the width is
    // kept whole, never cut.
    width = std::clamp(width, 0, kMaxShownWidth);
    if (text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// printf writes non-finite values as "inf", "-inf" and "nan"; the upper-case
// formats as "INF" and "NAN".
std::string NonFinite(Real value, bool upper) {
    // NaN is tested before the sign because every comparison with NaN is false, so without this
    // order it would read as "inf".
    std::string text = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    if (std::isnan(value) && std::signbit(value)) text = "-nan";
    // The upper-casing here is plain ASCII and does not depend on the locale, giving "INF",
    // "-INF", "NAN" and "-NAN".
    if (upper)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    return text;
}

}  // namespace

std::string FormatFixed(Real value, int width, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxShownDecimals);
    const std::string text =
        std::isfinite(value) ? ToChars(value, std::chars_format::fixed, decimals) : NonFinite(value, false);
    return PadLeft(text, width);
}

std::string FormatScientific(Real value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxShownDecimals);
    // Non-finite values skip the exponent rewriting but are padded to the same decimals + 3 width
    // as finite ones.
    if (!std::isfinite(value)) return PadLeft(NonFinite(value, true), decimals + 3);
    std::string text = ToChars(value, std::chars_format::scientific, decimals);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        // For example, 2.5e-7 with 2 decimals comes out as "2.50e-07", giving the exponent "-07",
        // which is negative with digits "07", so the text becomes "2.50*10^-07".
        if (!exponent.empty() && exponent[0] == '+') exponent.erase(0, 1);
        // printf shows at least two exponent digits.
        const bool negative = !exponent.empty() && exponent[0] == '-';
        std::string digits = negative ? exponent.substr(1) : exponent;
        if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
        text = mantissa + "*10^" + (negative ? "-" : "") + digits;
    }
    // For example, 1500 with 5 decimals gives "1.50000*10^03", which has 13 characters, more than
    // the width of 8, so no padding is added.
    return PadLeft(text, decimals + 3);
}

std::string FormatNumber(Real value, const NumberFormat& format) {
    return format.scientific ? FormatScientific(value, format.decimals)
                             : FormatFixed(value, format.width, format.decimals);
}

std::string NumberFormatDialogName(const NumberFormat& format) {
    // When no decimals are offered, the dialog offers only the width, whatever the other flags
    // say.
    if (!format.offerDecimals) return "FW";
    return std::string(format.offerWidth ? "FW" : "") + (format.offerScientific ? "DPSN" : "DP");
}

ErrorCode ApplyNumberFormat(NumberFormat& format, int decimals, int width, bool scientific) {
    // The check comes before any write, so a rejected call leaves the format untouched.
    if (decimals < 0 || decimals > kMaxDecimals) return err::kFueraDeLimites;
    // For example, 3 decimals with a typed width of 4 give max(4, 5) = 5, and in scientific
    // notation max(5, 12) = 12. Without a width field the width is always decimals + 2.
    width = format.offerWidth ? std::max(width, decimals + 2) : decimals + 2;
    if (scientific) width = std::max(width, decimals + 9);
    Real power = 1;
    // With at most 15 decimals the power stays an exact integer, and 3 decimals give a rounding
    // unit of 0.001.
    for (int i = 0; i < decimals; ++i) power *= 10;
    format.decimals = decimals;
    format.width = width;
    format.scientific = scientific;
    format.roundingUnit = 1 / power;
    return err::kOk;
}

}  // namespace zv
