#include "layers/GridDialog.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "layers/NumberFormat.h"

namespace zv {
namespace {

constexpr char kMarker = '@';

std::optional<Real> Read(const NumberReader& read, const std::string& text) {
    Real v = 0;
    if (read(text, v) != err::kOk || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int32_t> ReadInteger(const NumberReader& read, const std::string& text) {
    const auto v = Read(read, text);
    if (!v) return std::nullopt;
    return RoundToInt(*v);
}

std::string DecimalsText(int16_t decimals) {
    std::string t = std::to_string(decimals % 10);
    if (decimals >= 10) t += kMarker;
    return t;
}

// An interval is taken when it is positive and not just the current one
// again; a new interval forgets that the window once changed it.
void TakeInterval(AxesSettings& s, AxisTicks& axis, const NumberReader& read, const std::string& text) {
    const auto v = Read(read, text);
    if (!v || *v <= kEps || std::fabs(*v - axis.interval) <= kEps) return;
    axis.interval = *v;
    s.notice = NoticeState::None;
}

// "d", "d@" or "d@c": decimals, the suffix, and the suffix character code.
struct DecimalsField {
    int16_t decimals = 0;
    std::optional<uint8_t> suffixChar;
};

std::optional<DecimalsField> ParseDecimals(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    DecimalsField f;
    f.decimals = static_cast<int16_t>(text[i++] - '0');
    if (i < text.size() && text[i] == kMarker) {
        f.decimals = static_cast<int16_t>(f.decimals + 10);
        ++i;
        long code = 0;
        bool digits = false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && code < 1000) {
            code = code * 10 + (text[i++] - '0');
            digits = true;
        }
        if (digits && code > 32 && code < 256) f.suffixChar = static_cast<uint8_t>(code);
    }
    if (text.find_first_not_of(' ', i) != std::string::npos) return std::nullopt;
    return f;
}

void TakeDecimals(AxesSettings& s, AxisTicks& axis, const std::string& text) {
    const auto f = ParseDecimals(text);
    if (!f) return;
    axis.decimals = f->decimals;
    if (f->suffixChar) s.suffixChar = *f->suffixChar;
}

void TakeFrequency(AxisTicks& axis, const NumberReader& read, const std::string& text) {
    const auto n = ReadInteger(read, text);
    if (n && *n >= 1 && *n <= 98) axis.frequency = static_cast<int16_t>(*n);
}

void SetBit(int16_t& flags, int16_t bit, bool on) { flags = static_cast<int16_t>(on ? flags | bit : flags & ~bit); }

}  // namespace

GridDialogValues GridDialogShown(const AxesSettings& s, int32_t screenWidth) {
    GridDialogValues v;
    v.axesShown = s.axesShown;
    v.kind = s.kind;
    v.ticksShown = s.ticksShown;
    v.arrows = s.arrows;
    v.gridDots = s.gridDots;
    v.axisNamesShown = s.axisNamesShown;
    v.numbersOnX = s.labelFlags & labelflag::kNumbersOnX;
    v.numbersOnY = s.labelFlags & labelflag::kNumbersOnY;
    v.onFrame = s.labelFlags & labelflag::kOnFrame;
    v.piX = s.x.piLabels;
    v.piY = s.y.piLabels;
    v.gridFlags = s.gridFlags;
    v.xInterval = FormatFixed(s.x.interval, 8, 6) + (s.originMark ? std::string(1, kMarker) : "");
    v.yInterval = FormatFixed(s.y.interval, 8, 6);
    v.xDecimals = DecimalsText(s.x.decimals);
    v.yDecimals = DecimalsText(s.y.decimals);
    v.xFrequency = std::to_string(s.x.frequency);
    v.yFrequency = std::to_string(s.y.frequency);
    v.tickSize = FormatFixed(screenWidth > 0 ? 100.0L * s.tickSize / screenWidth : 0, 3, 1);
    v.polarSectors = std::to_string(s.polarSectors);
    return v;
}

bool ApplyGridDialog(AxesSettings& s, const GridDialogValues& in, const NumberReader& read, int32_t screenWidth) {
    const AxesSettings before = s;
    s.axesShown = in.axesShown;
    s.kind = in.kind;
    s.ticksShown = in.ticksShown;

    s.originMark = in.xInterval.find(kMarker) != std::string::npos;
    std::string xText = in.xInterval;
    std::erase(xText, kMarker);
    TakeInterval(s, s.x, read, xText);
    TakeInterval(s, s.y, read, in.yInterval);

    SetBit(s.labelFlags, labelflag::kNumbersOnX, in.numbersOnX);
    SetBit(s.labelFlags, labelflag::kNumbersOnY, in.numbersOnY);
    SetBit(s.labelFlags, labelflag::kOnFrame, in.onFrame);
    s.x.piLabels = in.piX;
    s.y.piLabels = in.piY;
    TakeFrequency(s.x, read, in.xFrequency);
    TakeFrequency(s.y, read, in.yFrequency);

    if (const auto p = Read(read, in.tickSize); p && *p > 0.2L && *p < 98) {
        s.tickSize = static_cast<int16_t>(RoundToInt(*p * 0.01L * screenWidth));
        s.tickSize07 = static_cast<int16_t>(s.tickSize * 7 / 10);
    }

    s.arrows = in.arrows;
    s.gridDots = in.gridDots;
    s.gridFlags = static_cast<int16_t>(in.gridFlags & 127);
    s.axisNamesShown = in.axisNamesShown;
    TakeDecimals(s, s.x, in.xDecimals);
    TakeDecimals(s, s.y, in.yDecimals);
    if (const auto n = ReadInteger(read, in.polarSectors); n && *n > 3 && *n < 101)
        s.polarSectors = static_cast<int16_t>(*n);
    return !(s == before);
}

ErrorCode SetPenWidth(int16_t& width, int32_t value, bool printer) {
    if (value < 0) return err::kValorPositivo;
    if (value > 32767) return err::kFueraDeLimites;
    width = static_cast<int16_t>(printer && value < 1 ? 1 : value);
    return err::kOk;
}

ErrorCode SetLongMinus(AxesSettings& s, int32_t code, bool ok) {
    if (!ok) {
        s.longMinus = false;
        return err::kOk;
    }
    if (code < 32 || code > 255) return err::kFueraDeLimites;
    s.longMinus = true;
    s.minusChar = static_cast<uint8_t>(code);
    return err::kOk;
}

ErrorCode SetPiChar(AxesSettings& s, int32_t code) {
    if (code < 32 || code > 255) return err::kFueraDeLimites;
    s.piChar = static_cast<uint8_t>(code);
    return err::kOk;
}

}  // namespace zv
