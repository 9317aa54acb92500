#pragma once
// Volumes of solids built on two explicit curves f and g: revolved about a
// horizontal or vertical line, or standing on the strip between them with a
// known cross-section; and the line integral of a field along a curve.
#include "analysis/IntegrateSums.h"
#include "plot/PlotItem.h"

namespace zv {

struct SolidResult {
    ErrorCode code = err::kOk;
    Real value = 0;
    bool interrupted = false;
};

// Washers about y = c (horizontal) or shells about x = c (vertical) over
// [lower, upper] of x. When the interval holds the vertical axis, the region
// and its mirror image are counted once.
SolidResult VolumeBetween(const PlotItem& f, const PlotItem& g, FormulaTranslator& ft, bool horizontalAxis, Real c,
                          Real lower, Real upper, int32_t n, RandomSource& random, const StopPoll& poll = {});

enum class SectionShape { Square, Equilateral, Semicircle, Rectangle, Isosceles, SemiEllipse };
// The shape's factor (1, √3/4, π/8, 1, 1/2, π/4); whether its area needs the height h(x).
Real SectionFactor(SectionShape shape);
bool SectionUsesHeight(SectionShape shape);

// ∫ factor·(f − g)² or ∫ factor·(f − g)·h(x), doubled with `doubled`.
// `height` is the typed h(x) (ignored by the first three shapes); its parse
// error is returned.
SolidResult SectionVolume(const PlotItem& f, const PlotItem& g, FormulaTranslator& ft, SectionShape shape,
                          std::string_view height, bool doubled, Real lower, Real upper, int32_t n,
                          RandomSource& random, const StopPoll& poll = {});

// ∫ F(r(t))·r'(t) dt of a vector field (210) along a parametric curve (203)
// by the composite Simpson rule; an undefined value counts as 0.
SolidResult LineIntegral(const PlotItem& field, const PlotItem& curve, FormulaTranslator& ft, Real lower, Real upper,
                         int32_t n, const StopPoll& poll = {});

}  // namespace zv
