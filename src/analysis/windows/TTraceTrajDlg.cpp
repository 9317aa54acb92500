/*
 * Traces trajectories recorded on a field item. FillTrajectories lists the item's attachments that
 * match the field's kind, and records_ maps each list line to its attachment index. shownField_
 * and shownRecord_ decide whether a refill keeps the current time or starts over.
 * ChoiceChangedRecord asks ReachedTimes for the span of times the trajectory covers, and MoveTo
 * maps the bar onto it. Locate evaluates the point and field vector at the typed time, and
 * RefreshDrawn derives the vector DrawOverlay draws, scaled to a typed length when that box is
 * checked. Build adds a point, vector or line item at the located point.
 */
#include "analysis/windows/TTraceTrajDlg.h"

#include <cmath>

#include "platform/DC.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Matches by type modulo 1000; for example, type 1205 matches kind 205.
bool IsFieldRecord(const PlotItem& field, const ItemAttachment& a) { return a.type % 1000 == field.kind; }

}  // namespace

TTraceTrajDlg::TTraceTrajDlg(TPlot11Win& window, StopPoll poll)
    : TComboDlg(window, "TRACETRAJ", {210}), poll_(std::move(poll)) {}

void TTraceTrajDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    SetScrollRange(kBar, 0, kBarUnits);
    SetText(kLength, "1");
    ChoiceChanged(kFirstList);
}

void TTraceTrajDlg::ItemsChanged() {
    TComboDlg::ItemsChanged();
    // Attachments may have changed along with the items, so the list is rebuilt.
    FillTrajectories();
}

void TTraceTrajDlg::ChoiceChanged(int list) {
    if (list == kFirstList) FillTrajectories();
}

void TTraceTrajDlg::FillTrajectories() {
    // Before the dialog is created there are no controls to fill.
    if (!IsCreated()) return;
    const int keep = SelectedIndex(kTrajectoryList);
    ClearList(kTrajectoryList);
    records_.clear();
    const int field = Chosen(kFirstList);
    if (field >= 0) {
        const PlotItem& p = Window().Items().Item(field);
        for (std::size_t k = 0; k < p.attachments.size(); ++k) {
            const ItemAttachment& a = p.attachments[k];
            if (!IsFieldRecord(p, a)) continue;
            records_.push_back(static_cast<int>(k));
            AddString(kTrajectoryList, "( " + FormatValue(a.start.x) + " , " + FormatValue(a.start.y) + " )  t = " +
                                           FormatValue(a.tStart));
        }
    }
    const int line = records_.empty() ? -1 : (keep >= 0 && keep < static_cast<int>(records_.size()) ? keep : 0);
    SetSelectedIndex(kTrajectoryList, line);
    // The same trajectory as before (other items changed): the time stays.
    const int record = line >= 0 ? records_[static_cast<std::size_t>(line)] : -1;
    // Same field and same record keep the current time and bar position; anything else restarts at
    // the start of the span.
    const bool same = field >= 0 && field == shownField_ && record == shownRecord_;
    shownField_ = field, shownRecord_ = record;
    if (same) {
        ShowValues();
        EnableButtons();
    } else {
        ChoiceChangedRecord();
    }
}

// The stored index is checked again against the item's current attachments, so a stale line yields
// nullptr.
const ItemAttachment* TTraceTrajDlg::ChosenRecord() const {
    const int field = Chosen(kFirstList);
    const int line = IsCreated() ? SelectedIndex(kTrajectoryList) : -1;
    if (field < 0 || line < 0 || line >= static_cast<int>(records_.size())) return nullptr;
    const PlotItem& p = Window().Items().Item(field);
    const auto k = static_cast<std::size_t>(records_[static_cast<std::size_t>(line)]);
    return k < p.attachments.size() && IsFieldRecord(p, p.attachments[k]) ? &p.attachments[k] : nullptr;
}

