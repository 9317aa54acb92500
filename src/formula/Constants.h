#pragma once
// Named constants of the formula language. PI and DEG are the double values
// widened to extended precision, so that formulas written with them give the
// same numbers as files and tables produced from double input.
#include "base/Real.h"

namespace zv {

inline constexpr Real kPiExact = 3.14159265358979323846264338327950288L;
inline constexpr Real kPiValue = static_cast<Real>(static_cast<double>(kPiExact));          // PI
inline constexpr Real kDegValue = static_cast<Real>(static_cast<double>(kPiExact / 180.0L)); // DEG
inline constexpr Real kPhiValue = 1.61803398874989484820458683436563812L;                   // PHI = (sqrt 5 + 1)/2
inline constexpr Real kSqrtPi = 1.77245385090551602729816748334114518L;
inline constexpr Real kTwoOverSqrtPi = 1.12837916709551257389615890312154517L;
inline constexpr Real kSqrtTwoPi = 2.50662827463100050241576528481104525L;
inline constexpr Real kLnSqrtTwoPi = 0.918938533204672741780329736405617640L;
inline constexpr Real kInvSqrtTwoPi = 0.398942280401432677939946059934381868L;
inline constexpr Real kLn2 = 0.693147180559945309417232121458176568L;
inline constexpr Real kLn10 = 2.30258509299404568401799145468436421L;
inline constexpr Real kRadToDeg = 57.2957795130823208767981548141051703L;

// PINF = e^42 and NINF = -PINF; computed at start with the rest of the limits.
inline Real PinfValue() { return NumericLimits().pinf; }
inline Real NinfValue() { return -NumericLimits().pinf; }

}  // namespace zv
