/*
 * Computes volumes of solids of revolution and of solids with known cross-sections from two
 * explicit items, and the line integral of a vector field along a parametric curve. VolumeBetween
 * evaluates f and g point by point through a Pair inside integrand lambdas that it passes to
 * IntegrateFunction. SectionVolume builds one expression tree and passes it to IntegrateSums. Both
 * functions report the parabolic sum. LineIntegral substitutes the curve into the field and runs
 * its own composite Simpson loop. A SlotGuard covers each stretch in which evaluation overwrites
 * the translator's variable slot.
 */
#include "analysis/Solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/ItemCurves.h"
#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"
#include "plot/CompileItem.h"

namespace zv {

using namespace build;

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

// Returns false for any item that is not explicit or has no y tree, and then leaves out untouched.
// On success out holds a Copy, which callers may move into larger trees, as SectionVolume does.
bool ExplicitTree(const PlotItem& item, Tree& out) {
    if (item.kind != KindCode(ItemKind::Explicit) || !item.trees[kTreeY]) return false;
    out = Copy(item.trees[kTreeY].get());
    return true;
}

// f and g at x, with x restored by the caller's guard.
struct Pair {
    FormulaTranslator& ft;
    Tree f, g;
    // The order matters: EvaluateAt sets x and evaluates f, and g is then evaluated with that same
    // x still in the slot. The && means g is not evaluated, and gv is not written, when f fails.
    bool At(Real x, Real& fv, Real& gv) {
        return EvaluateAt(ft, f.get(), op::kLetterX, x, fv) && EvaluateReal(ft, g.get(), gv);
    }
};

// The part of [0, inf) covered at radius r by the union of the height
// intervals of the two sides that reach it.
Real UnionLength(bool haveR, Real r0, Real r1, bool haveL, Real l0, Real l1) {
    if (!haveR && !haveL) return 0;
    if (!haveL) return r1 - r0;
    if (!haveR) return l1 - l0;
    // Example: right heights [0, 3] and left heights [2, 5] overlap by min(3,5) − max(0,2) = 1, so
    // the union is 3 + 3 − 1 = 5. Disjoint [0,1] and [2,3] give max(0, 1 − 2) = 0 overlap, so the
    // union is 2.
    const Real overlap = std::max<Real>(0, std::min(r1, l1) - std::max(r0, l0));
    return (r1 - r0) + (l1 - l0) - overlap;
}

}  // namespace

// Returns kSeleccioneAlgo unless both items are explicit with a y tree. The horizontal case
// integrates washer areas in x. The vertical case integrates shell areas, either in x when the
// interval lies on one side of x = c, or in the distance r when the interval straddles the axis.
SolidResult VolumeBetween(const PlotItem& f, const PlotItem& g, FormulaTranslator& ft, bool horizontalAxis, Real c,
                          Real lower, Real upper, int32_t n, RandomSource& random, const StopPoll& poll) {
    SolidResult out;
    Pair p{ft, nullptr, nullptr};
    if (!ExplicitTree(f, p.f) || !ExplicitTree(g, p.g)) {
        out.code = err::kSeleccioneAlgo;
        return out;
    }
    SlotGuard guard(ft, op::kLetterX);
    if (horizontalAxis) {
        // Washers: outer radius the farther curve, inner 0 when the axis
        // lies between the curves.
        const Integrand washer = [&](Real x, Real& v) {
            Real fv, gv;
            if (!p.At(x, fv, gv)) return false;
            const Real df = std::fabs(fv - c), dg = std::fabs(gv - c);
            // A non-positive product means f and g lie on opposite sides of y = c, or one of them
            // touches it. Example with c = 0: f = 2 and g = −1 give outer 2 and inner 0, so v =
            // 4π. With f = 2 and g = 1, inner is 1 and v = π(4 − 1) = 3π.
            const bool between = (fv - c) * (gv - c) <= 0;
            const Real outer = std::max(df, dg), inner = between ? 0 : std::min(df, dg);
            v = kPi * (outer * outer - inner * inner);
            return true;
        };
        const IntegralSums s = IntegrateFunction(washer, lower, upper, n, random, poll);
        // The comma operator assigns both fields. The value is the parabolic sum even when the run
        // was interrupted.
        out.value = s.Parabolic(), out.interrupted = s.interrupted;
        return out;
    }
    // Shells about x = c, in the distance r from the axis. Each side of the
    // axis gives at r the heights between f and g at c ± r.
    const Real right = upper - c, left = c - lower;  // how far each side reaches
    const auto side = [&](Real x, Real& lo, Real& hi) {
        Real fv, gv;
        if (!p.At(x, fv, gv)) return false;
        lo = std::min(fv, gv), hi = std::max(fv, gv);
        return true;
    };
    // This branch is also taken when the axis sits exactly at an end, for example c = lower gives
    // left = 0. In that case |x − c| is the shell radius across the whole interval.
    if (right <= 0 || left <= 0) {
        // The whole interval lies on one side of the axis.
        const Integrand shell = [&](Real x, Real& v) {
            Real lo, hi;
            if (!side(x, lo, hi)) return false;
            v = 2 * kPi * std::fabs(x - c) * (hi - lo);
            return true;
        };
        const IntegralSums s = IntegrateFunction(shell, lower, upper, n, random, poll);
        out.value = s.Parabolic(), out.interrupted = s.interrupted;
        return out;
    }
    // At radius r a side counts only while r is within its reach, and the && keeps side from being
    // called beyond it. The integrand always returns true, so a failed evaluation drops only that
    // side instead of failing the integral.
    const Integrand both = [&](Real r, Real& v) {
        Real r0 = 0, r1 = 0, l0 = 0, l1 = 0;
        const bool haveR = r <= right && side(c + r, r0, r1);
        const bool haveL = r <= left && side(c - r, l0, l1);
        v = 2 * kPi * r * UnionLength(haveR, r0, r1, haveL, l0, l1);
        return true;
    };
    // The integral is split at the shorter reach because one side stops contributing there. In the
    // example above, [0, 1] uses both sides, and [1, 3] uses only the right side. The second run
    // is skipped after an interruption, and its own interrupted flag replaces the first one.
    const Real shorter = std::min(left, right), longer = std::max(left, right);
    const IntegralSums s1 = IntegrateFunction(both, 0, shorter, n, random, poll);
    out.value = s1.Parabolic(), out.interrupted = s1.interrupted;
    if (longer > shorter && !out.interrupted) {
        const IntegralSums s2 = IntegrateFunction(both, shorter, longer, n, random, poll);
        out.value += s2.Parabolic(), out.interrupted = s2.interrupted;
    }
    return out;
}

