#pragma once
// The trace of a curve ("TRACE"): a scroll bar moves the parameter over the
// item's interval, the dialog shows the point, the slope or speed and the
// curvature there, the graph shows the point with its tangent and the secant
// from a base point; "marcar punto" and "Taylor aprox" build items there.
// And the number list on a curve ("PTLIST").
#include <optional>

#include "analysis/windows/TComboDlg.h"

namespace zv {

namespace platform {
class DC;
}

class TTraceDlg final : public TComboDlg {
public:
    static constexpr int kBar = 297, kField = 211, kValues = 232;
    static constexpr int kSecants = 271, kTangents = 272, kThick = 273;
    static constexpr int kBasePoint = 720, kMarkPoint = 712, kTaylor = 711, kDegree = 298;
    static constexpr int kBarUnits = 100;

    explicit TTraceDlg(TPlot11Win& window);
    // The parameter from the scroll bar position k.
    void MoveTo(int k);
    void DrawOverlay(platform::DC& dc, const WorldMap& map) const;

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;
    void ChoiceChanged(int list) override;

private:
    void Show();
    // The typed parameter; false (and error 17 shown when `report`) outside the interval.
    bool Parameter(Real& v, bool report);

    std::optional<WorldPoint> base_;
    std::optional<WorldPoint> point_;
    Real slopeX_ = 0, slopeY_ = 0;
    bool hasDirection_ = false;
};

class TPtListDlg final : public TComboDlg {
public:
    explicit TPtListDlg(TPlot11Win& window);
    void Draw();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void ChoiceChanged(int list) override;
};

}  // namespace zv
