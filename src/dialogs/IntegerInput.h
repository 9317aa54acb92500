#pragma once
// Reading a whole number typed into an input box. The text is a formula
// ("2pi", "A+1"), rounded to an integer before it is checked against the
// allowed range. Kept apart from the dialog so that the rules can be checked
// without opening one.
#include <cstdint>
#include <functional>
#include <string_view>

#include "base/ErrorCodes.h"
#include "base/Real.h"

namespace zv {

// Turns field text into a real, as every numeric field of the program does.
using ConstantReader = std::function<ErrorCode(std::string_view, Real&)>;

// The outcome of an integer input box.
// - cancelled: 12, value unchanged (callers show nothing for it);
// - a text that is no formula: its error code, value unchanged;
// - out of [minimum, maximum]: 17, but the typed value is stored anyway;
// - else 0 with the value stored.
ErrorCode ReadIntegerInput(bool confirmed, std::string_view text, int32_t minimum, int32_t maximum,
                           int32_t& value, const ConstantReader& read);

}  // namespace zv
