/*
 * Runs the equation dialog of a space differential equation or recursion. SetupWindow fills the
 * controls from the kind's binding table, writing numbers in the given format. OK reads the
 * controls back through the translator into the item.
 */
#include "plot3d/windows/TSpaceOdeDlg.h"

#include "dialogs/BoundControls.h"
#include "dialogs/MessageDialogs.h"
#include "layers/windows/TFileMsgWin.h"
#include "plot3d/SpaceHelpWords.h"
#include "plot3d/SpaceOdeForm.h"

namespace zv {

TSpaceOdeDlg::TSpaceOdeDlg(TFileMsgWin& owner, PlotItem& item, FormulaTranslator& ft, const NumberFormat& format)
    : TDlg(&owner, SpaceOdeTemplate(item.kind)), window_(owner), item_(item), ft_(ft), format_(format) {}

void TSpaceOdeDlg::SetupWindow() {
    TDlg::SetupWindow();
    ControlValues shown;
    FillBinding(SpaceOdeBinding(item_.kind), item_, [this](Real v) { return FormatNumber(v, format_); }, shown);
    ShowControlValues(*this, shown);
}

bool TSpaceOdeDlg::OnButton(int id) {
    if (id == kSpaceHelpButton) {
        window_.ShowHelpTopicAt(kSpaceEquationHelpTopic, SpaceHelpWord(item_.kind));
        // Returning false keeps the dialog open after the help is shown.
        return false;
    }
    // Only button 1 (OK) reads the fields; every other button goes to TDlg.
    if (id != 1) return TDlg::OnButton(id);
    const BindingTable<PlotItem>& table = SpaceOdeBinding(item_.kind);
    const BindingOutcome outcome = ReadBinding(table, ReadControlValues(*this, table), TranslatorReader(ft_), item_);
    if (outcome.error != err::kOk) {
        ShowError(this, outcome.error);
        if (outcome.focus) SetFocus(outcome.focus);
        return false;  // stays open on the bad field
    }
    return true;
}

}  // namespace zv
