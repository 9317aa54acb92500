// Parameter values and ranges, bar mapping and the field checks of the
// parameter windows.
#include "plot/ParameterStore.h"

#include <cmath>

#include "layers/NumberFormat.h"

namespace zv {

namespace {

// The value given to slot E in the default tables.
constexpr Real kE = 2.718281828459045235360287471352662498L;
// The smallest gap allowed between a lower and an upper limit. It is also the bar width below
// which a value maps to position 0.
constexpr Real kLimitEps = 1e-16L;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool ValidSlot(int index) { return index >= 0 && index < kParameterSlots; }

}  // namespace

// The loop gives every slot the range -10-10i..10+10i and the value 0. The two assignments after
// it then overwrite E and @, so their defaults win.
ParameterTables DefaultParameterTables() {
    ParameterTables t;
    for (int i = 0; i < kParameterSlots; ++i) {
        t.lower[At(i)] = Complex(-10, -10);
        t.upper[At(i)] = Complex(10, 10);
        t.value[At(i)] = Complex(0, 0);
    }
    t.value[At(kParamE)] = Complex(kE, 0);
    t.value[At(kParamAt)] = Complex(0, kDefaultClockIncrement);
    return t;
}

ParameterStore MakeDefaultParameters() {
    ParameterStore s;
    s.tables = DefaultParameterTables();
    return s;
}

int ParameterIndexOfLetter(op::Code letter) {
    // The offset from op::kAt is the slot. For example, kAt + 1 gives 1 (A), and codes below @ or
    // past W give -1.
    const int i = letter - op::kAt;
    return i >= kParamAt && i <= kParamLastLetter ? i : -1;
}

ParameterStore ParametersFromDocument(const DocumentState& doc) {
    ParameterStore s;
    s.tables = doc.parameters;
    s.complexMode = doc.ComplexParameters();
    s.speed = doc.c[CReal::AnimationSpeed];
    s.slidePause = static_cast<int32_t>(std::lround(doc.c[CReal::SlidePause]));
    const Real units = doc.c[CReal::SliderUnits];
    const Real page = doc.c[CReal::SliderPage];
    // Units outside 2..kIntMax fall back to the default.
    s.barUnits = units >= 2 && units <= kIntMax ? static_cast<int32_t>(std::lround(units)) : kDefaultBarUnits;
    // The page step is checked against the bar units just chosen, so this line must come after the
    // units. For example, units 50 with page 80 gives the default 10.
    s.pageStep = page >= 1 && page <= s.barUnits ? static_cast<int32_t>(std::lround(page)) : kDefaultPageStep;
    // The negated test also turns a NaN speed into 1.
    if (!(s.speed > 0) || !std::isfinite(s.speed)) s.speed = 1;
    if (s.slidePause < 0) s.slidePause = kDefaultSlidePause;
    for (int w = 0; w < kParameterWindows; ++w)
        s.windowOpen[At(w)] = doc.b.flags[static_cast<std::size_t>(BFlag::FirstParameterWindow) + At(w)] == 0;
    s.linkedWindowOpen = doc.b[BFlag::SimultaneousClosed] == 0;
    s.evaluateParameters = doc.b[BFlag::NoEvaluateParameters] == 0;
    return s;
}

// This mirrors ParametersFromDocument, except that neither complexMode nor the linked letters are
// written.
void ParametersToDocument(const ParameterStore& s, DocumentState& doc) {
    doc.parameters = s.tables;
    doc.c[CReal::AnimationSpeed] = s.speed;
    doc.c[CReal::SlidePause] = s.slidePause;
    doc.c[CReal::SliderUnits] = s.barUnits;
    doc.c[CReal::SliderPage] = s.pageStep;
    for (int w = 0; w < kParameterWindows; ++w)
        doc.b.flags[static_cast<std::size_t>(BFlag::FirstParameterWindow) + At(w)] = s.windowOpen[At(w)] ? 0 : 1;
    doc.b[BFlag::SimultaneousClosed] = s.linkedWindowOpen ? 0 : 1;
    doc.b[BFlag::NoEvaluateParameters] = s.evaluateParameters ? 0 : 1;
}

void PushValues(const ParameterStore& store, VariableStore& vars) {
    // Copies both parts of every slot, so the clock increment in @'s imaginary part goes along.
    for (int i = 0; i < kParameterSlots; ++i) vars.slots[At(i)] = store.tables.value[At(i)];
}

void PullValues(ParameterStore& store, const VariableStore& vars) {
    for (int i = 0; i < kParameterSlots; ++i) store.tables.value[At(i)] = vars.slots[At(i)];
}

Real BarValue(Real lower, Real upper, int32_t units, int32_t position) {
    // Units of 0 or fewer would divide by zero, so the lower limit stands in. For example, -10..10
    // with 100 units and position 25 gives -10 + 25·20/100 = -5.
    if (units <= 0) return lower;
    return lower + position * (upper - lower) / units;
}

int32_t BarPosition(Real lower, Real upper, int32_t units, Real value) {
    if (units <= 0) return 0;
    const Real width = upper - lower;
    if (!(std::fabs(width) >= kLimitEps)) return 0;
    // For example, value 3 in -10..10 with 100 units gives round(13·100/20) = 65.
    const Real p = std::round((value - lower) * units / width);
    // The negated test sends NaN to 0 as well.
    if (!(p > 0)) return 0;
    if (p >= units) return units;
    return static_cast<int32_t>(p);
}

int32_t BarPosition(const ParameterStore& store, int index) {
    return BarPosition(store.Lower(index), store.Upper(index), store.barUnits, store.Value(index));
}

int32_t ScrollBar(const ParameterStore& store, int32_t current, BarAction action, int32_t thumb) {
    // The arithmetic is done in 64 bits, so adding the page step near kIntMax cannot overflow
    // before the clamp. For example, units 100, step 10, current 95 and PageRight give 105, which
    // is clamped to 100.
    const int64_t units = store.barUnits;
    int64_t p = current;
    switch (action) {
        case BarAction::LineLeft: p -= 1; break;
        case BarAction::LineRight: p += 1; break;
        case BarAction::PageLeft: p -= store.pageStep; break;
        case BarAction::PageRight: p += store.pageStep; break;
        case BarAction::Thumb: p = thumb; break;
        case BarAction::Home: p = 0; break;
        case BarAction::End: p = units; break;
    }
    if (p < 0) p = 0;
    if (p > units) p = units;
    return static_cast<int32_t>(p);
}

Complex BarMovedValue(const ParameterStore& store, int index, int32_t position) {
    // An index outside the slots gives a zero value.
    if (!ValidSlot(index)) return {};
    const Real re = BarValue(store.Lower(index), store.Upper(index), store.barUnits, position);
    // Only the real part follows the bar.
    return Complex(re, store.tables.value[At(index)].im);
}

ErrorCode EnterValueField(FormulaTranslator& ft, std::string_view text, ParameterStore& store, int index,
                          int32_t& position) {
    Complex v;
    // The store and `position` are touched only after the text has read successfully.
    if (ErrorCode e = ReadValueField(ft, text, v)) return e;
    position = AcceptTypedValue(store, index, v);
    return err::kOk;
}

std::string ParameterValueText(const ParameterStore& store, int index, int decimals) {
    if (!ValidSlot(index)) return {};
    const Complex v = store.tables.value[At(index)];
    std::string text = FormatFixed(v.re, 0, decimals);
    if (store.complexMode) {
        const std::string im = FormatFixed(v.im, 0, decimals);
        // A negative imaginary part already starts with '-', so '+' is added only otherwise. For
        // example, 2 and -3 give "2.000-3.000i".
        text += (im.front() == '-' ? "" : "+") + im + "i";
    }
    return text;
}

ErrorCode ReadValueField(FormulaTranslator& ft, std::string_view text, Complex& out) {
    Tree tree;
    // A parse error, a failed evaluation and (on the next check) a non-finite part all give the
    // same code.
    if (ft.ParseFormula(text, tree) != err::kOk || !ft.EvaluateTree(tree.get())) return err::kNoEntiendo;
    const Complex v = tree->value;
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return err::kNoEntiendo;
    // A real window drops whatever imaginary part the formula produced.
    out = ft.complexMode ? v : Complex(v.re, 0);
    return err::kOk;
}

int32_t AcceptTypedValue(ParameterStore& store, int index, Complex value) {
    if (!ValidSlot(index)) return 0;
    Complex& lo = store.tables.lower[At(index)];
    Complex& hi = store.tables.upper[At(index)];
    // For example, with limits -10..10, a typed 15 raises the upper limit to 15, and the bar then
    // sits at its last position.
    if (value.re < lo.re) lo.re = value.re;
    if (value.re > hi.re) hi.re = value.re;
    // The imaginary limits move only in complex mode.
    if (store.complexMode) {
        if (value.im < lo.im) lo.im = value.im;
        if (value.im > hi.im) hi.im = value.im;
    }
    Complex& v = store.tables.value[At(index)];
    // The clock increment of @ sits in its imaginary part; a real window keeps it.
    v = store.complexMode ? value : Complex(value.re, v.im);
    return BarPosition(store, index);
}

bool SetLowerLimit(ParameterStore& store, int index, Complex value) {
    // Only real parts are compared and stored. The negated test rejects NaN. Since the value moves
    // to the new limit, the bar sits at position 0.
    if (!ValidSlot(index) || !(value.re <= store.Upper(index) - kLimitEps)) return false;
    store.tables.lower[At(index)].re = value.re;
    store.tables.value[At(index)].re = value.re;
    return true;
}

bool SetUpperLimit(ParameterStore& store, int index, Complex value) {
    // With the value moved to the new upper limit, the bar sits at its last position.
    if (!ValidSlot(index) || !(value.re >= store.Lower(index) + kLimitEps)) return false;
    store.tables.upper[At(index)].re = value.re;
    store.tables.value[At(index)].re = value.re;
    return true;
}

ErrorCode ReadSlideCount(FormulaTranslator& ft, std::string_view text, int32_t& out) {
    return ft.EvaluateBoundedInteger(text, kMinSlides, kMaxSlides, out);
}

ErrorCode ReadStopValue(FormulaTranslator& ft, std::string_view text, Real& out) {
    Real v = 0;
    // `out` keeps its old value when evaluation fails.
    if (ErrorCode e = ft.EvaluateConstantText(text, v)) return e;
    out = v;
    return err::kOk;
}

ErrorCode ReadBarUnits(FormulaTranslator& ft, std::string_view unitsText, std::string_view clicksText,
                       ParameterStore& store) {
    int32_t units = 0;
    int32_t clicks = 0;
    // The error code is offset by 1000 for the units field and by 2000 for the clicks field, so
    // the caller can tell which field failed.
    if (ErrorCode e = ft.EvaluateBoundedInteger(unitsText, 2, kIntMax, units)) return 1000 + e;
    // The upper bound of the clicks is the units just read.
    if (ErrorCode e = ft.EvaluateBoundedInteger(clicksText, 1, units, clicks)) return 2000 + e;
    store.barUnits = units;
    // This is integer division. For example, 100 units and 3 clicks give a page step of 33.
    store.pageStep = units / clicks;
    return err::kOk;
}

int32_t ClicksPerBar(const ParameterStore& store) {
    // With the step of 33 from above this gives 3. A zero step would divide by zero, so it gives
    // 1.
    return store.pageStep > 0 ? store.barUnits / store.pageStep : 1;
}

std::string LinkedLettersText(const ParameterStore& store) {
    std::string s;
    for (int i = kParamFirstLetter; i <= kParamLastLetter; ++i)
        if (store.linked[At(i)]) s.push_back(static_cast<char>('A' + i - 1));
    return s;
}

void SetLinkedLetters(ParameterStore& store, std::string_view answer) {
    // Every flag is cleared first, so letters missing from the answer become unlinked.
    store.linked.fill(false);
    for (char c : answer) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // Characters outside A..W, X to Z included, are ignored, and repeated letters set the same
        // flag again.
        if (c >= 'A' && c <= 'W') store.linked[At(c - 'A' + 1)] = true;
    }
}

int ParameterWindowOfCommand(int command) {
    // 600 gives slot 0 (@) and 624 gives slot 24 (the A-W window).
    const int slot = command - paramcmd::kAtWindow;
    return slot >= 0 && slot < kParameterWindows ? slot : -1;
}

std::string_view ParameterWindowTemplate(int slot) {
    if (slot == kParamAt) return "TPARAM";
    if (slot == kParamWindowAll) return "PARAMS";
    // Each single-letter window A..W shares this template.
    return "SPARAM";
}

std::vector<std::string> ParameterComboLines() {
    std::vector<std::string> lines;
    for (int i = kParamFirstLetter; i <= kParamLastLetter; ++i) lines.emplace_back(1, static_cast<char>('A' + i - 1));
    return lines;
}

bool DuplicateMakesEvaluatedCopy(const ParameterStore& store, bool itemUsesSelectedLetter) {
    // All three conditions must hold.
    return store.evaluateParameters && store.windowOpen[At(kParamWindowAll)] && itemUsesSelectedLetter;
}

}  // namespace zv
