// Surfaces sampled on their grids: the nodes, the item box, undefined
// points and the limits of the divisions.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "plot/CompileItem.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceMesh.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;

// Adds one surface item of a given kind to the fixture's ItemArray, optionally overwrites one
// formula slot, sets both division counts and compiles it with the shared FormulaTranslator. The
// tests then set the domain or box on the returned item and call BuildMesh, which evaluates the
// compiled formula at every node and fills points and the item box. With N by M divisions the
// nodes number (N+1)(M+1) and are stored row by row.
struct MeshFixture : testing::Test {
    ItemArray items;
    FormulaTranslator ft;

    // Failures are recorded with EXPECT rather than aborting, so a reference is still returned. A
    // slot of -1 keeps the kind's default texts. The counts n and m are narrowed to int16_t.
    PlotItem& Surface(int16_t kind, int slot = -1, std::string_view text = {}, int n = 4, int m = 4) {
        int index = 0;
        EXPECT_EQ(AddSurfaceItem(items, kind, index), err::kOk);
        PlotItem& p = items.Item(index);
        if (slot >= 0) p.texts[static_cast<std::size_t>(slot)] = std::string(text);
        p.GridCount1() = static_cast<int16_t>(n);
        p.GridCount2() = static_cast<int16_t>(m);
        EXPECT_EQ(CompileItem(p, ft), err::kOk);
        return p;
    }
};

TEST_F(MeshFixture, ExplicitNodesRunRowByRowOverTheDomainAndMakeTheBox) {
    PlotItem& p = Surface(kExplicitSurface, 2, "x+2y");
    p.lower = p.lower2 = -1;
    p.upper = p.upper2 = 1;
    ft.SetVariable(op::kLetterX - op::kAt, 42);
    ASSERT_EQ(BuildMesh(p, ft), err::kOk);
    EXPECT_EQ(ft.GetVariable(op::kLetterX - op::kAt), 42);  // the sweep leaves x as it was
    // Node [a(M+1) + b] is (t_a, u_b): the second parameter runs along a row.
    const Vec3& n = p.points[1 * 5 + 3];
    // With 4 divisions on [-1, 1] the step is 0.5, so node [1*5+3] has t = -1 + 0.5 = -0.5 and u =
    // -1 + 3*0.5 = 0.5, giving z = -0.5 + 2*0.5 = 0.5. The corners bound z between -1-2 = -3 and
    // 1+2 = 3.
    EXPECT_TRUE(NearReal(n.x, -0.5L, 1e-18L));
    EXPECT_TRUE(NearReal(n.y, 0.5L, 1e-18L));
    EXPECT_TRUE(NearReal(n.z, 0.5L, 1e-18L));
    EXPECT_TRUE(NearReal(p.boxLo.z, -3, 1e-18L));
    EXPECT_TRUE(NearReal(p.boxHi.z, 3, 1e-18L));
}

TEST_F(MeshFixture, UndefinedPointsLieAtHeightZeroAndAConstantSurfaceGetsAThinBox) {
    PlotItem& p = Surface(kExplicitSurface, 2, "sqrt(x)");
    p.lower = p.lower2 = -1;
    p.upper = p.upper2 = 1;
    ASSERT_EQ(BuildMesh(p, ft), err::kOk);
    EXPECT_EQ(p.points[0].z, 0);  // x = -1
    EXPECT_EQ(p.points[0].x, -1);
    // Node [4*5] is the last row's first node, where x = 1 and sqrt gives 1.
    EXPECT_TRUE(NearReal(p.points[4 * 5].z, 1, 1e-18L));

    PlotItem& flat = Surface(kExplicitSurface, 2, "2");
    ASSERT_EQ(BuildMesh(flat, ft), err::kOk);
    // A constant gives an empty z range, which the box widens by 0.00001 on each side.
    EXPECT_TRUE(NearReal(flat.boxLo.z, 2 - 0.00001L, 1e-18L));
    EXPECT_TRUE(NearReal(flat.boxHi.z, 2 + 0.00001L, 1e-18L));
}

