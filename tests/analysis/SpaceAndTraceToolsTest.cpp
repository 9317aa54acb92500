// The tools that reach into space and along trajectories: the surface of a
// curve turned about a line, the flux through a surface, the trace of a
// trajectory, crossings of two implicit curves and many points at once.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/Flux.h"
#include "analysis/ImplicitCrossings.h"
#include "analysis/ManyPoints.h"
#include "analysis/SectionSolid.h"
#include "analysis/SurfaceOfRevolution.h"
#include "analysis/TrajectoryTrace.h"
#include "ode/TrajectoryRecords.h"
#include "plot/RevolutionTrees.h"
#include "analysis/AnalysisSupport.h"
#include "support/RealNear.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

using test::Compiled;
using test::NearReal;
constexpr Real kPi = std::numbers::pi_v<Real>;
// U follows T in the letter order, so its slot is one past t's.
constexpr int kSlotT = op::kLetterT - op::kAt, kSlotU = kSlotT + 1;

WorldMap Map() { return testsupport::SquareMap(401); }

// ---- surface of revolution ----

// The surface's point at (t, u) from its trees.
Vec3 SurfacePoint(FormulaTranslator& ft, PlotItem& s, Real t, Real u) {
    // t and u are written into the translator and stay set after the call. Each tree is evaluated
    // in turn, and its real part is read.
    ft.SetVariable(kSlotT, t);
    ft.SetVariable(kSlotU, u);
    Real c[3];
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ft.EvaluateTree(s.trees[i].get()));
        c[i] = s.trees[i]->value.re;
    }
    return {c[0], c[1], c[2]};
}

// The input lists a, b and c of the line a·x + b·y = c, then the stretch, then the turn.
struct RevolutionCase {
    const char* name;
    int16_t kind;
    std::array<std::string, 4> texts;
    RevolutionInput in;
    Real radius;  // every point's distance from the line
};

// The profile lies in the plane z = 0. A point's distance from the line is therefore the
// hypotenuse of its signed distance in the plane, (a·x + b·y - c)/|(a, b)|, and its z. For
// example, y = 1 turned about y = 3 gives 2 everywhere.
TEST(SurfaceOfRevolution, EveryPointKeepsItsDistanceFromTheLine) {
    const RevolutionCase cases[] = {
        {"y = 1 about the x-axis: a cylinder", 201, {"", "1"}, {0, 1, 0, 0, 2, 0, 2 * kPi}, 1},
        {"the same line written 2y = 0", 201, {"", "1"}, {0, 2, 0, 0, 2, 0, 2 * kPi}, 1},
        {"about y = 3, half a turn", 201, {"", "1"}, {0, 1, 3, -1, 1, 0, kPi}, 2},
        {"segment x = 2 about the y-axis", 205, {"2", "0", "2", "1"}, {1, 0, 0, 0, 1, 0, 2 * kPi}, 2},
        {"parametric (t, 3) about y = 1", 203, {"t", "3"}, {0, 1, 1, -2, 2, 0, 2 * kPi}, 2},
    };
    for (const RevolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormulaTranslator ft;
        PlotItem profile = MakeDefaultItem(c.kind);
        for (int i = 0; i < 4; ++i) profile.texts[i] = c.texts[i];
        ASSERT_EQ(CompileItem(profile, ft), err::kOk);
        RevolutionInput in = c.in;
        // CheckRevolution may change the input, for instance by cutting the turn, so it works on a
        // copy before the surface is filled.
        ASSERT_EQ(CheckRevolution(in), err::kOk);
        PlotItem s = MakeDefaultItem(kRevolutionSurfaceKind);
        ASSERT_EQ(FillRevolutionSurface(profile, in, s), err::kOk);
        ASSERT_EQ(CompileItem(s, ft), err::kOk);
        EXPECT_EQ(s.ProfileKind(), c.kind);
        const Real norm = std::hypot(in.a, in.b);
        for (Real t : {Real(0), Real(0.3), Real(1)})
            for (Real u : {Real(0), Real(0.5), Real(1)}) {
                const Vec3 p = SurfacePoint(ft, s, t, u);
                const Real inPlane = (in.a * p.x + in.b * p.y - in.c) / norm;
                const Real distance = std::hypot(inPlane, p.z);
                EXPECT_TRUE(NearReal(distance, c.radius, 1e-15L)) << t << " " << u;
                // u = 0 is the profile itself, in the plane.
                if (u == 0) {
                    EXPECT_TRUE(NearReal(p.z, 0, 1e-15L));
                }
            }
        // t runs over the stretch: its ends are the profile's points there.
        const Vec3 start = SurfacePoint(ft, s, 0, 0);
        // For the function profile, x equals the parameter, so the point at t = 0 lies at the
        // stretch's start.
        if (c.kind == 201) {
            EXPECT_TRUE(NearReal(start.x, in.arcLo, 1e-15L));
        }
    }
}

