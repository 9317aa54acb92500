/*
 * Shows the family fields the item makes, formatted as the window formats numbers. On "definir" it
 * reads the bound controls back and hands them to DefineFamily. An error is reported, focuses the
 * failed control when one is named, and keeps the dialog open. "desdefinir" undoes the family and
 * closes at once.
 */
#include "plot2d/windows/TFamDlg.h"

#include "dialogs/BoundControls.h"
#include "plot2d/ConstructionForms.h"
#include "plot2d/FamilyWeb.h"
#include "plot/windows/TPlotWin.h"

namespace zv {

TFamDlg::TFamDlg(TPlotWin& owner, PlotItem& item) : TDlg(&owner, "FAM"), window_(owner), item_(item) {}

void TFamDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(FamilyCaption(item_));
    ShowControlValues(*this, FamilyControls(MakeFamilyFields(item_, window_.Format())));
}

bool TFamDlg::OnButton(int id) {
    if (id == kCancel) return true;
    if (id == kUndefine) {
        UndefineFamily(item_);
        return true;
    }
    if (id != kDefine) return false;
    int failed = 0;
    const ControlValues typed = ReadControlValues(*this, FamilyBinding());
    if (const ErrorCode e = DefineFamily(item_, typed, window_.Translator(), &failed); e != err::kOk) {
        window_.ReportError(e);
        if (failed) SetFocus(failed);
        return false;
    }
    return true;
}

}  // namespace zv
