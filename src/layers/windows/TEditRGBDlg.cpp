/*
 * Shows and edits the red, green and blue of one colour-table entry for its colour window.
 * ShowColour records the entry index even before the dialog exists, and SetupWindow fills the
 * fields from it once created. The apply button reads the three fields through the owner graph
 * window's number reader and hands the rounded values to the colour window's ApplyRgb; every other
 * button hides the dialog.
 */
#include "layers/windows/TEditRGBDlg.h"

#include <string>

#include "dialogs/MessageDialogs.h"
#include "layers/windows/TColWin.h"
#include "layers/windows/TPreWin.h"

namespace zv {

namespace {
// Ids of the red, green and blue edit fields.
constexpr int kRed = 211;
constexpr int kGreen = 212;
constexpr int kBlue = 213;
}  // namespace

TEditRGBDlg::TEditRGBDlg(TColWin* colourWindow) : TDlg(colourWindow, "RGB"), colourWindow_(colourWindow) {}

void TEditRGBDlg::ShowColour(int index) {
    // Kept even when nothing is shown yet, so SetupWindow can show it later.
    index_ = index;
    // An invalid index leaves the fields as they were.
    if (!IsCreated() || !ColourTable::ValidIndex(index)) return;
    const ColourWord c = colourWindow_->Table().Entry(index);
    SetText(kRed, std::to_string(RedOf(c)));
    SetText(kGreen, std::to_string(GreenOf(c)));
    SetText(kBlue, std::to_string(BlueOf(c)));
}

void TEditRGBDlg::SetupWindow() {
    TDlg::SetupWindow();
    // A negative index means no entry was chosen yet, so the fields stay empty.
    if (index_ >= 0) ShowColour(index_);
}

bool TEditRGBDlg::OnButton(int id) {
    // Any button other than apply closes the editor without applying.
    if (id != kApply) {
        HideDialog();
        return false;
    }
    // Out-of-range components are kept as typed so that the check below
    // reports them; unreadable text reports its own error.
    TPreWin* owner = colourWindow_->OwnerWindow();
    int32_t rgb[3] = {0, 0, 0};
    const int fields[3] = {kRed, kGreen, kBlue};
    for (int k = 0; k < 3; ++k) {
        Real value = 0;
        // The first unreadable field stops the loop: its error is shown, focus moves there and no
        // component is applied.
        const ErrorCode code = owner->ReadNumber(Text(fields[k]), value);
        if (code != err::kOk) {
            ShowError(this, code);
            SetFocus(fields[k]);
            return false;
        }
        // Rounded to whole numbers, for example 127.6 becomes 128.
        rgb[k] = RoundToInt(value);
    }
    if (const ErrorCode code = colourWindow_->ApplyRgb(rgb[0], rgb[1], rgb[2]); code != err::kOk) ShowError(this, code);
    return false;
}

}  // namespace zv
