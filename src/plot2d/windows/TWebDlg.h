#pragma once
// The web dialog ("WEB") of an explicit item: the seed (a constant or one of
// the parameters A to W), the number of steps, the arrows and the colour of
// the cobweb. The colour button lends the web colour to a colour role of the
// window while the dialog is open, as the equation dialogs do.
#include "dialogs/TDlg.h"
#include "plot/PlotItem.h"

namespace zv {

class TPlotWin;

class TWebDlg final : public TDlg {
public:
    static constexpr int kDefine = 1;
    static constexpr int kCancel = 2;
    static constexpr int kUndefine = 3;
    static constexpr int kColourButton = 230;
    static constexpr int kColourRole = 6;

    TWebDlg(TPlotWin& owner, PlotItem& item);
    ~TWebDlg() override;

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    void ShowSeedChoice();

    TPlotWin& window_;
    PlotItem& item_;
    int16_t savedRoleIndex_ = 0;
    int savedRoleTitle_ = 0;
    bool roleLent_ = false;
};

}  // namespace zv
