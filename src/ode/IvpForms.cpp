/*
 * Builds the binding tables that map the initial-value dialogs' controls onto FieldStart,
 * SlopeStart and SequenceStart, and reads a snapshot of control values through them with the
 * formula translator. ReadFieldStart and ReadSequenceStart fill a copy and copy it back, with the
 * typed start texts, only when ReadBinding reports no error. The field and slope readers first
 * replace an unreadable width with "1", so it draws with width 1 instead of being refused.
 * ReadDelay evaluates the delay field on its own.
 */
#include "ode/IvpForms.h"

#include <cmath>

#include "formula/FormulaTranslator.h"

namespace zv {
namespace {

using namespace ivp;

// The int32_t maximum; it serves as the open upper bound of count fields and as their negative
// lower bound.
constexpr int32_t kLargestCount = 2'147'483'647;

// Whether v reaches the limit: a limit typed as a formula ("10^-16") may
// come out an ulp away from it.
bool Reaches(Real v, Real limit) { return v >= limit * (1 - 1e-12L); }
// Upper bound of the sequence point size; unlike pen widths, a size outside 1..64 is refused, not
// replaced.
constexpr int32_t kLargestPointSize = 64;

// "ancho": the integer typed, 1 to 25; any other value draws with 1.
template <class Start>
BindingRow<Start> PenWidthRow(int16_t Start::*width) {
    // Reading shows the stored width as a real; writing passes the typed value through
    // TrajectoryPenWidth, so this row never refuses a width.
    return {{.control = kWidth, .kind = BindKind::Real},
            [width](const Start& s, BoundValue& v) { v.real = s.*width; },
            [width](Start& s, BoundValue&& v) { s.*width = TrajectoryPenWidth(v.real); }};
}

template <class Start>
BindingRow<Start> ColourRow(int16_t Start::*colour) {
    // The list selection is the stored colour index.
    return {{.control = kColour, .kind = BindKind::Selection},
            [colour](const Start& s, BoundValue& v) { v.integer = s.*colour; },
            [colour](Start& s, BoundValue&& v) {
                // A negative selection leaves the stored colour as it was.
                if (v.integer >= 0) s.*colour = static_cast<int16_t>(v.integer);
            }};
}

// Adds the start point rows; `auto&` lets one lambda serve both the const read and the mutable
// write of s.start.
template <class Start>
void StartRows(BindingTable<Start>& t, bool space) {
    t.push_back(BindRef<Start>({.control = kX, .kind = BindKind::Real}, [](auto& s) -> auto& { return s.start.x; }));
    t.push_back(BindRef<Start>({.control = kY, .kind = BindKind::Real}, [](auto& s) -> auto& { return s.start.y; }));
    // Only the spatial table has a z row, so plane and space tables differ in length.
    if (space)
        t.push_back(BindRef<Start>({.control = kZ, .kind = BindKind::Real}, [](auto& s) -> auto& { return s.start.z; }));
}

BindingTable<FieldStart> MakeFieldBinding(bool space) {
    BindingTable<FieldStart> t;
    StartRows(t, space);
    t.push_back(Bind({.control = kT, .kind = BindKind::Real}, &FieldStart::t0));
    // Three radio buttons from kFirstRadio; the chosen index goes straight into direction.
    t.push_back(Bind({.control = kFirstRadio, .kind = BindKind::Radio, .count = 3}, &FieldStart::direction));
    // Unchecked, the trajectory runs until a stop rule ends it.
    t.push_back({{.control = kLimited, .kind = BindKind::Check},
                 [](const FieldStart& s, BoundValue& v) { v.integer = s.duration > 0 ? 1 : 0; },
                 [](FieldStart& s, BoundValue&& v) {
                     // A checked box changes nothing here; the kDuration row, read only when
                     // kLimited is checked, supplies the value.
                     if (!v.integer) s.duration = 0;
                 }});
    const ValueCheck longEnough = [](const BoundValue& v, const BoundValues&) {
        // Example: a limit typed as 10^-16 that evaluates just below 1e-16 still passes through
        // Reaches' 1e-12 relative slack; 0 or a negative duration gives kValorPositivo.
        return Reaches(v.real, kShortestDuration) ? err::kOk : err::kValorPositivo;
    };
    t.push_back(Bind({.control = kDuration, .kind = BindKind::Real, .onlyWhenChecked = kLimited, .check = longEnough},
                     &FieldStart::duration));
    t.push_back(PenWidthRow(&FieldStart::width));
    t.push_back(ColourRow(&FieldStart::colour));
    t.push_back(Bind({.control = kKeepTexts, .kind = BindKind::Check}, &FieldStart::keepTexts));
    return t;
}

BindingTable<SlopeStart> MakeSlopeBinding() {
    BindingTable<SlopeStart> t;
    t.push_back(Bind({.control = kX, .kind = BindKind::Real}, &SlopeStart::x));
    t.push_back(Bind({.control = kY, .kind = BindKind::Real}, &SlopeStart::y));
    // A step too short to move gives "fuera de límites".
    const ValueCheck moves = [](const BoundValue& v, const BoundValues&) {
        // The absolute value lets a negative step run the solution towards smaller x.
        return Reaches(std::fabs(v.real), kCoordEps) ? err::kOk : err::kFueraDeLimites;
    };
    // The steps row takes any int32_t, negative included; the solver treats fewer than 2 as no
    // count.
    t.push_back(Bind({.control = kStep, .kind = BindKind::Real, .check = moves}, &SlopeStart::step));
    // Fewer than 2 steps: until the solution leaves the window.
    t.push_back(Bind({.control = kSteps, .kind = BindKind::Integer, .low = -kLargestCount, .high = kLargestCount},
                     &SlopeStart::steps));
    // The radio index is the stored SlopeMethod code: 0 Euler, 1 modified Euler, 2 Runge-Kutta.
    t.push_back(Bind({.control = kFirstRadio, .kind = BindKind::Radio, .count = 3}, &SlopeStart::method));
    t.push_back(PenWidthRow(&SlopeStart::width));
    t.push_back(ColourRow(&SlopeStart::colour));
    return t;
}

BindingTable<SequenceStart> MakeSequenceBinding(bool space) {
    BindingTable<SequenceStart> t;
    StartRows(t, space);
    // 0 terms is allowed and draws the start point alone.
    t.push_back(Bind({.control = kTerms, .kind = BindKind::Integer, .low = 0, .high = kLargestCount},
                     &SequenceStart::terms));
    // The sequence dialog's kWidth field is a point size, bound as an integer in 1..64.
    t.push_back(Bind({.control = kWidth, .kind = BindKind::Integer, .low = 1, .high = kLargestPointSize},
                     &SequenceStart::pointSize));
    t.push_back(ColourRow(&SequenceStart::colour));
    t.push_back(Bind({.control = kKeepTexts, .kind = BindKind::Check}, &SequenceStart::keepTexts));
    return t;
}

// The text put in place of an unreadable width.
const std::string kOneText(1, '1');

// A width that cannot be read draws with 1, like any width out of range.
ControlValues WithReadableWidth(const ControlValues& c, FormulaTranslator& ft) {
    ControlValues read = c;
    Real width = 0;
    // Only the width field is checked here; the copy keeps every other field as typed.
    if (ft.EvaluateConstantText(c.Field(kWidth), width) != err::kOk) read.fields[kWidth] = kOneText;
    return read;
}

StartTexts TypedTexts(const ControlValues& c, bool space, int timeControl) {
    // The z text is kept only in space and the time text only when a time control is given;
    // missing ones are empty strings.
    return {c.Field(kX), c.Field(kY), space ? c.Field(kZ) : std::string(),
            timeControl ? c.Field(timeControl) : std::string()};
}

}  // namespace

const BindingTable<FieldStart>& FieldStartBinding(bool space) {
    // Function-local statics: both tables are built together on the first call and reused by every
    // later one.
    static const BindingTable<FieldStart> plane = MakeFieldBinding(false), spatial = MakeFieldBinding(true);
    return space ? spatial : plane;
}

const BindingTable<SlopeStart>& SlopeStartBinding() {
    static const BindingTable<SlopeStart> table = MakeSlopeBinding();
    return table;
}

const BindingTable<SequenceStart>& SequenceStartBinding(bool space) {
    static const BindingTable<SequenceStart> plane = MakeSequenceBinding(false), spatial = MakeSequenceBinding(true);
    return space ? spatial : plane;
}

BindingOutcome ReadFieldStart(const ControlValues& controls, FormulaTranslator& ft, bool space, FieldStart& out) {
    // Reading into a copy leaves `out` untouched when a field is refused.
    FieldStart read = out;
    const BindingOutcome r = ReadBinding(FieldStartBinding(space), WithReadableWidth(controls, ft),
                                         TranslatorReader(ft), read, ErrorStyle::FieldCoded);
    if (r.error != err::kOk) return r;
    // The texts come from the original controls; the width substitution never touches x, y, z or
    // t.
    read.texts = TypedTexts(controls, space, kT);
    out = read;
    return r;
}

BindingOutcome ReadSlopeStart(const ControlValues& controls, FormulaTranslator& ft, SlopeStart& out) {
    // Unlike the other two readers, this one writes straight into `out` and keeps no start texts.
    return ReadBinding(SlopeStartBinding(), WithReadableWidth(controls, ft), TranslatorReader(ft), out,
                       ErrorStyle::FieldCoded);
}

BindingOutcome ReadSequenceStart(const ControlValues& controls, FormulaTranslator& ft, bool space,
                                 SequenceStart& out) {
    SequenceStart read = out;
    // No width substitution here: an unreadable point size is refused like an out-of-range one.
    BindingOutcome r =
        ReadBinding(SequenceStartBinding(space), controls, TranslatorReader(ft), read, ErrorStyle::FieldCoded);
    // A count that cannot be read is out of bounds like a negative one.
    if (r.error != err::kOk && r.focus == kTerms) r.error = r.error / 1000 * 1000 + err::kFueraDeLimites;
    if (r.error != err::kOk) return r;
    read.texts = TypedTexts(controls, space, 0);
    out = read;
    return r;
}

int32_t ReadDelay(std::string_view text, FormulaTranslator& ft, int32_t kept) {
    int32_t delay = 0;
    // Accepts only whole numbers from 1 to the int32_t maximum; 0, negatives and unreadable text
    // keep the previous delay.
    if (ft.EvaluateBoundedInteger(text, 1, kLargestCount, delay) != err::kOk) return kept;
    return delay;
}

}  // namespace zv
