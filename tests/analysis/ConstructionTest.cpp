// The curves the tools build: each new item's trees evaluated along the
// curve they must describe.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "analysis/AnalysisSupport.h"
#include "analysis/CurveTools.h"
#include "analysis/ItemCurves.h"
#include "analysis/ToolErrors.h"
#include "analysis/Transformations.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;
constexpr Real kPi = std::numbers::pi_v<Real>;

// The item's point at parameter v (x for explicit items, t otherwise).
WorldPoint PointAt(const PlotItem& item, FormulaTranslator& ft, Real v) {
    // Failures here are reported but do not stop the test, so a missing tree still lets the
    // remaining checks run.
    CurveTrees c;
    EXPECT_EQ(GetCurveTrees(item, ft, c), err::kOk);
    CurvePoint p;
    EXPECT_TRUE(EvaluateCurvePoint(c, ft, v, p));
    return {p.x, p.y};
}

Real ValueAt(FormulaTranslator& ft, const ExprNode* t, Real x, Real y) {
    ft.SetVariable(op::kLetterX - op::kAt, x);
    // x and y are set as formula variables by letter code less op::kAt, then the tree is evaluated
    // with them.
    ft.SetVariable(op::kLetterY - op::kAt, y);
    EXPECT_NE(t, nullptr);
    // A null tree or a failed evaluation gives NAN, which fails every equality or NearReal check
    // made on it.
    return t && ft.EvaluateTree(const_cast<ExprNode*>(t)) ? t->value.re : NAN;
}

// One row per tool: the source formula and interval, the tool call, the kind and derivation the
// new item must have, and the point it must give at parameter at.
struct CurveCase {
    const char* name;
    const char* source;  // a formula line
    Real lo, hi;
    std::function<ErrorCode(ItemArray&, FormulaTranslator&, int&)> build;
    int16_t kind;
    int16_t derivation;
    Real at;          // parameter of the new item
    WorldPoint expected;
};

class BuiltCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(BuiltCurves, EvaluateToTheExpectedCurve) {
    const CurveCase& c = GetParam();
    FormulaTranslator ft;
    ItemArray items;
    int source = -1;
    // The array starts empty, so the source lands at index 0, the index every build lambda passes.
    // It is then replaced by the compiled formula item.
    ASSERT_EQ(items.AddItem(201, c.lo, c.hi, {}, source), err::kOk);
    items.Item(source) = test::Curve(ft, c.source, c.lo, c.hi);
    int built = -1;
    ASSERT_EQ(c.build(items, ft, built), err::kOk);
    const PlotItem& item = items.Item(built);
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.derivation, c.derivation);
    EXPECT_EQ(item.source, source);
    // A freshly built item carries no computed results yet.
    EXPECT_TRUE(item.results.empty());
    const WorldPoint p = PointAt(item, ft, c.at);
    EXPECT_TRUE(NearReal(p.x, c.expected.x, 1e-15L)) << "x";
    EXPECT_TRUE(NearReal(p.y, c.expected.y, 1e-15L)) << "y";
    // The texts written from the trees compile to the same curve.
    PlotItem again = CloneItem(item);
    ASSERT_EQ(CompileItem(again, ft), err::kOk) << again.texts[0] << " ; " << again.texts[1];
    const WorldPoint q = PointAt(again, ft, c.at);
    EXPECT_TRUE(NearReal(q.x, c.expected.x, 1e-15L));
    EXPECT_TRUE(NearReal(q.y, c.expected.y, 1e-15L));
}

