// The curves of time windows: a field's trajectories as their coordinates
// against the time of the integration, and which coordinates each type of
// time window plots.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "formula/FormulaTranslator.h"
#include "ode/TimeCurves.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

struct ComponentCase {
    const char* name;
    int type;
    int dimension;
    std::array<bool, 3> shown;
};

class TimeComponentsTable : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(TimeComponentsTable, PlotsTheCoordinatesOfItsType) {
    const ComponentCase& c = GetParam();
    EXPECT_EQ(TimeComponents(c.type, c.dimension), c.shown);
}

INSTANTIATE_TEST_SUITE_P(, TimeComponentsTable,
                         ::testing::Values(ComponentCase{"PlaneX", 0, 2, {true, false, false}},
                                           ComponentCase{"PlaneY", 1, 2, {false, true, false}},
                                           ComponentCase{"PlaneAll", 2, 2, {true, true, false}},
                                           ComponentCase{"SpaceZ", 2, 3, {false, false, true}},
                                           ComponentCase{"SpaceAll", 3, 3, {true, true, true}},
                                           ComponentCase{"PlaneHasNoType3", 3, 2, {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeWindowRange, TakesTheOwnersRangeOfItsCoordinates) {
    const Vec3 lo{-3, -2, 0}, hi{4, 1, 5};
    Real low = 0, high = 0;
    TimeWindowRange(1, 2, lo, hi, low, high);
    EXPECT_EQ(low, -2);
    EXPECT_EQ(high, 1);
    TimeWindowRange(2, 2, lo, hi, low, high);  // x and y together
    EXPECT_EQ(low, -3);
    EXPECT_EQ(high, 4);
    TimeWindowRange(2, 3, lo, hi, low, high);  // z in space
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 5);
    TimeWindowRange(3, 3, lo, hi, low, high);
    EXPECT_EQ(low, -3);
    EXPECT_EQ(high, 5);
}

// t from -11.5 to 11.5 and the coordinates from -1.5 to 1.5 on 461 x 301 pixels.
WorldMap TimeMap() {
    ViewRect v;
    v.cornersMode = true;
    v.xMin = -11.5L, v.xMax = 11.5L, v.yMin = -1.5L, v.yMax = 1.5L;
    return *WorldMap::Make(v, ImageRect{0, 0, 461, 301});
}

// The owner's view: x and y from -5 to 5 on 401 x 401 pixels.
WorldMap OwnerMap() { return testsupport::SquareMap(401); }

struct CurveCase {
    const char* name;
    int type;
    int direction;
    // The coordinates each run follows, in the order x, y.
    std::vector<std::function<Real(Real)>> curves;
};

class RotationAgainstTime : public ::testing::TestWithParam<CurveCase> {};

// x' = -y, y' = x from (1, 0) at t = 0: x(t) = cos t, y(t) = sin t, one turn
// in either direction until the trajectory closes.
TEST_P(RotationAgainstTime, FollowsTheSolution) {
    const CurveCase& c = GetParam();
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(210);
    p.texts[0] = "-y";
    p.texts[1] = "x";
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ItemAttachment a = MakeFieldRecord(p, {1, 0, 0}, 0, 0, c.direction);
    a.colour = 7;
    p.attachments.push_back(a);

    const WorldMap owner = OwnerMap();
    TimeIntegration how;
    how.room = PlaneRoom(p, owner);
    how.tolerances = TolerancesFor(how.settings, owner.PixelSizeX());
    const CurveDrawing d = DrawTimeCurves(p, ft, how, TimeComponents(c.type, 2), TimeMap(), CurveOptions{}, {});

    ASSERT_EQ(d.runs.size(), c.curves.size());
    for (std::size_t r = 0; r < d.runs.size(); ++r) {
        const CurveRun& run = d.runs[r];
        EXPECT_TRUE(run.ownPen);
        EXPECT_EQ(run.pen.colour, 7);
        ASSERT_GT(run.world.size(), 100u);
        EXPECT_EQ(run.world.front().x, 0);  // starts at the record's time
        // Which curve a run follows: the one it starts on.
        const auto& f = std::fabs(run.world.front().y - 1) < 1e-9 ? c.curves.front() : c.curves.back();
        // The closing step ends at the start point itself: it is checked by its time alone.
        for (std::size_t i = 0; i + 1 < run.world.size(); ++i)
            EXPECT_NEAR(static_cast<double>(run.world[i].y), static_cast<double>(f(run.world[i].x)), 2e-3);
        // One whole turn, forward or backward.
        EXPECT_NEAR(static_cast<double>(run.world.back().x), c.direction * 2 * M_PI, 0.02);
    }
}

const auto kCos = [](Real t) { return std::cos(t); };
const auto kSin = [](Real t) { return std::sin(t); };

INSTANTIATE_TEST_SUITE_P(, RotationAgainstTime,
                         ::testing::Values(CurveCase{"XOfT", 0, 1, {kCos}}, CurveCase{"YOfT", 1, 1, {kSin}},
                                           CurveCase{"BothOfT", 2, 1, {kCos, kSin}},
                                           CurveCase{"Backward", 2, -1, {kCos, kSin}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawTimeCurves, ShowsOnlyVectorFields) {
    FormulaTranslator ft;
    PlotItem slope = MakeDefaultItem(211);
    slope.texts[2] = "x";
    ASSERT_EQ(CompileItem(slope, ft), err::kOk);
    slope.attachments.push_back(MakeSlopeRecord(slope, 0, 0, 0.1L, 20, SlopeMethod::Euler));
    TimeIntegration how;
    how.room = PlaneRoom(slope, OwnerMap());
    how.tolerances = TolerancesFor(how.settings, OwnerMap().PixelSizeX());
    EXPECT_TRUE(DrawTimeCurves(slope, ft, how, {true, true, false}, TimeMap(), CurveOptions{}, {}).runs.empty());
}

}  // namespace
}  // namespace zv
