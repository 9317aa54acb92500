#pragma once
// The family dialog ("FAM"): which parameter runs, between which values, in
// how many steps, and whether the members are watched one by one. "definir"
// checks everything before it changes the item; "desdefinir" makes the item
// a single curve again.
#include "dialogs/TDlg.h"
#include "plot/PlotItem.h"

namespace zv {

class TPlotWin;

class TFamDlg final : public TDlg {
public:
    static constexpr int kDefine = 1;
    static constexpr int kCancel = 2;
    static constexpr int kUndefine = 3;

    TFamDlg(TPlotWin& owner, PlotItem& item);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    TPlotWin& window_;
    PlotItem& item_;
};

}  // namespace zv