TraceContext TTraceTrajDlg::View() {
    TPlot11Win& w = Window();
    return {w.Translator(), w.Map(), w.TrajectoryValues()};
}

void TTraceTrajDlg::ChoiceChangedRecord() {
    point_.reset();
    first_ = last_ = 0;
    const ItemAttachment* record = ChosenRecord();
    if (record) {
        TraceContext view = View();
        // If the span cannot be found, it collapses to the record's start time, and every bar
        // position gives tStart.
        if (!ReachedTimes(Window().Items().Item(Chosen(kFirstList)), *record, view, first_, last_, poll_))
            first_ = last_ = record->tStart;
    }
    EnableButtons();
    // Without a record the values field shows the error text for kSeleccioneAlgo.
    if (!record) {
        SetText(kValues, res::String(ErrorStringNumber(err::kSeleccioneAlgo)));
        SetMark(std::nullopt);
        return;
    }
    // A new trajectory always starts at first_.
    MoveTo(0);
}

void TTraceTrajDlg::EnableButtons() {
    // Building needs both a chosen record and room for a new item.
    const bool on = ChosenRecord() != nullptr && Window().Items().HasRoom();
    for (int id : {kPointButton, kVectorButton, kLineButton}) EnableControl(id, on);
}

void TTraceTrajDlg::MoveTo(int k) {
    if (!ChosenRecord()) return;
    SetScrollPos(kBar, k);
    // For example, first_ = 0, last_ = 5 and k = 20 give t = 1.
    SetText(kTime, FormatValue(first_ + k * (last_ - first_) / kBarUnits));
    ShowValues();
}

ErrorCode TTraceTrajDlg::Locate() {
    // Cleared first, so any failure below leaves no point or vector.
    point_.reset();
    hasVector_ = false;
    const ItemAttachment* record = ChosenRecord();
    if (!record) return err::kSeleccioneAlgo;
    Real t = 0;
    if (ErrorCode e = Window().Translator().EvaluateConstantText(Text(kTime), t)) return e;
    const PlotItem& field = Window().Items().Item(Chosen(kFirstList));
    TraceContext view = View();
    Vec3 p;
    if (ErrorCode e = TrajectoryPointAt(field, *record, view, t, p)) return e;
    point_ = p;
    hasVector_ = FieldVectorAt(field, view, p, t, vector_);
    return err::kOk;
}

void TTraceTrajDlg::ShowValues() {
    if (!ChosenRecord()) return;
    // On failure RefreshDrawn still runs, which clears the drawn vector and the mark.
    if (Locate() != err::kOk) {
        SetText(kValues, "?");
        RefreshDrawn();
        return;
    }
    std::string text = "( " + FormatValue(point_->x) + " , " + FormatValue(point_->y) + " )\r\n";
    text += hasVector_ ? "[ " + FormatValue(vector_.x) + " , " + FormatValue(vector_.y) + " ]"
                       : res::String(1730);
    SetText(kValues, text);
    RefreshDrawn();
}

ErrorCode TTraceTrajDlg::DrawnVector(Vec3& v) {
    v = vector_;
    // With the box unchecked the raw field vector is drawn.
    if (!Checked(kLengths)) return err::kOk;
    Real length = 0;
    if (ErrorCode e = Window().Translator().EvaluateConstantText(Text(kLength), length)) return e;
    const Real norm = std::hypot(v.x, v.y);
    // The negated >= also rejects NaN. A length or norm below kEps is out of limits.
    if (!(length >= kEps) || !(norm >= kEps)) return err::kFueraDeLimites;
    // Rescales in the plane and zeroes z. For example, (3, 4) with length 2 has norm 5 and becomes
    // (1.2, 1.6).
    v = {v.x * length / norm, v.y * length / norm, 0};
    return err::kOk;
}

