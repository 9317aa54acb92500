// The observer, the projection and the fit of the 3D window's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot3d/SceneView.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/Vec3Math.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;

// Angle of the eye above the horizontal plane through the centre: the arctangent of the height
// difference over the horizontal distance. It is 0 on the centre's level and near pi/2 high above
// it.
Real Elevation(const SceneView& v) {
    const Vec3 d = v.observer - v.centre;
    return std::atan(d.z / std::sqrt(d.x * d.x + d.y * d.y));
}

// One box and eye for the round trip. cubic is copied into cubicMode before BoxChanged, so the
// case decides how the box is scaled.
struct ProjectionCase {
    const char* name;
    bool cubic;
    Vec3 lo, hi, eye;
};

// The third case is 38 units wide in x but only 0.5 high, so the round trip also runs through a
// strongly unequal cubic box.
const ProjectionCase kProjectionCases[] = {
    {"DefaultEye", false, {-1, -1, -1}, {1, 1, 1}, {60, 80, 60}},
    {"OffCentreBox", false, {2, -5, 0}, {4, 3, 0.5L}, {-30, 7, -12}},
    {"CubicFlatBox", true, {2, -5, 0}, {40, 3, 0.5L}, {90, 70, 20}},
};

class Projection : public testing::TestWithParam<ProjectionCase> {};

TEST_P(Projection, UnprojectedPointsProjectBackAndLieOnThePlaneThroughTheCentre) {
    const ProjectionCase& c = GetParam();
    SceneView v = MakeSceneView();
    v.boxLo = c.lo;
    v.boxHi = c.hi;
    v.observer = c.eye;
    v.cubicMode = c.cubic;
    // Called after every field is set, so the centre and projection derived from them match the
    // new box and eye.
    BoxChanged(v);
    const WorldPoint centre = ProjectPoint(v, v.centre);
    EXPECT_TRUE(NearReal(centre.x, 0, 1e-15L));
    EXPECT_TRUE(NearReal(centre.y, 0, 1e-15L));
    for (const WorldPoint uv : {WorldPoint{0.3L, -0.2L}, WorldPoint{-1.5L, 2.25L}, WorldPoint{7, 0}}) {
        const Vec3 p = UnprojectPoint(v, uv);
        const WorldPoint back = ProjectPoint(v, p);
        EXPECT_TRUE(NearReal(back.x, uv.x, 1e-14L)) << c.name;
        EXPECT_TRUE(NearReal(back.y, uv.y, 1e-14L)) << c.name;
        // q is the point's offset from the centre in projection space. A zero dot product with
        // sight means each unprojected point lies in the plane through the centre at right angles
        // to the line of sight.
        const Vec3 q = ProjectionSpace(v, p) - ProjectionSpace(v, v.centre);
        EXPECT_TRUE(NearReal(Dot(q, v.sight), 0, 1e-12L)) << c.name;
    }
}

// The generator names each instance from the case's name field, so those names must be valid
// test-name text.
INSTANTIATE_TEST_SUITE_P(Cases, Projection, testing::ValuesIn(kProjectionCases),
                         [](const testing::TestParamInfo<ProjectionCase>& i) { return std::string(i.param.name); });

// With the default eye, the z axis projects straight up the picture (x = 0, y > 0).
TEST(Projection, DefaultEyeShowsZUpAndXTowardTheLowerLeft) {
    const SceneView v = MakeSceneView();
    const WorldPoint z = ProjectPoint(v, {0, 0, 1});
    EXPECT_TRUE(NearReal(z.x, 0, 1e-15L));
    EXPECT_GT(z.y, 0);
    const WorldPoint x = ProjectPoint(v, {1, 0, 0});
    EXPECT_LT(x.x, 0);
    EXPECT_LT(x.y, 0);
}

// One step to the right turns the eye's azimuth by pi/30. The left step undoes it, and the height
// is never touched, so z is compared exactly.
TEST(Observer, RightThenLeftReturnsTheEye) {
    SceneView v = MakeSceneView();
    const Vec3 start = v.observer;
    RotateObserver(v, true);
    EXPECT_FALSE(NearReal(v.observer.x, start.x, 1e-6L));
    // One step turns the eye by the rotation step about the vertical through the centre.
    const Real before = std::atan2(start.y, start.x), after = std::atan2(v.observer.y, v.observer.x);
    EXPECT_TRUE(NearReal(after - before, std::numbers::pi_v<Real> / 30, 1e-15L));
    RotateObserver(v, false);
    EXPECT_TRUE(NearReal(v.observer.x, start.x, 1e-15L));
    EXPECT_TRUE(NearReal(v.observer.y, start.y, 1e-15L));
    EXPECT_EQ(v.observer.z, start.z);
}

