/*
 * Dialogs that act on a pair of items chosen from the two lists of a T2ComboDlg: they build a
 * combined item, measure the distance of two points, or compute a volume, a solid of known
 * section, a line integral or a flux. OnButton dispatches on the control id, and id 2 only hides
 * the dialog. Each computation reads the pair and its intervals through PairAndIntervals, runs the
 * measure, and shows it with ShowMeasure. A complete result is then recorded on both items.
 * T2VolDlg and TSectionDlg fill their interval fields from the shared IntegrationMemory, while
 * TLineDlg and TFluxDlg keep their last accepted texts in their own members.
 */
#include "analysis/windows/TwoItemDialogs.h"

#include "analysis/CurveTools.h"
#include "analysis/Flux.h"
#include "analysis/SectionSolid.h"
#include "analysis/Measures.h"
#include "analysis/Solids.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// The same kinds fill both lists of the combination dialog.
constexpr int kCombinationKinds[] = {201, 202, 203, 204, 210, 211, 212};

// Pairs each combination button id with its usual operation; ids 754 and 756 switch to Projection
// and Perpendicular when fields are involved.
struct CombineButton {
    int id;
    Combine op;
};
constexpr CombineButton kCombineButtons[] = {
    {751, Combine::Sum},      {752, Combine::Difference}, {753, Combine::Product},
    {754, Combine::Quotient}, {756, Combine::Power},      {755, Combine::Compose},
};

bool IsField(int16_t kind) { return kind == KindCode(ItemKind::VectorField); }

// Builds, then the window shows the new item.
void Built(TPlot11Win& w, int before) {
    // Every item appended since `before` is confirmed and labelled, one call each; with before 5
    // and a count of 7, items 5 and 6 get labels.
    for (int i = before; i < w.Items().Count(); ++i) {
        w.Items().ConfirmCreated();
        w.AppendItemLabel(i);
    }
    // The window is marked changed and redrawn before the item list is told, so listeners see the
    // new items already drawn.
    w.MarkChanged();
    w.InvalidateBase();
    w.Invalidate();
    w.ItemListChanged();
}

// The fields of one interval: lower, upper and the number of parts.
struct IntervalIds {
    int lower, upper, n;
};

// What the measures on two items share: the chosen pair (the window tells
// "seleccione algo" when either is missing) and their intervals read in
// order (an error is told and its field focused). False when anything is missing.
bool PairAndIntervals(TComboDlg& d, TPlot11Win& w, std::initializer_list<IntervalIds> ids, int& f, int& g,
                      std::vector<IntervalFields>& in) {
    // `in` is cleared first, so it holds only this call's intervals, in the order of `ids`: in[0]
    // is the first group.
    if (!d.ChosenPair(f, g, true)) return false;
    in.clear();
    for (const IntervalIds& i : ids) {
        IntervalFields fields;
        if (ErrorCode e = ReadInterval(w.Translator(), d.Text(i.lower), d.Text(i.upper), d.Text(i.n), fields)) {
            w.ReportError(e % 1000);
            // The thousands digit of the error names the faulty field and the rest is the message:
            // 2017 reports 17 and focuses the upper field, 3xxx focuses n, anything below 2000
            // focuses lower.
            d.SetFocus(e >= 3000 ? i.n : e >= 2000 ? i.upper : i.lower);
            return false;
        }
        in.push_back(fields);
    }
    return true;
}

// The measure's value in the result field, or its error told (the field
// `focus` focused when given). True when a complete value is shown: one the
// stop key cut short is shown but not recorded.
bool ShowMeasure(TComboDlg& d, TPlot11Win& w, const SolidResult& s, int result, int focus = -1) {
    // On an error the result field is left untouched, so it still shows the previous value.
    if (s.code) {
        w.ReportError(s.code);
        if (focus >= 0) d.SetFocus(focus);
        return false;
    }
    d.SetText(result, d.FormatValue(s.value));
    // A value the stop key interrupted is still displayed, but false keeps callers from recording
    // it.
    return !s.interrupted;
}

}  // namespace

// ---- combinación ----

TCombineDlg::TCombineDlg(TPlot11Win& window)
    : T2ComboDlg(window, "COMBOS", {std::begin(kCombinationKinds), std::end(kCombinationKinds)},
                 {std::begin(kCombinationKinds), std::end(kCombinationKinds)}) {}

void TCombineDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    // With at least two entries the second list starts at its second one, so the default pair is
    // two different items.
    if (Count(kSecondList) > 1) SetSelectedIndex(kSecondList, 1);
    ShowButtons();
}

void TCombineDlg::ChoiceChanged(int) { ShowButtons(); }

// A missing choice gives index -1 and kind 0; then `fields` is false and every button is disabled
// by the f >= 0 && g >= 0 test.
void TCombineDlg::ShowButtons() {
    const int f = Chosen(kFirstList), g = Chosen(kSecondList);
    const int16_t kf = f >= 0 ? Window().Items().Item(f).kind : 0;
    const int16_t kg = g >= 0 ? Window().Items().Item(g).kind : 0;
    const bool fields = IsField(kf) && IsField(kg);
    // When both items are fields, the captions of 754 and 756 change along with their operations.
    SetText(754, fields ? res::String(347) + " g" : "f / g");
    SetText(756, fields ? res::String(348) + " g" : "f ^ g");
    for (const CombineButton& b : kCombineButtons) {
        Combine op = b.op;
        if (fields && b.id == 754) op = Combine::Projection;
        if (fields && b.id == 756) op = Combine::Perpendicular;
        EnableControl(b.id, f >= 0 && g >= 0 && CombinationAllowed(op, kf, kg));
    }
}

bool TCombineDlg::OnButton(int id) {
    if (id == 2) {
        HideDialog();
        return false;
    }
    // Only the button whose id matches builds; `before` is taken first so Built labels just the
    // items AddCombination appended.
    for (const CombineButton& b : kCombineButtons) {
        if (b.id != id) continue;
        TPlot11Win& w = Window();
        int f = -1, g = -1;
        if (!ChosenPair(f, g, true)) return false;
        Combine op = b.op;
        // Here the switch to Projection or Perpendicular looks at the kind of the first item only.
        if (IsField(w.Items().Item(f).kind) && id == 754) op = Combine::Projection;
        if (IsField(w.Items().Item(f).kind) && id == 756) op = Combine::Perpendicular;
        const int before = w.Items().Count();
        int built = -1;
        if (ErrorCode e = AddCombination(w.Items(), f, g, op, w.Translator(), built)) {
            w.ReportError(e);
            return false;
        }
        Built(w, before);
    }
    return false;
}

// ---- distancia ----

TDistDlg::TDistDlg(TPlot11Win& window) : T2ComboDlg(window, "DIST", {209}, {209}) {}

void TDistDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    if (Count(kSecondList) > 1) SetSelectedIndex(kSecondList, 1);
}

void TDistDlg::Measure() {
    TPlot11Win& w = Window();
    int p = -1, q = -1;
    if (!ChosenPair(p, q, false)) return;
    Real d = 0;
    // A failed PointDistance shows "?" and reports no error; ChosenPair is called with false here,
    // unlike the other tools.
    SetText(kResult, PointDistance(w.Items().Item(p), w.Items().Item(q), w.Translator(), d) ? FormatValue(d) : "?");
}

bool TDistDlg::OnButton(int id) {
    if (id == 91) Measure();
    if (id == 2) HideDialog();
    return false;
}

// ---- volumen entre dos curvas ----

T2VolDlg::T2VolDlg(TPlot11Win& window, IntegrationMemory& memory, StopPoll poll)
    : T2ComboDlg(window, "VOLTWO", {201}, {201}), memory_(memory), poll_(std::move(poll)) {}

void T2VolDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    if (Count(kSecondList) > 1) SetSelectedIndex(kSecondList, 1);
    // Option 251 starts checked, the constant 214 starts at "0", and the interval texts come from
    // the shared memory.
    Check(251, true);
    SetText(214, "0");
    SetText(211, memory_.lower);
    SetText(212, memory_.upper);
    SetText(213, memory_.n);
}

