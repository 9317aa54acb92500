#pragma once
// Cutting a segment, or the whole line through two points, down to the part
// that lies in an axis-parallel rectangle.
#include "layers/WorldMap.h"

namespace zv {

// Replaces p and q by the ends of the visible part of p-q within r (bounds
// included) and returns true, or returns false and leaves them alone when no
// part is visible. A segment with both ends inside is kept unless
// infiniteLine is set; with infiniteLine, crossings beyond the ends count
// too, so the result is the chord of the line through p and q.
bool ClipSegment(WorldPoint& p, WorldPoint& q, const WorldRect& r, bool infiniteLine);

}  // namespace zv
