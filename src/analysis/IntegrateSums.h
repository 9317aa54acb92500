#pragma once
// The integration engine of the tools: n equal subintervals and six sums at
// once. Every measure of the tools is the parabolic sum of some integrand.
#include <array>
#include <functional>
#include <vector>

#include "base/Random.h"
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "plot/CurveDrawing.h"

namespace zv {

enum SumKind { kSumLeft, kSumMidpoint, kSumRight, kSumTrapezoid, kSumParabolic, kSumRandom, kSumKinds };

// Check box bits of the integration dialog, one per sum, and "cubierta".
inline constexpr int kMethodBit[kSumKinds] = {1, 2, 4, 8, 16, 32};
inline constexpr int kCoverBit = 64;

struct IntegralSums {
    std::array<Real, kSumKinds> sums{};
    bool interrupted = false;  // the stop key ended the run: the sums are partial
    Real Parabolic() const { return sums[kSumParabolic]; }
};

// The integrand at one point; false where it has none (counted as 0).
using Integrand = std::function<bool(Real x, Real& value)>;

// The sums over [lower, upper] with n subintervals; `poll` (may be empty) is
// asked between subintervals and a stopping key ends the run.
IntegralSums IntegrateFunction(const Integrand& f, Real lower, Real upper, int32_t n, RandomSource& random,
                               const StopPoll& poll = {});
// The same for a tree in one letter; the letter's slot is restored.
IntegralSums IntegrateSums(FormulaTranslator& ft, ExprNode* tree, op::Code letter, Real lower, Real upper,
                           int32_t n, RandomSource& random, const StopPoll& poll = {});

// The rectangles (or chords, or parabola arcs) of the first method in
// `methodMask`, one polyline per subinterval in world coordinates: up from
// the x-axis at the left end, along the top, down to the axis at the right end.
std::vector<std::vector<WorldPoint>> RiemannCover(FormulaTranslator& ft, ExprNode* tree, op::Code letter,
                                                  Real lower, Real upper, int32_t n, int methodMask,
                                                  RandomSource& random, const StopPoll& poll = {});

// True when the poll reports the stop key.
bool StopRequested(const StopPoll& poll);

}  // namespace zv