Real SectionFactor(SectionShape shape) {
    // The factors are indexed by enumerator order, so the array must follow SectionShape exactly.
    // For example, a semicircle whose diameter is the width w has area π(w/2)²/2 = πw²/8.
    constexpr Real kFactors[] = {1, 0.4330127018922193234L, kPi / 8, 1, 0.5L, kPi / 4};
    return kFactors[static_cast<int>(shape)];
}

// This relies on the enum order: Rectangle, Isosceles and SemiEllipse are positions 3 to 5.
bool SectionUsesHeight(SectionShape shape) { return static_cast<int>(shape) >= 3; }

SolidResult SectionVolume(const PlotItem& f, const PlotItem& g, FormulaTranslator& ft, SectionShape shape,
                          std::string_view height, bool doubled, Real lower, Real upper, int32_t n,
                          RandomSource& random, const StopPoll& poll) {
    SolidResult out;
    Tree tf, tg;
    if (!ExplicitTree(f, tf) || !ExplicitTree(g, tg)) {
        out.code = err::kSeleccioneAlgo;
        return out;
    }
    // Squaring makes the order of f and g irrelevant for the first three shapes. With a height,
    // the product keeps the sign of f − g.
    Tree width = Sub(std::move(tf), std::move(tg));
    Tree integrand;
    if (SectionUsesHeight(shape)) {
        Tree h;
        // The height text is parsed only for shapes that use it, so the first three shapes accept
        // any height text.
        if (ErrorCode e = ft.ParseFormula(height, h)) {
            out.code = e;
            return out;
        }
        integrand = Mul(std::move(width), std::move(h));
    } else {
        integrand = Square(std::move(width));
    }
    // The shape factor and the doubling are constants, so they multiply the finished integral
    // rather than the integrand.
    const IntegralSums s = IntegrateSums(ft, integrand.get(), op::kLetterX, lower, upper, n, random, poll);
    out.value = s.Parabolic() * SectionFactor(shape) * (doubled ? 2 : 1);
    out.interrupted = s.interrupted;
    return out;
}

// Returns kSeleccioneAlgo unless the field is a vector field with both components and
// GetCurveTrees succeeds on a parametric curve. Returns kFueraDeLimites when n < 1, which would
// make the step size undefined.
SolidResult LineIntegral(const PlotItem& field, const PlotItem& curve, FormulaTranslator& ft, Real lower, Real upper,
                         int32_t n, const StopPoll& poll) {
    SolidResult out;
    CurveTrees c;
    if (field.kind != KindCode(ItemKind::VectorField) || !field.trees[kTreeX] || !field.trees[kTreeY] ||
        curve.kind != KindCode(ItemKind::Parametric) || GetCurveTrees(curve, ft, c) != err::kOk) {
        out.code = err::kSeleccioneAlgo;
        return out;
    }
    if (n < 1) {
        out.code = err::kFueraDeLimites;
        return out;
    }
    // Replaces x and y in a field component with the curve's coordinate trees, so that the
    // integrand depends only on the curve's own letter.
    const auto component = [&](const ExprNode* fc) {
        return Substitute(fc, {{op::kLetterX, c.x.get()}, {op::kLetterY, c.y.get()}});
    };
    // The integrand is P(x(t), y(t))·x′(t) + Q(x(t), y(t))·y′(t).
    Tree integrand = Add(Mul(component(field.trees[kTreeX].get()), Copy(c.dx.get())),
                         Mul(component(field.trees[kTreeY].get()), Copy(c.dy.get())));
    SlotGuard guard(ft, c.letter);
    const auto at = [&](Real t) {
        Real v = 0;
        return EvaluateAt(ft, integrand.get(), c.letter, t, v) ? v : Real(0);
    };
    // Each of the n panels has width h and contributes h/6·(fa + 4·fmid + fb). Example: lower = 0,
    // upper = 1, n = 4 gives h = 0.25.
    const Real h = (upper - lower) / n;
    Real sum = 0;
    Real fa = at(lower);
    for (int32_t i = 1; i <= n; ++i) {
        // The stop key is polled every 64 panels. After a stop, value still holds the scaled sum
        // of the panels already done.
        if (i % 64 == 0 && StopRequested(poll)) {
            out.interrupted = true;
            break;
        }
        // The last panel ends exactly at upper, so rounding in lower + n·h cannot shift the end
        // point.
        const Real a = lower + (i - 1) * h, b = i == n ? upper : lower + i * h;
        const Real fb = at(b);
        sum += fa + 4 * at((a + b) / 2) + fb;
        // Carrying fb over as the next fa means each shared node is evaluated once, for 2n + 1
        // evaluations in all.
        fa = fb;
    }
    out.value = sum * h / 6;
    return out;
}

}  // namespace zv
