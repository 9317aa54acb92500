#pragma once
// "superficie de revolución" ("SURFREV"): the chosen curve turned about a
// line of the plane, shown as a surface in a 3D window that the tool opens
// on first use and keeps adding to while it exists.
#include "analysis/SurfaceOfRevolution.h"
#include "analysis/windows/SurfaceWindowHooks.h"
#include "analysis/windows/TComboDlg.h"

namespace zv {

class TSurfDlg final : public TComboDlg {
public:
    static constexpr int kArcStart = 211, kArcEnd = 212, kAngleLo = 217, kAngleHi = 218;
    static constexpr int kAxisA = 214, kAxisB = 215, kAxisC = 216;
    static constexpr int kXAxis = 714, kYAxis = 715, kShowArc = 779, kShowSurface = 91;

    explicit TSurfDlg(TPlot11Win& window);
    // "ver superficie"; the 3D window that shows the surfaces, or nullptr.
    void ShowSurface();
    TPlot11Win* SurfaceWindow() const;

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void ChoiceChanged(int list) override;

private:
    // The fields read; false with the error shown and the field focused.
    bool ReadInput(RevolutionInput& in);
    void SetAxis(const char* a, const char* b, const char* c);
    // Parameters the surface uses take their values (and ranges) there too.
    void CopyParameters(TPlot11Win& target, const PlotItem& profile, const RevolutionInput& in);

    SurfaceWindowLink link_;
};

}  // namespace zv
