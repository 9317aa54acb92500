#pragma once
// Fixed-point text of a number with a decimal point whatever the process
// locale says ("%*.*Lf").
#include <string>

#include "base/Real.h"

namespace zv {

std::string FixedText(Real v, int width, int decimals);

}  // namespace zv
