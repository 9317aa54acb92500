/*
 * Validates the input for a surface of revolution and writes it into a 3D item. CheckRevolution
 * should run before FillRevolutionSurface because it may shorten the angle range that the fill
 * then copies. The fill stores the profile's coordinate formulas as text, together with the axis,
 * both bounds, their parameter links and a locked unit interval. ParametersUsed reports which
 * lettered parameters the profile's trees refer to.
 */
#include "analysis/SurfaceOfRevolution.h"

#include <cmath>
#include <numbers>

#include "formula/TreeText.h"
#include "plot/CompileItem.h"

namespace zv {

bool IsRevolutionProfile(int16_t kind) {
    return kind == KindCode(ItemKind::Explicit) || kind == KindCode(ItemKind::Polar) ||
           kind == KindCode(ItemKind::Parametric) || kind == KindCode(ItemKind::Segment);
}

ErrorCode CheckRevolution(RevolutionInput& in) {
    // The comparisons are negated so that NaN bounds are rejected as well. Example: arcLo = arcHi
    // = 0 fails.
    if (!(in.arcHi >= in.arcLo + kEps) || !(in.angleHi >= in.angleLo + kEps)) return err::kDatosInconsistentes;
    if (!(in.a * in.a + in.b * in.b >= kEps)) return err::kDatosInconsistentes;
    const Real turn = 2 * std::numbers::pi_v<Real>;
    // Example: angleLo = 0 and angleHi = 10 is cut to angleHi = 2π.
    if (in.angleHi > in.angleLo + turn) in.angleHi = in.angleLo + turn;
    return err::kOk;
}

ErrorCode FillRevolutionSurface(const PlotItem& profile, const RevolutionInput& in, PlotItem& surface) {
    if (!IsRevolutionProfile(profile.kind)) return err::kSeleccioneAlgo;
    // A segment runs from its first end (t = 0) to its second (t = 1).
    const bool segment = profile.kind == KindCode(ItemKind::Segment);
    const ExprNode* x = profile.trees[segment ? kTreeDX : kTreeX].get();
    const ExprNode* y = profile.trees[segment ? kTreeDY : kTreeY].get();
    // A profile missing either coordinate tree is rejected like one of the wrong kind.
    if (!x || !y) return err::kSeleccioneAlgo;
    surface.texts[0] = TreeToText(x);
    surface.texts[1] = TreeToText(y);
    surface.texts[2].clear();
    surface.texts[3].clear();
    surface.texts[4] = profile.texts[4];
    surface.ProfileKind() = profile.kind;
    // Only a parametric profile has its own variable letter. Every other kind stores 0.
    surface.ProfileLetter() = profile.kind == KindCode(ItemKind::Parametric) ? profile.ParametricVariable() : 0;
    surface.colour = profile.colour;
    surface.RevolutionAxisA() = in.a;
    surface.RevolutionAxisB() = in.b;
    surface.RevolutionAxisC() = in.c;
    surface.ArcStart() = in.arcLo;
    surface.ArcEnd() = in.arcHi;
    surface.AngleStart() = in.angleLo;
    surface.AngleEnd() = in.angleHi;
    // The two links are packed as two decimal digit pairs. Example: arcHiLink = 3 and arcLoLink =
    // 1 give 301. Since links are at most 23, the largest value is 2323, which fits in int16_t.
    surface.ArcLinks() = static_cast<int16_t>(in.arcHiLink * 100 + in.arcLoLink);
    surface.AngleLinks() = static_cast<int16_t>(in.angleHiLink * 100 + in.angleLoLink);
    surface.lower = surface.lower2 = 0;
    surface.upper = surface.upper2 = 1;
    surface.lockedInterval = 1;
    return err::kOk;
}

uint32_t ParametersUsed(const PlotItem& profile) {
    uint32_t used = 0;
    // Bit k is set when any tree contains the operator kAt + k, for k from 1 to 23. Bit 0 is never
    // set.
    for (int k = 1; k <= 23; ++k)
        for (const Tree& t : profile.trees)
            if (TreeContains(t.get(), static_cast<op::Code>(op::kAt + k))) used |= 1u << k;
    return used;
}

}  // namespace zv
