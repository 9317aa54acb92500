#pragma once
// The small suffixes the equation dialogs accept after a number: end markers
// after a bound ("4.5@3": an open circle of size 3 at that end) and the "@"
// after a density that keeps the curve joined across jumps.
#include <string>
#include <string_view>

#include "base/Real.h"

namespace zv {

inline constexpr int kMaxMarkerSize = 20;

struct BoundMarker {
    Real circle = 0;  // negative: open
    Real arrow = 0;   // negative: hollow
    bool found = false;
};

// A run of 1 to 4 "@" and a whole number s >= 0 at the end of the text is
// cut off: one or two signs give a circle, three or four an arrow, of size s
// (at most 20), negative for an odd number of signs. Anything else leaves the
// text as it is (and it then fails to read).
std::string CutMarkerSuffix(std::string_view text, BoundMarker& marker);

// The suffix that shows stored marker sizes again in a bound field; a circle
// wins over an arrow; empty without markers.
std::string MarkerSuffixText(Real circle, Real arrow);

// A density text ending in "@...": the part before it, and `at` set.
std::string CutDensityAt(std::string_view text, bool& at);

}  // namespace zv