// Worked rows: x^2 reflected in the diagonal turns its point (2, 4) into (4, 2). y = x reflected
// in x + y = 2 keeps (0.5, 0.5) on a mirror through (1, 1), giving (1.5, 1.5). The cubic Taylor
// polynomial of sin at 1 is 1 - 1/6 = 5/6. For exp about 1 of degree 2 at x = 2: e(1 + 1 + 1/2) =
// 2.5e. Degree 0 about 3 of x^2 is the constant 9. The evolute of x^2/2 at its vertex is the
// centre of curvature (0, 1).
const CurveCase kCurves[] = {
    {"ReflectParabolaInDiagonalOpensRight", "x^2", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return ReflectItem(a, 0, Mirror::Diagonal, "", "", "", false, ft, i); },
     203, 103, 2, {4, 2}},
    {"ReflectInXAxisStaysExplicit", "x^2", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return ReflectItem(a, 0, Mirror::XAxis, "", "", "", false, ft, i); },
     201, 101, 2, {2, -4}},
    {"ReflectInYAxis", "x^3", 0, 1,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return ReflectItem(a, 0, Mirror::YAxis, "", "", "", false, ft, i); },
     201, 102, -0.5, {-0.5, 0.125}},
    {"ReflectInTheLineXPlusYIs2", "x", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return ReflectItem(a, 0, Mirror::Line, "1", "1", "2", false, ft, i); },
     203, 104, 0.5, {1.5, 1.5}},
    {"ReflectPolarCircle", "r=1", 0, 7,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return ReflectItem(a, 0, Mirror::XAxis, "", "", "", false, ft, i); },
     203, 101, kPi / 2, {0, -1}},
    {"HalfTurnAboutOneZero", "x", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return RotateItem(a, 0, true, "", "1", "0", ft, i); },
     201, 105, 3, {3, 1}},
    {"QuarterTurnAboutTheOrigin", "x", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return RotateItem(a, 0, false, "pi/2", "0", "0", ft, i); },
     203, 106, 1, {-1, 1}},
    {"QuarterTurnAboutAPoint", "x=t;y=0", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return RotateItem(a, 0, false, "pi/2", "1", "1", ft, i); },
     203, 106, 2, {2, 2}},
    {"TranslateSine", "sin(x)", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return TranslateItem(a, 0, "1", "2", ft, i); },
     201, 110, 1, {1, 2}},
    {"TranslateParametric", "x=cos(t);y=sin(t)", 0, 7,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return TranslateItem(a, 0, "1", "2", ft, i); },
     203, 110, 0, {2, 2}},
    {"EvoluteOfAParabolaAtItsVertex", "x^2/2", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return AddEvolute(a, 0, ft, i); },
     203, 83, 0, {0, 1}},
    {"EvoluteOfACircleIsItsCentre", "x=2cos(t)+1;y=2sin(t)", 0, 7,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return AddEvolute(a, 0, ft, i); },
     203, 83, 0.7, {1, 0}},
    {"TaylorOfSineDegreeThree", "sin(x)", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return AddTaylor(a, 0, 3, "0", ft, i); },
     201, 65, 1, {1, 5.0L / 6}},
    {"TaylorOfExpAtOneDegreeTwo", "exp(x)", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return AddTaylor(a, 0, 2, "1", ft, i); },
     201, 65, 2, {2, std::exp(1.0L) * 2.5L}},
    {"TaylorOfDegreeZeroIsConstant", "x^2", -2, 2,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return AddTaylor(a, 0, 0, "3", ft, i); },
     201, 65, -1, {-1, 9}},
    {"TangentLineOfACircle", "x=cos(t);y=sin(t)", 0, 7,
     [](ItemArray& a, FormulaTranslator& ft, int& i) { return AddTaylor(a, 0, 1, "0", ft, i); },
     203, 76, 2, {1, 2}},
};

// Each case is named by its name field, so failures read like
// Tools/BuiltCurves.TaylorOfSineDegreeThree.
INSTANTIATE_TEST_SUITE_P(Tools, BuiltCurves, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reflection, MirrorLineFollowsTheImage) {
    FormulaTranslator ft;
    ItemArray items;
    int i = -1, built = -1;
    items.AddItem(201, -1, 1, std::vector<std::string_view>{"", "x^2"}, i);
    ASSERT_EQ(CompileItem(items.Item(i), ft), err::kOk);
    // With the last flag true, the reflection also adds the mirror line, derived from the
    // reflected item.
    ASSERT_EQ(ReflectItem(items, i, Mirror::Diagonal, "", "", "", true, ft, built), err::kOk);
    // Three items: the parabola, its image and the line.
    ASSERT_EQ(items.Count(), 3);
    const PlotItem& line = items.Item(2);
    EXPECT_EQ(line.kind, 208);
    EXPECT_EQ(line.derivation, kDerivedMirrorLine);
    EXPECT_EQ(line.source, built);
    EXPECT_EQ(line.texts[0], "1");
    EXPECT_EQ(line.texts[1], "-1");
    // Errors: a line without direction; a text that does not parse; no room.
    EXPECT_EQ(ReflectItem(items, i, Mirror::Line, "0", "0", "1", false, ft, built), err::kDatosInconsistentes);
    // The parse error comes back with extra thousands, so only the remainder modulo 1000 is
    // compared.
    EXPECT_EQ(ReflectItem(items, i, Mirror::Line, "(1", "0", "1", false, ft, built) % 1000, err::kFaltaParentesis);
    // The array is made with 1 as its argument; after one item is added, the reflection fails with
    // kNoHayEspacio.
    ItemArray full(1);
    full.AddItem(201, -1, 1, std::vector<std::string_view>{"", "x"}, i);
    ASSERT_EQ(CompileItem(full.Item(i), ft), err::kOk);
    EXPECT_EQ(ReflectItem(full, i, Mirror::XAxis, "", "", "", false, ft, built), err::kNoHayEspacio);
}

