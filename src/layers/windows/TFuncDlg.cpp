/*
 * Runs the modeless user-function library dialog over the window's formula translator. Each button
 * reads the typed fields into state_, lets the function-dialog operations act on the translator
 * and that state, and passes their result to Apply. Apply shows the updated fields, refills the
 * list when asked, reports warnings and errors through the window, tells it when its functions
 * changed, and moves focus to the field the result names.
 */
#include "layers/windows/TFuncDlg.h"

#include "formula/FormulaTranslator.h"
#include "layers/windows/TFuncWin.h"

namespace zv {

TFuncDlg::TFuncDlg(TFuncWin& owner, DialogPosition* memory) : TDlg(&owner, "FNLIB", memory), window_(owner) {}

void TFuncDlg::SetupWindow() {
    TDlg::SetupWindow();
    // The fields are shown before the list is filled from the translator's functions.
    ShowFields();
    ShowFunctions();
}

void TFuncDlg::ShowFunctions() {
    ClearList(fnctl::kList);
    // The list is emptied first, so refilling never duplicates lines.
    for (const std::string& line : FunctionListLines(window_.Translator().UserFunctions()))
        AddString(fnctl::kList, line);
}

void TFuncDlg::ReadFields() {
    state_.name = Text(fnctl::kName);
    state_.formulaX = Text(fnctl::kFormulaX);
    state_.formulaXY = Text(fnctl::kFormulaXY);
    // Of-x-only is derived from the two-variable button being unchecked.
    state_.ofXOnly = !Checked(fnctl::kRadioXY);
    // The list selection is stored too, for the edit, copy and delete actions.
    state_.selection = SelectedIndex(fnctl::kList);
}

void TFuncDlg::ShowFields() {
    SetText(fnctl::kName, state_.name);
    SetText(fnctl::kFormulaX, state_.formulaX);
    SetText(fnctl::kFormulaXY, state_.formulaXY);
    Check(fnctl::kRadioX, state_.ofXOnly);
    Check(fnctl::kRadioXY, !state_.ofXOnly);
}

void TFuncDlg::Apply(const FuncDialogResult& r) {
    // The operation may have rewritten the fields, for example cleared them after an entry.
    ShowFields();
    if (r.refillList) ShowFunctions();
    // The warning comes first: the function was added all the same.
    if (r.warning != err::kOk) window_.ReportError(r.warning);
    if (r.code != err::kOk) window_.ReportError(r.code);
    // Only results that change the document notify the window.
    if (r.documentChanged) window_.UserFunctionsChanged();
    // A focus of zero means no field is to be selected.
    if (r.focus != 0) {
        SetFocus(r.focus);
        SelectAll(r.focus);
    }
}

bool TFuncDlg::OnButton(int id) {
    FormulaTranslator& ft = window_.Translator();
    switch (id) {
        case fnctl::kEnter:
            // Every action first takes the fields as typed, so the operation sees the current
            // text.
            ReadFields();
            Apply(FuncDialogEnter(ft, state_));
            return false;
        case fnctl::kEdit:
        case fnctl::kCopy:
            ReadFields();
            // Edit and copy share one loader, told apart by the flag.
            Apply(FuncDialogLoad(ft, state_, id == fnctl::kEdit));
            return false;
        case fnctl::kDelete:
            ReadFields();
            Apply(FuncDialogDelete(ft, state_));
            return false;
        case fnctl::kClose:
            HideDialog();
            return false;
        default:
            return false;
    }
}

}  // namespace zv
