/*
 * Tests FitViewToBox, which sets a ViewModel's centre view so a WorldBox fits with a margin of 3%
 * at equal scales on both axes. Whichever side of the box is larger against the window's shape
 * sets both half sizes. A successful fit records a step that CanGoBack reports, while an empty box
 * returns kNadaQueHacer and changes nothing.
 */
#include "layers/ViewFit.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/RealNear.h"

namespace {

using zv::Real;
using zv::ViewModel;
using zv::WorldBox;
using zv::test::NearReal;
namespace err = zv::err;

TEST(FitViewToBox, CentresWithMarginAtEqualScales) {
    struct Row {
        const char* name;
        zv::WorldPoint a;
        zv::WorldPoint b;
        Real centreX;
        Real centreY;
        Real halfWidth;
        Real halfHeight;
    };
    // A window twice as wide as high: half height = half width / 2 (about).
    const Real ratio = 200.0L / 401.0L;
    // Wide box: half width 5 × 1.03 = 5.15, and half height 5.15 × 200/401, about 2.57, which
    // covers the box's 0.5. Tall box: half height 4.12, and half width 4.12 ÷ ratio, about 8.26. A
    // single point uses a default half height of 5.
    const Row rows[] = {
        {"wide box keeps its width", {0, 0}, {10, 1}, 5, 0.5L, 5 * 1.03L, 5 * 1.03L * ratio},
        {"tall box widens the view", {-1, -4}, {1, 4}, 0, 0, 4 * 1.03L / ratio, 4 * 1.03L},
        {"a single point gets the default size", {3, 3}, {3, 3}, 3, 3, 5 * 1.03L / ratio, 5 * 1.03L},
    };
    for (const Row& r : rows) {
        ViewModel v;
        ASSERT_TRUE(v.Resize(401, 200));
        WorldBox box;
        box.Add(r.a);
        box.Add(r.b);
        box.Add({std::numeric_limits<Real>::quiet_NaN(), 1e9L});  // undefined values do not count
        ASSERT_EQ(zv::FitViewToBox(v, box), err::kOk) << r.name;
        EXPECT_TRUE(NearReal(v.View().centreX, r.centreX, 1e-16L)) << r.name;
        EXPECT_TRUE(NearReal(v.View().centreY, r.centreY, 1e-16L)) << r.name;
        EXPECT_TRUE(NearReal(v.View().halfWidth, r.halfWidth, 1e-15L)) << r.name;
        EXPECT_TRUE(NearReal(v.View().halfHeight, r.halfHeight, 1e-15L)) << r.name;
        EXPECT_FALSE(v.View().cornersMode) << r.name;
        EXPECT_TRUE(v.CanGoBack()) << r.name;
    }
}

TEST(FitViewToBox, AfterAViewByCornersTheFitHasEqualScales) {
    ViewModel v;
    ASSERT_TRUE(v.Resize(401, 200));
    // The corner view fits 10 × 1 into a window about twice as wide as high, so the two pixel
    // sizes differ.
    ASSERT_EQ(v.SetCornerView(0, 0, 10, 1, true), err::kOk);  // x squeezed, y stretched
    ASSERT_GT(v.Map().PixelSizeX() / v.Map().PixelSizeY(), 2);  // unequal scales before the fit
    WorldBox box;
    box.Add({-1, -4});
    box.Add({1, 4});
    ASSERT_EQ(zv::FitViewToBox(v, box), err::kOk);
    // The fit returns to aspect 1 even though the view before it was set by corners.
    EXPECT_EQ(v.View().aspect, 1);
    EXPECT_TRUE(NearReal(v.View().halfHeight / v.View().halfWidth, 200.0L / 401.0L, 1e-15L));  // as any centre view
    EXPECT_GE(v.View().halfHeight, 4 * 1.03L);
    EXPECT_GE(v.View().halfWidth, 1 * 1.03L);
}

TEST(FitViewToBox, EmptyBoxChangesNothing) {
    ViewModel v;
    ASSERT_TRUE(v.Resize(300, 300));
    EXPECT_EQ(zv::FitViewToBox(v, WorldBox{}), err::kNadaQueHacer);
    // Nothing was recorded, so there is no step to go back to, and the pan text stays at its
    // default.
    EXPECT_FALSE(v.CanGoBack());
    EXPECT_EQ(v.PanPercentText(), "1.00");
}

}  // namespace
