// The line-of-sight tests of each surface kind, the far-to-near order of the
// fast drawing with its colours, and segments with hidden pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "plot/CompileItem.h"
#include "plot3d/SceneDrawing.h"
#include "plot3d/SightTest.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

struct Scene : testing::Test {
    ItemArray items;
    FormulaTranslator ft;
    SceneView view = MakeSceneView();

    PlotItem& Add(int16_t kind, int slot, std::string_view text, int n = 8, int m = 8) {
        int index = 0;
        EXPECT_EQ(AddSurfaceItem(items, kind, index), err::kOk);
        PlotItem& p = items.Item(index);
        p.texts[static_cast<std::size_t>(slot)] = std::string(text);
        if (kind == kExplicitSurface) p.lower = p.lower2 = -1, p.upper = p.upper2 = 1;
        p.GridCount1() = static_cast<int16_t>(n);
        p.GridCount2() = static_cast<int16_t>(m);
        EXPECT_EQ(CompileItem(p, ft), err::kOk);
        EXPECT_EQ(BuildMesh(p, ft), err::kOk);
        return p;
    }
    // The eye high above and beside the box: it looks down on everything.
    void EyeAbove(Vec3 eye = {3, 4, 40}) {
        ComputeSceneBox(view, items);
        view.observer = eye;
        UpdateProjection(view);
    }
};

struct HidingCase {
    const char* name;
    int16_t kind;
    int slot;
    const char* text;
    bool avoidParametric;
    Vec3 point;
    bool hidden;
    Vec3 eye = {3, 4, 40};
};

// A flat explicit square z = 0 over [-1, 1]^2 and a flat cylindrical disc
// of radius 1.2 seen from high above; the unit sphere seen from the side
// (its polar quads are triangles, which the parametric test passes over).
const HidingCase kHidingCases[] = {
    {"ExplicitHidesBelow", kExplicitSurface, 2, "0", false, {0.1L, 0.2L, -0.5L}, true},
    {"ExplicitShowsAbove", kExplicitSurface, 2, "0", false, {0.1L, 0.2L, 0.5L}, false},
    {"ExplicitShowsBelowBesideIt", kExplicitSurface, 2, "0", false, {3.5L, 0.2L, -0.5L}, false},
    {"CylindricalHidesBelow", kCylindricalSurface, 2, "0", false, {0.3L, -0.2L, -0.5L}, true},
    {"CylindricalShowsAbove", kCylindricalSurface, 2, "0", false, {0.3L, -0.2L, 0.5L}, false},
    {"ParametricHidesTheCentre", kParametricSurface, 0, "sin(u)cos(t)", true, {0, 0, 0}, true, {30, 40, 5}},
    {"ParametricShowsAboveItsTop", kParametricSurface, 0, "sin(u)cos(t)", true, {0, 0, 1.5L}, false, {30, 40, 5}},
    {"ParametricHidesNothingUnlessAsked", kParametricSurface, 0, "sin(u)cos(t)", false, {0, 0, 0}, false, {30, 40, 5}},
};

class Hiding : public Scene, public testing::WithParamInterface<HidingCase> {};

TEST_P(Hiding, EachKindHidesWhatLiesBehindIt) {
    const HidingCase& c = GetParam();
    Add(c.kind, c.slot, c.text, 16, 16);
    EyeAbove(c.eye);
    SightTester sight(view, items, ft, SightSettings{true, c.avoidParametric, 0.1L});
    EXPECT_EQ(sight.IsPointHidden(c.point), c.hidden) << c.name;
    SightTester off(view, items, ft, SightSettings{false, true, 0.1L});
    EXPECT_FALSE(off.IsPointHidden(c.point));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Hiding, testing::ValuesIn(kHidingCases),
                         [](const testing::TestParamInfo<HidingCase>& i) { return std::string(i.param.name); });

