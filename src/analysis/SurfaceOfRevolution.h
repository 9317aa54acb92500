#pragma once
// "superficie de revolución": what the tool reads and checks, and the 3D
// item it hands to the 3D window — the chosen 2D curve with the line it
// turns about, the stretch of the curve and the angles turned through.
#include <cstdint>

#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

inline constexpr int16_t kRevolutionSurfaceKind = 307;

// The profile kinds the tool accepts: explicit, polar, parametric, segment.
bool IsRevolutionProfile(int16_t kind);

struct RevolutionInput {
    Real a = 0, b = 1, c = 0;             // the line a x + b y = c
    Real arcLo = 0, arcHi = 1;            // "comienzo del arco", "final del arco"
    Real angleLo = 0, angleHi = 6.283185307179586476925L;
    // Parameters tied to the bounds (1..23 = A..W, 0 none).
    int arcLoLink = 0, arcHiLink = 0, angleLoLink = 0, angleHiLink = 0;
};

// 6 when the stretch or the angles are empty (end below start + 1e-16) or
// the line has no direction; an angle beyond a full turn is cut to one.
ErrorCode CheckRevolution(RevolutionInput& in);

// Writes the surface's record into `surface` (a new 307 item of the 3D
// window): the profile's x and y as formulas in its letter, its kind,
// colour and description, the line, the bounds and their links, both
// parameters over [0, 1], locked. 15 when the profile is no compiled curve
// of the accepted kinds.
ErrorCode FillRevolutionSurface(const PlotItem& profile, const RevolutionInput& in, PlotItem& surface);

// The parameters A..W (bit 1 = A .. bit 23 = W) the profile's formulas use.
uint32_t ParametersUsed(const PlotItem& profile);

}  // namespace zv
