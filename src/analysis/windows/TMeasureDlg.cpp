/*
 * Runs the measure dialog for one curve. SetupWindow fills the interval fields from the shared
 * IntegrationMemory and, for the two revolution kinds, also sets the caption and a default axis.
 * Compute reads and checks the interval (and the axis for revolutions), saves the typed text back
 * to memory, calls MeasureCurve and shows the value. The value is recorded in the item only when
 * the run was not interrupted. OnButton routes the compute button, the two axis presets and button
 * 2.
 */
#include "analysis/windows/TMeasureDlg.h"

#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Only these two kinds turn the curve about a line, so only they read the three axis fields.
bool Revolves(MeasureKind k) { return k == MeasureKind::Volume || k == MeasureKind::Surface; }

std::string_view ResourceOf(MeasureKind k) {
    // Both revolution kinds share one layout, which is why SetupWindow sets their caption itself.
    return k == MeasureKind::ArcLength ? "ARCLEN" : k == MeasureKind::Sector ? "AREA" : "REVOLVE";
}

constexpr int kVolumeCaption = 190;   // "volumen de revolución"
constexpr int kSurfaceCaption = 191;  // "area de revolución"

}  // namespace

TMeasureDlg::TMeasureDlg(TPlot11Win& window, MeasureKind kind, IntegrationMemory& memory, StopPoll poll)
    : TComboDlg(window, ResourceOf(kind), {201, 202, 203}), kind_(kind), memory_(memory), poll_(std::move(poll)) {}

void TMeasureDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    // These defaults equal what the kXAxis preset in OnButton writes.
    if (Revolves(kind_)) {
        SetCaption(res::String(kind_ == MeasureKind::Volume ? kVolumeCaption : kSurfaceCaption));
        SetText(kAxisA, "0");
        SetText(kAxisB, "1");
        SetText(kAxisC, "0");
    }
    // memory_ is a reference held outside the dialog, so the last typed interval reappears each
    // time the dialog is set up.
    SetText(kLower, memory_.lower);
    SetText(kUpper, memory_.upper);
    SetText(kCount, memory_.n);
}

void TMeasureDlg::Compute() {
    TPlot11Win& w = Window();
    const int item = Chosen(kFirstList);
    if (item < 0) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    IntervalFields in;
    // The error's thousands digit names the bad field and the remainder is the error shown. For
    // example, 2005 reports 5 and focuses the upper field, and a code below 2000 focuses the lower
    // one.
    if (ErrorCode e = ReadInterval(w.Translator(), Text(kLower), Text(kUpper), Text(kCount), in)) {
        w.ReportError(e % 1000);
        SetFocus(e >= 3000 ? kCount : e >= 2000 ? kUpper : kLower);
        return;
    }
    Axis axis;
    if (Revolves(kind_)) {
        const int fields[] = {kAxisA, kAxisB, kAxisC};
        Real* values[] = {&axis.a, &axis.b, &axis.c};
        // The first axis field that is not a constant is reported and focused, and the rest are
        // not read. For the other kinds, axis keeps its default value.
        for (int k = 0; k < 3; ++k)
            if (ErrorCode e = w.Translator().EvaluateConstantText(Text(fields[k]), *values[k])) {
                w.ReportError(e);
                SetFocus(fields[k]);
                return;
            }
    }
    // Memory is written only after every field has parsed, so a bad entry never replaces the
    // stored text.
    memory_.lower = Text(kLower), memory_.upper = Text(kUpper), memory_.n = Text(kCount);
    const MeasureResult m = MeasureCurve(kind_, w.Items().Item(item), w.Translator(), in.lower, in.upper, in.n, axis,
                                         ProcessRandom(), poll_);
    // On failure the result field keeps its previous text and nothing is recorded.
    if (m.code) {
        w.ReportError(m.code);
        return;
    }
    SetText(kResult, FormatValue(m.value));
    // An interrupted run still shows its partial value but does not record it.
    if (m.interrupted) return;
    // Stores lower, upper, value and n (as a Real) under the kind's key.
    Record(item, MeasureKey(kind_), {in.lower, in.upper, m.value, static_cast<Real>(in.n)},
           res::String(MeasureLabelString(kind_)));
}

bool TMeasureDlg::OnButton(int id) {
    switch (id) {
        case kCompute: Compute(); return false;
        case kXAxis:
        case kYAxis:
            SetText(kAxisA, id == kXAxis ? "0" : "1");
            SetText(kAxisB, id == kXAxis ? "1" : "0");
            SetText(kAxisC, "0");
            return false;
        case 2: HideDialog(); return false;
        default: return false;
    }
}

}  // namespace zv
