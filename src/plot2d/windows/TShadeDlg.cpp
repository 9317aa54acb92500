/*
 * Drives the shading dialog for its 2D window: it lists the window's explicit curves in two lists,
 * lists the window's shaded regions, and turns the control values into a ShadedRegion that is
 * handed to the window. curves_ maps list positions to item indices and is rebuilt on each Refill.
 * A region's relation holds -1 for above, -2 for below, or the item index of the second curve for
 * between. Adding reads the bounds only when the interval box is checked, passes linked bound
 * values on to their parameters, and advances pattern_ so that successive regions cycle through
 * the patterns.
 */
#include "plot2d/windows/TShadeDlg.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ErrorCodes.h"
#include "plot/ItemKind.h"
#include "plot2d/Shading.h"
#include "plot2d/windows/TPlotBWin.h"

namespace zv {
namespace {

constexpr const char* kAboveText = "encima";
constexpr const char* kBelowText = "debajo";
constexpr const char* kBetweenText = "entre";

// A bound as the dialog shows it: the number, and "@" with the letter when linked.
std::string BoundText(const TPlotBWin& w, Real value, int link) {
    // Leading spaces from the number format are removed, then the link letter is appended. For
    // example, "  2.5" with link 2 gives "2.5@B", and link 0 gives "2.5".
    std::string text = w.FormatNumber(value);
    text.erase(0, text.find_first_not_of(' '));
    if (link > 0) {
        text += '@';
        text += static_cast<char>('A' + link - 1);
    }
    return text;
}

}  // namespace

TShadeDlg::TShadeDlg(TPlotBWin& window) : TDlg(&window, "SHADE"), window_(window) {}

void TShadeDlg::SetupWindow() {
    TDlg::SetupWindow();
    Refill();
}

void TShadeDlg::Present() {
    Refill();
    ShowDialog();
}

void TShadeDlg::Refill() {
    // The curve lists are filled first, so the curve positions that ShowRegion selects refer to
    // the new curves_.
    FillCurveLists();
    FillRegionList();
    Check(kIntersection, window_.ShadesIntersection());
    if (window_.Regions().empty()) ShowViewRange();
    else ShowRegion(0);
}

void TShadeDlg::FillCurveLists() {
    curves_.clear();
    ClearList(kFirstCurve);
    ClearList(kSecondCurve);
    const ItemArray& items = window_.Items();
    for (int i = 0; i < items.Count(); ++i) {
        // Only explicit items can be shaded. Skipped items make list positions differ from item
        // indices: with items [implicit, explicit, explicit], curves_ is {1, 2}.
        if (items.Item(i).kind != KindCode(ItemKind::Explicit)) continue;
        curves_.push_back(i);
        AddString(kFirstCurve, items.Item(i).texts[4]);
        AddString(kSecondCurve, items.Item(i).texts[4]);
    }
    if (!curves_.empty()) {
        SetSelectedIndex(kFirstCurve, 0);
        SetSelectedIndex(kSecondCurve, 0);
    }
}

void TShadeDlg::FillRegionList() {
    ClearList(kRegions);
    const ItemArray& items = window_.Items();
    // An index outside the item array is described as empty text rather than read.
    auto describe = [&](int16_t i) { return i >= 0 && i < items.Count() ? items.Item(i).texts[4] : std::string(); };
    for (const ShadedRegion& r : window_.Regions()) {
        std::string line = r.relation == -1 ? kAboveText : r.relation == -2 ? kBelowText : kBetweenText;
        line += " " + describe(r.first);
        if (r.relation >= 0) line += " y " + describe(r.relation);
        AddString(kRegions, line);
    }
    // Delete and Delete all are enabled only while the window has at least one region.
    const bool any = !window_.Regions().empty();
    EnableControl(kDelete, any);
    EnableControl(kDeleteAll, any);
}

int TShadeDlg::CurveItem(int list) const {
    const int pos = SelectedIndex(list);
    // Returns -1 when nothing is selected or the position lies past curves_.
    return pos >= 0 && pos < static_cast<int>(curves_.size()) ? curves_[static_cast<std::size_t>(pos)] : -1;
}

int TShadeDlg::CurvePosition(int item) const {
    const auto it = std::find(curves_.begin(), curves_.end(), item);
    // Returns -1 for an item that is not among the listed explicit curves.
    return it == curves_.end() ? -1 : static_cast<int>(it - curves_.begin());
}

void TShadeDlg::ShowViewRange() {
    const ViewRect& v = window_.Map().View();
    SetText(kLeft, BoundText(window_, v.xMin, 0));
    SetText(kRight, BoundText(window_, v.xMax, 0));
    // With no region to show, the default offer is shading above the curve.
    Check(kAbove, true);
    Check(kBelow, false);
    Check(kBetween, false);
}

void TShadeDlg::ShowRegion(int index) {
    const std::vector<ShadedRegion>& regions = window_.Regions();
    // An out-of-range index, such as -1 from an empty selection, leaves the controls unchanged.
    if (index < 0 || index >= static_cast<int>(regions.size())) return;
    const ShadedRegion& r = regions[static_cast<std::size_t>(index)];
    SetSelectedIndex(kRegions, index);
    // Sets the window's shade colour role to the region's colour, so the colour button starts from
    // it.
    window_.SetRoleIndex(TPlotBWin::kShadeColourRole, r.colour);
    Check(kInterval, r.interval != 0);
    // A region over the whole view keeps no bounds of its own: the view's are offered.
    const ViewRect& v = window_.Map().View();
    SetText(kLeft, r.interval ? BoundText(window_, r.left, RegionLeftLink(r.code)) : BoundText(window_, v.xMin, 0));
    SetText(kRight, r.interval ? BoundText(window_, r.right, RegionRightLink(r.code)) : BoundText(window_, v.xMax, 0));
    SetSelectedIndex(kFirstCurve, CurvePosition(r.first));
    // The second list is touched only for a between region; for above or below it keeps its
    // current selection.
    if (r.relation >= 0) SetSelectedIndex(kSecondCurve, CurvePosition(r.relation));
    Check(kAbove, r.relation == -1);
    Check(kBelow, r.relation == -2);
    Check(kBetween, r.relation >= 0);
}

void TShadeDlg::AddFromControls() {
    ShadedRegion r;
    int leftLink = 0, rightLink = 0;
    if (Checked(kInterval)) {
        ErrorCode e = window_.Translator().EvaluateLinkedValue(Text(kLeft), r.left, leftLink);
        // The right bound is evaluated only if the left bound succeeded; either failure is
        // reported and nothing is added.
        if (e == err::kOk) e = window_.Translator().EvaluateLinkedValue(Text(kRight), r.right, rightLink);
        if (e != err::kOk) {
            window_.ReportError(e);
            return;
        }
    }
    const int first = CurveItem(kFirstCurve);
    // If no curve is selected, the method returns without any message.
    if (first < 0) return;
    r.first = static_cast<int16_t>(first);
    if (Checked(kBetween)) {
        const int second = CurveItem(kSecondCurve);
        if (second < 0) return;
        // Shading between a curve and itself is refused with an error.
        if (second == first) {
            window_.ReportError(err::kSeleccioneDos);
            return;
        }
        r.relation = static_cast<int16_t>(second);
    } else {
        // Any choice other than below and between is stored as above (-1).
        r.relation = Checked(kBelow) ? -2 : -1;
    }
    // Without the interval, both links stay 0, so no parameter is set below.
    r.interval = Checked(kInterval) ? 1 : 0;
    r.colour = static_cast<int16_t>(window_.RoleIndex(TPlotBWin::kShadeColourRole));
    r.code = RegionCode(pattern_, leftLink, rightLink);
    // A linked bound also gives its parameter the typed value.
    for (auto [link, value] : {std::pair{leftLink, r.left}, std::pair{rightLink, r.right}})
        if (link > 0) window_.SetParameter(link, Complex(value));
    window_.AddRegion(r);
    FillRegionList();
    SetSelectedIndex(kRegions, 0);
    // Wraps to pattern 0 after the last of the kShadePatterns patterns.
    pattern_ = (pattern_ + 1) % kShadePatterns;
}

bool TShadeDlg::OnButton(int id) {
    switch (id) {
        case kShade: AddFromControls(); return false;
        case kDelete:
            window_.DeleteRegion(SelectedIndex(kRegions));
            FillRegionList();
            // After a deletion, the first remaining region is shown. If none remain, the controls
            // keep their last values.
            if (!window_.Regions().empty()) ShowRegion(0);
            return false;
        case kDeleteAll:
            window_.DeleteAllRegions();
            FillRegionList();
            return false;
        case kColour: window_.OpenColourWindow(TPlotBWin::kShadeColourRole); return false;
        // Every other button, including close, hides the dialog instead of destroying it. Every
        // case returns false.
        default: HideDialog(); return false;
    }
}

void TShadeDlg::OnControl(int id, platform::ControlEvent event) {
    if (id == kRegions && event == platform::ControlEvent::SelChange) ShowRegion(SelectedIndex(kRegions));
    // The intersection setting reaches the window as soon as the box is clicked, without pressing
    // Shade.
    if (id == kIntersection && event == platform::ControlEvent::Clicked)
        window_.SetShadeIntersection(Checked(kIntersection));
}

}  // namespace zv