TEST(SurfaceOfRevolution, BoundsTiedToParametersFollowThem) {
    FormulaTranslator ft;
    PlotItem profile = Compiled(ft, 201, {"", "1"});
    RevolutionInput in{0, 1, 0, 0, 1, 0, kPi};
    // The stretch's upper end is tied to K. After K is set to 4, the point at t = 1 has x = 4
    // without recompiling, so the end is read when the tree is evaluated.
    in.arcHiLink = 11;  // K
    PlotItem s = MakeDefaultItem(kRevolutionSurfaceKind);
    ASSERT_EQ(FillRevolutionSurface(profile, in, s), err::kOk);
    ASSERT_EQ(CompileItem(s, ft), err::kOk);
    ft.SetVariable(11, 4);
    EXPECT_TRUE(NearReal(SurfacePoint(ft, s, 1, 0).x, 4, 1e-15L));
    EXPECT_EQ(s.ArcLinks(), 1100);
}

// The surface is packed and unpacked. Texts are restored, the record is compiled and B is set
// afterwards, and both surfaces must then give bit-equal points, including the turn's start read
// through the link.
TEST(SurfaceOfRevolution, TheStoredRecordBuildsTheSameSurface) {
    FormulaTranslator ft;
    PlotItem profile = Compiled(ft, 203, {"t", "2+sin(t)"});
    profile.texts[4] = "perfil";
    RevolutionInput in{1, 1, 0, 0, 3, kPi / 4, kPi};
    in.angleLoLink = 2;
    PlotItem s = MakeDefaultItem(kRevolutionSurfaceKind);
    ASSERT_EQ(FillRevolutionSurface(profile, in, s), err::kOk);
    ASSERT_EQ(CompileItem(s, ft), err::kOk);
    BinaryWriter out;
    PackPlotItem(s, out);
    BinaryReader back(out.bytes());
    PlotItem read;
    ASSERT_EQ(UnpackPlotItem(back, read), err::kOk);
    read.texts = s.texts;  // a document keeps the texts beside the record
    ASSERT_EQ(CompileItem(read, ft), err::kOk);
    ft.SetVariable(2, Real(0.25));  // B, the start of the turn
    for (Real t : {Real(0), Real(0.6)})
        for (Real u : {Real(0), Real(0.4)}) {
            const Vec3 a = SurfacePoint(ft, s, t, u), b = SurfacePoint(ft, read, t, u);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.z, b.z);
        }
}

TEST(SurfaceOfRevolution, InputChecks) {
    const struct {
        const char* name;
        RevolutionInput in;
        ErrorCode code;
        Real angleHi;
    } rows[] = {
        {"an empty stretch", {0, 1, 0, 1, 1, 0, 1}, err::kDatosInconsistentes, 1},
        {"an empty turn", {0, 1, 0, 0, 1, 2, 2}, err::kDatosInconsistentes, 2},
        {"a line without direction", {0, 0, 1, 0, 1, 0, 1}, err::kDatosInconsistentes, 1},
        {"exactly a full turn stays", {0, 1, 0, 0, 1, 1, 1 + 2 * kPi}, err::kOk, 1 + 2 * kPi},
        {"more than a full turn is cut", {0, 1, 0, 0, 1, 1, 10}, err::kOk, 1 + 2 * kPi},
    };
    for (const auto& r : rows) {
        RevolutionInput in = r.in;
        EXPECT_EQ(CheckRevolution(in), r.code) << r.name;
        // A turn of exactly 2π is kept, and a longer one is cut to angleLo + 2π: for 1 to 10 that
        // gives 1 + 2π.
        EXPECT_EQ(in.angleHi, r.angleHi) << r.name;
    }
    // Only curves of the accepted kinds are turned.
    FormulaTranslator ft;
    PlotItem s = MakeDefaultItem(kRevolutionSurfaceKind);
    EXPECT_EQ(FillRevolutionSurface(Compiled(ft, 204, {"", "", "", "", "xx+yy=1"}), {}, s), err::kSeleccioneAlgo);
}

