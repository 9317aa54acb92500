/*
 * Runs the centroid demonstration on implicit items (kind 204 in its list). Activate adds the
 * chosen item to active_ with a direction, and ShowActive lists active_ with the '=' replaced.
 * Throw reads the dart count, builds the inequalities, passes them with the view and poll_ to
 * ThrowDarts, keeps the accepted darts in kept_ and shows their mean as text and as the mark.
 * DrawOverlay paints kept_. ItemsChanged drops active entries that no longer point to an implicit
 * item and clears the darts.
 */
#include "analysis/windows/TCentroidDlg.h"

#include <algorithm>

#include "platform/DC.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {

// poll_ goes to ThrowDarts on every throw.
TCentroidDlg::TCentroidDlg(TPlot11Win& window, StopPoll poll)
    : TComboDlg(window, "CENTROID", {204}), poll_(std::move(poll)) {}

void TCentroidDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    // The dialog opens with 1000 darts.
    SetText(kDarts, "1000");
    Check(kShowDarts, true);
    ShowActive();
}

// "=" of the equation becomes "<" or ">".
void TCentroidDlg::ShowActive() {
    // The list is rebuilt from active_ on each change, so line k is always active_[k]; OnButton's
    // kRemove relies on this.
    ClearList(kActiveList);
    for (const Active& a : active_) {
        std::string text = Window().Items().Item(a.item).texts[4];
        // Every '=' is replaced; for example "x^2+y^2=1" made active with less becomes
        // "x^2+y^2<1".
        std::replace(text.begin(), text.end(), '=', a.less ? '<' : '>');
        AddString(kActiveList, text);
    }
    SetSelectedIndex(kActiveList, active_.empty() ? -1 : 0);
}

void TCentroidDlg::ItemsChanged() {
    TComboDlg::ItemsChanged();
    // Inequalities whose curve went, or is no implicit curve now, are dropped.
    const ItemArray& items = Window().Items();
    std::erase_if(active_, [&](const Active& a) {
        // An index past the end, or an item whose kind is no longer Implicit, removes the entry.
        return a.item >= items.Count() || items.Item(a.item).kind != KindCode(ItemKind::Implicit);
    });
    // The kept darts were judged against the old items, so they are cleared too.
    kept_.clear();
    if (IsCreated()) ShowActive();
}

void TCentroidDlg::Activate(bool less) {
    const int item = Chosen(kFirstList);
    if (item < 0) {
        Window().ReportError(err::kSeleccioneAlgo);
        return;
    }
    // Each item is active at most once; activating it again replaces its direction and moves it to
    // the end.
    std::erase_if(active_, [&](const Active& a) { return a.item == item; });
    active_.push_back({item, less});
    ShowActive();
}

void TCentroidDlg::Throw() {
    TPlot11Win& w = Window();
    int32_t darts = 0;
    if (ErrorCode e = w.Translator().EvaluateBoundedInteger(Text(kDarts), 1, kIntMax, darts)) {
        // The count must lie in 1..kIntMax; an out-of-range value such as "0" is reported as
        // "valor positivo" rather than "fuera de límites".
        w.ReportError(e == err::kFueraDeLimites ? err::kValorPositivo : e);
        SetFocus(kDarts);
        return;
    }
    std::vector<ActiveInequality> inequalities;
    // "left < right" holds where F = right - (left) is positive.
    for (const Active& a : active_)
        if (a.item < w.Items().Count()) inequalities.push_back({&w.Items().Item(a.item), !a.less});
    const DartsResult r = ThrowDarts(inequalities, w.Translator(), w.Map().View(), darts, ProcessRandom(), poll_);
    // Only these two codes stop the throw with nothing changed. Any other code still stores the
    // kept darts and shows that code's message in the result field, with no mark.
    if (r.code == err::kPorLoMenosUno || r.code == err::kValorPositivo) {
        w.ReportError(r.code);
        return;
    }
    kept_ = r.kept;
    SetText(kResult, r.code == err::kOk
                         ? "x = " + FormatValue(r.meanX) + "\r\ny = " + FormatValue(r.meanY)
                         : res::String(ErrorStringNumber(r.code)));
    SetMark(r.code == err::kOk ? std::optional<WorldPoint>(WorldPoint{r.meanX, r.meanY}) : std::nullopt);
}

void TCentroidDlg::DrawOverlay(platform::DC& dc, const WorldMap& map) const {
    // The darts, or the region they fill with larger marks.
    const int r = Checked(kShowRegion) ? 2 : 0;
    dc.SetPen(platform::PenStyle::Solid, 1, 0);
    dc.SetBrush(platform::BrushStyle::Solid, 0);
    for (const WorldPoint& p : kept_) {
        // Darts outside the current map are skipped.
        if (!map.Contains(p)) continue;
        const PixelPoint px = map.ToPixel(p);
        dc.Rectangle(px.x - r, px.y - r, px.x + r + 1, px.y + r + 1);
    }
}

bool TCentroidDlg::OnButton(int id) {
    switch (id) {
        case kLess: Activate(true); return false;
        case kGreater: Activate(false); return false;
        case kRemove: {
            const int k = SelectedIndex(kActiveList);
            // The index is checked against active_ because nothing may be selected (-1).
            if (k >= 0 && k < static_cast<int>(active_.size())) active_.erase(active_.begin() + k);
            ShowActive();
            return false;
        }
        case kRemoveAll:
            active_.clear();
            ShowActive();
            return false;
        case kThrow: Throw(); return false;
        case 2:
            // Closing clears the darts and the mark first, so nothing of the tool stays on the
            // graph.
            kept_.clear();
            SetMark(std::nullopt);
            HideDialog();
            return false;
        default: return false;
    }
}

}  // namespace zv
