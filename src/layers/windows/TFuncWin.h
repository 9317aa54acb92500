#pragma once
// The formula layer: the window's formula translator with its variable
// store and user functions. From here on every number typed into a dialog
// is read as a formula, so "2pi" or "A+1" is accepted wherever a number is.
// It offers the user-function library and the formula-language help.
#include <memory>

#include "dialogs/DialogPlacement.h"
#include "layers/windows/TVekWinm.h"

namespace zv {

class FormulaTranslator;
class TFuncDlg;

class TFuncWin : public TVekWinm {
public:
    static constexpr int kCmdLibraryHelp = 505;
    static constexpr int kCmdDefineFunction = 506;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TFuncWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TFuncWin() override;

    FormulaTranslator& Translator() { return *translator_; }
    const FormulaTranslator& Translator() const { return *translator_; }

    ErrorCode ReadNumber(const std::string& text, Real& value) override;

    // The user-function dialog, made on first use (null before).
    void ShowFunctionDialog();
    TFuncDlg* FunctionDialog() const { return functionDialog_.get(); }

    // The user functions were added to, replaced or deleted: the document
    // changed, and the layers with items compile them again.
    virtual void UserFunctionsChanged();

protected:

private:
    std::unique_ptr<FormulaTranslator> translator_;
    std::unique_ptr<TFuncDlg> functionDialog_;
    DialogPosition functionPosition_;
};

}  // namespace zv
