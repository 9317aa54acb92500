/*
 * Implements the zero, extreme and intersection dialogs on top of the combo dialog bases. Each
 * Next clears shown_, reads the chosen item or pair, and asks the search code for the next result
 * from nextCell_, passed by reference. It then writes the result text, records the result against
 * the item with a label, repaints the base and sets the mark. On failure the result text says why
 * and the mark is cleared, and since shown_ stays false the store and mark buttons then do
 * nothing. Closing hides the dialog and clears its mark.
 */
#include "analysis/windows/SearchDialogs.h"

#include <numbers>

#include "analysis/ImplicitCrossings.h"
#include "analysis/IntersectionSearch.h"
#include "analysis/ZeroSearch.h"
#include "ode/ImplicitTracer.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kLabelZero = 182;
constexpr int kLabelIntersection = 183;
constexpr int kLabelExtreme = 184;
constexpr int kUndefinedText = 1730;

// Resource string by number.
std::string Str(int n) { return res::String(n); }

// "no se encontró", "demasiado" or "seleccione algo".
std::string NothingFound(ErrorCode code) { return Str(ErrorStringNumber(code)); }

// Refills a list and selects its first line.
void FillLines(platform::Dialog& d, int list, std::initializer_list<const char*> lines) {
    d.ClearList(list);
    for (const char* l : lines) d.AddString(list, l);
    d.SetSelectedIndex(list, 0);
}

// The pieces an implicit item's stored components draw now, traced again.
TracedPieces TracedComponents(const PlotItem& item, TPlot11Win& w) {
    // One piece per stored attachment, in order, holding the traced points' x and y; z is dropped.
    const TrajectoryTolerances tol = w.TrajectoryValues();
    TracedPieces pieces;
    for (const ItemAttachment& component : item.attachments) {
        std::vector<WorldPoint>& piece = pieces.emplace_back();
        TraceImplicitComponent(item, component, w.Translator(), w.Map(), tol, {},
                               [&piece](Real, const Vec3& p) { piece.push_back({p.x, p.y}); });
    }
    return pieces;
}

// Kind check used to route two implicit items to the crossing search.
bool IsImplicit(const PlotItem& p) { return p.kind == KindCode(ItemKind::Implicit); }

}  // namespace

// ---- ceros ----

TZeroDlg::TZeroDlg(TPlot11Win& window) : TComboDlg(window, "ZEROS", {201, 205, 208}) {}

void TZeroDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    FillLetters();
}

void TZeroDlg::Next() {
    // Cleared first so a failed search leaves no stale result for the store and mark buttons.
    shown_ = false;
    int item = -1;
    if (!ChosenOne(item)) return;
    TPlot11Win& w = Window();
    // The view half-height lets the search reject jumps; nextCell_ carries on where the last
    // search stopped.
    const FoundPoint z = NextZero(w.Items().Item(item), w.Translator(), w.Map().View().halfHeight, nextCell_);
    if (z.code != err::kOk) {
        SetText(kResult, NothingFound(z.code));
        SetMark(std::nullopt);
        return;
    }
    shown_ = true, x_ = z.x, y_ = z.y;
    SetText(kResult, FormatValue(z.x));
    // Records the zero's x only, with the zero label.
    Record(item, 10, {z.x}, Str(kLabelZero));
    w.InvalidateBase();
    SetMark(WorldPoint{z.x, z.y});
}

bool TZeroDlg::OnButton(int id) {
    switch (id) {
        case kCmdNextResult: Next(); return false;
        // Store and Mark act on the last shown zero only.
        case kCmdStoreResult: if (shown_) StoreInLetter(x_); return false;
        case kCmdMarkPoint: if (shown_) MarkPoint(x_, y_); return false;
        case kCmdCloseTool: SetMark(std::nullopt); HideDialog(); return false;
        default: return false;
    }
}

// ---- valores extremos ----

TExtrDlg::TExtrDlg(TPlot11Win& window) : TComboDlg(window, "EXTREMES", {201, 202, 203}) {}

void TExtrDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    FillLetters();
    // Fills the coordinate lists for the item chosen at start.
    ChoiceChanged(kFirstList);
}

// Explicit items have extremes of y only; curves in t of x, y and r.
void TExtrDlg::ChoiceChanged(int list) {
    if (list != kFirstList) return;
    const int item = Chosen(kFirstList);
    const bool explicitItem = item >= 0 && Window().Items().Item(item).kind == KindCode(ItemKind::Explicit);
    if (explicitItem) {
        // For explicit items only Y can be searched, though X or Y can be stored.
        FillLines(*this, kCoordinateList, {"Y"});
        FillLines(*this, kStoredList, {"X", "Y"});
    } else {
        FillLines(*this, kCoordinateList, {"X", "Y", "R"});
        // Curves start on Y (index 1), matching the explicit case.
        SetSelectedIndex(kCoordinateList, 1);
        FillLines(*this, kStoredList, {"X", "Y", "R", "T"});
    }
    // A new choice invalidates the shown result.
    shown_ = false;
}

