#pragma once
// The observer dialog "SETOBS" (modeless): the eye in Cartesian or
// spherical coordinates, the angles in radians or degrees; "aplicar" moves
// the eye there, "cerrar" hides the dialog.
#include "dialogs/TDlg.h"
#include "plot3d/ObserverForm.h"

namespace zv {

class TPlotRWin;

class TObsDlg final : public TDlg {
public:
    static constexpr int kApply = 1;
    static constexpr int kClose = 2;
    static constexpr int kFirstField = 211;  // 211..213
    static constexpr int kFirstLabel = 231;  // 231..233
    static constexpr int kSpherical = 271;
    static constexpr int kDegrees = 272;

    explicit TObsDlg(TPlotRWin& window);
    // The window's eye in the chosen form.
    void ShowObserver();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    void Apply();
    TPlotRWin& window_;
};

}  // namespace zv