TEST(Transformation, ImplicitLinesSegmentsPointsAndFields) {
    FormulaTranslator ft;
    ItemArray items;
    int circle = -1, line = -1, segment = -1, point = -1, field = -1, built = -1;
    items.AddItem(204, 0, 1, std::vector<std::string_view>{"", "", "", "", "xx+yy=1"}, circle);
    items.AddItem(208, 0, 1, std::vector<std::string_view>{"1", "1", "2"}, line);
    items.AddItem(205, 0, 1, std::vector<std::string_view>{"0", "0", "1", "2"}, segment);
    items.AddItem(209, 0, 1, std::vector<std::string_view>{"1", "0"}, point);
    items.AddItem(210, 0, 1, std::vector<std::string_view>{"1", "0"}, field);
    for (int i = 0; i < items.Count(); ++i) ASSERT_EQ(CompileItem(items.Item(i), ft), err::kOk) << i;

    ASSERT_EQ(TranslateItem(items, circle, "1", "0", ft, built), err::kOk);
    const ExprNode* F = items.Item(built).trees[kTreeR].get();
    // The circle xx+yy=1 moved by (1, 0) passes through (2, 0) and (1, 1). At its new centre (1,
    // 0) the tree gives -1, so its size exceeds 0.5.
    EXPECT_TRUE(NearReal(ValueAt(ft, F, 2, 0), 0, 1e-18L));
    EXPECT_TRUE(NearReal(ValueAt(ft, F, 1, 1), 0, 1e-18L));
    EXPECT_GT(std::fabs(ValueAt(ft, F, 1, 0)), 0.5L);  // the new centre
    EXPECT_EQ(items.Item(built).NeedsTracing(), 1);

    ASSERT_EQ(TranslateItem(items, line, "1", "1", ft, built), err::kOk);  // x + y = 4
    EXPECT_TRUE(NearReal(ValueAt(ft, items.Item(built).trees[kTreeDerived].get(), 3, 1), 0, 1e-18L));

    ASSERT_EQ(RotateItem(items, line, false, "pi/2", "0", "0", ft, built), err::kOk);  // -x + y = 2
    EXPECT_TRUE(NearReal(ValueAt(ft, items.Item(built).trees[kTreeDerived].get(), -2, 0), 0, 1e-15L));
    EXPECT_TRUE(NearReal(ValueAt(ft, items.Item(built).trees[kTreeDerived].get(), 0, 2), 0, 1e-15L));

    ASSERT_EQ(ReflectItem(items, segment, Mirror::YAxis, "", "", "", false, ft, built), err::kOk);
    // Texts 0, 0, 1, 2 reflected in the y-axis give slot 2 the value -1 while slot 3 keeps 2.
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[2].get(), 0, 0), -1);
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[3].get(), 0, 0), 2);

    ASSERT_EQ(RotateItem(items, point, true, "", "0", "0", ft, built), err::kOk);
    // A half turn about the origin sends the point (1, 0) to (-1, 0).
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[0].get(), 0, 0), -1);

    // A vector field turns with the plane: (1, 0) in the y-axis becomes (-1, 0).
    ASSERT_EQ(ReflectItem(items, field, Mirror::YAxis, "", "", "", false, ft, built), err::kOk);
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[0].get(), 3, 4), -1);
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[1].get(), 3, 4), 0);
}

