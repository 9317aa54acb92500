#pragma once
// The coefficients of an interpolating polynomial: an explicit item whose
// curve is the polynomial through its stored defining points.
#include "plot/PlotItem.h"

namespace zv {

// The coefficients (into item.reals, lowest power first) of the polynomial
// of the item's degree through its first degree + 1 points. False, with the
// coefficients unchanged, when two points share an x.
bool FitPolynomial(PlotItem& item);

// How many defining points the degree uses (degree + 1, at most those stored).
int PolynomialPointCount(const PlotItem& item);

}  // namespace zv
