#pragma once
// The user-function library of a graph window ("FNLIB", modeless): names
// and definitions typed by the user become functions of its formulas.
#include "dialogs/TDlg.h"
#include "dialogs/UserFunctionDialog.h"

namespace zv {

class TFuncWin;

class TFuncDlg final : public TDlg {
public:
    TFuncDlg(TFuncWin& owner, DialogPosition* memory);

    // Fills the list from the window's functions again.
    void ShowFunctions();
    const FuncDialogState& State() const { return state_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    void ReadFields();
    void ShowFields();
    void Apply(const FuncDialogResult& r);

    TFuncWin& window_;
    FuncDialogState state_;
};

}  // namespace zv