TEST(Translation, RefusedInputs) {
    FormulaTranslator ft;
    ItemArray items;
    int f = -1, polarPoint = -1, built = -1;
    items.AddItem(201, -1, 1, std::vector<std::string_view>{"", "sin(x)"}, f);
    items.AddItem(209, 0, 1, std::vector<std::string_view>{"1", "pi"}, polarPoint);
    // Marking the point polar makes translation refuse it with kTiposIncompatibles.
    items.Item(polarPoint).PolarForm() = 1;
    for (int i = 0; i < items.Count(); ++i) ASSERT_EQ(CompileItem(items.Item(i), ft), err::kOk);
    EXPECT_EQ(TranslateItem(items, f, "x", "2", ft, built), err::kDatosInconsistentes);
    EXPECT_EQ(TranslateItem(items, polarPoint, "1", "2", ft, built), err::kTiposIncompatibles);
    // Neither refused call adds an item, so the count stays 2.
    EXPECT_EQ(items.Count(), 2);
}

TEST(Combination, KindsAndResults) {
    FormulaTranslator ft;
    ItemArray items;
    int f = -1, g = -1, built = -1;
    items.AddItem(201, -1, 1, std::vector<std::string_view>{"", "x+1"}, f);
    items.AddItem(201, 0, 3, std::vector<std::string_view>{"", "x^2"}, g);
    items.Item(g).lockedInterval = 1;
    for (int i = 0; i < items.Count(); ++i) ASSERT_EQ(CompileItem(items.Item(i), ft), err::kOk);
    struct Row {
        Combine op;
        Real at2;
    };
    // With f = x+1 and g = x^2 at x = 2, f is 3 and g is 4. The expected values are sum 7,
    // difference -1, product 12, quotient 0.75, power 3^4 = 81 and composition f(g(2)) = 5.
    for (const Row& r : {Row{Combine::Sum, 7}, Row{Combine::Difference, -1}, Row{Combine::Product, 12},
                         Row{Combine::Quotient, 0.75L}, Row{Combine::Power, 81}, Row{Combine::Compose, 5}}) {
        ASSERT_EQ(AddCombination(items, f, g, r.op, ft, built), err::kOk);
        const PlotItem& c = items.Item(built);
        EXPECT_EQ(c.derivation, static_cast<int16_t>(r.op));
        EXPECT_EQ(c.SecondSource(), g);
        EXPECT_EQ(c.upper, 3);  // g's interval and lock
        EXPECT_EQ(c.lockedInterval, 1);
        EXPECT_TRUE(NearReal(PointAt(c, ft, 2).y, r.at2, 1e-18L)) << static_cast<int>(r.op);
    }
    EXPECT_TRUE(CombinationAllowed(Combine::Compose, 201, 201));
    EXPECT_FALSE(CombinationAllowed(Combine::Compose, 201, 203));
    EXPECT_FALSE(CombinationAllowed(Combine::Quotient, 203, 203));
    EXPECT_TRUE(CombinationAllowed(Combine::Projection, 210, 210));
    // A Taylor polynomial of a combination is allowed, of an evolute not.
    const int sum = built;
    EXPECT_EQ(AddTaylor(items, sum, 1, "0", ft, built), err::kOk);
    ASSERT_EQ(AddEvolute(items, f, ft, built), err::kOk);
    // built now holds the evolute just added, so a Taylor polynomial of it is refused.
    EXPECT_EQ(AddTaylor(items, built, 1, "0", ft, built), err::kNoPuedoAproximar);
    EXPECT_EQ(AddTaylor(items, f, 1, "(", ft, built), err::kNoEntiendo);
}

