/*
 * A modeless dialog that shows the window's observer as three numbers, Cartesian or spherical,
 * with angles in radians or degrees. Toggling either check box redraws the labels and values at
 * once. Apply parses the three fields through the window and stops at the first one that cannot be
 * read. The numbers are then turned into an eye by the same check states and passed to
 * ApplyObserver. Close only hides the dialog.
 */
#include "plot3d/windows/TObsDlg.h"

#include "plot3d/windows/TPlotRWin.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// "x =", "y =", "z =", then "rho =", "theta =", "phi =".
constexpr int kCartesianLabels = 1860;
// Each base is followed by two more strings; the label of field i is base + i.
constexpr int kSphericalLabels = 1863;

}  // namespace

TObsDlg::TObsDlg(TPlotRWin& window) : TDlg(&window, "SETOBS"), window_(window) {}

void TObsDlg::SetupWindow() {
    TDlg::SetupWindow();
    ShowObserver();
}

void TObsDlg::ShowObserver() {
    // The form is read from the check boxes as they are now, so this can run right after a click
    // on either one.
    const bool spherical = Checked(kSpherical);
    const ObserverNumbers shown = ObserverShown(window_.Scene().observer, spherical, Checked(kDegrees));
    const int labels = spherical ? kSphericalLabels : kCartesianLabels;
    for (int i = 0; i < 3; ++i) {
        SetText(kFirstLabel + i, res::String(labels + i));
        std::string text = window_.FormatNumber(shown[static_cast<std::size_t>(i)]);
        // Leading spaces of the formatted number are removed before it is shown.
        text.erase(0, text.find_first_not_of(' '));
        SetText(kFirstField + i, text);
    }
}

void TObsDlg::OnControl(int id, platform::ControlEvent event) {
    // The form follows its check boxes at once.
    if ((id == kSpherical || id == kDegrees) && event == platform::ControlEvent::Clicked) ShowObserver();
}

bool TObsDlg::OnButton(int id) {
    if (id == kApply) Apply();
    else if (id == kClose) HideDialog();
    // Neither button lets the base act, so Close leaves the dialog existing but hidden, ready to
    // show again.
    return false;
}

void TObsDlg::Apply() {
    ObserverNumbers typed{};
    for (int i = 0; i < 3; ++i) {
        // A nonzero ErrorCode means failure. The first bad field is reported and focused, later
        // fields are not read, and the observer stays as it was.
        if (const ErrorCode e = window_.ReadNumber(Text(kFirstField + i), typed[static_cast<std::size_t>(i)])) {
            window_.ReportError(e);
            SetFocus(kFirstField + i);
            return;
        }
    }
    // The typed numbers are converted by the same two check states that chose how they were shown.
    const ErrorCode e = window_.ApplyObserver(ObserverTyped(typed, Checked(kSpherical), Checked(kDegrees)));
    if (e != err::kOk) window_.ReportError(e);
}

}  // namespace zv
