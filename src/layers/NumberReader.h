#pragma once
// How a window reads a number typed into one of its dialogs. Windows with
// the formula layer evaluate the text as a formula; the others read a plain
// decimal number.
#include <functional>
#include <string>

#include "base/ErrorCodes.h"
#include "base/Real.h"

namespace zv {

using NumberReader = std::function<ErrorCode(const std::string& text, Real& value)>;

// A plain decimal number with a decimal point, whatever the locale; leading
// blanks are skipped and text that is no number reads as 0. Never fails.
ErrorCode ReadPlainNumber(const std::string& text, Real& value);

}  // namespace zv
