#pragma once
// What the tools read of an item as a curve: its coordinate trees copied out
// of the item, its point and direction at a parameter value, and how a
// segment or line runs. Nothing here keeps a pointer into an item, so a
// tool that asks again after the item changed sees the item as it is now.
#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

bool IsExplicitLike(int16_t kind);  // a function of x: 201, 205, 208
bool IsCurveInT(int16_t kind);      // polar and parametric curves: 202, 203

// A curve's coordinates as owned trees in its variable (x for explicit
// items, t otherwise): x, y, their derivatives, and r with its derivative
// (polar: r(t); otherwise the distance from the origin). Missing trees stay empty.
struct CurveTrees {
    op::Code letter = op::kLetterX;
    Tree x, y, dx, dy, r, dr;
};
// 15 ("seleccione algo") when the item is not a compiled curve of kind 201..203.
ErrorCode GetCurveTrees(const PlotItem& item, FormulaTranslator& ft, CurveTrees& out);

struct CurvePoint {
    Real x = 0, y = 0, r = 0;
    Real dx = 0, dy = 0;  // the tangent direction (dx/dt, dy/dt; explicit: 1, f')
    bool hasDirection = false;
};
// The point at parameter value v; false where x or y is undefined. The
// curve's letter is restored.
bool EvaluateCurvePoint(CurveTrees& c, FormulaTranslator& ft, Real v, CurvePoint& out);

// A segment or line as the tools see it: vertical at x = c between its y
// bounds, or a function of x (built from its ends or coefficients) between
// its x bounds.
struct StraightPiece {
    bool vertical = false;
    Real c = 0;
    Real yLo = 0, yHi = 0;
    Real xLo = 0, xHi = 0;
    Tree f, df;  // y as a function of x, when not vertical
};
// False when an end or coefficient is undefined. A line is unbounded in y
// when vertical, and runs over the item's bounds otherwise.
bool GetStraightPiece(const PlotItem& item, FormulaTranslator& ft, StraightPiece& out);

}  // namespace zv
