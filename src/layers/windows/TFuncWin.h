#pragma once
// The formula layer: the window's formula translator with its variable
// store and user functions. From here on every number typed into a dialog
// is read as a formula, so "2pi" or "A+1" is accepted wherever a number is.
#include <memory>

#include "layers/windows/TVekWinm.h"

namespace zv {

class FormulaTranslator;

class TFuncWin : public TVekWinm {
public:
    TFuncWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TFuncWin() override;

    FormulaTranslator& Translator() { return *translator_; }
    const FormulaTranslator& Translator() const { return *translator_; }

    ErrorCode ReadNumber(const std::string& text, Real& value) override;

private:
    std::unique_ptr<FormulaTranslator> translator_;
};

}  // namespace zv