void T2VolDlg::Compute() {
    TPlot11Win& w = Window();
    int f = -1, g = -1;
    std::vector<IntervalFields> in;
    if (!PairAndIntervals(*this, w, {{211, 212, 213}}, f, g, in)) return;
    Real c = 0;
    // The constant is read only after the pair and interval are valid; its error focuses field
    // 214.
    if (ErrorCode e = w.Translator().EvaluateConstantText(Text(214), c)) {
        w.ReportError(e);
        SetFocus(214);
        return;
    }
    // The volume is only shown, never recorded, so ShowMeasure's result is not used.
    ShowMeasure(*this, w,
                VolumeBetween(w.Items().Item(f), w.Items().Item(g), w.Translator(), !Checked(252), c, in[0].lower,
                              in[0].upper, in[0].n, ProcessRandom(), poll_),
                kResult);
}

bool T2VolDlg::OnButton(int id) {
    if (id == 761) Compute();
    if (id == 2) HideDialog();
    return false;
}

// ---- sólido de sección conocida ----

TSectionDlg::TSectionDlg(TPlot11Win& window, IntegrationMemory& memory, StopPoll poll)
    : T2ComboDlg(window, "SECTION", {201}, {201}), memory_(memory), poll_(std::move(poll)) {}

void TSectionDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    if (Count(kSecondList) > 1) SetSelectedIndex(kSecondList, 1);
    Check(251, true);
    SetText(211, "1");
    SetText(212, memory_.lower);
    SetText(213, memory_.upper);
    SetText(216, memory_.n);
    SetText(kXSections, "20");
    SetText(kZSections, "12");
}

SectionShape TSectionDlg::Shape() const {
    int shape = 0;
    // The last checked option of 251..256 wins; if none is checked the shape is 0. With 253
    // checked the shape is 2.
    for (int k = 0; k < 6; ++k)
        if (Checked(251 + k)) shape = k;
    return static_cast<SectionShape>(shape);
}

void TSectionDlg::Compute() {
    TPlot11Win& w = Window();
    int f = -1, g = -1;
    std::vector<IntervalFields> in;
    if (!PairAndIntervals(*this, w, {{212, 213, 216}}, f, g, in)) return;
    const IntervalFields& x = in[0];
    // Field 211 is passed as text, and errors from it come back in the result, which is why
    // ShowMeasure focuses 211.
    const SolidResult s = SectionVolume(w.Items().Item(f), w.Items().Item(g), w.Translator(), Shape(), Text(211),
                                        Checked(271), x.lower, x.upper, x.n, ProcessRandom(), poll_);
    if (!ShowMeasure(*this, w, s, kResult, 211)) return;
    const std::string label = res::String(178);
    // Both items get record 57 with (lower, upper, value, n).
    for (int item : {f, g}) Record(item, 57, {x.lower, x.upper, s.value, static_cast<Real>(x.n)}, label);
}

void TSectionDlg::ShowSolid() {
    TPlot11Win& w = Window();
    int f = -1, g = -1;
    std::vector<IntervalFields> in;
    if (!PairAndIntervals(*this, w, {{212, 213, 216}}, f, g, in)) return;
    int32_t counts[2] = {0, 0};
    const int ids[2] = {kXSections, kZSections};
    for (int k = 0; k < 2; ++k)
        if (ErrorCode e = w.Translator().EvaluateBoundedInteger(Text(ids[k]), -2147483647, 2147483647, counts[k])) {
            w.ReportError(e);
            SetFocus(ids[k]);
            return;
        }
    if (ErrorCode e = CheckSolidCounts(counts[0], counts[1])) {
        w.ReportError(e);
        SetFocus(kXSections);
        return;
    }
    // Both halves of a doubled solid are read before a window opens.
    std::vector<std::array<std::string, 3>> halves;
    // The first pass builds the plain half and the second, the mirrored one, runs only when 271 is
    // checked; a failure in either adds no surface at all.
    for (bool mirror : {false, true}) {
        if (mirror && !Checked(271)) break;
        std::array<std::string, 3> texts;
        if (ErrorCode e = SectionSolidTexts(w.Items().Item(f), w.Items().Item(g), Shape(), Text(211), mirror,
                                            w.Translator(), texts)) {
            w.ReportError(e);
            SetFocus(211);
            return;
        }
        halves.push_back(texts);
    }
    // If no window can be found or opened, the dialog stops without a message.
    TPlot11Win* target = link_.FindOrOpen(w, res::String(29) + "1.zv3");
    if (!target) return;
    for (const auto& texts : halves) {
        // Each surface takes the half's three texts, the x interval as its first parameter range,
        // 0..1 as its second, and the two grid counts.
        const auto fill = [&](PlotItem& s) {
            for (int k = 0; k < 3; ++k) s.texts[static_cast<std::size_t>(k)] = texts[static_cast<std::size_t>(k)];
            s.lower = in[0].lower, s.upper = in[0].upper;
            s.lower2 = 0, s.upper2 = 1;
            s.GridCount1() = static_cast<int16_t>(counts[0]);
            s.GridCount2() = static_cast<int16_t>(counts[1]);
        };
        // An error is reported in the target window, and any half not yet added is skipped.
        if (ErrorCode e = link_.AddSurface(*target, kParametricSurfaceKind, fill)) {
            target->ReportError(e);
            return;
        }
    }
}

