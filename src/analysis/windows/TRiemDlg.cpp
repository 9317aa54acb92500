/*
 * Drives the integration dialog on one explicit item or, when difference_ is set, on f − g.
 * SetupWindow restores the fields and check boxes from the shared IntegrationMemory. Definite
 * reads the interval, builds the integrand, runs IntegrateSums, shows the checked sums and records
 * the parabolic value. With the cover box checked it also builds the shapes that Cover() returns
 * for drawing. Indefinite adds an antiderivative item instead, and StepCount changes n by one and
 * reruns Definite. cover_ is emptied when the items change, when a new Definite run starts and on
 * button 2.
 */
#include "analysis/windows/TRiemDlg.h"

#include "analysis/IndefiniteIntegral.h"
#include "analysis/Measures.h"
#include "analysis/TreeBuild.h"
#include "plot/CompileItem.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {
constexpr int kCaption = 194;      // "integración"
constexpr int kResultLabel = 175;  // "(izquierda,derecha,valor,subint)"
// Both combo lists share this one-kind filter.
const std::vector<int16_t> kExplicitOnly{201};
}  // namespace

TRiemDlg::TRiemDlg(TPlot11Win& window, bool difference, IntegrationMemory& memory, StopPoll poll)
    : T2ComboDlg(window, "RIEM", kExplicitOnly, kExplicitOnly),
      difference_(difference),
      memory_(memory),
      poll_(std::move(poll)) {}

void TRiemDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    SetCaption(res::String(kCaption) + (difference_ ? " f - g" : ""));
    // The second list is visible only for the difference form.
    ShowControl(kSecondList, difference_);
    SetText(kLower, memory_.lower);
    SetText(kUpper, memory_.upper);
    SetText(kCount, memory_.n);
    // Each method box is checked exactly when its bit is set in the saved mask.
    for (int k = 0; k < kSumKinds; ++k) Check(kFirstMethod + k, (memory_.methodMask & kMethodBit[k]) != 0);
    Check(kCover, (memory_.methodMask & kCoverBit) != 0);
    // Picks index 1 of the second list, rather than its first entry, when it has at least two
    // entries.
    if (difference_ && Count(kSecondList) > 1) SetSelectedIndex(kSecondList, 1);
}

// For example, the first and third boxes plus cover checked give kMethodBit[0] | kMethodBit[2] |
// kCoverBit.
int TRiemDlg::ReadMask() const {
    int mask = 0;
    for (int k = 0; k < kSumKinds; ++k)
        if (Checked(kFirstMethod + k)) mask |= kMethodBit[k];
    if (Checked(kCover)) mask |= kCoverBit;
    return mask;
}

void TRiemDlg::ItemsChanged() {
    T2ComboDlg::ItemsChanged();
    // The cover shapes were built from items that may have changed, so they are dropped.
    cover_.clear();
}

