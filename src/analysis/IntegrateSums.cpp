/*
 * Computes sums over n equal subintervals and the shapes that picture them. IntegrateFunction
 * walks the subintervals once, evaluating ends, midpoint and a random point, and builds all six
 * sums before scaling each by the width. IntegrateSums wraps a tree in one letter as an Integrand,
 * and RiemannCover builds one polygon per subinterval for a single chosen method. Both loops check
 * for the stop key every kPollEvery subintervals.
 */
#include "analysis/IntegrateSums.h"

#include "analysis/SlotGuard.h"

namespace zv {

// An empty poll never stops a run, and any key other than kStopKey is ignored.
bool StopRequested(const StopPoll& poll) { return poll && poll() == kStopKey; }

namespace {

// How often a long run asks for the stop key.
constexpr int32_t kPollEvery = 64;

Real ValueOr0(const Integrand& f, Real x) {
    Real v = 0;
    return f(x, v) ? v : 0;
}

}  // namespace

IntegralSums IntegrateFunction(const Integrand& f, Real lower, Real upper, int32_t n, RandomSource& random,
                               const StopPoll& poll) {
    IntegralSums out;
    // With n < 1 every sum stays 0 and interrupted stays false.
    if (n < 1) return out;
    const Real h = (upper - lower) / n;
    Real x0 = lower;
    Real f0 = ValueOr0(f, x0);
    auto& s = out.sums;
    for (int32_t i = 1; i <= n; ++i) {
        // The check first happens at i = 64, so runs of fewer than 64 subintervals cannot be
        // stopped. After a stop, the sums cover only the finished subintervals but are still
        // scaled by the full h.
        if (i % kPollEvery == 0 && StopRequested(poll)) {
            out.interrupted = true;
            break;
        }
        // The last right end is exactly upper, so rounding in i * h cannot leave a gap at the end.
        const Real x1 = i == n ? upper : lower + i * h;
        const Real mid = (x0 + x1) / 2;
        // Each subinterval draws one uniform point, so the random sum changes from run to run with
        // the state of `random`.
        const Real r = x0 + random.Uniform(0, 1) * h;
        const Real f1 = ValueOr0(f, x1), fr = ValueOr0(f, r), fm = ValueOr0(f, mid);
        s[kSumLeft] += f0;
        s[kSumMidpoint] += fm;
        s[kSumRight] += f1;
        s[kSumTrapezoid] += f0 + f1;
        // Simpson's rule per subinterval, (h/6)(f0 + 4fm + f1). For x^2 on [0, 1] with n = 1 this
        // gives (0 + 1 + 1)/6 = 1/3, which is exact.
        s[kSumParabolic] += f0 + 4 * fm + f1;
        s[kSumRandom] += fr;
        x0 = x1, f0 = f1;
    }
    s[kSumLeft] *= h, s[kSumMidpoint] *= h, s[kSumRight] *= h, s[kSumRandom] *= h;
    s[kSumTrapezoid] *= h / 2;
    s[kSumParabolic] *= h / 6;
    return out;
}

IntegralSums IntegrateSums(FormulaTranslator& ft, ExprNode* tree, op::Code letter, Real lower, Real upper,
                           int32_t n, RandomSource& random, const StopPoll& poll) {
    SlotGuard guard(ft, letter);
    const Integrand f = [&](Real x, Real& v) { return EvaluateAt(ft, tree, letter, x, v); };
    return IntegrateFunction(f, lower, upper, n, random, poll);
}

std::vector<std::vector<WorldPoint>> RiemannCover(FormulaTranslator& ft, ExprNode* tree, op::Code letter,
                                                  Real lower, Real upper, int32_t n, int methodMask,
                                                  RandomSource& random, const StopPoll& poll) {
    std::vector<std::vector<WorldPoint>> shapes;
    if (n < 1) return shapes;
    int method = kSumParabolic;
    // The first set bit wins, in the order left, midpoint, right, trapezoid, parabolic, random.
    // For example, a mask of 12 (right and trapezoid) draws right rectangles, and a mask with none
    // of these bits draws parabolas.
    for (int k = 0; k < kSumKinds; ++k)
        if (methodMask & kMethodBit[k]) {
            method = k;
            break;
        }
    SlotGuard guard(ft, letter);
    const auto at = [&](Real x) {
        Real v = 0;
        return EvaluateAt(ft, tree, letter, x, v) ? v : Real(0);
    };
    const Real h = (upper - lower) / n;
    for (int32_t i = 1; i <= n; ++i) {
        // A stop returns only the shapes built so far.
        if (i % kPollEvery == 0 && StopRequested(poll)) break;
        const Real x0 = lower + (i - 1) * h;
        const Real x1 = i == n ? upper : lower + i * h;
        std::vector<WorldPoint> shape{{x0, 0}};
        switch (method) {
            case kSumTrapezoid:
                shape.push_back({x0, at(x0)});
                shape.push_back({x1, at(x1)});
                break;
            case kSumParabolic: {
                // The parabola through the ends and the midpoint.
                const Real f0 = at(x0), fm = at((x0 + x1) / 2), f1 = at(x1);
                constexpr int kArcPoints = 16;
                for (int k = 0; k <= kArcPoints; ++k) {
                    const Real u = static_cast<Real>(k) / kArcPoints;
                    // These are the quadratic Lagrange weights for u = 0, 1/2 and 1, so the arc
                    // passes through f0, fm and f1 exactly. The arc is drawn with 17 points.
                    const Real y = f0 * (1 - u) * (1 - 2 * u) + fm * 4 * u * (1 - u) + f1 * u * (2 * u - 1);
                    shape.push_back({x0 + u * (x1 - x0), y});
                }
                break;
            }
            default: {
                const Real x = method == kSumLeft       ? x0
                               : method == kSumMidpoint ? (x0 + x1) / 2
                               : method == kSumRight    ? x1
                                                        : x0 + random.Uniform(0, 1) * h;
                const Real y = at(x);
                shape.push_back({x0, y});
                shape.push_back({x1, y});
                break;
            }
        }
        // Every shape starts and ends on the x-axis, so each polyline closes down to the axis on
        // both sides.
        shape.push_back({x1, 0});
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace zv
