#pragma once
// The end markers of a segment ("puntos"): two point items derived from the
// segment, one on each end, whose coordinates are the segment's own texts,
// so they move whenever the segment's ends are edited.
#include <vector>

#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "plot/ItemArray.h"

namespace zv {

// Gives an existing marker of the segment the segment's current end, or
// appends the missing markers (point size `pointSize`, the segment's colour)
// and lists them in `added`. 4 ("no hay espacio") when a marker is missing
// and there is no room for it; nothing is added then.
ErrorCode MakeSegmentEndMarkers(ItemArray& items, int segment, int16_t pointSize, FormulaTranslator& ft,
                                std::vector<int>& added);

}  // namespace zv
