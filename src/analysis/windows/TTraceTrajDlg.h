#pragma once
// The trace of a trajectory ("TRACETRAJ"): a field, one of its trajectories,
// and a time set by the scroll bar or typed; the dialog shows the
// trajectory's point then and the field's vector there, the graph shows
// the vector, and "punto", "vector" and "recta" build items at the point.
#include <optional>

#include "analysis/TrajectoryTrace.h"
#include "analysis/windows/TComboDlg.h"

namespace zv {

namespace platform {
class DC;
}

class TTraceTrajDlg final : public TComboDlg {
public:
    static constexpr int kTrajectoryList = 294, kBar = 297, kTime = 211, kValues = 232;
    static constexpr int kLengths = 274, kLength = 212, kThick = 273;
    static constexpr int kPointButton = 712, kVectorButton = 717, kLineButton = 711;
    static constexpr int kBarUnits = 100;

    // `poll` reads the stop key while a trajectory is followed.
    TTraceTrajDlg(TPlot11Win& window, StopPoll poll);
    void ItemsChanged() override;
    // The time from the scroll bar position k (0..kBarUnits).
    void MoveTo(int k);
    void DrawOverlay(platform::DC& dc, const WorldMap& map) const;

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;
    void ChoiceChanged(int list) override;

private:
    // The chosen field's dx/dt records, in list order.
    void FillTrajectories();
    // Another trajectory chosen: its times found, the time set to its start.
    void ChoiceChangedRecord();
    const ItemAttachment* ChosenRecord() const;
    TraceContext View();
    // Reads the time and finds the point and the vector; the error that
    // stopped it (17 outside the record's times, 6 no point then).
    ErrorCode Locate();
    void ShowValues();
    // The vector as drawn: scaled to the typed length with "longitudes";
    // 17 for a length below 1e-16.
    ErrorCode DrawnVector(Vec3& v);
    // The vector the graph shows, found again after a change.
    void RefreshDrawn();
    void Build(int id);
    void EnableButtons();

    StopPoll poll_;
    std::vector<int> records_;  // attachment index of each line of 294
    int shownField_ = -1, shownRecord_ = -1;
    Real first_ = 0, last_ = 0; // the times the chosen trajectory reaches
    std::optional<Vec3> point_;
    Vec3 vector_{};
    bool hasVector_ = false;
    std::optional<Vec3> drawn_;
};

}  // namespace zv
