// The initial-value actions on an item: records added and computed once,
// "ambos" as two records, the stop key's end kept, the end point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "formula/FormulaTranslator.h"
#include "ode/TrajectoryActions.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"
#include "support/RealNear.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

using test::NearReal;
constexpr Real kPi = std::numbers::pi_v<Real>;

// Every test in this file measures against the same 401-pixel square view, so its pixel size sets
// the tolerances.
WorldMap Map() { return testsupport::SquareMap(401); }

// Holds one translator, view and tolerances, shared by the items a test builds and the end points
// it asks for.
struct Fixture : ::testing::Test {
    FormulaTranslator ft;
    WorldMap map = Map();
    TrajectoryTolerances tol = TolerancesFor({}, map.PixelSizeX());
    // Puts the three formula texts into the item's slots before compiling it; a failed compile is
    // reported but the item is still returned.
    PlotItem Item(int16_t kind, std::array<const char*, 3> texts) {
        PlotItem p = MakeDefaultItem(kind);
        for (int s = 0; s < 3; ++s) p.texts[s] = texts[s];
        EXPECT_EQ(CompileItem(p, ft), err::kOk);
        return p;
    }
};

// Field (1, 0) from (0, 1) at t0 = 2 for duration 1: the backward record ends at t = 1, the
// forward one at t = 3 with x = 0 + 1 = 1.
TEST_F(Fixture, BothWaysAddsTheBackwardThenTheForwardRecord) {
    PlotItem p = Item(210, {"1", "0", ""});
    FieldStart s;
    s.start = {0, 1, 0};
    s.t0 = 2;
    s.duration = 1;
    s.direction = FieldDirection::Both;
    s.colour = 9;
    s.width = 2;
    // No stop callback is given, so nothing can interrupt it and it returns 0.
    EXPECT_EQ(AddFieldTrajectory(p, s, ft, PlaneRoom(p, map), tol, {}), 0);
    ASSERT_EQ(p.attachments.size(), 2u);
    // Newest first: the forward record, numbered after the backward one.
    EXPECT_EQ(p.attachments[0].tEnd, 3);
    EXPECT_EQ(p.attachments[1].tEnd, 1);
    EXPECT_EQ(p.attachments[0].serial, 1);
    EXPECT_EQ(p.attachments[1].serial, 0);
    EXPECT_EQ(p.attachments[0].colour, 9);
    Vec3 end;
    Real t = 0;
    ASSERT_TRUE(TrajectoryEndPoint(p, p.attachments[0], ft, map, PlaneRoom(p, map), tol, end, t));
    EXPECT_EQ(t, 3);
    EXPECT_TRUE(NearReal(end.x, 1, 1e-12L));
}

TEST_F(Fixture, StopKeyEndIsKeptAsTheRecordsEnd) {
    PlotItem p = Item(210, {"-y", "x", ""});
    p.fieldTimeFree = 0;  // time-dependent: never closes
    FieldStart s;
    s.start = {1, 0, 0};
    int calls = 0;
    // The callback returns the stop key on its 300th call, and AddFieldTrajectory passes that key
    // back.
    EXPECT_EQ(AddFieldTrajectory(p, s, ft, PlaneRoom(p, map), tol, [&] { return static_cast<int16_t>(++calls == 300 ? kStopKey : 0); }),
              kStopKey);
    ASSERT_EQ(p.attachments.size(), 1u);
    const Real reached = p.attachments[0].tEnd;
    EXPECT_GT(reached, 0);
    // The orbit from (1, 0) takes 2π per turn, so a stop partway leaves the end inside the first
    // turn.
    EXPECT_LT(reached, 2 * kPi);
    // Drawn again, it stops at the same time without any key.
    Vec3 end;
    Real t = 0;
    ASSERT_TRUE(TrajectoryEndPoint(p, p.attachments[0], ft, map, PlaneRoom(p, map), tol, end, t));
    EXPECT_EQ(t, reached);
}

TEST_F(Fixture, SlopeSolutionKeepsItsStepsAndEndsAtTheLast) {
    PlotItem p = Item(211, {"", "", "y"});
    // For y' = y from (0, 1), three Runge-Kutta steps of 0.1 end at x = 3 × 0.1 = 0.3.
    EXPECT_EQ(AddSlopeSolution(p, 0, 1, 0.1L, 3, SlopeMethod::RungeKutta, 4, 1, ft, map, tol, {}), 0);
    ASSERT_EQ(p.attachments.size(), 1u);
    EXPECT_EQ(p.attachments[0].tEnd, 3);
    // The method is kept as index 2, the step size as the record's value.
    EXPECT_EQ(p.attachments[0].engine1, 2);
    EXPECT_EQ(p.attachments[0].engineValue, 0.1L);
    Vec3 end;
    Real x = 0;
    ASSERT_TRUE(TrajectoryEndPoint(p, p.attachments[0], ft, map, PlaneRoom(p, map), tol, end, x));
    EXPECT_TRUE(NearReal(x, 0.3L, 1e-15L));
}

TEST(TrajectoryPenWidth, TakesOneToTwentyFiveElseOne) {
    EXPECT_EQ(TrajectoryPenWidth(1), 1);
    EXPECT_EQ(TrajectoryPenWidth(25), 25);
    EXPECT_EQ(TrajectoryPenWidth(26), 1);
    EXPECT_EQ(TrajectoryPenWidth(0), 1);
    // A width that is not a whole number also falls back to 1.
    EXPECT_EQ(TrajectoryPenWidth(2.5L), 1);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// "guardar como texto": the start is evaluated from the kept texts every
// time, so a parameter in them moves it; the duration stays.
TEST_F(Fixture, RecordKeptAsTextFollowsItsParameters) {
    PlotItem p = Item(210, {"1", "0", ""});
    ItemAttachment a = MakeFieldRecord(p, {0, 0, 0}, 0, 2, 1);
    a.type = 1210;
    // x', y' = 1, 0; the texts give x, y, an unused "0" and the start time. With A = 1 the start
    // is (1, 2) at t = 0.5, so after 2 it ends at x = 3, t = 2.5.
    a.formulas = {"A", "2", "0", "A/2"};
    ft.SetVariable(1, 1);
    Vec3 end;
    Real t = 0;
    ASSERT_TRUE(TrajectoryEndPoint(p, a, ft, map, PlaneRoom(p, map), tol, end, t));
    EXPECT_TRUE(NearReal(end.x, 3, 1e-12L));
    EXPECT_TRUE(NearReal(t, 2.5L, 1e-15L));
    // With A = -2 the start is (-2, 2) at t = -1, ending at x = 0, t = 1.
    ft.SetVariable(1, -2);
    ASSERT_TRUE(TrajectoryEndPoint(p, a, ft, map, PlaneRoom(p, map), tol, end, t));
    EXPECT_TRUE(NearReal(end.x, 0, 1e-12L));
    EXPECT_EQ(end.y, 2);
    EXPECT_TRUE(NearReal(t, 1, 1e-15L));
}

}  // namespace
}  // namespace zv
