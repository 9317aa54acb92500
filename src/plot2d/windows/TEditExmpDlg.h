#pragma once
// The equation dialog of a 2D item: shows the form the item makes and, on
// OK, hands the typed texts back to it; a field that cannot be read is
// reported, gets the focus, and the dialog stays open with the item untouched.
#include "dialogs/TDlg.h"
#include "plot2d/EquationForm.h"

namespace zv {

class TPlotWin;

class TEditExmpDlg final : public TDlg {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    TEditExmpDlg(TPlotWin& owner, PlotItem& item, const EquationLayout& layout, const EquationContext& context);

    const EquationOutcome& Outcome() const { return outcome_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    EquationForm ReadForm() const;

    TPlotWin& window_;
    PlotItem& item_;
    const EquationLayout& layout_;
    EquationContext context_;
    EquationForm shown_;
    EquationOutcome outcome_;
};

}  // namespace zv
