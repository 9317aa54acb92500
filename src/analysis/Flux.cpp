/*
 * Computes the flux of a space vector field through a parametric surface r(t, u) using Simpson's
 * rule in t and in u. The surface's partial derivatives are taken symbolically and the field is
 * composed with r. The integrand F(r)·(r_t × r_u) is built and simplified once. The nested Simpson
 * sums then evaluate it through the t and u slots, which the guards restore afterwards.
 */
#include "analysis/Flux.h"

#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"

namespace zv {

using namespace build;

namespace {

// u is the letter code that follows t.
constexpr op::Code kLetterU = static_cast<op::Code>(op::kLetterT + 1);

// The field's three components: its compiled trees, or its texts parsed
// when it has none.
bool FieldComponents(const PlotItem& field, FormulaTranslator& ft, std::array<Tree, 3>& out) {
    for (int i = 0; i < 3; ++i) {
        // A component with a compiled tree is copied; otherwise its text is parsed, and a single
        // failure refuses the field.
        if (field.trees[i])
            out[i] = Copy(field.trees[i].get());
        else if (ft.ParseFormula(field.texts[i], out[i]) != err::kOk)
            return false;
    }
    return true;
}

// Simpson's rule over [lo, hi] with n parts; `stop` is asked before each part.
template <class F, class S>
Real Simpson(F&& f, Real lo, Real hi, int32_t n, S&& stop) {
    // Each part adds f(a) + 4f(mid) + f(b), and the total is multiplied by h/6. For x² over [0, 1]
    // with n = 2, this gives (0.5 + 3.5)·0.5/6 = 1/3. After a stop, only the finished parts are
    // summed.
    const Real h = (hi - lo) / n;
    Real sum = 0, fa = f(lo);
    for (int32_t i = 1; i <= n; ++i) {
        if (stop()) break;
        // The last b is hi itself rather than lo + n·h.
        const Real a = lo + (i - 1) * h, b = i == n ? hi : lo + i * h;
        const Real fb = f(b);
        sum += fa + 4 * f((a + b) / 2) + fb;
        fa = fb;
    }
    return sum * h / 6;
}

}  // namespace

SolidResult Flux(const PlotItem& field, const PlotItem& surface, FormulaTranslator& ft, const FluxBounds& in,
                 const StopPoll& poll) {
    SolidResult out;
    std::array<Tree, 3> F;
    if (field.kind != kSpaceFieldKind || surface.kind != kParametricSurfaceKind ||
        !All({surface.trees[0].get(), surface.trees[1].get(), surface.trees[2].get()}) ||
        !FieldComponents(field, ft, F)) {
        out.code = err::kSeleccioneAlgo;
        return out;
    }
    // Each interval must be at least kEps long, and NaN bounds fail as well.
    if (!(in.tHi >= in.tLo + kEps) || !(in.uHi >= in.uLo + kEps)) {
        out.code = err::kDatosInconsistentes;
        return out;
    }
    if (in.tDivisions < 1 || in.uDivisions < 1) {
        out.code = err::kFueraDeLimites;
        return out;
    }
    const ExprNode* r[3] = {surface.trees[0].get(), surface.trees[1].get(), surface.trees[2].get()};
    Tree rt[3], ru[3], Fr[3];
    for (int i = 0; i < 3; ++i) {
        rt[i] = ft.Differentiate(r[i], op::kLetterT);
        ru[i] = ft.Differentiate(r[i], kLetterU);
        Fr[i] = Substitute(F[i].get(), {{op::kLetterX, r[0]}, {op::kLetterY, r[1]}, {op::kLetterZ, r[2]}});
    }
    // F(r)·(r_t × r_u), the cross product taken component by component.
    Tree integrand;
    for (int i = 0; i < 3; ++i) {
        // (j, k) cycles through (1, 2), (2, 0) and (0, 1), which gives the cross product's
        // components in order.
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        Tree normal = Sub(Mul(Copy(rt[j].get()), Copy(ru[k].get())), Mul(Copy(rt[k].get()), Copy(ru[j].get())));
        Tree term = Mul(Copy(Fr[i].get()), std::move(normal));
        integrand = integrand ? Add(std::move(integrand), std::move(term)) : std::move(term);
    }
    ft.SimplifyTree(integrand);
    SlotGuard keepT(ft, op::kLetterT), keepU(ft, kLetterU);
    const auto stop = [&] {
        if (!out.interrupted && StopRequested(poll)) out.interrupted = true;
        return out.interrupted;
    };
    // Only the outer t integral polls for a stop; each inner u pass always runs to the end.
    const auto never = [] { return false; };
    const auto inner = [&](Real t) {
        ft.SetVariable(SlotOf(op::kLetterT), t);
        return Simpson(
            [&](Real u) {
                Real v = 0;
                // t is set again before every evaluation at u.
                ft.SetVariable(SlotOf(op::kLetterT), t);
                return EvaluateAt(ft, integrand.get(), kLetterU, u, v) ? v : Real(0);
            },
            in.uLo, in.uHi, in.uDivisions, never);
    };
    out.value = Simpson(inner, in.tLo, in.tHi, in.tDivisions, stop);
    return out;
}

}  // namespace zv
