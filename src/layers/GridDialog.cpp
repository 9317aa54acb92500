/*
 * Carries axes settings to and from the grid dialog and defines the control bindings of the grid
 * and view dialogs. GridDialogShown turns AxesSettings into check flags and text fields, and the
 * binding tables move those values to and from controls. ApplyGridDialog writes them back, taking
 * each text field only when it parses and lies in range; otherwise the old value stays. The '@'
 * marker appears in two fields: in the x interval it sets the origin mark, and after a decimals
 * digit it marks the suffix. The remaining setters check pen width and character codes and return
 * error codes.
 */
#include "layers/GridDialog.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "layers/GridDialogBinding.h"
#include "layers/NumberFormat.h"

namespace zv {
namespace {

constexpr char kMarker = '@';

// Rejects both a parse error and a non-finite value, such as infinity or NaN.
std::optional<Real> Read(const NumberReader& read, const std::string& text) {
    Real v = 0;
    if (read(text, v) != err::kOk || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Rounds the parsed value, so "2.6" gives 3.
std::optional<int32_t> ReadInteger(const NumberReader& read, const std::string& text) {
    const auto v = Read(read, text);
    if (!v) return std::nullopt;
    return RoundToInt(*v);
}

// A decimals value of 10 or more means the suffix is on and is shown as the last digit plus '@',
// so 13 becomes "3@". The suffix code is not shown, so a field left unchanged keeps the stored
// suffixChar.
std::string DecimalsText(int16_t decimals) {
    std::string t = std::to_string(decimals % 10);
    if (decimals >= 10) t += kMarker;
    return t;
}

// An interval is taken when it is positive and not just the current one
// again; a new interval forgets that the window once changed it.
void TakeInterval(AxesSettings& s, AxisTicks& axis, const NumberReader& read, const std::string& text) {
    const auto v = Read(read, text);
    // A value within kEps of the current interval counts as unchanged and leaves the notice as it
    // was.
    if (!v || *v <= kEps || std::fabs(*v - axis.interval) <= kEps) return;
    axis.interval = *v;
    s.notice = NoticeState::None;
}

// "d", "d@" or "d@c": decimals, the suffix, and the suffix character code.
struct DecimalsField {
    int16_t decimals = 0;
    std::optional<uint8_t> suffixChar;
};

// Accepts leading spaces, exactly one digit, and an optional '@' with a code. "12" is rejected
// because '2' is left over; "2@300" gives 12 with no suffix, since 300 is out of range.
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
        // The loop stops once the code reaches 1000, so "2@12345" reads 1234, leaves "5", and is
        // rejected by the trailing check.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && code < 1000) {
            code = code * 10 + (text[i++] - '0');
            digits = true;
        }
        if (digits && code > 32 && code < 256) f.suffixChar = static_cast<uint8_t>(code);
    }
    if (text.find_first_not_of(' ', i) != std::string::npos) return std::nullopt;
    return f;
}

// Text that does not parse leaves both the decimals and the suffix untouched.
void TakeDecimals(AxesSettings& s, AxisTicks& axis, const std::string& text) {
    const auto f = ParseDecimals(text);
    if (!f) return;
    axis.decimals = f->decimals;
    if (f->suffixChar) s.suffixChar = *f->suffixChar;
}

// Only whole values from 1 to 98 are taken.
void TakeFrequency(AxisTicks& axis, const NumberReader& read, const std::string& text) {
    const auto n = ReadInteger(read, text);
    if (n && *n >= 1 && *n <= 98) axis.frequency = static_cast<int16_t>(*n);
}

void SetBit(int16_t& flags, int16_t bit, bool on) { flags = static_cast<int16_t>(on ? flags | bit : flags & ~bit); }

// Each of these rows ties one check box to a single bit of gridFlags, leaving the other bits as
// they are.
BindingRow<GridDialogValues> GridFlagRow(int control, int16_t bit) {
    return {{.control = control, .kind = BindKind::Check},
            [bit](const GridDialogValues& v, BoundValue& b) { b.integer = (v.gridFlags & bit) != 0 ? 1 : 0; },
            [bit](GridDialogValues& v, BoundValue&& b) { SetBit(v.gridFlags, bit, b.integer != 0); }};
}

// The axes kind radios in their order; a kind without a radio shows none
// checked and reads back as both axes.
constexpr AxesKind kKindRadios[] = {AxesKind::Both, AxesKind::XOnly, AxesKind::YOnly, AxesKind::Polar};

// The check, flag and text rows come first, and the two radio groups are appended after them.
BindingTable<GridDialogValues> MakeGridDialogBinding() {
    using V = GridDialogValues;
    const auto check = [](int control, bool V::*member) {
        return BindingRow<V>{{.control = control, .kind = BindKind::Check},
                             [member](const V& v, BoundValue& b) { b.integer = v.*member ? 1 : 0; },
                             [member](V& v, BoundValue&& b) { v.*member = b.integer != 0; }};
    };
    const auto text = [](int control, std::string V::*member) {
        return Bind({.control = control, .kind = BindKind::Text}, member);
    };
    BindingTable<V> t = {
        check(271, &V::axesShown),  check(272, &V::ticksShown), check(273, &V::arrows),
        check(274, &V::gridDots),   check(275, &V::axisNamesShown), check(276, &V::numbersOnX),
        check(277, &V::piX),        check(278, &V::numbersOnY), check(279, &V::piY),
        GridFlagRow(282, gridflag::kQuadrantI),  GridFlagRow(283, gridflag::kQuadrantII),
        GridFlagRow(284, gridflag::kQuadrantIII), GridFlagRow(285, gridflag::kQuadrantIV),
        GridFlagRow(281, gridflag::kRectangular), GridFlagRow(280, gridflag::kPolar),
        GridFlagRow(286, gridflag::kDotted),
        text(211, &V::xInterval),   text(212, &V::yInterval),  text(213, &V::xDecimals),
        text(214, &V::yDecimals),   text(215, &V::xFrequency), text(216, &V::yFrequency),
        text(217, &V::tickSize),    text(218, &V::polarSectors),
    };
    t.push_back({{.control = 251, .kind = BindKind::Radio, .count = 4},
                 [](const V& v, BoundValue& b) {
                     // -1 means no radio is checked, which is the case for a kind outside
                     // kKindRadios.
                     b.integer = -1;
                     for (int i = 0; i < 4; ++i)
                         if (kKindRadios[i] == v.kind) b.integer = i;
                 },
                 [](V& v, BoundValue&& b) {
                     // Any index outside 0..3 reads back as both axes.
                     v.kind = b.integer >= 0 && b.integer < 4 ? kKindRadios[b.integer] : AxesKind::Both;
                 }});
    t.push_back({{.control = 255, .kind = BindKind::Radio, .count = 2},
                 [](const V& v, BoundValue& b) { b.integer = v.onFrame ? 1 : 0; },
                 [](V& v, BoundValue&& b) { v.onFrame = b.integer == 1; }});
    return t;
}

// Radio 251 picks centre mode and 252 corners mode. Left, right, bottom and top are tagged with
// the corners radio; centre and width are tagged with the centre radio.
BindingTable<ViewDialogFields> MakeViewDialogBinding() {
    using F = ViewDialogFields;
    const auto real = [](int control, Real F::*member, int mode) {
        return Bind({.control = control, .kind = BindKind::Real, .onlyWhenChecked = mode}, member);
    };
    constexpr int kCentre = 251;
    constexpr int kCorners = 252;
    return {
        {{.control = kCentre, .kind = BindKind::Radio, .count = 2},
         [](const F& f, BoundValue& b) { b.integer = f.cornersMode ? 1 : 0; },
         [](F& f, BoundValue&& b) { f.cornersMode = b.integer == 1; }},
        real(211, &F::left, kCorners),    real(212, &F::right, kCorners), real(213, &F::bottom, kCorners),
        real(214, &F::top, kCorners),     real(215, &F::centreX, kCentre), real(216, &F::centreY, kCentre),
        real(217, &F::width, kCentre),
    };
}

}  // namespace

