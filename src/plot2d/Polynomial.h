#pragma once
// Interpolating polynomials: explicit items whose curve is the polynomial
// through their defining points (two to nine), edited with the mouse.
#include "base/ErrorCodes.h"
#include "layers/WorldMap.h"
#include "plot2d/ItemArray.h"

namespace zv {

inline constexpr int kMinPolynomialPoints = 2;

// Appends a new polynomial of degree 2 through three points spread over the
// view, with the next serial number and point size 2, and fits it.
ErrorCode AddPolynomialItem(ItemArray& items, const ViewRect& view, int& index);

// The coefficients (into item.reals, lowest power first) of the polynomial
// of PolynomialDegree through the first degree + 1 points. False, with the
// coefficients unchanged, when two points share an x.
bool FitPolynomial(PlotItem& item);

// The defining point within 4 pixels in x and in y of the pixel, or -1.
int FindPolynomialPoint(const PlotItem& item, const WorldMap& map, Real px, Real py);
// Adds a point (4 when there are nine already) and refits.
ErrorCode AddPolynomialPoint(PlotItem& item, WorldPoint p);
// Removes a point (26 when only two are left) and refits.
ErrorCode RemovePolynomialPoint(PlotItem& item, int point);

}  // namespace zv
