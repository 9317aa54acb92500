// Differential equations and recursions in space: trajectories integrated in
// three components within their room, and the terms of a recursion projected
// through the 3D view, cut where they leave the item's box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ode/OdeDrawers.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"
#include "plot3d/SceneProjection.h"
#include "plot3d/SpaceDrawers.h"
#include "plot3d/SpaceOdeForm.h"
#include "support/RealNear.h"

namespace zv {
namespace {

struct SpaceScene : testing::Test {
    FormulaTranslator ft;
    SceneView view = MakeSceneView();
    SceneProjection projection{view};
    ImageRect image{0, 0, 400, 400};

    PlotItem Item(int16_t kind, const Vec3& lo, const Vec3& hi) {
        PlotItem p = MakeDefaultItem(kind);
        const KindInfo* info = FindKind(kind);
        for (std::size_t s = 0; s < 3; ++s) p.texts[s] = std::string(info->defaultTexts[s]);
        EXPECT_EQ(CompileItem(p, ft), err::kOk);
        p.boxLo = lo;
        p.boxHi = hi;
        return p;
    }
    WorldMap Show(const Vec3& lo, const Vec3& hi) {
        view.boxLo = lo;
        view.boxHi = hi;
        BoxChanged(view);
        return *WorldMap::Make(FitWindow(view, false, image), image);
    }
    CurveDrawing Draw(const PlotItem& p, const WorldMap& map) {
        const CurveOptions options;
        const StopPoll poll;
        const TrajectorySettings settings;
        const ItemDrawEnv env{ft, map, options, poll, &projection, &settings};
        return SpaceDrawers().Draw(p, env);
    }
};

// The Lorenz system of a new item: from near the origin it stays on its
// attractor, well inside a box of 60 units, for the whole duration.
TEST_F(SpaceScene, LorenzTrajectoryStaysBoundedForItsDuration) {
    const Vec3 lo{-30, -30, 0}, hi{30, 30, 60};
    PlotItem p = Item(kSpaceField, lo, hi);
    EXPECT_EQ(p.texts[2], "xy-8z/3");
    p.attachments.push_back(MakeFieldRecord(p, {1, 1, 1}, 0, 10, 1));
    const WorldMap map = Show(lo, hi);
    const TrajectoryTolerances tol = TolerancesFor(TrajectorySettings{}, map.PixelSizeX());
    Vec3 far{};
    const TrajectoryResult r = TraceFieldRecord(p, p.attachments.front(), ft, SpaceRoom(p, lo, hi), tol, {},
                                                [&](Real, const Vec3& q) {
                                                    far = {std::fmax(far.x, std::fabs(q.x)),
                                                           std::fmax(far.y, std::fabs(q.y)), std::fmax(far.z, q.z)};
                                                });
    EXPECT_EQ(r.end, TrajectoryEnd::Duration);
    EXPECT_TRUE(test::NearReal(r.t, 10, 1e-12));
    EXPECT_LT(far.x, 25);
    EXPECT_LT(far.y, 30);
    EXPECT_LT(far.z, 55);
    EXPECT_GT(far.z, 20);  // it reached the attractor

    // Drawn through the view: long runs of projected points in the record's pen.
    p.attachments.front().colour = 9;
    const CurveDrawing d = Draw(p, map);
    ASSERT_FALSE(d.runs.empty());
    std::size_t points = 0;
    for (const CurveRun& run : d.runs) {
        EXPECT_EQ(run.pen.colour, 9);
        points += run.world.size();
    }
    EXPECT_GT(points, 1000u);
}

// A trajectory that leaves the item's box stops there when the box clips
// trajectories ("clip trayectorias"); without it, it runs on in the scene.
TEST_F(SpaceScene, ClippedTrajectoryStopsAtTheItemsBox) {
    const Vec3 lo{-30, -30, 0}, hi{30, 30, 60};
    PlotItem p = Item(kSpaceField, lo, {30, 30, 10});
    p.attachments.push_back(MakeFieldRecord(p, {1, 1, 1}, 0, 10, 1));
    const TrajectoryTolerances tol = TolerancesFor(TrajectorySettings{}, Show(lo, hi).PixelSizeX());
    p.windowLimit = 1;
    const TrajectoryResult clipped = TraceFieldRecord(p, p.attachments.front(), ft, SpaceRoom(p, lo, hi), tol, {}, {});
    EXPECT_EQ(clipped.end, TrajectoryEnd::WindowLimit);
    EXPECT_LE(clipped.point.z, 10 + 1);
    p.windowLimit = 0;
    EXPECT_EQ(TraceFieldRecord(p, p.attachments.front(), ft, SpaceRoom(p, lo, hi), tol, {}, {}).end,
              TrajectoryEnd::Duration);
}

// The recursion of a new item turns by the angle whose cosine is 0.96 and
// climbs; with z' = z + 0.25 the fifth term lies on the box's top face and
// the sixth beyond it, where a clipped sequence stops.
TEST_F(SpaceScene, RotationRecursionDrawsItsTermsUpToTheBox) {
    const Vec3 lo{-2, -2, 0}, hi{2, 2, 1};
    PlotItem p = Item(kSpaceRecursion, lo, hi);
    p.texts[2] = "z+0.25";
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ItemAttachment a;
    a.start = {1, 0, 0};
    a.tEnd = 10;  // terms
    a.penWidth = 2;
    p.attachments.push_back(a);
    const WorldMap map = Show({-2, -2, -1}, {2, 2, 4});
    const Real angle = std::atan2(0.28L, 0.96L);
    auto term = [&](int n) { return Vec3{std::cos(n * angle), std::sin(n * angle), 0.25L * n}; };

    for (const bool clip : {false, true}) {
        SCOPED_TRACE(clip ? "clipped" : "free");
        p.windowLimit = clip ? 1 : 0;
        p.ConnectPoints() = 1;
        const CurveDrawing d = Draw(p, map);
        const std::size_t terms = clip ? 5 : 11;
        ASSERT_EQ(d.dots.size(), terms);
        for (std::size_t n = 0; n < terms; ++n) {
            const PixelPoint expected = map.ToPixel(ProjectPoint(view, term(static_cast<int>(n))));
            EXPECT_NEAR(d.dots[n].x, expected.x, 1);
            EXPECT_NEAR(d.dots[n].y, expected.y, 1);
        }
        ASSERT_EQ(d.runs.size(), 1u);  // "conectar puntos"
        EXPECT_EQ(d.runs.front().world.size(), terms);
    }
    p.ConnectPoints() = 0;
    EXPECT_TRUE(Draw(p, map).runs.empty());
}

TEST_F(SpaceScene, NothingIsDrawnWithoutTheSceneProjection) {
    PlotItem p = Item(kSpaceRecursion, {-2, -2, 0}, {2, 2, 1});
    ItemAttachment a;
    a.start = {1, 0, 0};
    a.tEnd = 3;
    p.attachments.push_back(a);
    const WorldMap map = Show({-2, -2, 0}, {2, 2, 1});
    const CurveOptions options;
    const StopPoll poll;
    const ItemDrawEnv plane{ft, map, options, poll};
    EXPECT_TRUE(SpaceDrawers().Draw(p, plane).dots.empty());
}

}  // namespace
}  // namespace zv