TEST_F(Scene, WithOneCheckTheExplicitTestLooksOnlyAtTheFarEnd) {
    // z = x over [-1, 1]^2: the line of sight from just under the surface
    // crosses it near its start and leaves the box's z range on the other side.
    Add(kExplicitSurface, 2, "4x*x-1");
    EyeAbove();
    view.sightChecks = 1;
    SightTester one(view, items, ft, {});
    // Under the bowl's rim near x = -0.9: the segment to the eye leaves the
    // domain above the surface, so the one check at the far end sees a change.
    EXPECT_TRUE(one.IsPointHidden({-0.9L, -0.9L, 1.5L}));
    // A point inside the bowl: the far end lies on its own side.
    EXPECT_FALSE(one.IsPointHidden({0.05L, 0.05L, 0.5L}));
}

TEST(SightPieces, ClipsOfTheLineOfSight) {
    Vec3 a{-2, 0, 0}, b{2, 0, 4};
    ASSERT_TRUE(ClipSightToRect(a, b, -1, 1, -1, 1));
    EXPECT_EQ(a.x, -1);
    EXPECT_EQ(a.z, 1);
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.z, 3);
    Vec3 c{-2, 1, 0}, d{2, 1, 0};  // only touches the unit circle
    EXPECT_FALSE(ClipSightToDisc(c, d, 1));
    Vec3 e{-2, 0, 0}, f{2, 0, 0};
    ASSERT_TRUE(ClipSightToDisc(e, f, 1));
    EXPECT_EQ(e.x, -1);
    EXPECT_EQ(f.x, 1);
    Vec3 g{0, 0, 5}, h{1, 0, 5};  // level, above the range
    EXPECT_FALSE(ClipSightToHeight(g, h, 0, 1));
    Vec3 i{0, 0, -1}, j{0, 0, 3};
    ASSERT_TRUE(ClipSightToHeight(i, j, 0, 1));
    EXPECT_EQ(i.z, 0);
    EXPECT_EQ(j.z, 1);
    EXPECT_NEAR(static_cast<double>(AngleFrom(-1, -1e-30L, 0)), 3.14159265358979, 1e-12);
    EXPECT_NEAR(static_cast<double>(AngleFrom(0, -1, 0)), 3 * 1.5707963267949, 1e-12);
}

TEST_F(Scene, FastQuadsArePaintedFromTheFarthestToTheNearest) {
    Add(kExplicitSurface, 2, "1", 6, 6);   // the upper sheet, near the eye
    Add(kExplicitSurface, 2, "-1", 6, 6);  // the lower sheet, farther
    EyeAbove();
    const auto map = WorldMap::Make(FitWindow(view, false, {0, 0, 400, 300}), {0, 0, 400, 300});
    ASSERT_TRUE(map);
    const std::vector<SurfaceQuad> quads = DrawSurfacesFast(view, items, *map, {});
    ASSERT_EQ(quads.size(), 72u);
    EXPECT_TRUE(std::is_sorted(quads.begin(), quads.end(),
                               [](const SurfaceQuad& x, const SurfaceQuad& y) { return x.depth > y.depth; }));
    // Every quad of the lower sheet comes before every quad of the upper one.
    const auto firstUpper = std::find_if(quads.begin(), quads.end(), [](const SurfaceQuad& q) { return q.item == 0; });
    EXPECT_TRUE(std::all_of(firstUpper, quads.end(), [](const SurfaceQuad& q) { return q.item == 0; }));
    EXPECT_EQ(firstUpper - quads.begin(), 36);
}

