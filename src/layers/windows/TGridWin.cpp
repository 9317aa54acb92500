#include "layers/windows/TGridWin.h"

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
    const ViewDialogFields f = window_.ViewState().DialogFields();
    SetText(kLeft, window_.FormatNumber(f.left));
    SetText(kLeft + 1, window_.FormatNumber(f.right));
    SetText(kLeft + 2, window_.FormatNumber(f.bottom));
    SetText(kLeft + 3, window_.FormatNumber(f.top));
    SetText(kCentreX, window_.FormatNumber(f.centreX));
    SetText(kCentreY, window_.FormatNumber(f.centreY));
    SetText(kWidth, window_.FormatNumber(f.width));
    Check(kCorners, f.cornersMode);
    Check(kCentre, !f.cornersMode);
}

bool TViewDlg::OnButton(int id) {
    if (id == kApply) {
        Apply();
        return false;
    }
    if (id == kClose) {
        HideDialog();
        return false;
    }
    return false;
}

void TViewDlg::Apply() {
    const bool corners = Checked(kCorners);
    const int first = corners ? kLeft : kCentreX;
    const int count = corners ? 4 : 3;
    Real v[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        if (const ErrorCode code = window_.ReadNumber(Text(first + i), v[i]); code != err::kOk) {
            window_.ReportError(code);
            SetFocus(first + i);
            return;
        }
    }
    const ViewModel::DialogResult r = window_.ApplyViewDialog(corners, v[0], v[1], v[2], v[3]);
    if (r.code == err::kOk) return;
    window_.ReportError(r.code);
    // The field that makes the numbers inconsistent: right before left
    // points at "derecha", else at "arriba"; a bad width at "ancho".
    int focus = kWidth;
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
    const GridDialogValues v = GridDialogShown(window_.Axes(), window_.ScreenWidth());
    Check(kAxes, v.axesShown);
    Check(kBoth, v.kind == AxesKind::Both);
    Check(kXOnly, v.kind == AxesKind::XOnly);
    Check(kYOnly, v.kind == AxesKind::YOnly);
    Check(kPolar, v.kind == AxesKind::Polar);
    Check(kTicks, v.ticksShown);
    Check(kArrows, v.arrows);
    Check(kDots, v.gridDots);
    Check(kNames, v.axisNamesShown);
    Check(kNumbersX, v.numbersOnX);
    Check(kNumbersY, v.numbersOnY);
    Check(kOnFrame, v.onFrame);
    Check(kOnAxes, !v.onFrame);
    Check(kPiX, v.piX);
    Check(kPiY, v.piY);
    for (int q = 0; q < 4; ++q) Check(kQuadrantI + q, (v.gridFlags >> q) & 1);
    Check(kRectangular, v.gridFlags & gridflag::kRectangular);
    Check(kPolarGrid, v.gridFlags & gridflag::kPolar);
    Check(kDotted, v.gridFlags & gridflag::kDotted);
    SetText(kXInterval, v.xInterval);
    SetText(kYInterval, v.yInterval);
    SetText(kXDecimals, v.xDecimals);
    SetText(kYDecimals, v.yDecimals);
    SetText(kXFrequency, v.xFrequency);
    SetText(kYFrequency, v.yFrequency);
    SetText(kTickSize, v.tickSize);
    SetText(kPolarSectors, v.polarSectors);
}

bool TGridDlg::OnButton(int id) {
    if (id == kApply) Apply();
    if (id == kClose) HideDialog();
    return false;
}

void TGridDlg::Apply() {
    GridDialogValues v;
    v.axesShown = Checked(kAxes);
    v.kind = Checked(kXOnly)   ? AxesKind::XOnly
             : Checked(kYOnly) ? AxesKind::YOnly
             : Checked(kPolar) ? AxesKind::Polar
                               : AxesKind::Both;
    v.ticksShown = Checked(kTicks);
    v.arrows = Checked(kArrows);
    v.gridDots = Checked(kDots);
    v.axisNamesShown = Checked(kNames);
    v.numbersOnX = Checked(kNumbersX);
    v.numbersOnY = Checked(kNumbersY);
    v.onFrame = Checked(kOnFrame);
    v.piX = Checked(kPiX);
    v.piY = Checked(kPiY);
    int16_t flags = 0;
    for (int q = 0; q < 4; ++q)
        if (Checked(kQuadrantI + q)) flags = static_cast<int16_t>(flags | (1 << q));
    if (Checked(kRectangular)) flags = static_cast<int16_t>(flags | gridflag::kRectangular);
    if (Checked(kPolarGrid)) flags = static_cast<int16_t>(flags | gridflag::kPolar);
    if (Checked(kDotted)) flags = static_cast<int16_t>(flags | gridflag::kDotted);
    v.gridFlags = flags;
    v.xInterval = Text(kXInterval);
    v.yInterval = Text(kYInterval);
    v.xDecimals = Text(kXDecimals);
    v.yDecimals = Text(kYDecimals);
    v.xFrequency = Text(kXFrequency);
    v.yFrequency = Text(kYFrequency);
    v.tickSize = Text(kTickSize);
    v.polarSectors = Text(kPolarSectors);
    window_.ApplyGridValues(v);
}

// ---- the layer ----

TGridWin::TGridWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWing(launch, kind, parent) {}

TGridWin::~TGridWin() = default;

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
    if (ApplyGridDialog(AxesRef(), values, read, ScreenWidth())) AxesChanged();
}

void TGridWin::ViewChanged() {
    TVekWing::ViewChanged();
    if (viewDialog_ && !viewDialog_->IsHidden()) viewDialog_->ShowView();
}

const platform::CommandTable& TGridWin::ClassCommands() {
    static const platform::LayerCommands<TGridWin> table("TGridWin", &TVekWing::ClassCommands(), {
        {kCmdViewDialog, platform::Call<&TGridWin::ShowViewDialog>},
        {kCmdGridDialog, platform::Call<&TGridWin::ShowGridDialog>},
    });
    return table;
}

void TGridWin::OnDestroy() {
    if (viewDialog_ && viewDialog_->IsCreated()) viewDialog_->Destroy();
    if (gridDialog_ && gridDialog_->IsCreated()) gridDialog_->Destroy();
    TVekWing::OnDestroy();
}

}  // namespace zv
