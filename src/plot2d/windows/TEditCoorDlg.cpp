/*
 * Fills the polynomial point dialog with the coordinates of the clicked defining point, or of the
 * clicked empty place, formatted as the window formats numbers. OK hands both texts to
 * AcceptPolynomialPoint, and the delete button hands the index to DeletePolynomialPoint. An error
 * is reported through the window and keeps the dialog open.
 */
#include "plot2d/windows/TEditCoorDlg.h"

#include "plot2d/ConstructionForms.h"
#include "plot/windows/TPlotWin.h"

namespace zv {

TEditCoorDlg::TEditCoorDlg(TPlotWin& owner, PlotItem& item, int point, WorldPoint at)
    : TDlg(&owner, "LAGPT"), window_(owner), item_(item), point_(point), at_(at) {}

void TEditCoorDlg::SetupWindow() {
    TDlg::SetupWindow();
    // An index of -1, or one at or past the item's point count, counts as an empty place, so `at_`
    // is shown and the points are never indexed out of range.
    const bool onPoint = point_ >= 0 && static_cast<std::size_t>(point_) < item_.points.size();
    const WorldPoint shown = onPoint ? WorldPoint{item_.points[static_cast<std::size_t>(point_)].x,
                                                  item_.points[static_cast<std::size_t>(point_)].y}
                                     : at_;
    const PolynomialPointFields f = MakePolynomialPointFields(shown, window_.Format());
    SetText(211, f.x);
    SetText(212, f.y);
}

bool TEditCoorDlg::OnButton(int id) {
    if (id == kCancel) return true;
    ErrorCode e = err::kOk;
    int focus = 0;
    if (id == kDelete) {
        e = DeletePolynomialPoint(item_, point_);
    } else if (id == kOk) {
        e = AcceptPolynomialPoint(item_, point_, {Text(211), Text(212)}, window_.Translator(), &focus);
    } else {
        return false;
    }
    if (e != err::kOk) {
        window_.ReportError(e);
        // `focus` stays 0 for a delete, or when the acceptor names no control, and then the focus
        // is left where it was.
        if (focus) SetFocus(focus);
        return false;
    }
    return true;
}

}  // namespace zv
