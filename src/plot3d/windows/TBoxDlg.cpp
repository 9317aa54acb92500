/*
 * A modal dialog that fills the six box fields from a SpaceBox, formatted through the window, and
 * sets the first state of each check box. A button listed in `reading` copies the check states
 * back and, unless gated by `readsWhenChecked`, parses the fields into `setup_.box` through the
 * shared binding. On a parse error the window reports it, focus goes to the bad field, and the
 * button returns false. Any other button goes to TDlg.
 */
#include "plot3d/windows/TBoxDlg.h"

#include "dialogs/BoundControls.h"
#include "plot3d/windows/TPlotRWin.h"

namespace zv {

TBoxDlg::TBoxDlg(TPlotRWin& window, std::string_view resource, Setup setup)
    : TDlg(&window, resource), window_(window), setup_(std::move(setup)) {}

void TBoxDlg::SetupWindow() {
    TDlg::SetupWindow();
    ControlValues shown;
    FillBinding(SpaceBoxBinding(), setup_.box,
                [this](Real v) {
                    std::string text = window_.FormatNumber(v);
                    // Leading spaces from FormatNumber are removed; a text made only of spaces
                    // ends up empty, because find_first_not_of returns npos.
                    text.erase(0, text.find_first_not_of(' '));
                    return text;
                },
                shown);
    ShowControlValues(*this, shown);
    for (const auto& [id, on] : setup_.checks) Dialog::Check(id, on);
}

// An id that was never in `checks` counts as unchecked.
bool TBoxDlg::Checked(int id) const {
    const auto it = setup_.checks.find(id);
    return it != setup_.checks.end() && it->second;
}

bool TBoxDlg::OnButton(int id) {
    if (!setup_.reading.contains(id)) return TDlg::OnButton(id);
    // The check states are copied before the gate below, so Checked() matches the dialog even when
    // the fields are skipped.
    for (auto& [check, on] : setup_.checks) on = Dialog::Checked(check);
    // When the gating box is unchecked, the button succeeds without reading, and Box() stays the
    // box that was shown.
    if (setup_.readsWhenChecked != 0 && !Checked(setup_.readsWhenChecked)) return true;
    const FieldReader reader{[this](std::string_view text, Real& v) { return window_.ReadNumber(std::string(text), v); },
                             {}};
    const BindingOutcome read =
        ReadBinding(SpaceBoxBinding(), ReadControlValues(*this, SpaceBoxBinding()), reader, setup_.box);
    if (read.error != err::kOk) {
        window_.ReportError(read.error);
        SetFocus(read.focus);
        return false;  // stays open on the bad field
    }
    return true;
}

}  // namespace zv
