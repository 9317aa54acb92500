#include "layers/windows/TFuncWin.h"

#include "formula/FormulaTranslator.h"

namespace zv {

TFuncWin::TFuncWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWinm(launch, kind, parent), translator_(std::make_unique<FormulaTranslator>()) {}

TFuncWin::~TFuncWin() = default;

ErrorCode TFuncWin::ReadNumber(const std::string& text, Real& value) {
    return translator_->EvaluateConstantText(text, value);
}

}  // namespace zv
