#pragma once
// The view-and-grid layer: the modeless view dialog (corners or centre and
// width) and the modeless grid dialog "SETGRID" with which the user sets
// axes, ticks, labels and grid.
#include <memory>
#include <string>

#include "dialogs/DialogPlacement.h"
#include "dialogs/MessageDialogs.h"
#include "dialogs/TDlg.h"
#include "layers/GridDialog.h"
#include "layers/windows/TVekWing.h"

namespace zv {

class TGridWin;

// The view dialog: shows the view and applies what the user typed; a field
// that cannot be read is reported and gets the focus, and nothing changes.
class TViewDlg final : public TDlg {
public:
    static constexpr int kApply = 1;
    static constexpr int kClose = 2;
    static constexpr int kCentre = 251;
    static constexpr int kCorners = 252;
    static constexpr int kLeft = 211;  // 211..214 left, right, bottom, top
    static constexpr int kCentreX = 215;
    static constexpr int kCentreY = 216;
    static constexpr int kWidth = 217;

    TViewDlg(TGridWin& owner, const std::string& resource, DialogPosition* memory);
    // Writes the window's view into the fields.
    void ShowView();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    void Apply();
    TGridWin& window_;
};

// The grid dialog.
class TGridDlg final : public TDlg {
public:
    static constexpr int kApply = 91;
    static constexpr int kClose = 2;
    // Edits.
    static constexpr int kXInterval = 211;
    static constexpr int kYInterval = 212;
    static constexpr int kXDecimals = 213;
    static constexpr int kYDecimals = 214;
    static constexpr int kXFrequency = 215;
    static constexpr int kYFrequency = 216;
    static constexpr int kTickSize = 217;
    static constexpr int kPolarSectors = 218;
    // Axes kind radios: both, x, y, polar; numbers on axes or on the frame.
    static constexpr int kBoth = 251;
    static constexpr int kXOnly = 252;
    static constexpr int kYOnly = 253;
    static constexpr int kPolar = 254;
    static constexpr int kOnAxes = 255;
    static constexpr int kOnFrame = 256;
    // Check boxes.
    static constexpr int kAxes = 271;
    static constexpr int kTicks = 272;
    static constexpr int kArrows = 273;
    static constexpr int kDots = 274;
    static constexpr int kNames = 275;
    static constexpr int kNumbersX = 276;
    static constexpr int kPiX = 277;
    static constexpr int kNumbersY = 278;
    static constexpr int kPiY = 279;
    static constexpr int kPolarGrid = 280;
    static constexpr int kRectangular = 281;
    static constexpr int kQuadrantI = 282;  // 282..285 quadrants I to IV
    static constexpr int kDotted = 286;

    TGridDlg(TGridWin& owner, DialogPosition* memory);
    // Writes the window's axes settings into the controls.
    void ShowSettings();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    void Apply();
    TGridWin& window_;
};

class TGridWin : public TVekWing {
public:
    static constexpr int kCmdViewDialog = 104;
    static constexpr int kCmdGridDialog = 320;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TGridWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TGridWin() override;

    // "VIEWALL" unless a window kind shows only centre and width ("VIEWCEN").
    void SetViewDialogResource(const std::string& name) { viewResource_ = name; }
    // Shows the dialogs as their commands do.
    void ShowViewDialog();
    void ShowGridDialog();
    // The dialogs once made (null before first use).
    TViewDlg* ViewDialog() const { return viewDialog_.get(); }
    TGridDlg* GridDialog() const { return gridDialog_.get(); }

    // The grid dialog's "aplicar": keeps what is valid, redraws on a change.
    void ApplyGridValues(const GridDialogValues& values);
    // The screen width the tick size percentage refers to.
    int ScreenWidth() const;
    void ReportError(ErrorCode code) { ShowError(this, code); }

protected:
    void ViewChanged() override;

    void OnDestroy() override;

private:
    std::string viewResource_ = "VIEWALL";
    std::unique_ptr<TViewDlg> viewDialog_;
    std::unique_ptr<TGridDlg> gridDialog_;
    DialogPosition viewPosition_;
    DialogPosition gridPosition_;
};

}  // namespace zv
