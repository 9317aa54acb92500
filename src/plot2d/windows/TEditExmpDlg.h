#pragma once
// The equation dialog of a 2D item: shows the form the item makes and, on
// OK, hands the typed texts back to it; a field that cannot be read is
// reported, gets the focus, and the dialog stays open with the item untouched.
// The colour buttons lend the item's colours to four colour roles of the
// window while the dialog is open, so that the window's colour chooser can
// pick them; the roles get their own colours back when the dialog goes.
#include <array>

#include "dialogs/TDlg.h"
#include "plot2d/EquationForm.h"

namespace zv {

class TPlotWin;

class TEditExmpDlg final : public TDlg {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kFirstColourButton = 206;  // 206..209
    static constexpr int kColourButtons = 4;
    static constexpr int kHelpButton = 354;
    // The window's colour roles the buttons 206..209 work on.
    static constexpr int kColourRoleBase = 6;
    // The help topic of the window that holds the equation help.
    static constexpr int kEquationHelpTopic = 1;

    TEditExmpDlg(TPlotWin& owner, PlotItem& item, const EquationLayout& layout, const EquationContext& context);
    ~TEditExmpDlg() override;

    const EquationOutcome& Outcome() const { return outcome_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    EquationForm ReadForm() const;
    void OpenColourChooser(int button);
    void ShowHelp();

    TPlotWin& window_;
    PlotItem& item_;
    const EquationLayout& layout_;
    EquationContext context_;
    EquationForm shown_;
    EquationOutcome outcome_;
    // What the borrowed roles held before the dialog opened.
    std::array<int16_t, kColourButtons> savedRoleIndex_{};
    std::array<int, kColourButtons> savedRoleTitle_{};
    bool rolesLent_ = false;
};

}  // namespace zv