TEST_F(MeshFixture, UndefinedEverywhereKeepsTheBoxAndMissesTheParametricNodes) {
    PlotItem& p = Surface(kParametricSurface, 0, "sqrt(-1-t)");
    p.boxLo = {-7, -7, -7};
    ASSERT_EQ(BuildMesh(p, ft), err::kOk);
    EXPECT_TRUE(IsMissingNode(p.points[0]));
    EXPECT_EQ(p.boxLo.x, -7);
}

TEST_F(MeshFixture, AFixedBoxPutsTheNodesBeyondItJustOutside) {
    PlotItem& p = Surface(kExplicitSurface, 2, "10x");
    p.lower = p.lower2 = -1;
    p.upper = p.upper2 = 1;
    p.AutomaticBox() = 0;
    p.boxLo = {-1, -1, -2};
    p.boxHi = {1, 1, 2};
    ASSERT_EQ(BuildMesh(p, ft), err::kOk);
    // 10x reaches -10 and 10 at the ends, beyond the fixed range [-2, 2]. Those nodes are pinned
    // kCoordEps outside it, while the box itself keeps 2.
    EXPECT_EQ(p.points[0].z, -2 - kCoordEps);
    EXPECT_EQ(p.points[4 * 5].z, 2 + kCoordEps);
    EXPECT_EQ(p.boxHi.z, 2);
}

TEST_F(MeshFixture, CylindricalAndSphericalPointsFollowTheirCoordinates) {
    PlotItem& c = Surface(kCylindricalSurface, 2, "r");
    ASSERT_EQ(BuildMesh(c, ft), err::kOk);
    const int m = c.GridCount2();
    const Vec3& n = c.points[static_cast<std::size_t>(4 * (m + 1) + 1)];  // r = 1.2, angle 2 pi / 4
    // At angle pi/2 the point is (0, r), and the formula r makes the height equal r, so all three
    // match 1.2.
    EXPECT_TRUE(NearReal(n.x, 0, 1e-17L));
    EXPECT_TRUE(NearReal(n.y, 1.2L, 1e-17L));
    EXPECT_TRUE(NearReal(n.z, 1.2L, 1e-17L));

    PlotItem& s = Surface(kSphericalSurface, 3, "2");
    EXPECT_EQ(s.texts[0], "(2)sin(u)cos(t)");
    ASSERT_EQ(BuildMesh(s, ft), err::kOk);
    // With radius 2, every sampled node lies at distance 2 from the origin, whatever t and u.
    for (int k : {0, 7, 13, 24}) EXPECT_TRUE(NearReal(std::hypot(s.points[k].x, s.points[k].y, s.points[k].z), 2, 1e-17L));
}

TEST(GridCounts, TheNodeLimitHoldsAtItsEdge) {
    EXPECT_EQ(CheckGridCounts(59, 99), err::kOk);  // 60 x 100 = 6000 nodes
    // One more first division gives 61 x 100 = 6100 nodes.
    EXPECT_EQ(CheckGridCounts(60, 99), err::kFueraDeLimites);
    EXPECT_EQ(CheckGridCounts(5999, 0), err::kFueraDeLimites);
    EXPECT_EQ(CheckGridCounts(1, 1), err::kOk);
    EXPECT_EQ(CheckResolution(2), err::kOk);
    EXPECT_EQ(CheckResolution(32000), err::kOk);
    EXPECT_EQ(CheckResolution(32001), err::kFueraDeLimites);
}

TEST_F(MeshFixture, DivisionsBeyondTheLimitBuildNothing) {
    // 100 by 100 divisions give 101 x 101 nodes, over the limit, so nothing is built and the node
    // count stays 0.
    PlotItem& p = Surface(kExplicitSurface, 2, "x", 100, 100);
    EXPECT_EQ(BuildMesh(p, ft), err::kFueraDeLimites);
    EXPECT_EQ(MeshNodeCount(p), 0);
}

}  // namespace
}  // namespace zv