// ---- solids of known cross-section ----

TEST(SectionSolid, TheSurfaceGoesRoundTheSection) {
    FormulaTranslator ft;
    PlotItem top = Compiled(ft, 201, {"", "2"}), bottom = Compiled(ft, 201, {"", "0"});
    const struct {
        const char* name;
        SectionShape shape;
        bool mirror;
        Real u;
        Real y, z;  // the outline's point at u (the strip is [0, 2], the height 3)
    } rows[] = {
        {"square, first corner", SectionShape::Square, false, 0, 0, 0},
        {"square, upper corner", SectionShape::Square, false, Real(1) / 3, 0, 2},
        {"square, along the top", SectionShape::Square, false, Real(0.5), 1, 2},
        {"square, last corner", SectionShape::Square, false, 1, 2, 0},
        {"equilateral apex", SectionShape::Equilateral, false, Real(0.5), 1, std::sqrt(Real(3))},
        {"half disc top", SectionShape::Semicircle, false, Real(0.5), 1, 1},
        {"rectangle of height 3", SectionShape::Rectangle, false, Real(0.5), 1, 3},
        {"isosceles apex", SectionShape::Isosceles, false, Real(0.5), 1, 3},
        {"half ellipse top", SectionShape::SemiEllipse, false, Real(0.5), 1, 3},
        {"the mirror image below", SectionShape::Square, true, Real(0.5), 1, -2},
    };
    for (const auto& r : rows) {
        std::array<std::string, 3> texts;
        ASSERT_EQ(SectionSolidTexts(top, bottom, r.shape, "3", r.mirror, ft, texts), err::kOk) << r.name;
        PlotItem s = Compiled(ft, kParametricSurfaceKind, {texts[0], texts[1], texts[2]});
        const Vec3 p = SurfacePoint(ft, s, Real(0.7), r.u);
        EXPECT_TRUE(NearReal(p.x, Real(0.7), 1e-17L)) << r.name;
        EXPECT_TRUE(NearReal(p.y, r.y, 1e-15L)) << r.name;
        EXPECT_TRUE(NearReal(p.z, r.z, 1e-15L)) << r.name;
    }
    std::array<std::string, 3> texts;
    // A height text that does not parse gives an error, and one whose bottom is kind 203 gives
    // kSeleccioneAlgo.
    EXPECT_NE(SectionSolidTexts(top, bottom, SectionShape::Rectangle, "3+", false, ft, texts), err::kOk);
    EXPECT_EQ(SectionSolidTexts(top, Compiled(ft, 203, {"t", "t"}), SectionShape::Square, "", false, ft, texts),
              err::kSeleccioneAlgo);
}

TEST(SectionSolid, Counts) {
    const struct {
        int32_t x, z;
        ErrorCode code;
    } rows[] = {{1, 1, err::kOk},         {0, 5, err::kValorPositivo},  {5, 0, err::kValorPositivo},
                {2999, 1, err::kOk},      {3000, 1, err::kFueraDeLimites}, {59, 99, err::kOk},
                {60, 99, err::kFueraDeLimites}};
    // A zero in either count gives kValorPositivo. The checked edges are 2999 × 1 and 59 × 99,
    // which pass, and 3000 × 1 and 60 × 99, which are out of limits.
    for (const auto& r : rows) EXPECT_EQ(CheckSolidCounts(r.x, r.z), r.code) << r.x << " x " << r.z;
}

// ---- flux ----

