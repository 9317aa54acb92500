#pragma once
// The measures of one curve: arc length ("ARCLEN"), sector area ("AREA"),
// volume and area of revolution about a line ("REVOLVE"). "761" computes
// the parabolic sum of the measure's integrand over the typed interval and
// records it in the item.
#include "analysis/Measures.h"
#include "analysis/windows/TComboDlg.h"
#include "analysis/windows/TRiemDlg.h"

namespace zv {

class TMeasureDlg final : public TComboDlg {
public:
    static constexpr int kLower = 211, kUpper = 212, kCount = 213;
    static constexpr int kAxisA = 214, kAxisB = 215, kAxisC = 216;
    static constexpr int kXAxis = 714, kYAxis = 715, kCompute = 761;

    TMeasureDlg(TPlot11Win& window, MeasureKind kind, IntegrationMemory& memory, StopPoll poll);
    void Compute();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    MeasureKind kind_;
    IntegrationMemory& memory_;
    StopPoll poll_;
};

}  // namespace zv