TEST_F(Scene, FastColoursFollowShadingSideAndSpectrum) {
    PlotItem& p = Add(kExplicitSurface, 2, "x", 2, 1);
    EyeAbove();
    const auto map = WorldMap::Make(FitWindow(view, false, {0, 0, 400, 300}), {0, 0, 400, 300});
    ColourTable table;
    const SurfaceColourContext colours{&table};
    std::vector<SurfaceQuad> quads = DrawSurfacesFast(view, items, *map, colours);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].fill, table.Entry(kWhiteIndex));
    EXPECT_EQ(quads[0].outline, table.Entry(p.colour));

    p.SurfaceShaded() = 1;
    quads = DrawSurfacesFast(view, items, *map, colours);
    // From above an explicit surface shows the side whose normal, the
    // cross product of the second and the first parameter's steps, points
    // down: side 0, "col 1"; from below side 1, "col 2".
    EXPECT_EQ(quads[0].fill, table.Entry(p.colour2));
    view.observer = {3, 4, -40};
    UpdateProjection(view);
    quads = DrawSurfacesFast(view, items, *map, colours);
    EXPECT_EQ(quads[0].fill, table.Entry(p.colour3));

    p.SpectrumColours() = 1;
    p.colour = 7;
    const ColourWord pen = table.Entry(7);
    quads = DrawSurfacesFast(view, items, *map, colours);
    // The quad whose first node is lowest in the scene takes 40 % of the colour.
    for (const SurfaceQuad& q : quads) {
        const bool low = std::abs(RedOf(q.fill) - RoundToInt(RedOf(pen) * 0.4L)) <= 0 &&
                         std::abs(GreenOf(q.fill) - RoundToInt(GreenOf(pen) * 0.4L)) <= 0;
        const bool mid = q.fill == SpectrumColour(pen, 0, -1, 1);
        EXPECT_TRUE(low || mid);
        EXPECT_EQ(q.outline, q.fill);
    }
    EXPECT_EQ(SpectrumColour(pen, 1, -1, 1), pen);
    EXPECT_EQ(SpectrumColour(pen, -5, -1, 1), SpectrumColour(pen, -1, -1, 1));
}

TEST_F(Scene, QuadsLeavingAFixedBoxDropUnlessCapped) {
    PlotItem& p = Add(kExplicitSurface, 2, "x", 4, 4);
    p.AutomaticBox() = 0;
    p.boxLo = {-1, -1, -0.6L};
    p.boxHi = {1, 1, 0.6L};
    CapsAtBox(p) = 0;
    ASSERT_EQ(BuildMesh(p, ft), err::kOk);
    EyeAbove();
    const auto map = WorldMap::Make(FitWindow(view, false, {0, 0, 400, 300}), {0, 0, 400, 300});
    // The nodes run over -1, -0.5, 0, 0.5, 1 in x and y: only the three
    // middle ones of each lie strictly inside (x = +-1 also leaves the height range).
    EXPECT_EQ(DrawSurfacesFast(view, items, *map, {}).size(), 4u);
    CapsAtBox(p) = 1;
    EXPECT_EQ(DrawSurfacesFast(view, items, *map, {}).size(), 16u);
}

TEST_F(Scene, HiddenSegmentsBreakBehindASurfaceAndStrokeWholeOtherwise) {
    Add(kExplicitSurface, 2, "0", 8, 8);
    EyeAbove();
    const auto map = WorldMap::Make(FitWindow(view, true, {0, 0, 400, 300}), {0, 0, 400, 300});
    SightTester sight(view, items, ft, {});
    std::vector<CurveRun> runs;
    // The z axis from -1 to 1: its lower half lies under the square.
    ASSERT_EQ(DrawSegment3(view, &sight, *map, {0, 0, -1}, {0, 0, 1}, 100, false, {}, runs), 0);
    ASSERT_EQ(runs.size(), 1u);  // drawn whole: hiding is off
    EXPECT_EQ(runs[0].world.size(), 2u);
    view.hiddenSegments = true;
    runs.clear();
    DrawSegment3(view, &sight, *map, {0, 0, -1}, {0, 0, 1}, 100, false, {}, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_LT(runs[0].world.size(), 52u);  // only the upper half shows
    EXPECT_GT(runs[0].world.size(), 45u);
    runs.clear();
    int polls = 0;
    const StopPoll stop = [&polls]() -> int16_t { return ++polls == 3 ? kStopKey : 0; };
    EXPECT_EQ(DrawSegment3(view, &sight, *map, {0, 0, -1}, {0, 0, 1}, 100, false, stop, runs), kStopKey);
}

}  // namespace
}  // namespace zv
