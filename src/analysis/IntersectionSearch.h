#pragma once
// Intersections of two items ("intersecciones"): one tree in one letter
// whose zeros are the common points, scanned in 101 cells, and the angle
// between the curves at each point found.
#include <vector>

#include "analysis/CellScan.h"
#include "plot/PlotItem.h"

namespace zv {

// The view the search runs in: its half width sets the bisection tolerance,
// its y range bounds the search along a vertical line.
struct SearchView {
    Real xMin = -5, xMax = 5, yMin = -5, yMax = 5;
};

struct Intersection {
    ErrorCode code = err::kNoSeEncontro;  // 0 found; 2 none; 116 too many flat cells; 15 not searchable
    Real x = 0, y = 0;
    bool angleDefined = false;  // "indefinido" where a direction is zero or undefined
    Real angle = 0;             // radians, in [0, pi]
};

Intersection NextIntersection(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft, const SearchView& view,
                              int& nextCell);
// Every intersection of one whole pass from cell 0, each once; or one entry
// with the code that says why there is none.
std::vector<Intersection> AllIntersections(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft,
                                           const SearchView& view);

// The angle between two directions, from their scalar product with the
// cosine limited to +-0.9999999999999; false when either is zero.
bool AngleBetween(Real ux, Real uy, Real vx, Real vy, Real& angle);

}  // namespace zv