// Each upward step covers 2.5 % of the remaining angle to the pole. From level, the first step
// gives 0.025 × pi/2 ≈ 0.0393, and the second adds 0.025 × (pi/2 − 0.0393). The horizontal
// distance stays hypot(60, 80) = 100 throughout.
TEST(Observer, ElevationStepsApproachThePolesWithoutReachingThem) {
    SceneView v = MakeSceneView();
    v.observer = {60, 80, 0};
    UpdateProjection(v);
    constexpr Real kHalfPi = std::numbers::pi_v<Real> / 2;
    ElevateObserver(v, true);
    EXPECT_TRUE(NearReal(Elevation(v), 0.025L * kHalfPi, 1e-15L));
    const Real phi = Elevation(v);
    ElevateObserver(v, true);
    EXPECT_TRUE(NearReal(Elevation(v), phi + 0.025L * (kHalfPi - phi), 1e-15L));
    for (int i = 0; i < 8; ++i) ElevateObserver(v, true);
    EXPECT_LT(Elevation(v), kHalfPi);
    EXPECT_TRUE(NearReal(std::hypot(v.observer.x, v.observer.y), 100, 1e-15L));  // x and y stay
    for (int i = 0; i < 400; ++i) ElevateObserver(v, false);
    EXPECT_GT(Elevation(v), -kHalfPi);
    EXPECT_LT(Elevation(v), -1.5L);
}

// Moving closer halves the distance to the centre, which is why the midpoint is the step that was
// refused.
TEST(Observer, CloserStopsBeforeTheFootprintAndFartherComesBackWithinTheLimit) {
    SceneView v = MakeSceneView();
    for (int i = 0; i < 100; ++i) MoveObserverCloser(v);
    EXPECT_FALSE(TooClose(v, v.observer));
    // The next step would have entered the footprint.
    EXPECT_TRUE(TooClose(v, 0.5L * (v.observer + v.centre)));

    // The L1 distance is 90000 against a limit of 60000. One halving gives 15000 per coordinate,
    // an L1 distance of 45000, which is already within the limit, so the loop stops there.
    v.observer = {30000, 30000, 30000};  // beyond 10000 box diagonals (L1 of the box is 6)
    ASSERT_TRUE(TooFar(v, v.observer));
    MoveObserverFarther(v);
    EXPECT_FALSE(TooFar(v, v.observer));
    EXPECT_GT(L1(v.observer, v.centre), 5000 * 6);  // halved back only as far as needed
    EXPECT_TRUE(NearReal(v.observer.x, 15000, 1e-18L));
}

// Moving to infinity keeps the unit direction of the eye and sets its distance to exactly 6000.
TEST(Observer, InfinityKeepsTheDirectionAndIsometricLooksAlongTheDiagonal) {
    SceneView v = MakeSceneView();
    const Vec3 dir = v.observer - v.centre;
    MoveObserverToInfinity(v);
    EXPECT_TRUE(NearReal(Length(v.observer - v.centre), 6000, 1e-15L));
    EXPECT_TRUE(NearReal(Dot(v.observer - v.centre, dir) / (Length(dir) * 6000), 1, 1e-15L));
    MakeIsometric(v);
    // The default centre is the origin, so equal coordinates put the eye on the diagonal through
    // it.
    EXPECT_EQ(v.observer.x, 48000);
    EXPECT_EQ(v.observer.y, 48000);
    EXPECT_EQ(v.observer.z, 48000);
}

// A refused eye leaves the observer unchanged. An eye outside the footprint and near enough is
// accepted as given.
TEST(Observer, TheDialogRefusesAnEyeOverTheBoxOrTooFarAway) {
    SceneView v = MakeSceneView();
    const Vec3 before = v.observer;
    EXPECT_EQ(SetObserver(v, {0.5L, -1, 40}), err::kDemasiadoCercano);  // on the footprint's edge
    EXPECT_EQ(SetObserver(v, {1e6L, 0, 0}), err::kDemasiadoLejos);
    EXPECT_EQ(v.observer.x, before.x);
    EXPECT_EQ(SetObserver(v, {3, 4, 5}), err::kOk);
    EXPECT_EQ(v.observer.z, 5);
}