TEST(Flux, OfThePositionFieldThroughTheUnitSphere) {
    FormulaTranslator ft;
    // The field item gets texts only and is not compiled here.
    PlotItem field = MakeDefaultItem(kSpaceFieldKind);
    field.texts = {"x", "y", "z", "", ""};
    PlotItem sphere = Compiled(ft, kParametricSurfaceKind, {"sin(u)cos(t)", "sin(u)sin(t)", "cos(u)"});
    // r_t × r_u of this sphere points inwards: the flux is -3 × its volume.
    const SolidResult r = Flux(field, sphere, ft, {0, 2 * kPi, 24, 0, kPi, 24});
    ASSERT_EQ(r.code, err::kOk);
    EXPECT_TRUE(NearReal(r.value, -4 * kPi, 1e-5L));
    // A constant field through the flat square [0,1]², one division each way.
    PlotItem square = Compiled(ft, kParametricSurfaceKind, {"t", "u", "0"});
    field.texts = {"0", "0", "2", "", ""};
    // For the square, r_t × r_u = (1, 0, 0) × (0, 1, 0) = (0, 0, 1). So the flux is 2 times the
    // area 1, exact even with one division each way.
    const SolidResult flat = Flux(field, square, ft, {0, 1, 1, 0, 1, 1});
    EXPECT_EQ(flat.code, err::kOk);
    EXPECT_TRUE(NearReal(flat.value, 2, 1e-17L));
    // The letters the sums wrote are put back.
    EXPECT_EQ(ft.GetVariable(kSlotT), 0);
}

TEST(Flux, RefusesWhatItCannotIntegrate) {
    FormulaTranslator ft;
    PlotItem field = MakeDefaultItem(kSpaceFieldKind);
    field.texts = {"x", "y", "z", "", ""};
    PlotItem square = Compiled(ft, kParametricSurfaceKind, {"t", "u", "0"});
    const struct {
        const char* name;
        FluxBounds b;
        ErrorCode code;
    } rows[] = {
        {"t sup at t inf", {1, 1, 4, 0, 1, 4}, err::kDatosInconsistentes},
        {"u sup below u inf", {0, 1, 4, 1, 0, 4}, err::kDatosInconsistentes},
        {"no divisions in t", {0, 1, 0, 0, 1, 4}, err::kFueraDeLimites},
        {"no divisions in u", {0, 1, 4, 0, 1, 0}, err::kFueraDeLimites},
    };
    for (const auto& r : rows) EXPECT_EQ(Flux(field, square, ft, r.b).code, r.code) << r.name;
    PlotItem plane = Compiled(ft, 201, {"", "x"});
    // An item of kind 201 is refused both as the field and as the surface.
    EXPECT_EQ(Flux(plane, square, ft, {}).code, err::kSeleccioneAlgo);
    EXPECT_EQ(Flux(field, plane, ft, {}).code, err::kSeleccioneAlgo);
}

// ---- trace of a trajectory ----

struct TraceFixture : ::testing::Test {
    FormulaTranslator ft;
    WorldMap map = Map();
    // The tolerances are derived from the width of one pixel of the 401-cell map.
    TraceContext view{ft, map, TolerancesFor({}, map.PixelSizeX())};
    PlotItem rotation = Compiled(ft, 210, {"-y", "x"});
};

