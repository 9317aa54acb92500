/*
 * Adds a formula translator to the window layer, so every number read through ReadNumber is
 * evaluated as constant formula text. It also offers a user-function dialog, made on first use,
 * and a help command whose help text follows the translator's complex mode.
 */
#include "layers/windows/TFuncWin.h"

#include "formula/FormulaTranslator.h"
#include "dialogs/UserFunctionDialog.h"
#include "layers/windows/TFuncDlg.h"
#include "platform/CommandTable.h"

namespace zv {

TFuncWin::TFuncWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWinm(launch, kind, parent), translator_(std::make_unique<FormulaTranslator>()) {}

TFuncWin::~TFuncWin() = default;

ErrorCode TFuncWin::ReadNumber(const std::string& text, Real& value) {
    return translator_->EvaluateConstantText(text, value);
}

void TFuncWin::ShowFunctionDialog() {
    // The dialog is made once and then reused; it remembers its place through functionPosition_, a
    // member that lives as long as the window.
    if (!functionDialog_) {
        functionDialog_ = std::make_unique<TFuncDlg>(*this, &functionPosition_);
        functionDialog_->Create();
    }
    functionDialog_->ShowFunctions();
    functionDialog_->ShowDialog();
}

void TFuncWin::UserFunctionsChanged() { MarkChanged(); }

const platform::CommandTable& TFuncWin::ClassCommands() {
    static const platform::LayerCommands<TFuncWin> table("TFuncWin", &TVekWinm::ClassCommands(), {
        {kCmdDefineFunction, platform::Call<&TFuncWin::ShowFunctionDialog>},
        {kCmdLibraryHelp, [](TFuncWin& w, int) { w.ShowHelpText(FormulaHelpTextName(w.translator_->complexMode)); }},
    });
    return table;
}

}  // namespace zv
