// What the 3D window's view dialogs read and change, without a window: the
// observer's three numbers, the six fields of a box, the axis ends locked
// and unlocked, and an item's own box.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "formula/FormulaTranslator.h"
#include "plot3d/ObserverForm.h"
#include "plot3d/SpaceBoxForm.h"
#include "plot3d/SurfaceKinds.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;

constexpr Real kPi = std::numbers::pi_v<Real>;

struct SphericalCase {
    const char* name;
    Vec3 eye;
    ObserverNumbers shown;  // rho, theta, phi in radians
};

// The quadrants, the vertical plane x = 0, and the eye at the origin, where
// phi is pi on and below the level z = 0.
const SphericalCase kSphericalCases[] = {
    {"FirstQuadrant", {60, 80, 60}, {std::sqrt(13600.0L), std::atan(80.0L / 60), std::acos(60 / std::sqrt(13600.0L))}},
    {"ThirdQuadrant", {-3, -3, 0}, {std::sqrt(18.0L), -3 * kPi / 4, kPi / 2}},
    {"SecondQuadrant", {-1, 1, -1}, {std::sqrt(3.0L), 3 * kPi / 4, std::acos(-1 / std::sqrt(3.0L))}},
    {"OnThePlaneXZeroBelowTheAxis", {0, -5, 5}, {std::sqrt(50.0L), -kPi / 2, kPi / 4}},
    {"OriginAtLevelZero", {0, 0, 0}, {0, kPi / 2, kPi}},
};

class ObserverNumbersTest : public testing::TestWithParam<SphericalCase> {};

TEST_P(ObserverNumbersTest, ShowTheSphericalFormAndTypeTheSameEyeBack) {
    const SphericalCase& c = GetParam();
    const ObserverNumbers radians = ObserverShown(c.eye, true, false);
    const ObserverNumbers degrees = ObserverShown(c.eye, true, true);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(NearReal(radians[i], c.shown[i], 1e-15L)) << c.name << " " << i;
        const Real unit = i == 0 ? 1 : 180 / kPi;
        EXPECT_TRUE(NearReal(degrees[i], c.shown[i] * unit, 1e-15L)) << c.name << " " << i;
    }
    for (bool inDegrees : {false, true}) {
        const Vec3 back = ObserverTyped(inDegrees ? degrees : radians, true, inDegrees);
        EXPECT_TRUE(NearReal(back.x, c.eye.x, 1e-15L)) << c.name;
        EXPECT_TRUE(NearReal(back.y, c.eye.y, 1e-15L)) << c.name;
        EXPECT_TRUE(NearReal(back.z, c.eye.z, 1e-15L)) << c.name;
    }
    const ObserverNumbers cartesian = ObserverShown(c.eye, false, true);
    EXPECT_EQ(cartesian[0], c.eye.x);
    EXPECT_EQ(cartesian[2], c.eye.z);
}

INSTANTIATE_TEST_SUITE_P(Eyes, ObserverNumbersTest, testing::ValuesIn(kSphericalCases),
                         [](const testing::TestParamInfo<SphericalCase>& i) { return std::string(i.param.name); });

// The six fields read through the formula language.
class SpaceBoxFields : public testing::Test {
protected:
    BindingOutcome Read(const std::array<const char*, 6>& typed, SpaceBox& box) {
        ControlValues values;
        for (int i = 0; i < 6; ++i) values.fields[spacebox::kXMin + i] = typed[static_cast<std::size_t>(i)];
        return ReadBinding(SpaceBoxBinding(), values, TranslatorReader(ft_), box);
    }
    FormulaTranslator ft_;
};

