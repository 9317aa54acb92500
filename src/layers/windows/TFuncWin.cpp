#include "layers/windows/TFuncWin.h"

#include "formula/FormulaTranslator.h"
#include "dialogs/UserFunctionDialog.h"
#include "layers/windows/TFuncDlg.h"

namespace zv {

TFuncWin::TFuncWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWinm(launch, kind, parent), translator_(std::make_unique<FormulaTranslator>()) {}

TFuncWin::~TFuncWin() = default;

ErrorCode TFuncWin::ReadNumber(const std::string& text, Real& value) {
    return translator_->EvaluateConstantText(text, value);
}

void TFuncWin::ShowFunctionDialog() {
    if (!functionDialog_) {
        functionDialog_ = std::make_unique<TFuncDlg>(*this, &functionPosition_);
        functionDialog_->Create();
    }
    functionDialog_->ShowFunctions();
    functionDialog_->ShowDialog();
}

void TFuncWin::UserFunctionsChanged() { MarkChanged(); }

bool TFuncWin::HandlesCommand(int id) const {
    return id == kCmdLibraryHelp || id == kCmdDefineFunction || TVekWinm::HandlesCommand(id);
}

void TFuncWin::OnCommand(int id) {
    if (id == kCmdDefineFunction) {
        ShowFunctionDialog();
        return;
    }
    if (id == kCmdLibraryHelp) {
        ShowHelpText(FormulaHelpTextName(translator_->complexMode));
        return;
    }
    TVekWinm::OnCommand(id);
}

}  // namespace zv
