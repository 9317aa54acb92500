/*
 * Handles two dialogs on a chosen curve. TTraceDlg maps a scroll position from 0 to kBarUnits onto
 * the item's interval and evaluates the curve there with TraceAt. It lists the point, slope or
 * speed and curvature, and keeps point_, base_ and the tangent direction, which DrawOverlay turns
 * into a tangent line and a secant from base_. Its buttons fix the base point or build a marked
 * point or a Taylor polynomial of the degree picked in the list. TPtListDlg builds a number-list
 * item on the chosen curve with a size from 0 to 100.
 */
#include "analysis/windows/TTraceDlg.h"

#include <cmath>

#include "analysis/CurveTools.h"
#include "platform/DC.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Shared refresh sequence after an item has been added at index.
void Built(TPlot11Win& w, int index) {
    w.Items().ConfirmCreated();
    w.AppendItemLabel(index);
    w.MarkChanged();
    w.InvalidateBase();
    w.Invalidate();
    w.ItemListChanged();
}

bool IsExplicit(const PlotItem& p) { return p.kind == KindCode(ItemKind::Explicit); }

}  // namespace

TTraceDlg::TTraceDlg(TPlot11Win& window) : TComboDlg(window, "TRACE", {201, 202, 203}) {}

void TTraceDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    // The bar runs over 0..kBarUnits, the same units MoveTo divides by.
    SetScrollRange(kBar, 0, kBarUnits);
    ClearList(kDegree);
    // Entries start at 0, so a list index equals the degree, and index 1 starts it at degree 1.
    for (int n = 0; n <= 9; ++n) AddString(kDegree, std::to_string(n));
    SetSelectedIndex(kDegree, 1);
    ChoiceChanged(kFirstList);
}

void TTraceDlg::ChoiceChanged(int list) {
    if (list != kFirstList) return;
    const int item = Chosen(kFirstList);
    // Control 411 labels the field "t =" for non-explicit curves and "x =" otherwise.
    SetText(411, item >= 0 && !IsExplicit(Window().Items().Item(item)) ? "t =" : "x =");
    // A base point from another curve is dropped, and the bar restarts at the middle.
    base_.reset();
    MoveTo(kBarUnits / 2);
}

void TTraceDlg::MoveTo(int k) {
    const int item = Chosen(kFirstList);
    if (item < 0) return;
    const PlotItem& p = Window().Items().Item(item);
    SetScrollPos(kBar, k);
    // For example, an interval of [-2, 2] with k = 50 gives -2 + 50·4/100 = 0.
    SetText(kField, FormatValue(p.lower + k * (p.upper - p.lower) / kBarUnits));
    Show();
}

bool TTraceDlg::Parameter(Real& v, bool report) {
    const int item = Chosen(kFirstList);
    if (item < 0) return false;
    const PlotItem& p = Window().Items().Item(item);
    // Fails when the text is not a constant or lies outside [lower, upper]; both ends are allowed.
    const bool ok = Window().Translator().EvaluateConstantText(Text(kField), v) == err::kOk && v >= p.lower &&
                    v <= p.upper;
    if (!ok && report) Window().ReportError(err::kFueraDeLimites);
    return ok;
}

void TTraceDlg::Show() {
    // State is reset first, so every early return leaves no point or tangent to draw.
    point_.reset();
    hasDirection_ = false;
    const int item = Chosen(kFirstList);
    Real v = 0;
    if (item < 0 || !Parameter(v, false)) {
        SetText(kValues, "");
        SetMark(std::nullopt);
        return;
    }
    const PlotItem& p = Window().Items().Item(item);
    const TraceValues t = TraceAt(p, Window().Translator(), v);
    if (!t.defined) {
        // An undefined point shows resource string 1730 and no mark.
        SetText(kValues, res::String(1730));
        SetMark(std::nullopt);
        return;
    }
    std::string text = "x = " + FormatValue(t.x) + "\r\ny = " + FormatValue(t.y) + "\r\n";
    if (p.kind == KindCode(ItemKind::Polar)) text += "r = " + FormatValue(t.r) + "\r\n";
    // Explicit curves show the slope ("?" when it has none); other curves show the speed.
    if (IsExplicit(p))
        text += "pendiente = " + (t.hasSlope ? FormatValue(t.slope) : std::string("?")) + "\r\n";
    else
        text += "velocidad = " + FormatValue(t.speed) + "\r\n";
    text += "curvatura = " + (t.hasCurvature ? FormatValue(t.curvature) : std::string("?"));
    SetText(kValues, text);
    point_ = WorldPoint{t.x, t.y};
    // The tangent's direction: along the slope, or upright where there is none.
    hasDirection_ = t.speed > 0;
    slopeX_ = t.hasSlope ? 1 : 0;
    slopeY_ = t.hasSlope ? t.slope : 1;
    SetMark(point_);
}

