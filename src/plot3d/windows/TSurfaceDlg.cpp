#include "plot3d/windows/TSurfaceDlg.h"

#include "dialogs/MessageDialogs.h"
#include "plot3d/SurfaceForm.h"

namespace zv {

TSurfaceDlg::TSurfaceDlg(platform::TopLevel* owner, PlotItem& item, FormulaTranslator& ft, const NumberFormat& format)
    : TDlg(owner, SurfaceTemplate(item.kind)), item_(item), ft_(ft), format_(format) {}

void TSurfaceDlg::SetupWindow() {
    TDlg::SetupWindow();
    const SurfaceForm form = MakeSurfaceForm(item_, format_);
    for (const auto& [id, text] : form.fields) SetText(id, text);
    for (const auto& [id, on] : form.checks) Check(id, on);
}

bool TSurfaceDlg::OnButton(int id) {
    if (id != 1) return TDlg::OnButton(id);
    SurfaceForm form = MakeSurfaceForm(item_, format_);
    for (auto& [control, text] : form.fields) text = Text(control);
    for (auto& [control, on] : form.checks) on = Checked(control);
    const SurfaceOutcome outcome = AcceptSurfaceForm(item_, form, ft_);
    if (outcome.error != err::kOk) {
        ShowError(this, outcome.error);
        if (outcome.focus) SetFocus(outcome.focus);
        return false;  // stays open on the bad field
    }
    changed_ = outcome.changed;
    return true;
}

}  // namespace zv
