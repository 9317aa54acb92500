#pragma once
// The three initial-value dialogs: "IVP10" for dx/dt systems (trajectories
// forward, backward or both ways, with a duration limit, "pto final" and
// the start texts kept), "IVP11" for dy/dx solutions (step, step count and
// method) and "IVP12" for the sequences of recursions (number of terms,
// point size; it tells where an orbit repeats or leaves the domain).
#include "ode/windows/TIvpDlg.h"

namespace zv {

class TIvpFieldDlg final : public TIvpDlg {
public:
    TIvpFieldDlg(TPlot11Win& window, IvpTools& tools, bool space);
    void Opened() override;

protected:
    void SetupWindow() override;
    bool Compute(int item, const ControlValues& fields, bool watch) override;
    bool OwnButton(int id) override;

private:
    void EndPoint();
};

class TIvpSlopeDlg final : public TIvpDlg {
public:
    TIvpSlopeDlg(TPlot11Win& window, IvpTools& tools);

protected:
    void SetupWindow() override;
    bool Compute(int item, const ControlValues& fields, bool watch) override;
    void RecordChosen(const ItemAttachment& record) override;
    bool HasZField() const override { return false; }
};

class TIvpSequenceDlg final : public TIvpDlg {
public:
    TIvpSequenceDlg(TPlot11Win& window, IvpTools& tools, bool space);
    void Opened() override;

protected:
    void SetupWindow() override;
    bool Compute(int item, const ControlValues& fields, bool watch) override;
};

}  // namespace zv
