#pragma once
// "sombreando" ("SHADE"), modeless: makes the shaded regions of its 2D
// window and lists them, newest first; "cerrar" hides it.
#include <vector>

#include "dialogs/TDlg.h"
#include "plot/DocumentRecords.h"

namespace zv {

class TPlotBWin;

class TShadeDlg final : public TDlg {
public:
    static constexpr int kAbove = 251;
    static constexpr int kBelow = 252;
    static constexpr int kBetween = 253;
    static constexpr int kFirstCurve = 295;
    static constexpr int kSecondCurve = 296;
    static constexpr int kInterval = 271;
    static constexpr int kLeft = 211;
    static constexpr int kRight = 212;
    static constexpr int kColour = 206;
    static constexpr int kIntersection = 272;
    static constexpr int kShade = 91;
    static constexpr int kRegions = 294;
    static constexpr int kDelete = 52;
    static constexpr int kDeleteAll = 54;

    explicit TShadeDlg(TPlotBWin& window);

    // Shows it again with the window's curves and regions.
    void Present();
    // The curve lists and the region list follow the window's items and regions.
    void Refill();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    void FillCurveLists();
    void FillRegionList();
    void ShowRegion(int index);
    void ShowViewRange();
    void AddFromControls();
    // The items lists 295 and 296 show, by list position.
    int CurveItem(int list) const;
    int CurvePosition(int item) const;

    TPlotBWin& window_;
    std::vector<int> curves_;
    int pattern_ = 0;
};

}  // namespace zv