TEST_F(TraceFixture, TheRotationFieldsTrajectoryIsTheCircle) {
    // Once round from (1, 0): the computation closes the curve at 2π.
    const ItemAttachment record = MakeFieldRecord(rotation, {1, 0, 0}, 0, 0, 1);
    Real first = 0, last = 0;
    ASSERT_TRUE(ReachedTimes(rotation, record, view, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(NearReal(last, 2 * kPi, 0.05L));
    for (Real t : {Real(0), kPi / 2, Real(2), kPi}) {
        Vec3 p;
        ASSERT_EQ(TrajectoryPointAt(rotation, record, view, t, p), err::kOk) << t;
        EXPECT_TRUE(NearReal(p.x, std::cos(t), 2e-3L)) << t;
        EXPECT_TRUE(NearReal(p.y, std::sin(t), 2e-3L)) << t;
    }
    Vec3 p;
    // Past the closing: the record's interval has no end, but no point is there.
    EXPECT_EQ(TrajectoryPointAt(rotation, record, view, 10, p), err::kDatosInconsistentes);
    // A record of duration 1 backwards: its interval is [-1, 0].
    const ItemAttachment back = MakeFieldRecord(rotation, {1, 0, 0}, 0, 1, -1);
    // The backward record covers [-1, 0], so t = 0.5 is out of limits. At t = -1 the point's y is
    // sin(-1) = -sin 1.
    EXPECT_EQ(TrajectoryPointAt(rotation, back, view, Real(0.5), p), err::kFueraDeLimites);
    ASSERT_EQ(TrajectoryPointAt(rotation, back, view, -1, p), err::kOk);
    EXPECT_TRUE(NearReal(p.y, -std::sin(Real(1)), 2e-3L));
    Vec3 v;
    // At (1, 0) the field gives (-0, 1), and -0 compares equal to 0.
    ASSERT_TRUE(FieldVectorAt(rotation, view, {1, 0, 0}, 0, v));
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 1);
}

TEST_F(TraceFixture, PointVectorAndLineItems) {
    ItemArray items;
    int index = -1;
    ASSERT_EQ(items.AddItem(210, 0, 1, std::array<std::string_view, 2>{"-y", "x"}, index), err::kOk);
    ASSERT_EQ(CompileItem(items.Item(index), ft), err::kOk);
    // The field is added and confirmed at index 0, which each trace item names as its source.
    items.ConfirmCreated();
    const struct {
        int16_t code;
        Real t;            // a parameter of the new curve
        Real x, y;         // its point there
    } rows[] = {
        {kDerivedTrajectoryPoint, 0, 1.1L, 0},  // the small circle about the point
        {kDerivedTrajectoryVector, 1, 1, 2},    // the tip of the vector
        {kDerivedTrajectoryLine, -5, 1, -10},
    };
    for (const auto& r : rows) {
        int built = -1;
        // The point is (1, 0, 0), the vector is (0, 2, 0) and the size is 0.1. The circle has
        // radius 0.1 about (1, 0), so it passes (1.1, 0) at t = 0. The vector's tip is (1, 2). The
        // line at t = -5 is (1, 0) - 5·(0, 2) = (1, -10).
        ASSERT_EQ(AddTrajectoryTraceItem(items, 0, r.code, {1, 0, 0}, {0, 2, 0}, Real(0.1), ft, built), err::kOk);
        PlotItem& p = items.Item(built);
        EXPECT_EQ(p.kind, 203);
        EXPECT_EQ(p.derivation, r.code);
        EXPECT_EQ(p.source, 0);
        // The formulas are texts that read back.
        PlotItem again = Compiled(ft, 203, {p.texts[0], p.texts[1]});
        ft.SetVariable(kSlotT, r.t);
        ASSERT_TRUE(ft.EvaluateTree(again.trees[0].get()));
        ASSERT_TRUE(ft.EvaluateTree(again.trees[1].get()));
        EXPECT_TRUE(NearReal(again.trees[0]->value.re, r.x, 1e-17L)) << r.code;
        EXPECT_TRUE(NearReal(again.trees[1]->value.re, r.y, 1e-17L)) << r.code;
    }
    int built = -1;
    // A zero vector gives kFueraDeLimites.
    EXPECT_EQ(AddTrajectoryTraceItem(items, 0, kDerivedTrajectoryVector, {1, 0, 0}, {0, 0, 0}, 0.1L, ft, built),
              err::kFueraDeLimites);
}

// ---- two implicit curves ----

TEST(ImplicitCrossings, TheLineMeetsTheCircleTwiceAtRightAngles) {
    // x = y crosses the unit circle at ±(√0.5, √0.5), and the line and the radius are at right
    // angles there.
    FormulaTranslator ft;
    PlotItem line = Compiled(ft, 204, {"", "", "", "", "x=y"});
    PlotItem circle = Compiled(ft, 204, {"", "", "", "", "xx+yy=1"});
    // The circle as its tracing draws it: a closed polygon of 720 sides.
    TracedPieces pieces(1);
    for (int k = 0; k <= 720; ++k)
        pieces[0].push_back({std::cos(k * kPi / 360 + 0.001L), std::sin(k * kPi / 360 + 0.001L)});
    const SearchView view;
    // next carries the walk's position, so successive calls return (r, r), then (-r, -r), then (r,
    // r) again.
    int next = 0;
    const Real r = std::sqrt(Real(0.5));
    const Real expected[][2] = {{r, r}, {-r, -r}, {r, r}};  // in the order walked, then round again
    for (const auto& e : expected) {
        const Intersection p = NextImplicitCrossing(line, circle, ft, pieces, view, next);
        ASSERT_EQ(p.code, err::kOk);
        EXPECT_TRUE(NearReal(p.x, e[0], 1e-5L));
        EXPECT_TRUE(NearReal(p.y, e[1], 1e-5L));
        ASSERT_TRUE(p.angleDefined);
        EXPECT_TRUE(NearReal(p.angle, kPi / 2, 1e-4L));
    }
    // A jump of F across the piece is no crossing: 1/x changes sign at x = 0.
    PlotItem pole = Compiled(ft, 204, {"", "", "", "", "1/x=0"});
    EXPECT_EQ(NextImplicitCrossing(pole, circle, ft, {{{-1, 0.5L}, {1, 0.5L}}}, view, next).code, err::kNoSeEncontro);
    EXPECT_EQ(NextImplicitCrossing(line, circle, ft, {}, view, next).code, err::kNoSeEncontro);
}

// ---- many points ----

TEST(ManyPoints, PastedTextGivesTwoNumbersAPoint) {
    // Commas, semicolons, tabs, spaces and line ends all separate numbers, and the text "x="
    // before .25 is dropped.
    EXPECT_EQ(PastedNumbers("1,2; 3\t-4.5\r\nx=.25"), (std::vector<std::string>{"1", "2", "3", "-4.5", ".25"}));
    // Only the first 32 000 characters are read.
    const std::string padded = std::string(kMaxPastedChars - 1, ' ') + "12";
    // The limit cuts the text after its first digit, leaving "1".
    EXPECT_EQ(PastedNumbers(padded), std::vector<std::string>{"1"});
    FormulaTranslator ft;
    ItemArray items;
    int added = 0;
    PointStyle style;
    style.size = 5;
    style.solid = false;
    // Five numbers make two points, and the odd fifth is dropped. The point style sets the pen
    // width to 5, and solid = false gives lineStyle 1.
    EXPECT_EQ(AddPastedPoints(items, "1 2 3 4 5", style, ft, added), err::kOk);
    ASSERT_EQ(added, 2);
    EXPECT_EQ(items.Item(1).texts[0], "3");
    EXPECT_EQ(items.Item(1).texts[1], "4");
    EXPECT_EQ(items.Item(1).penWidth, 5);
    EXPECT_EQ(items.Item(1).lineStyle, 1);
    // The array full before the text ends.
    ItemArray small(1);
    // An array with room for one item takes the first point, then reports kNoHayEspacio with one
    // point added.
    EXPECT_EQ(AddPastedPoints(small, "1 2 3 4", style, ft, added), err::kNoHayEspacio);
    EXPECT_EQ(added, 1);
}

TEST(ManyPoints, ListedPointsPutTheLetterIn) {
    FormulaTranslator ft;
    const struct {
        const char* formula;
        const char* expected;
    } rows[] = {
        {"2N", "2(3)"},
        {"ln(N)+n", "ln((3))+(3)"},  // a keyword keeps its letters
        {"sin(NN)", "sin((3)(3))"},
        {"2.54", "2.54"},
    };
    // Each standalone N, and n too, becomes "(3)". The letters inside ln are kept, NN becomes two
    // factors, and a number is left unchanged.
    for (const auto& r : rows) EXPECT_EQ(PutInLetter(r.formula, 'N', 3, ft), r.expected) << r.formula;

    ItemArray items;
    int added = 0;
    // N runs from 1 to 3 over (N, N^2), so the third point's y is 9.
    EXPECT_EQ(AddListedPoints(items, 'N', 1, 3, {"N", "N^2"}, {}, ft, added), err::kOk);
    ASSERT_EQ(added, 3);
    ASSERT_TRUE(ft.EvaluateTree(items.Item(2).trees[kTreeY].get()));
    EXPECT_EQ(items.Item(2).trees[kTreeY]->value.re, 9);
    // "hasta" at "de" makes one point; below it, none.
    EXPECT_EQ(AddListedPoints(items, 'N', 5, 5, {"N", "0"}, {}, ft, added), err::kOk);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(AddListedPoints(items, 'N', 5, 4, {"N", "0"}, {}, ft, added), err::kDatosInconsistentes);
    const int before = items.Count();
    // A formula that fails to parse adds no points, so the item count is unchanged.
    EXPECT_NE(AddListedPoints(items, 'N', 1, 2, {"N+", "0"}, {}, ft, added), err::kOk);
    EXPECT_EQ(items.Count(), before);
}

}  // namespace
}  // namespace zv
