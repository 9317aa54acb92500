#pragma once
// A time window: the trajectories of its owner's differential equations
// (vector fields in the plane and in space) as their coordinates against the
// time of the integration, x(t), y(t), z(t) or every component together. It
// has no items of its own: it draws its owner's, integrated as the owner
// integrates them and with the owner's parameter values, through its own
// view, axes and grid, under the menu "TXMENU".
#include <array>
#include <functional>
#include <string>

#include "plot/windows/TPlot111Win.h"
#include "plot/windows/TimeWindowLink.h"

namespace zv {

class TTimeWin final : public TPlot1Win, public TimeWindowLink {
public:
    static constexpr int kCmdClose = 357;  // "&Cerrar"

    // Type 0..3 for the owner; `gone` runs when the window is destroyed.
    TTimeWin(TPlot111Win& owner, int type, std::function<void()> gone);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    int Type() const { return type_; }
    // The display mode: 9 (t, x), 10 (t, y), 11, 12.
    int16_t DisplayMode() const;
    // Which coordinates (x, y, z) it plots.
    const std::array<bool, 3>& Components() const { return components_; }
    TPlot111Win& OwnerWindow() const { return owner_; }

    // ---- what the owner asks ----
    void Reopen() override;
    bool IsClosed() const override { return closed_; }
    void RedrawFull() override;
    void ShowTrajectory(int item, int record) override;
    void DrawSteps(std::span<const TimedPoint> path, const CurvePen& pen) override;

    // The caption: "x-ventana para " and the owner's document, or "ventana tiempo para ...".
    void SetTitle(bool saving = false) override;

protected:
    void SetupWindow() override;
    void DrawBase(platform::DC& dc) override;
    // No document: nothing to ask before it goes.
    bool MayClose() override { return true; }
    void OnDestroy() override;

private:
    // "Cerrar": its settings go to its defaults file, then it hides.
    void CloseCommand();
    // The owner's trajectories of one item (or one record) as this window shows them.
    CurveDrawing DrawOwnerItem(int item, int record);

    TPlot111Win& owner_;
    int type_;
    std::array<bool, 3> components_;
    std::function<void()> gone_;
    bool closed_ = false;
};

// Tells the item layers how to make time windows.
void RegisterTimeWindows();

}  // namespace zv