void TTraceTrajDlg::RefreshDrawn() {
    Vec3 v;
    drawn_.reset();
    // A bad length only hides the vector here; Build is where it is reported.
    if (point_ && hasVector_ && DrawnVector(v) == err::kOk) drawn_ = v;
    SetMark(point_ ? std::optional<WorldPoint>(WorldPoint{point_->x, point_->y}) : std::nullopt);
}

void TTraceTrajDlg::DrawOverlay(platform::DC& dc, const WorldMap& map) const {
    if (!point_ || !drawn_) return;
    // The drawn segment runs from the point to the point plus the drawn vector.
    WorldPoint a{point_->x, point_->y}, b{point_->x + drawn_->x, point_->y + drawn_->y};
    if (!map.ClipForDrawing(a, b)) return;
    dc.SetPen(platform::PenStyle::Solid, Checked(kThick) ? 2 : 1, 0);
    const PixelPoint pa = map.ToPixel(a), pb = map.ToPixel(b);
    const platform::Point pts[] = {{pa.x, pa.y}, {pb.x, pb.y}};
    dc.Polyline(pts);
}

void TTraceTrajDlg::Build(int id) {
    TPlot11Win& w = Window();
    const int field = Chosen(kFirstList);
    if (field < 0 || !ChosenRecord()) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    if (ErrorCode e = Locate()) {
        w.ReportError(e);
        SetFocus(kTime);
        return;
    }
    Vec3 v{};
    // A point item needs no vector, so v stays zero for it.
    if (id != kPointButton) {
        if (!hasVector_) {
            w.ReportError(err::kDatosInconsistentes);
            return;
        }
        if (ErrorCode e = DrawnVector(v)) {
            w.ReportError(e);
            SetFocus(kLength);
            return;
        }
    }
    const int16_t code = id == kPointButton    ? kDerivedTrajectoryPoint
                         : id == kVectorButton ? kDerivedTrajectoryVector
                                               : kDerivedTrajectoryLine;
    const ViewRect& view = w.Map().View();
    int built = -1;
    // Passes one hundredth of the view's width, for example 0.1 for a view 10 wide.
    if (ErrorCode e = AddTrajectoryTraceItem(w.Items(), field, code, *point_, v, (view.xMax - view.xMin) / 100,
                                             w.Translator(), built)) {
        w.ReportError(e);
        return;
    }
    w.Items().ConfirmCreated();
    w.AppendItemLabel(built);
    w.MarkChanged();
    w.InvalidateBase();
    w.Invalidate();
    w.ItemListChanged();
}

void TTraceTrajDlg::OnControl(int id, platform::ControlEvent event) {
    TComboDlg::OnControl(id, event);
    if (id == kTrajectoryList && event == platform::ControlEvent::SelChange) {
        const int line = SelectedIndex(kTrajectoryList);
        // Updating shownRecord_ first means a later refill with the same line counts as the same
        // trajectory and keeps its time.
        shownRecord_ = line >= 0 && line < static_cast<int>(records_.size()) ? records_[static_cast<std::size_t>(line)] : -1;
        ChoiceChangedRecord();
    }
    if (id == kBar && event == platform::ControlEvent::Scroll) MoveTo(ScrollPos(kBar));
    if (id == kTime && event == platform::ControlEvent::EditChange) ShowValues();
    // Toggling the length or thick box, or typing a length, re-derives the drawn vector.
    if ((id == kLengths || id == kThick) && event == platform::ControlEvent::Clicked) RefreshDrawn();
    if (id == kLength && event == platform::ControlEvent::EditChange) RefreshDrawn();
}

bool TTraceTrajDlg::OnButton(int id) {
    switch (id) {
        case kPointButton:
        case kVectorButton:
        case kLineButton: Build(id); return false;
        case 2:
            // Dropping the point and refreshing clears the drawn vector and the mark before
            // hiding.
            point_.reset();
            RefreshDrawn();
            HideDialog();
            return false;
        default: return false;
    }
}

}  // namespace zv
