/*
 * Turns an input box's outcome into an error code. A cancel is checked first, then the reader's
 * error. The rounded value is stored before the range check.
 */
#include "dialogs/IntegerInput.h"

namespace zv {

ErrorCode ReadIntegerInput(bool confirmed, std::string_view text, int32_t minimum, int32_t maximum,
                           int32_t& value, const ConstantReader& read) {
    if (!confirmed) return err::kNoSePuedeGuardar;
    Real real = 0;
    if (const ErrorCode code = read(text, real); code != err::kOk) return code;
    value = RoundToInt(real);
    if (value < minimum || value > maximum) return err::kFueraDeLimites;
    return err::kOk;
}

}  // namespace zv
