#include "plot2d/windows/TFamDlg.h"

#include "plot2d/ConstructionForms.h"
#include "plot2d/FamilyWeb.h"
#include "plot/windows/TPlotWin.h"

namespace zv {

TFamDlg::TFamDlg(TPlotWin& owner, PlotItem& item) : TDlg(&owner, "FAM"), window_(owner), item_(item) {}

void TFamDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(FamilyCaption(item_));
    const FamilyFields f = MakeFamilyFields(item_, window_.Format());
    SetText(214, f.letter);
    SetText(211, f.minimum);
    SetText(212, f.maximum);
    SetText(213, f.steps);
    SetText(215, f.delay);
    Check(271, f.watch);
}

bool TFamDlg::OnButton(int id) {
    if (id == kCancel) return true;
    if (id == kUndefine) {
        UndefineFamily(item_);
        return true;
    }
    if (id != kDefine) return false;
    FamilyFields f;
    f.letter = Text(214);
    f.minimum = Text(211);
    f.maximum = Text(212);
    f.steps = Text(213);
    f.delay = Text(215);
    f.watch = Checked(271);
    int failed = 0;
    if (const ErrorCode e = DefineFamily(item_, f, window_.Translator(), &failed); e != err::kOk) {
        window_.ReportError(e);
        if (failed) SetFocus(failed);
        return false;
    }
    return true;
}

}  // namespace zv
