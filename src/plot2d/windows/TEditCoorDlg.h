#pragma once
// The point dialog of polynomial editing ("LAGPT"): the coordinates of the
// defining point that was clicked (or of the empty place, for a new point).
// OK moves or adds the point, "borrar" removes it; the polynomial is fitted
// again either way, and a refusal keeps the dialog open.
#include "dialogs/TDlg.h"
#include "layers/WorldMap.h"
#include "plot/PlotItem.h"

namespace zv {

class TPlotWin;

class TEditCoorDlg final : public TDlg {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kDelete = 52;

    // `point` is the defining point clicked, -1 for an empty place at `at`.
    TEditCoorDlg(TPlotWin& owner, PlotItem& item, int point, WorldPoint at);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    TPlotWin& window_;
    PlotItem& item_;
    int point_;
    WorldPoint at_;
};

}  // namespace zv
