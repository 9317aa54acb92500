/*
 * Computes measures of one curve by integrating a tree built in the curve's variable. MeasureCurve
 * gets the curve's trees, builds and simplifies the integrand for the chosen measure, and
 * integrates it over [lower, upper] with n steps. Finish then scales the parabolic sum into the
 * measure, and an interrupted sum is passed on. ReadInterval reads the dialogs' three fields and
 * tags each error with its field.
 */
#include "analysis/Measures.h"

#include <cmath>
#include <numbers>

#include "analysis/ItemCurves.h"
#include "analysis/TreeBuild.h"

namespace zv {

using namespace build;

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

Tree Speed(const CurveTrees& c) { return Sqrt(Add(Square(Copy(c.dx.get())), Square(Copy(c.dy.get())))); }

// a·x + b·y - c
Tree AxisDistance(const CurveTrees& c, const Axis& axis) {
    return Sub(Add(Mul(Num(axis.a), Copy(c.x.get())), Mul(Num(axis.b), Copy(c.y.get()))), Num(axis.c));
}

Tree MeasureIntegrand(MeasureKind kind, const CurveTrees& c, const Axis& axis) {
    switch (kind) {
        case MeasureKind::ArcLength:
            return Speed(c);
        case MeasureKind::Sector:
            // x·y' − y·x' is twice the rate of area swept by the radius; for the unit circle x =
            // cos t, y = sin t it is 1, so [0, 2π] gives 2π / 2 = π.
            return Sub(Mul(Copy(c.x.get()), Copy(c.dy.get())), Mul(Copy(c.y.get()), Copy(c.dx.get())));
        case MeasureKind::Volume:
            // Each point of the arc sweeps a disc perpendicular to the axis.
            return Mul(Square(AxisDistance(c, axis)),
                       Sub(Mul(Num(axis.a), Copy(c.dy.get())), Mul(Num(axis.b), Copy(c.dx.get()))));
        case MeasureKind::Surface:
            return Mul(Abs(AxisDistance(c, axis)), Speed(c));
    }
    return nullptr;
}

Real Finish(MeasureKind kind, Real integral, const Axis& axis) {
    // A point's distance from the axis is |a·x + b·y − c| / norm, and its speed along the axis is
    // (a·y' − b·x') / norm, so the volume divides by norm³ and the surface by norm. About the
    // default axis (0, 1, 0) the volume is π·|∫ y²·(−x') dt|.
    const Real norm = std::sqrt(axis.a * axis.a + axis.b * axis.b);
    switch (kind) {
        case MeasureKind::ArcLength:
            return integral;
        case MeasureKind::Sector:
            // Clockwise parts cancel counter-clockwise ones; the area is positive.
            return std::fabs(integral) / 2;
        case MeasureKind::Volume:
            return std::fabs(kPi / (norm * norm * norm) * integral);
        case MeasureKind::Surface:
            return std::fabs(2 * kPi / norm * integral);
    }
    return integral;
}

}  // namespace

MeasureResult MeasureCurve(MeasureKind kind, const PlotItem& item, FormulaTranslator& ft, Real lower, Real upper,
                           int32_t n, const Axis& axis, RandomSource& random, const StopPoll& poll) {
    MeasureResult out;
    // Only revolution uses the axis; a² + b² below kEps would make Finish divide by nearly zero.
    if ((kind == MeasureKind::Volume || kind == MeasureKind::Surface) && axis.a * axis.a + axis.b * axis.b < kEps) {
        out.code = err::kDatosInconsistentes;
        return out;
    }
    CurveTrees c;
    if (ErrorCode e = GetCurveTrees(item, ft, c)) {
        out.code = e;
        return out;
    }
    Tree f = MeasureIntegrand(kind, c, axis);
    ft.SimplifyTree(f);
    const IntegralSums sums = IntegrateSums(ft, f.get(), c.letter, lower, upper, n, random, poll);
    out.value = Finish(kind, sums.Parabolic(), axis);
    out.interrupted = sums.interrupted;
    return out;
}

int16_t MeasureKey(MeasureKind kind) {
    constexpr int16_t kKeys[] = {53, 55, 54, 56};
    // Indexed in the enumerator's order: ArcLength, Sector, Volume, Surface.
    return kKeys[static_cast<int>(kind)];
}

int MeasureLabelString(MeasureKind kind) {
    constexpr int kStrings[] = {176, 189, 199, 189};
    return kStrings[static_cast<int>(kind)];
}

ErrorCode ReadInterval(FormulaTranslator& ft, std::string_view lower, std::string_view upper, std::string_view n,
                       IntervalFields& out) {
    IntervalFields r;
    // Each field's error comes back plus 1000 times its field number, so 1000 + e for lower.
    if (ErrorCode e = ft.EvaluateLinkedValue(lower, r.lower, r.link)) return 1000 + e;
    if (ErrorCode e = ft.EvaluateConstantText(upper, r.upper)) return 2000 + e;
    if (ErrorCode e = ft.EvaluateBoundedInteger(n, 1, kIntMax, r.n)) return 3000 + e;
    // Written negated so that a NaN bound is rejected as well.
    if (!(r.upper >= r.lower + kEps)) return 2000 + err::kDatosInconsistentes;
    out = r;
    return err::kOk;
}

}  // namespace zv
