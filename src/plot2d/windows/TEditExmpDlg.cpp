#include "plot2d/windows/TEditExmpDlg.h"

#include "plot2d/windows/TPlotWin.h"

namespace zv {

TEditExmpDlg::TEditExmpDlg(TPlotWin& owner, PlotItem& item, const EquationLayout& layout,
                           const EquationContext& context)
    : TDlg(&owner, layout.templateName), window_(owner), item_(item), layout_(layout), context_(context) {}

void TEditExmpDlg::SetupWindow() {
    TDlg::SetupWindow();
    shown_ = MakeEquationForm(item_, context_);
    if (!shown_.caption.empty()) SetCaption(shown_.caption);
    for (const auto& [id, text] : shown_.fields) SetText(id, text);
    for (const auto& [id, on] : shown_.checks) Check(id, on);
    for (const auto& [id, text] : shown_.labels) SetText(id, text);
    for (const int id : shown_.hidden) ShowControl(id, false);
    for (const int id : shown_.disabled) EnableControl(id, false);
}

EquationForm TEditExmpDlg::ReadForm() const {
    // What the dialog does not show (colours, read-only fields) comes back as
    // it was shown; the rest is what the user left in the controls.
    EquationForm form = shown_;
    for (const int id : layout_.edits) form.fields[id] = Text(id);
    for (const int id : layout_.checks) form.checks[id] = Checked(id);
    for (const int id : layout_.radios) form.checks[id] = Checked(id);
    return form;
}

bool TEditExmpDlg::OnButton(int id) {
    if (id == kCancel) return true;
    if (id != kOk) return false;  // colour and help choosers are not offered here yet
    outcome_ = AcceptEquationForm(item_, ReadForm(), window_.Translator(), context_);
    if (outcome_.error != err::kOk) {
        window_.ReportError(outcome_.error);
        if (outcome_.focus != 0) SetFocus(outcome_.focus);
        return false;
    }
    return true;
}

}  // namespace zv
