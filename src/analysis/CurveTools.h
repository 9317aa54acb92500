#pragma once
// Curves and points built from other items: the evolute, combinations of
// two items, the Taylor polynomial and tangent line of the trace tool, the
// points it marks, and the values it shows; the distance of two points and
// lists of numbers on a curve.
#include <string_view>
#include <vector>

#include "analysis/ItemCurves.h"
#include "plot/ItemArray.h"

namespace zv {

inline constexpr int16_t kDerivedTaylor = 65;
inline constexpr int16_t kDerivedTangent = 76;
inline constexpr int16_t kDerivedEvolute = 83;
inline constexpr int16_t kDerivedNumberList = 99;
inline constexpr int16_t kDerivedTracePoint = 109;

// The evolute of an explicit, polar or parametric item: a parametric item
// over the source's interval. 4 full, 15 not a compiled curve.
ErrorCode AddEvolute(ItemArray& items, int source, FormulaTranslator& ft, int& newIndex);

// The combination codes: f·g, f + g, f − g, f/g, f^g, composition f(g),
// projection of f on g and the part of f perpendicular to g.
enum class Combine : int16_t {
    Product = 42,
    Sum = 43,
    Difference = 45,
    Quotient = 47,
    Power = 94,
    Compose = 177,
    Projection = 150,
    Perpendicular = 151,
};
// Whether the combination's button is enabled for items of these kinds.
bool CombinationAllowed(Combine op, int16_t kindF, int16_t kindG);
// A copy of f (with g's interval and lock when explicit) whose formulas
// combine f's and g's. 4 full, 15 a combination the kinds do not allow.
ErrorCode AddCombination(ItemArray& items, int f, int g, Combine op, FormulaTranslator& ft, int& newIndex);

// "Taylor aprox": for an explicit source the Taylor polynomial of degree n
// (0..9) at a, Σ f⁽ᵏ⁾(a)/k!·(x − a)ᵏ in nested form; for a polar or
// parametric source the tangent line at parameter a over s in [−5, 5].
// 106 for a source the tools built (other than a combination), 1 when a
// does not parse, 4 full.
ErrorCode AddTaylor(ItemArray& items, int source, int degree, std::string_view a, FormulaTranslator& ft,
                    int& newIndex);

// "marcar punto" of the trace tool: a point item at the curve's point for
// the parameter text, which the point keeps in text slot 3.
ErrorCode AddTracePoint(ItemArray& items, int source, std::string_view parameter, FormulaTranslator& ft,
                        int& newIndex);

// What the trace tool shows at a parameter value.
struct TraceValues {
    bool defined = false;
    Real x = 0, y = 0, r = 0;
    bool hasSlope = false;
    Real slope = 0;     // dy/dx
    Real speed = 0;     // |(x', y')|
    bool hasCurvature = false;
    Real curvature = 0; // (x'y'' − y'x'') / (x'² + y'²)^(3/2)
};
TraceValues TraceAt(const PlotItem& item, FormulaTranslator& ft, Real v);

// The distance of two point items; false when a coordinate is undefined.
bool PointDistance(const PlotItem& p, const PlotItem& q, FormulaTranslator& ft, Real& distance);

// The numbers of a typed list: '-', '.' and digits form numbers, anything
// else separates them; a number with two points or an inner minus is
// skipped; at most 128.
std::vector<Real> ParseNumberList(std::string_view text);
inline constexpr std::size_t kMaxListNumbers = 128;

// "dibujar" of the number list tool: the points of the curve at the typed
// values, in the window's colour. 4 full; 17 a point size outside 0..100.
ErrorCode AddNumberList(ItemArray& items, int source, std::string_view numbers, int16_t pointSize, int16_t colour,
                        FormulaTranslator& ft, int& newIndex);

}  // namespace zv