// The table is built on the first call and shared afterwards.
const BindingTable<GridDialogValues>& GridDialogBinding() {
    static const BindingTable<GridDialogValues> table = MakeGridDialogBinding();
    return table;
}

const BindingTable<ViewDialogFields>& ViewDialogBinding() {
    static const BindingTable<ViewDialogFields> table = MakeViewDialogBinding();
    return table;
}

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
    // The origin mark travels as a trailing '@' on the x interval text.
    v.xInterval = FormatFixed(s.x.interval, 8, 6) + (s.originMark ? std::string(1, kMarker) : "");
    v.yInterval = FormatFixed(s.y.interval, 8, 6);
    v.xDecimals = DecimalsText(s.x.decimals);
    v.yDecimals = DecimalsText(s.y.decimals);
    v.xFrequency = std::to_string(s.x.frequency);
    v.yFrequency = std::to_string(s.y.frequency);
    // The tick size is shown as a percentage of screen width: 10 pixels on a screen 1000 wide
    // shows as 1.0. A width of zero or less shows 0.
    v.tickSize = FormatFixed(screenWidth > 0 ? 100.0L * s.tickSize / screenWidth : 0, 3, 1);
    v.polarSectors = std::to_string(s.polarSectors);
    return v;
}

// Works on s directly and returns true only when the result differs from a copy taken first.
bool ApplyGridDialog(AxesSettings& s, const GridDialogValues& in, const NumberReader& read, int32_t screenWidth) {
    const AxesSettings before = s;
    s.axesShown = in.axesShown;
    s.kind = in.kind;
    s.ticksShown = in.ticksShown;

    // A '@' anywhere in the x interval sets the origin mark, and it is removed before the number
    // is parsed.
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

    // Percentages strictly between 0.2 and 98 are taken. 1.0 on a screen 1000 wide gives 10
    // pixels, and tickSize07 becomes 10 * 7 / 10 = 7.
    if (const auto p = Read(read, in.tickSize); p && *p > 0.2L && *p < 98) {
        s.tickSize = static_cast<int16_t>(RoundToInt(*p * 0.01L * screenWidth));
        s.tickSize07 = static_cast<int16_t>(s.tickSize * 7 / 10);
    }

    s.arrows = in.arrows;
    s.gridDots = in.gridDots;
    // Only the low seven bits of the dialog's flags are kept.
    s.gridFlags = static_cast<int16_t>(in.gridFlags & 127);
    s.axisNamesShown = in.axisNamesShown;
    TakeDecimals(s, s.x, in.xDecimals);
    TakeDecimals(s, s.y, in.yDecimals);
    // Sector counts from 4 to 100 are taken.
    if (const auto n = ReadInteger(read, in.polarSectors); n && *n > 3 && *n < 101)
        s.polarSectors = static_cast<int16_t>(*n);
    return !(s == before);
}

// A negative value gives kValorPositivo, and one above 32767 gives kFueraDeLimites. For a printer,
// 0 becomes 1.
ErrorCode SetPenWidth(int16_t& width, int32_t value, bool printer) {
    if (value < 0) return err::kValorPositivo;
    if (value > 32767) return err::kFueraDeLimites;
    width = static_cast<int16_t>(printer && value < 1 ? 1 : value);
    return err::kOk;
}

ErrorCode SetLongMinus(AxesSettings& s, int32_t code, bool ok) {
    // When ok is false, long minus is turned off without looking at code, and minusChar keeps its
    // old value.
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
    // Only codes from 32 to 255 are taken; anything else leaves piChar unchanged.
    if (code < 32 || code > 255) return err::kFueraDeLimites;
    s.piChar = static_cast<uint8_t>(code);
    return err::kOk;
}

}  // namespace zv
