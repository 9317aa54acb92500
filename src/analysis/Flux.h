#pragma once
// The flux of a space field through a parametric surface ("integral de
// superficie"): ∬ F(r(t, u))·(r_t × r_u) du dt by Simpson's rule in t whose
// every sample is Simpson's rule in u.
#include "analysis/Solids.h"

namespace zv {

inline constexpr int16_t kSpaceFieldKind = 310;
inline constexpr int16_t kParametricSurfaceKind = 303;

struct FluxBounds {
    Real tLo = 0, tHi = 1;
    int32_t tDivisions = 10;
    Real uLo = 0, uHi = 1;
    int32_t uDivisions = 10;
};

// 15 when the field is no space field with three formulas or the surface no
// parametric surface with x, y and z; 6 when a range is empty (sup below
// inf + 1e-16); 17 for fewer than one division. An undefined value counts
// as 0; the stop key ends the outer loop with the partial sum.
SolidResult Flux(const PlotItem& field, const PlotItem& surface, FormulaTranslator& ft, const FluxBounds& bounds,
                 const StopPoll& poll = {});

}  // namespace zv