void TExtrDlg::Next() {
    shown_ = false;
    int item = -1;
    if (!ChosenOne(item)) return;
    TPlot11Win& w = Window();
    const PlotItem& p = w.Items().Item(item);
    const std::string coordinate = this->Text(kCoordinateList);
    // Any other text falls back to Y.
    const ExtremeOf of = coordinate == "X" ? ExtremeOf::X : coordinate == "R" ? ExtremeOf::R : ExtremeOf::Y;
    const Extreme e = NextExtreme(p, w.Translator(), of, nextCell_);
    if (e.code != err::kOk) {
        // Extremes show "?" rather than the reason text used by the other searches.
        SetText(kResult, "?");
        SetMark(std::nullopt);
        return;
    }
    last_ = e, shown_ = true;
    std::string text = "x = " + FormatValue(e.x) + "\r\ny = " + FormatValue(e.y) + "\r\n";
    const bool explicitItem = p.kind == KindCode(ItemKind::Explicit);
    // Curves also show r and t.
    if (!explicitItem) text += "r = " + FormatValue(e.r) + "\r\nt = " + FormatValue(e.t) + "\r\n";
    SetText(kResult, text);
    const std::string label = Str(kLabelExtreme) + ExtremeLabelTail(p.kind, of);
    // Explicit items record x and y; curves also r and t, under a key from the item kind and
    // coordinate.
    if (explicitItem)
        Record(item, ExtremeKey(p.kind, of), {e.x, e.y}, label);
    else
        Record(item, ExtremeKey(p.kind, of), {e.x, e.y, e.r, e.t}, label);
    w.InvalidateBase();
    SetMark(WorldPoint{e.x, e.y});
}

bool TExtrDlg::OnButton(int id) {
    switch (id) {
        case kCmdNextResult: Next(); return false;
        case kCmdStoreResult: {
            if (!shown_) return false;
            // Order matches the stored list: X, Y, R, T; explicit items list only X and Y, so k
            // stays below 2.
            const Real values[] = {last_.x, last_.y, last_.r, last_.t};
            const int k = SelectedIndex(kStoredList);
            if (k >= 0 && k < 4) StoreInLetter(values[k]);
            return false;
        }
        case kCmdMarkPoint: if (shown_) MarkPoint(last_.x, last_.y); return false;
        case kCmdCloseTool: SetMark(std::nullopt); HideDialog(); return false;
        default: return false;
    }
}

// ---- intersecciones ----

namespace {
const std::vector<int16_t> kIntersectionKinds{201, 202, 203, 204, 205, 208};
}

TInterCCDlg::TInterCCDlg(TPlot11Win& window) : T2ComboDlg(window, "INTER", kIntersectionKinds, kIntersectionKinds) {}

void TInterCCDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    FillLetters();
    FillLines(*this, kStoredList, {"X", "Y", "Z"});
    // Two different items to start with, when there are two.
    if (Count(kSecondList) > 1) SetSelectedIndex(kSecondList, 1);
}

void TInterCCDlg::Next() {
    shown_ = false;
    int a = -1, b = -1;
    if (!ChosenPair(a, b, false)) return;
    // The same item in both lists is refused with an error report rather than searched.
    if (a == b) {
        Window().ReportError(err::kSeleccioneDos);
        return;
    }
    TPlot11Win& w = Window();
    const ViewRect& v = w.Map().View();
    // The search is bounded by the current view.
    const SearchView view{v.xMin, v.xMax, v.yMin, v.yMax};
    const PlotItem& A = w.Items().Item(a);
    // For two implicit items, B's components are traced again on each Next.
    const PlotItem& B = w.Items().Item(b);
    // Two implicit curves: the first one's sign changes along the second one's trace.
    const Intersection p = IsImplicit(A) && IsImplicit(B)
                               ? NextImplicitCrossing(A, B, w.Translator(), TracedComponents(B, w), view, nextCell_)
                               : NextIntersection(A, B, w.Translator(), view, nextCell_);
    if (p.code != err::kOk) {
        SetText(kResult, NothingFound(p.code));
        SetMark(std::nullopt);
        return;
    }
    shown_ = true, x_ = p.x, y_ = p.y, angleDefined_ = p.angleDefined;
    // The angle is stored as displayed: π/2 radians becomes 90 when degrees are checked.
    angle_ = Checked(kDegrees) ? p.angle * 180 / std::numbers::pi_v<Real> : p.angle;
    SetText(kResult, "x = " + FormatValue(p.x) + "\r\ny = " + FormatValue(p.y) + "\r\n\r\nz = " +
                         (angleDefined_ ? FormatValue(angle_) : Str(kUndefinedText)));
    // Both items record the point.
    Record(a, 20, {p.x, p.y}, Str(kLabelIntersection));
    Record(b, 20, {p.x, p.y}, Str(kLabelIntersection));
    w.InvalidateBase();
    SetMark(WorldPoint{p.x, p.y});
}

bool TInterCCDlg::OnButton(int id) {
    switch (id) {
        case kCmdNextResult: Next(); return false;
        case kCmdStoreResult: {
            if (!shown_) return false;
            // k selects X, Y or the angle from the stored list.
            const int k = SelectedIndex(kStoredList);
            // An undefined angle stores nothing.
            if (k == 0) StoreInLetter(x_);
            if (k == 1) StoreInLetter(y_);
            if (k == 2 && angleDefined_) StoreInLetter(angle_);
            return false;
        }
        case kCmdMarkPoint: if (shown_) MarkPoint(x_, y_); return false;
        case kCmdCloseTool: SetMark(std::nullopt); HideDialog(); return false;
        default: return false;
    }
}

}  // namespace zv
