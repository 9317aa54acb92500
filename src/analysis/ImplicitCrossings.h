#pragma once
// Intersections of two implicit curves: the second curve is walked along the
// pieces its tracing drew, and every place where the first curve's F changes
// sign between two successive points is refined by bisection along that
// stretch. Repeated searches step through the points found, wrapping around.
#include <vector>

#include "analysis/IntersectionSearch.h"
#include "layers/WorldMap.h"

namespace zv {

using TracedPieces = std::vector<std::vector<WorldPoint>>;

// The points where F (in x and y) vanishes along the pieces, in the order
// walked; a point met twice (where two pieces join) is kept once. `tolerance`
// is the bisection width and the distance below which two points are one.
std::vector<WorldPoint> CrossingsAlong(ExprNode* F, FormulaTranslator& ft, const TracedPieces& pieces,
                                       Real tolerance);

// The crossing number `next` of implicit items a and b (b given by its
// traced pieces), with the angle between the curves; `next` moves on to the
// one after. 2 when there is none, 15 when either is not a compiled implicit item.
Intersection NextImplicitCrossing(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft,
                                  const TracedPieces& pieces, const SearchView& view, int& next);

}  // namespace zv
