#pragma once
// Error codes only the curve tools report (messages 506, 510 and 514 of the
// string table, as every code n >= 101 shows 500 + (n - 100)).
#include "base/ErrorCodes.h"

namespace zv::err {
inline constexpr ErrorCode kNoPuedoAproximar = 106;    // a Taylor polynomial of an item the tools built
inline constexpr ErrorCode kTiposIncompatibles = 110;  // translating a segment or point given in polar form
inline constexpr ErrorCode kVectorCero = 114;          // a zero tangent where a direction is needed
}  // namespace zv::err