// Both invalid eyes are replaced by the default x offset of 60 and y offset of 80.
TEST(Observer, AnEyeOnTheVerticalThroughTheCentreOrNotFiniteGoesBackToTheDefaultOffset) {
    SceneView v = MakeSceneView();
    v.observer = {0, 0, 50};
    ValidateObserver(v);
    EXPECT_EQ(v.observer.x, 60);
    v.observer = {std::nanl(""), 1, 1};
    ValidateObserver(v);
    EXPECT_EQ(v.observer.y, 80);
}

// With no visible item, ComputeSceneBox returns false and keeps the old box. A hidden item counts
// as none.
TEST(SceneBox, NoShownItemKeepsTheBoxAndAFlatBoxGetsHeightOne) {
    SceneView v = MakeSceneView();
    ItemArray items;
    EXPECT_FALSE(ComputeSceneBox(v, items));
    EXPECT_EQ(v.boxHi.z, 1);
    int index = 0;
    ASSERT_EQ(AddSurfaceItem(items, kExplicitSurface, index), err::kOk);
    items.Item(index).boxLo = {-2, -3, 5};
    items.Item(index).boxHi = {2, 3, 5};
    items.Item(index).visible = 0;
    EXPECT_FALSE(ComputeSceneBox(v, items));
    items.Item(index).visible = 1;
    ASSERT_TRUE(ComputeSceneBox(v, items));
    EXPECT_EQ(v.boxLo.z, 5);
    // A flat z range of 5..5 is widened to 5..6, which puts the centre at 5.5.
    EXPECT_EQ(v.boxHi.z, 6);
    EXPECT_TRUE(NearReal(v.centre.z, 5.5L, 1e-18L));
    EXPECT_TRUE(NearReal(v.sightStep, 0.01L, 1e-15L));
    // With x spanning −2..2, that is 4 units, cubeScale.x comes out as 0.25.
    EXPECT_TRUE(NearReal(v.cubeScale.x, 0.25L, 1e-18L));
}

struct FitCase {
    const char* name;
    int32_t width, height;
    bool axes;
};

const FitCase kFitCases[] = {{"Wide", 1000, 300, false}, {"Tall", 300, 900, false}, {"WithAxes", 640, 480, true}};

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, TheViewHoldsEveryProjectedCornerOfTheBoxAndTheAxes) {
    const FitCase& c = GetParam();
    SceneView v = MakeSceneView();
    v.boxLo = {-3, 0.5L, -1};
    v.boxHi = {2, 4, 7};
    BoxChanged(v);
    const ImageRect image{0, 0, c.width, c.height};
    const ViewRect r = FitWindow(v, c.axes, image);
    auto inside = [&](const Vec3& p) {
        const WorldPoint w = ProjectPoint(v, p);
        return r.xMin <= w.x && w.x <= r.xMax && r.yMin <= w.y && w.y <= r.yMax;
    };
    // Bits 0, 1 and 2 of k choose hi or lo for x, y and z in turn, which visits all 8 corners.
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(inside({(k & 1) ? v.boxHi.x : v.boxLo.x, (k & 2) ? v.boxHi.y : v.boxLo.y,
                            (k & 4) ? v.boxHi.z : v.boxLo.z}))
            << c.name << " corner " << k;
    if (c.axes) {
        // The positive z axis reaches 1.3 × boxHi.z = 9.1, and the positive y axis reaches 1.3 ×
        // 4.
        EXPECT_TRUE(NearReal(v.axisPositive.z, 9.1L, 1e-15L));
        EXPECT_EQ(v.axisPositive.y, 1.3L * 4);
        EXPECT_EQ(v.axisNegative.y, -1);  // 1.3 x 0.5 lies above -0.001
        EXPECT_TRUE(inside({0, 0, v.axisPositive.z}));
        EXPECT_TRUE(inside({v.axisNegative.x, 0, 0}));
    }
    // Equal scales on both axes.
    const auto map = WorldMap::Make(r, image);
    // Make can fail, so the result is checked before its pixel sizes are read.
    ASSERT_TRUE(map);
    EXPECT_TRUE(NearReal(map->PixelSizeX(), map->PixelSizeY(), 0.01L));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Fit, testing::ValuesIn(kFitCases),
                         [](const testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zv