TEST_F(SpaceBoxFields, AMaximumAtItsMinimumPlusTheGapIsTakenAndBelowItIsInconsistent) {
    SpaceBox box{{-9, -9, -9}, {9, 9, 9}};
    ASSERT_EQ(Read({"-1", "2pi", "0", "0.0000000000001", "-3", "-3+1"}, box).error, err::kOk);
    EXPECT_TRUE(NearReal(box.hi.x, 2 * kPi, 1e-15L));
    EXPECT_EQ(box.hi.y, 1e-13L);
    EXPECT_EQ(box.lo.z, -3);

    const SpaceBox before = box;
    const BindingOutcome equal = Read({"0", "0", "0", "1", "0", "1"}, box);
    EXPECT_EQ(equal.error, err::kDatosInconsistentes);
    EXPECT_EQ(equal.focus, spacebox::kXMin + 1);
    const BindingOutcome unread = Read({"0", "1", "0", "1", "sin(", "1"}, box);
    EXPECT_NE(unread.error, err::kOk);
    EXPECT_EQ(unread.focus, spacebox::kXMin + 4);
    EXPECT_EQ(box.hi.x, before.hi.x);  // a refusal leaves the box as it was
}

TEST(AxisEnds, LockingTheSameEndsAgainChangesNothingAndUnlockingOnlyOnce) {
    SceneView v = MakeSceneView();
    const SpaceBox ends{{-2, -3, -4}, {5, 6, 7}};
    EXPECT_TRUE(LockAxisEnds(v, ends));
    EXPECT_TRUE(v.axisLengthsLocked);
    EXPECT_EQ(v.axisPositive.z, 7);
    EXPECT_FALSE(LockAxisEnds(v, ends));
    // Locked ends survive a fit; unlocked ones follow the box at the next one.
    v.boxHi = {10, 10, 10};
    FitWindow(v, true, ImageRect{0, 0, 400, 300});
    EXPECT_EQ(v.axisPositive.x, 5);
    EXPECT_TRUE(UnlockAxisEnds(v));
    EXPECT_FALSE(UnlockAxisEnds(v));
    FitWindow(v, true, ImageRect{0, 0, 400, 300});
    EXPECT_TRUE(NearReal(v.axisPositive.x, 13, 1e-17L));
}

TEST(ItemBox, TemplatesByKindAndChangesBeyondTheTolerance) {
    EXPECT_EQ(ItemBoxTemplate(kExplicitSurface), "AUTOBOXA");
    EXPECT_EQ(ItemBoxTemplate(kPlane), "AUTOBOXA");
    EXPECT_EQ(ItemBoxTemplate(305), "AUTOBOXB");
    EXPECT_EQ(ItemBoxTemplate(310), "AUTOBOXB");
    EXPECT_EQ(ItemBoxTemplate(304), "AUTOBOXC");
    EXPECT_EQ(ItemBoxTemplate(309), "AUTOBOXC");

    PlotItem p;
    p.kind = kExplicitSurface;
    p.AutomaticBox() = 1;
    CapsAtBox(p) = 0;
    p.boxLo = {-1, -1, -1};
    p.boxHi = {1, 1, 1};
    // Not fixed: the typed corners are not looked at.
    EXPECT_FALSE(ApplyItemBox(p, {{{5, 5, 5}, {6, 6, 6}}, false, false}));
    EXPECT_EQ(p.boxLo.x, -1);
    ASSERT_TRUE(ApplyItemBox(p, {{{-1, -1, -1}, {1, 1, 1}}, true, true}));
    EXPECT_EQ(p.AutomaticBox(), 0);
    EXPECT_EQ(CapsAtBox(p), 1);
    // Corners within 1e-16 count as the same; a larger move is a change.
    EXPECT_FALSE(ApplyItemBox(p, {{{-1, -1, -1}, {1, 1, 1 + 5e-17L}}, true, true}));
    EXPECT_TRUE(ApplyItemBox(p, {{{-1, -1, -1}, {1, 1, 1 + 1e-15L}}, true, true}));
    EXPECT_EQ(p.boxHi.z, 1 + 1e-15L);
}

}  // namespace
}  // namespace zv
