#pragma once
// Asking the user for a whole number in a one-field input box.
#include <cstdint>
#include <string>

#include "base/ErrorCodes.h"
#include "platform/TopLevel.h"

namespace zv {

class FormulaTranslator;

// Shows `value` in an input box and reads the answer as a formula (with the
// owner's translator when given, so its parameters count). Returns 12 when
// cancelled, the formula's error code when unreadable (value unchanged), 17
// when out of [minimum, maximum] (the value is stored anyway), else 0.
ErrorCode InputInteger(platform::TopLevel* owner, const std::string& caption, const std::string& prompt,
                       int32_t minimum, int32_t maximum, int32_t& value, FormulaTranslator* translator = nullptr);

}  // namespace zv