void TRiemDlg::Definite() {
    TPlot11Win& w = Window();
    // The mask is saved before any check, so the box states persist even when the run then fails.
    memory_.methodMask = ReadMask();
    const int f = Chosen(kFirstList), g = difference_ ? Chosen(kSecondList) : -1;
    if (f < 0 || (difference_ && g < 0)) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    IntervalFields in;
    if (ErrorCode e = ReadInterval(w.Translator(), Text(kLower), Text(kUpper), Text(kCount), in)) {
        w.ReportError(e % 1000);
        SetFocus(e >= 3000 ? kCount : e >= 2000 ? kUpper : kLower);
        return;
    }
    memory_.lower = Text(kLower), memory_.upper = Text(kUpper), memory_.n = Text(kCount);
    // The integrand is built from copies of the items' y trees: f alone, or f − g.
    Tree integrand = build::Copy(w.Items().Item(f).trees[kTreeY].get());
    if (g >= 0) integrand = build::Sub(std::move(integrand), build::Copy(w.Items().Item(g).trees[kTreeY].get()));
    const StopPoll& poll = poll_;
    // IntegrateSums is not given the mask; the mask only decides below which sums are shown.
    memory_.sums = IntegrateSums(w.Translator(), integrand.get(), op::kLetterX, in.lower, in.upper, in.n,
                                 ProcessRandom(), poll);
    for (int k = 0; k < kSumKinds; ++k)
        SetText(kFirstSum + k, (memory_.methodMask & kMethodBit[k]) ? FormatValue(memory_.sums.sums[k]) : "");
    cover_.clear();
    // Clearing cover_ before this return means an interrupted run draws no cover.
    if (memory_.sums.interrupted) {
        SetMark(std::nullopt);
        return;  // partial sums are shown, not recorded
    }
    // The difference form records under a separate key from the single-item form.
    const int16_t key = difference_ ? 52 : 51;
    const std::string label = res::String(kResultLabel);
    Record(f, key, {in.lower, in.upper, memory_.sums.Parabolic(), static_cast<Real>(in.n)}, label);
    // The same result is recorded in g as well as in f.
    if (g >= 0) Record(g, key, {in.lower, in.upper, memory_.sums.Parabolic(), static_cast<Real>(in.n)}, label);
    if (memory_.methodMask & kCoverBit) {
        // Each item gets its own cover from its own curve, not from f − g, and each shape carries
        // that item's colour. The g of -1 in the single form is skipped.
        for (int item : {f, g}) {
            if (item < 0) continue;
            const PlotItem& p = w.Items().Item(item);
            for (auto& shape : RiemannCover(w.Translator(), p.trees[kTreeY].get(), op::kLetterX, in.lower, in.upper,
                                            in.n, memory_.methodMask, ProcessRandom(), poll))
                cover_.push_back({p.colour, std::move(shape)});
        }
    }
    // Repaints the base so the new cover shapes appear.
    w.InvalidateBase();
    SetMark(std::nullopt);
}

void TRiemDlg::Indefinite() {
    TPlot11Win& w = Window();
    const int f = Chosen(kFirstList), g = difference_ ? Chosen(kSecondList) : -1;
    if (f < 0 || (difference_ && g < 0)) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    IntervalFields in;
    // Only the lower bound and its link are used here, but n is still validated. Unlike Definite,
    // no field is focused on error.
    if (ErrorCode e = ReadInterval(w.Translator(), Text(kLower), Text(kUpper), Text(kCount), in)) {
        w.ReportError(e % 1000);
        return;
    }
    int index = -1;
    if (ErrorCode e = AddIndefiniteIntegral(w.Items(), f, g, in.lower, in.link, w.Translator(), index)) {
        w.ReportError(e);
        return;
    }
    // When the lower bound was tied to a parameter (non-zero link), that parameter is set to the
    // typed value.
    if (in.link) w.SetParameter(in.link, Complex(in.lower));
    w.Items().ConfirmCreated();
    w.AppendItemLabel(index);
    w.InvalidateBase();
    w.Invalidate();
    w.MarkChanged();
    w.ItemListChanged();
}

// For example, n = 1 with delta -1 gives 0 and reports kValorPositivo, while n = kIntMax with
// delta +1 does nothing. The sum is taken in int64_t so it cannot overflow.
void TRiemDlg::StepCount(int delta) {
    int32_t n = 0;
    if (ErrorCode e = Window().Translator().EvaluateBoundedInteger(Text(kCount), 1, kIntMax, n)) {
        Window().ReportError(e);
        return;
    }
    if (static_cast<int64_t>(n) + delta < 1) {
        Window().ReportError(err::kValorPositivo);
        return;
    }
    if (static_cast<int64_t>(n) + delta > kIntMax) return;
    SetText(kCount, std::to_string(n + delta));
    // Each step reruns the definite integration with the new n.
    Definite();
}

bool TRiemDlg::OnButton(int id) {
    switch (id) {
        case kDefinite: Definite(); return false;
        case kIndefinite: Indefinite(); return false;
        case kMore: StepCount(1); return false;
        case kLess: StepCount(-1); return false;
        case 2:
            // Emptying the cover first means Cover() returns nothing once the dialog is hidden.
            cover_.clear();
            SetMark(std::nullopt);
            HideDialog();
            return false;
        default: return false;
    }
}

}  // namespace zv