void TTraceDlg::DrawOverlay(platform::DC& dc, const WorldMap& map) const {
    if (!point_) return;
    const int width = Checked(kThick) ? 2 : 1;
    dc.SetPen(platform::PenStyle::Solid, width, 0);
    const auto line = [&](WorldPoint a, WorldPoint b) {
        if (!map.ClipForDrawing(a, b)) return;
        const PixelPoint pa = map.ToPixel(a), pb = map.ToPixel(b);
        const platform::Point pts[] = {{pa.x, pa.y}, {pb.x, pb.y}};
        dc.Polyline(pts);
    };
    const ViewRect& v = map.View();
    // Each half of the tangent is as long as the view's width plus its height. For example, a 10
    // by 6 view gives 16 on each side, enough to reach the edges from any point inside it.
    const Real reach = (v.xMax - v.xMin) + (v.yMax - v.yMin);
    if (Checked(kTangents) && hasDirection_) {
        // len is never zero: hypot(1, s) is at least 1 and hypot(0, 1) is 1.
        const Real len = std::hypot(slopeX_, slopeY_);
        const Real dx = slopeX_ / len * reach, dy = slopeY_ / len * reach;
        line({point_->x - dx, point_->y - dy}, {point_->x + dx, point_->y + dy});
    }
    // The secant joins the fixed base point to the current point.
    if (Checked(kSecants) && base_) line(*base_, *point_);
}

void TTraceDlg::OnControl(int id, platform::ControlEvent event) {
    TComboDlg::OnControl(id, event);
    if (id == kBar && event == platform::ControlEvent::Scroll) MoveTo(ScrollPos(kBar));
    if (id == kField && event == platform::ControlEvent::EditChange) Show();
    // Checking the secant box takes the current point, possibly empty, as the base.
    if (id == kSecants && event == platform::ControlEvent::Clicked && Checked(kSecants)) base_ = point_;
    // Any change to the three drawing boxes redraws through the mark.
    if (id == kSecants || id == kTangents || id == kThick) SetMark(point_);
}

bool TTraceDlg::OnButton(int id) {
    TPlot11Win& w = Window();
    const int item = Chosen(kFirstList);
    Real v = 0;
    switch (id) {
        case kBasePoint:
            base_ = point_;
            SetMark(point_);
            return false;
        case kMarkPoint:
        case kTaylor: {
            if (item < 0) {
                w.ReportError(err::kSeleccioneAlgo);
                return false;
            }
            if (!Parameter(v, true)) return false;
            int built = -1;
            // The builders get the field text, not v; v was only used to check the range.
            const ErrorCode e = id == kMarkPoint
                                    ? AddTracePoint(w.Items(), item, Text(kField), w.Translator(), built)
                                    : AddTaylor(w.Items(), item, SelectedIndex(kDegree), Text(kField), w.Translator(),
                                                built);
            if (e) {
                w.ReportError(e);
                return false;
            }
            Built(w, built);
            return false;
        }
        case 2:
            // Dropping the point first leaves DrawOverlay nothing to draw once the dialog is
            // hidden.
            point_.reset();
            SetMark(std::nullopt);
            HideDialog();
            return false;
        default: return false;
    }
}

// ---- dibujar lista ----

TPtListDlg::TPtListDlg(TPlot11Win& window) : TComboDlg(window, "PTLIST", {201, 202, 203}) {}

void TPtListDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    // Field 212 holds the size, starting at 3.
    SetText(212, "3");
    ChoiceChanged(kFirstList);
}

void TPtListDlg::ChoiceChanged(int list) {
    if (list != kFirstList) return;
    const int item = Chosen(kFirstList);
    SetText(411, item >= 0 && !IsExplicit(Window().Items().Item(item)) ? "t =" : "x =");
}

void TPtListDlg::Draw() {
    TPlot11Win& w = Window();
    const int item = Chosen(kFirstList);
    if (item < 0) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    // Room is checked before the size is parsed.
    if (!w.Items().HasRoom()) {
        w.ReportError(err::kNoHayEspacio);
        return;
    }
    int32_t size = 0;
    if (ErrorCode e = w.Translator().EvaluateBoundedInteger(Text(212), 0, 100, size)) {
        w.ReportError(e);
        SetFocus(212);
        return;
    }
    int built = -1;
    const int16_t colour = w.Items().Item(item).colour;
    // The new item takes the source item's colour and the list text typed in field 211.
    if (ErrorCode e = AddNumberList(w.Items(), item, Text(211), static_cast<int16_t>(size), colour, w.Translator(),
                                    built)) {
        w.ReportError(e);
        return;
    }
    Built(w, built);
}

bool TPtListDlg::OnButton(int id) {
    // Button 91 draws and button 2 hides; neither closes the dialog through the return value.
    if (id == 91) Draw();
    if (id == 2) HideDialog();
    return false;
}

}  // namespace zv
