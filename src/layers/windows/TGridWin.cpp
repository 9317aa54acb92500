/*
 * Implements the modeless view and grid dialogs and the layer that owns both. Each dialog is made
 * on first use and filled from the window's state through a binding table. On apply it reads its
 * controls back through the same binding and hands the values to the window. The view dialog reads
 * numbers with the window's virtual ReadNumber, so a formula layer above makes its fields accept
 * formulas. The window refills an open view dialog when the view changes and destroys both dialogs
 * before its own tear-down.
 */
#include "layers/windows/TGridWin.h"

#include "dialogs/BoundControls.h"
#include "layers/GridDialogBinding.h"
#include "platform/CommandTable.h"
#include "platform/TopLevel.h"

namespace zv {

// ---- the view dialog ----

TViewDlg::TViewDlg(TGridWin& owner, const std::string& resource, DialogPosition* memory)
    : TDlg(&owner, resource, memory), window_(owner) {}

void TViewDlg::SetupWindow() {
    TDlg::SetupWindow();
    ShowView();
}

void TViewDlg::ShowView() {
    ControlValues shown;
    // Numbers are written in the window's own display format through FormatNumber.
    FillBinding(ViewDialogBinding(), window_.ViewState().DialogFields(),
                [this](Real v) { return window_.FormatNumber(v); }, shown);
    ShowControlValues(*this, shown);
}

bool TViewDlg::OnButton(int id) {
    if (id == kApply) {
        Apply();
        // Returning false leaves the dialog running; kClose only hides it, so ShowViewDialog can
        // fill it and show it again.
        return false;
    }
    if (id == kClose) {
        HideDialog();
        return false;
    }
    return false;
}

void TViewDlg::Apply() {
    const FieldReader read{[this](std::string_view text, Real& value) { return window_.ReadNumber(std::string(text), value); },
                           {}};
    ViewDialogFields f;
    const BindingOutcome typed = ReadBinding(ViewDialogBinding(), ReadControlValues(*this, ViewDialogBinding()), read, f);
    // A field that cannot be read stops the apply before the window is touched; the binding names
    // the control to focus.
    if (typed.error != err::kOk) {
        window_.ReportError(typed.error);
        SetFocus(typed.focus);
        return;
    }
    const bool corners = f.cornersMode;
    // The four values are packed by mode: corners give left, right, bottom, top; centre mode gives
    // centre x, centre y, width and an unused 0. For example, centre (1, 2) with width 10 gives
    // {1, 2, 10, 0}.
    const Real v[4] = {corners ? f.left : f.centreX, corners ? f.right : f.centreY, corners ? f.bottom : f.width,
                       corners ? f.top : 0};
    const ViewModel::DialogResult r = window_.ApplyViewDialog(corners, v[0], v[1], v[2], v[3]);
    if (r.code == err::kOk) return;
    window_.ReportError(r.code);
    // The field that makes the numbers inconsistent: right before left
    // points at "derecha", else at "arriba"; a bad width at "ancho".
    int focus = kWidth;
    // For example, left 5 and right 3 with corners on gives 3 < 5 + kEps, so the right field gets
    // the focus; centre mode always focuses the width.
    if (corners) focus = v[1] < v[0] + kEps ? kLeft + 1 : kLeft + 3;
    SetFocus(focus);
}

// ---- the grid dialog ----

TGridDlg::TGridDlg(TGridWin& owner, DialogPosition* memory) : TDlg(&owner, "SETGRID", memory), window_(owner) {}

void TGridDlg::SetupWindow() {
    TDlg::SetupWindow();
    ShowSettings();
}

void TGridDlg::ShowSettings() {
    ControlValues shown;
    FillBinding(GridDialogBinding(), GridDialogShown(window_.Axes(), window_.ScreenWidth()), {}, shown);
    ShowControlValues(*this, shown);
}

bool TGridDlg::OnButton(int id) {
    if (id == kApply) Apply();
    if (id == kClose) HideDialog();
    return false;
}

void TGridDlg::Apply() {
    // Every row is a text, a check box or a radio group: reading cannot fail,
    // and the window keeps what is valid of it.
    GridDialogValues v;
    ReadBinding(GridDialogBinding(), ReadControlValues(*this, GridDialogBinding()), FieldReader{}, v);
    window_.ApplyGridValues(v);
}

// ---- the layer ----

TGridWin::TGridWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWing(launch, kind, parent) {}

TGridWin::~TGridWin() = default;

// The tick size percentage is taken against the whole screen's width, not the window's client
// area.
int TGridWin::ScreenWidth() const { return platform::ScreenSize().width; }

void TGridWin::ShowViewDialog() {
    if (!viewDialog_) {
        viewDialog_ = std::make_unique<TViewDlg>(*this, viewResource_, &viewPosition_);
        viewDialog_->Create();
    }
    viewDialog_->ShowView();
    viewDialog_->ShowDialog();
}

void TGridWin::ShowGridDialog() {
    if (!gridDialog_) {
        gridDialog_ = std::make_unique<TGridDlg>(*this, &gridPosition_);
        gridDialog_->Create();
    }
    gridDialog_->ShowSettings();
    gridDialog_->ShowDialog();
}

void TGridWin::ApplyGridValues(const GridDialogValues& values) {
    const NumberReader read = [this](const std::string& text, Real& value) { return ReadNumber(text, value); };
    // ApplyGridDialog edits the axes in place, and AxesChanged redraws only when it reports a
    // change.
    if (ApplyGridDialog(AxesRef(), values, read, ScreenWidth())) AxesChanged();
}

void TGridWin::ViewChanged() {
    TVekWing::ViewChanged();
    // A hidden dialog is not refreshed here; ShowViewDialog refills it before showing it.
    if (viewDialog_ && !viewDialog_->IsHidden()) viewDialog_->ShowView();
}

const platform::CommandTable& TGridWin::ClassCommands() {
    // The table is built once, and TVekWing's table is passed as its parent for the commands not
    // listed here.
    static const platform::LayerCommands<TGridWin> table("TGridWin", &TVekWing::ClassCommands(), {
        {kCmdViewDialog, platform::Call<&TGridWin::ShowViewDialog>},
        {kCmdGridDialog, platform::Call<&TGridWin::ShowGridDialog>},
    });
    return table;
}

void TGridWin::OnDestroy() {
    // Only dialogs whose windows exist are destroyed, and this happens before the base tear-down;
    // the dialog objects themselves live until the layer goes.
    if (viewDialog_ && viewDialog_->IsCreated()) viewDialog_->Destroy();
    if (gridDialog_ && gridDialog_->IsCreated()) gridDialog_->Destroy();
    TVekWing::OnDestroy();
}

}  // namespace zv