bool TSectionDlg::OnButton(int id) {
    if (id == kShowSolid) ShowSolid();
    if (id == 785) Compute();
    if (id == 2) HideDialog();
    return false;
}

// ---- integral de línea ----

TLineDlg::TLineDlg(TPlot11Win& window, StopPoll poll)
    : T2ComboDlg(window, "RIEM4", {210}, {203}), poll_(std::move(poll)) {}

void TLineDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    SetCaption(res::String(349));
    SetText(211, lower_);
    SetText(212, upper_);
    SetText(213, n_);
}

void TLineDlg::Compute() {
    TPlot11Win& w = Window();
    int field = -1, curve = -1;
    std::vector<IntervalFields> in;
    if (!PairAndIntervals(*this, w, {{211, 212, 213}}, field, curve, in)) return;
    // The texts are kept only after all of them were read, so the next SetupWindow shows the last
    // accepted interval.
    lower_ = Text(211), upper_ = Text(212), n_ = Text(213);
    const IntervalFields& t = in[0];
    const SolidResult s =
        LineIntegral(w.Items().Item(field), w.Items().Item(curve), w.Translator(), t.lower, t.upper, t.n, poll_);
    if (!ShowMeasure(*this, w, s, 235)) return;
    // Recorded as an integral: (lower, upper, value, n).
    const std::string label = res::String(175);
    for (int item : {field, curve}) Record(item, 51, {t.lower, t.upper, s.value, static_cast<Real>(t.n)}, label);
}

bool TLineDlg::OnButton(int id) {
    if (id == 761) Compute();
    if (id == 2) HideDialog();
    return false;
}

// ---- integral de superficie ----

TFluxDlg::TFluxDlg(TPlot11Win& window, StopPoll poll)
    : T2ComboDlg(window, "RIEM4", {kSpaceFieldKind}, {kParametricSurfaceKind}), poll_(std::move(poll)) {}

void TFluxDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    SetCaption(res::String(350));
    // fields_[0..5] map to the controls 211..216 in order.
    for (int id = 211; id <= 216; ++id) SetText(id, fields_[static_cast<std::size_t>(id - 211)]);
    // The line integral hides the u fields; the flux needs them.
    for (int id : {414, 214, 415, 215, 416, 216}) ShowControl(id, true);
}

void TFluxDlg::Compute() {
    TPlot11Win& w = Window();
    int field = -1, surface = -1;
    std::vector<IntervalFields> in;
    if (!PairAndIntervals(*this, w, {{211, 212, 213}, {214, 215, 216}}, field, surface, in)) return;
    for (int id = 211; id <= 216; ++id) fields_[static_cast<std::size_t>(id - 211)] = Text(id);
    // in[0] is the t interval and in[1] the u interval.
    const FluxBounds b{in[0].lower, in[0].upper, in[0].n, in[1].lower, in[1].upper, in[1].n};
    const SolidResult s = Flux(w.Items().Item(field), w.Items().Item(surface), w.Translator(), b, poll_);
    if (!ShowMeasure(*this, w, s, 235)) return;
    const std::string label = res::String(175);
    // Only the t interval and its divisions go into the record, next to the flux value.
    for (int item : {field, surface}) Record(item, 51, {b.tLo, b.tHi, s.value, static_cast<Real>(b.tDivisions)}, label);
}

bool TFluxDlg::OnButton(int id) {
    if (id == 761) Compute();
    if (id == 2) HideDialog();
    return false;
}

}  // namespace zv