TEST(Combination, ProjectionOfFields) {
    FormulaTranslator ft;
    ItemArray items;
    int f = -1, g = -1, built = -1;
    items.AddItem(210, 0, 1, std::vector<std::string_view>{"x", "y"}, f);
    items.AddItem(210, 0, 1, std::vector<std::string_view>{"1", "0"}, g);
    for (int i = 0; i < items.Count(); ++i) ASSERT_EQ(CompileItem(items.Item(i), ft), err::kOk);
    ASSERT_EQ(AddCombination(items, f, g, Combine::Projection, ft, built), err::kOk);
    // (x, y) at (3, 4) projected on (1, 0) gives (3, 0). The perpendicular part checked next is
    // (0, 4).
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[0].get(), 3, 4), 3);
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[1].get(), 3, 4), 0);
    ASSERT_EQ(AddCombination(items, f, g, Combine::Perpendicular, ft, built), err::kOk);
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[0].get(), 3, 4), 0);
    EXPECT_EQ(ValueAt(ft, items.Item(built).trees[1].get(), 3, 4), 4);
}

TEST(TraceTool, ValuesPointsAndDistance) {
    FormulaTranslator ft;
    ItemArray items;
    int circle = -1, p = -1, q = -1;
    items.AddItem(203, 0, 7, std::vector<std::string_view>{"2cos(t)", "2sin(t)"}, circle);
    ASSERT_EQ(CompileItem(items.Item(circle), ft), err::kOk);
    // A circle of radius 2 at t = pi/4 has r 2, slope -1, speed 2 and curvature 1/2.
    const TraceValues v = TraceAt(items.Item(circle), ft, kPi / 4);
    ASSERT_TRUE(v.defined);
    EXPECT_TRUE(NearReal(v.r, 2, 1e-18L));
    ASSERT_TRUE(v.hasSlope);
    EXPECT_TRUE(NearReal(v.slope, -1, 1e-17L));
    EXPECT_TRUE(NearReal(v.speed, 2, 1e-18L));
    ASSERT_TRUE(v.hasCurvature);
    EXPECT_TRUE(NearReal(v.curvature, 0.5L, 1e-17L));

    ASSERT_EQ(AddTracePoint(items, circle, "0", ft, p), err::kOk);
    ASSERT_EQ(AddTracePoint(items, circle, "pi/2", ft, q), err::kOk);
    EXPECT_EQ(items.Item(p).kind, 209);
    EXPECT_EQ(items.Item(p).derivation, kDerivedTracePoint);
    EXPECT_EQ(items.Item(q).texts[3], "pi/2");
    Real d = 0;
    ASSERT_TRUE(PointDistance(items.Item(p), items.Item(q), ft, d));
    // Trace points at t = 0 and pi/2 are (2, 0) and (0, 2), so their distance is sqrt 8.
    EXPECT_TRUE(NearReal(d, std::sqrt(8.0L), 1e-15L));
}

TEST(NumberList, ParsingAndTheItem) {
    // Going by the expected list, 1.2.3, 4-5 and the lone minus yield nothing, x7 yields 7, and
    // -.5 yields -0.5.
    const std::vector<Real> got = ParseNumberList("1, 2.5 -3;1.2.3 4-5 x7 -.5 -");
    const std::vector<Real> want{1, 2.5L, -3, 7, -0.5L};
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]);
    std::string many;
    for (int i = 0; i < 200; ++i) many += std::to_string(i) + " ";
    // Two hundred numbers are cut to kMaxListNumbers.
    EXPECT_EQ(ParseNumberList(many).size(), kMaxListNumbers);

    FormulaTranslator ft;
    ItemArray items;
    int f = -1, list = -1;
    items.AddItem(201, -1, 1, std::vector<std::string_view>{"", "x^2"}, f);
    ASSERT_EQ(CompileItem(items.Item(f), ft), err::kOk);
    // A fourth argument of 101 is refused with kFueraDeLimites; 4 is accepted next.
    EXPECT_EQ(AddNumberList(items, f, "1 2", 101, 3, ft, list), err::kFueraDeLimites);
    ASSERT_EQ(AddNumberList(items, f, "1 2 3", 4, 3, ft, list), err::kOk);
    const PlotItem& l = items.Item(list);
    EXPECT_EQ(l.kind, 215);
    EXPECT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.ListLetter(), op::kLetterX);
    EXPECT_EQ(l.colour, 3);
    // The list's y tree evaluates the source x^2 at x = 3, giving 9.
    EXPECT_EQ(ValueAt(ft, l.trees[kTreeY].get(), 3, 0), 9);
}

}  // namespace
}  // namespace zv
