#pragma once
// The print offsets of a text window as its format dialog shows and reads
// them: centimetres on the screen, inches in the window.
#include <functional>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "base/Real.h"

namespace zv {

// Reads a typed field into a number (a formula, as every numeric field).
using OffsetReader = std::function<ErrorCode(std::string_view, Real&)>;

// "%4.2Lf" of the offset in centimetres.
std::string OffsetField(Real inches);

// Both fields in centimetres to inches. A field that does not read gives
// its error, an offset below a quarter inch 17; either with 1000 times the
// field's number (1 left, 2 top) added, and nothing changed.
ErrorCode ReadOffsetFields(std::string_view left, std::string_view top, const OffsetReader& read, Real& leftInches,
                           Real& topInches);

}  // namespace zv
