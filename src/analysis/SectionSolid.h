#pragma once
// The picture of a solid of known cross-section: a parametric surface whose
// t runs along x and whose u goes once over the outline of the section
// standing on the strip between g and f (square, triangle, half disc;
// rectangle, isosceles triangle or half ellipse of height h(x)). A doubled
// solid has its mirror image below as a second surface.
#include <array>
#include <string>
#include <string_view>

#include "analysis/Solids.h"

namespace zv {

// "x-sec" strips and "z-sec" lines: each at least 1 (else 14) and
// (x-sec + 1)(z-sec + 1) at most 6000 nodes (else 17).
ErrorCode CheckSolidCounts(int32_t xSections, int32_t zSections);

// The x, y and z formulas in t and u (u over [0, 1]) of the solid's surface
// over [lower, upper] of x, or of its mirror image. 15 when f or g is no
// compiled explicit item; the parse error of the height.
ErrorCode SectionSolidTexts(const PlotItem& f, const PlotItem& g, SectionShape shape, std::string_view height,
                            bool mirror, FormulaTranslator& ft, std::array<std::string, 3>& out);

}  // namespace zv
