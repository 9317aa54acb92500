/*
 * A modeless inventory dialog that only shows the items and forwards requests to its plot window.
 * Setup makes the list multi-select, sets its font and fills it. ShowItems refills the list from
 * the window's items and keeps whatever of the old selection still fits. Each selection change
 * recomputes which buttons are enabled and what they say. Every button except Close, and a
 * double-click while the edit button is enabled, passes the current selection to the window's
 * InventoryAction.
 */
#include "plot/windows/TFnListDlg.h"

#include "plot/Inventory.h"
#include "plot/windows/TPlot11Win.h"

namespace zv {
namespace {

constexpr int kInventoryFontRole = 7;

}  // namespace

TFnListDlg::TFnListDlg(TPlot11Win& owner, DialogPosition* memory)
    : TDlg(&owner, "INVENT", memory), window_(owner) {}

void TFnListDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetMultiSelect(kList, true);
    SetControlFont(kList, window_.PlatformFont(kInventoryFontRole));
    ShowItems();
}

std::vector<int> TFnListDlg::Selection() const { return SelectedIndices(kList); }

void TFnListDlg::Select(const std::vector<int>& indexes) {
    // Every line is cleared first, then only in-range indices are set. For example, index 5 in a
    // list of 3 lines is dropped, which is how ShowItems keeps only a selection that still fits.
    for (int i = 0; i < Count(kList); ++i) SetItemSelected(kList, i, false);
    for (int i : indexes)
        if (i >= 0 && i < Count(kList)) SetItemSelected(kList, i, true);
    UpdateButtons();
}

void TFnListDlg::ShowItems() {
    // The selection must be read before ClearList empties the list, or it would be lost.
    const std::vector<int> kept = Selection();
    SetCaption(window_.InventoryCaption());
    ClearList(kList);
    for (const std::string& line : InventoryLines(window_.Items())) AddString(kList, line);
    Select(kept);
}

void TFnListDlg::UpdateButtons() {
    const std::vector<int> sel = Selection();
    for (const InventoryButton& b : InventoryButtons(window_.Items(), sel, window_.IsInventory3D())) {
        // A button is enabled only when the selection allows it and the window also reports it
        // built; an empty text leaves the button's label as it was.
        EnableControl(b.id, b.enabled && window_.InventoryButtonBuilt(b.id));
        if (!b.text.empty()) SetText(b.id, b.text);
    }
}

void TFnListDlg::OnControl(int id, platform::ControlEvent event) {
    if (id != kList) return;
    if (event == platform::ControlEvent::SelChange) UpdateButtons();
    // A double-click follows the edit button's state, so it does nothing while edit is disabled.
    if (event == platform::ControlEvent::DoubleClick && IsControlEnabled(inventory::kEdit))
        window_.InventoryAction(inventory::kEdit, Selection());
}

bool TFnListDlg::OnButton(int id) {
    if (id == inventory::kClose) {
        // Close only hides the dialog and is not passed to the window.
        HideDialog();
        return false;
    }
    window_.InventoryAction(id, Selection());
    return false;
}

}  // namespace zv
