/*
 * Tests drive a ViewModel through resizing, zooming, panning, squaring, dialog input, stored-state
 * restore and the back history. They read the results through View(), Map(), SavedCount() and
 * CanGoBack(). Each test builds its model with Sized, because the map exists only once Resize has
 * accepted a client area of at least two by two. Most expected numbers follow from three defaults:
 * a view from -5 to 5 across the width, a zoom factor of 1.01 and a pan fraction of 0.01.
 */
#include "layers/ViewModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/RealNear.h"

namespace {

using zv::ErrorCode;
using zv::PanDirection;
using zv::Real;
using zv::ViewModel;
using zv::test::NearReal;
namespace err = zv::err;

// Fails the calling test if the size is refused, so every model it returns has a usable map.
ViewModel Sized(int32_t w, int32_t h) {
    ViewModel v;
    EXPECT_TRUE(v.Resize(w, h));
    return v;
}

// Compares all four extents against one tolerance; in centre mode these are the extents derived
// from centre and half sizes.
void ExpectExtents(const ViewModel& v, Real xMin, Real xMax, Real yMin, Real yMax, Real tol) {
    EXPECT_TRUE(NearReal(v.View().xMin, xMin, tol));
    EXPECT_TRUE(NearReal(v.View().xMax, xMax, tol));
    EXPECT_TRUE(NearReal(v.View().yMin, yMin, tol));
    EXPECT_TRUE(NearReal(v.View().yMax, yMax, tol));
}

TEST(ViewModel, NewWindowShowsTheDefaultView) {
    // 401 columns leave 400 pixel gaps, so the 10-unit default width gives 10 / 400 = 0.025 units
    // per pixel.
    const ViewModel v = Sized(401, 401);
    ExpectExtents(v, -5, 5, -5, 5, 1e-18L);
    EXPECT_FALSE(v.View().cornersMode);
    EXPECT_TRUE(NearReal(v.Map().PixelSizeX(), 0.025L, 1e-18L));
    EXPECT_TRUE(NearReal(v.ZoomFactor(), 1.01L, 0));
    EXPECT_TRUE(NearReal(v.PanFraction(), 0.01L, 0));
    EXPECT_FALSE(v.CanGoBack());
}

TEST(ViewModel, ClientAreaBelowTwoByTwoRecomputesNothing) {
    ViewModel v = Sized(401, 301);
    const Real before = v.Map().PixelSizeX();
    // A width of 1 or a height of 0 returns false and must leave the previous 401-column map and
    // its scale untouched.
    EXPECT_FALSE(v.Resize(1, 300));
    EXPECT_FALSE(v.Resize(300, 0));
    EXPECT_EQ(v.Map().Image().width, 401);
    EXPECT_EQ(v.Map().PixelSizeX(), before);
    // Two by two is the smallest area accepted.
    EXPECT_TRUE(v.Resize(2, 2));
}

TEST(ViewModel, ResizeKeepsCornersButRecomputesCentreModeHeight) {
    ViewModel v = Sized(401, 401);
    // The arguments are centre x, centre y, half width, half height and the corners flag, so this
    // view spans x from -1 to 1 and y from -10 to 10.
    ASSERT_EQ(v.SetCornerView(0, 0, 1, 10, true), err::kOk);
    ASSERT_TRUE(v.Resize(801, 201));
    // Corners mode pins all four extents, so the wider, flatter window changes only the pixel
    // scales.
    ExpectExtents(v, -1, 1, -10, 10, 1e-17L);

    ViewModel c = Sized(401, 401);
    ASSERT_TRUE(c.Resize(401, 201));
    // Centre mode keeps the half width of 5 and refits the height to the window: 5 × 201 / 401 ≈
    // 2.506.
    EXPECT_TRUE(NearReal(c.View().halfHeight, 5 * 201.0L / 401.0L, 1e-17L));
}

TEST(ViewModel, ZoomInThenOutRestoresTheExtentsAroundAFixedCentre) {
    for (const bool corners : {false, true}) {
        ViewModel v = Sized(500, 300);
        ASSERT_EQ(v.SetCornerView(2, -3, 4, 1, corners), err::kOk);
        const zv::ViewRect start = v.View();
        // Zoom(false) narrows the view, so half width 4 becomes 4 / 1.01 while the centre (2, -3)
        // stays put in both modes.
        ASSERT_EQ(v.Zoom(false), err::kOk);
        EXPECT_TRUE(NearReal(v.View().halfWidth, start.halfWidth / 1.01L, 1e-17L)) << "corners " << corners;
        EXPECT_TRUE(NearReal(v.View().centreX, 2, 1e-17L));
        EXPECT_TRUE(NearReal(v.View().centreY, -3, 1e-17L));
        ASSERT_EQ(v.Zoom(true), err::kOk);
        // Multiplying back by 1.01 restores the extents only up to rounding, hence the looser
        // tolerance.
        ExpectExtents(v, start.xMin, start.xMax, start.yMin, start.yMax, 1e-15L);
        EXPECT_EQ(v.View().cornersMode, corners);
    }
}

TEST(ViewModel, HundredRightStepsMoveOneFullWidth) {
    ViewModel v = Sized(400, 300);
    // Each step moves 1% of the 10-unit width, which is 0.1 units; a hundred steps move 10 units
    // and take -5..5 to 5..15.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(v.PanStep(PanDirection::Right), err::kOk);
    ExpectExtents(v, 5, 15, v.View().centreY - v.View().halfHeight, v.View().centreY + v.View().halfHeight, 1e-15L);
    // A horizontal step must not change the vertical centre at all, so the tolerance is zero.
    EXPECT_TRUE(NearReal(v.View().centreY, 0, 0));
}

TEST(ViewModel, PanStepsGoTheirWay) {
    struct Row {
        const char* name;
        PanDirection direction;
        Real dx;
        Real dy;
    };
    const Row rows[] = {{"left", PanDirection::Left, -0.1L, 0},
                        {"right", PanDirection::Right, 0.1L, 0},
                        {"down", PanDirection::Down, 0, -0.2L},
                        {"up", PanDirection::Up, 0, 0.2L}};
    for (const Row& r : rows) {
        ViewModel v = Sized(401, 401);
        // This view is 10 wide and 20 tall, so a 1% step is 0.1 sideways and 0.2 up or down, as
        // the rows expect.
        ASSERT_EQ(v.SetCornerView(0, 0, 5, 10, true), err::kOk);
        ASSERT_EQ(v.PanStep(r.direction), err::kOk) << r.name;
        EXPECT_TRUE(NearReal(v.View().centreX, r.dx, 1e-17L)) << r.name;
        EXPECT_TRUE(NearReal(v.View().centreY, r.dy, 1e-17L)) << r.name;
        EXPECT_TRUE(v.View().cornersMode) << r.name;
    }
}

TEST(ViewModel, SquareWidensTheFinerAxisAndKeepsTheWholeView) {
    struct Row {
        const char* name;
        Real hx;
        Real hy;
        Real expectHalf;
    };
    const Row rows[] = {{"tall view: x widens", 1, 10, 10}, {"wide view: y widens", 10, 1, 10}};
    for (const Row& r : rows) {
        ViewModel v = Sized(401, 401);
        // On the square 401 by 401 window, half extents of 1 and 10 are evened out by widening the
        // smaller one to 10, so the whole requested area stays in view.
        ASSERT_EQ(v.SetCornerView(0, 0, r.hx, r.hy, true), err::kOk);
        ASSERT_TRUE(v.CanSquare());
        ASSERT_EQ(v.Square(), err::kOk) << r.name;
        ExpectExtents(v, -r.expectHalf, r.expectHalf, -r.expectHalf, r.expectHalf, 1e-15L);
        EXPECT_FALSE(v.View().cornersMode) << r.name;
        EXPECT_TRUE(NearReal(v.View().aspect, 1, 0));
    }
    ViewModel centred = Sized(401, 401);
    // The default view on a square window is already square, so Square returns err::kNadaQueHacer
    // and saves nothing to go back to.
    EXPECT_EQ(centred.Square(), err::kNadaQueHacer);
    EXPECT_FALSE(centred.CanGoBack());
}

TEST(ViewModel, CentreViewGrowsUntilTheRequestedHeightFits) {
    ViewModel v = Sized(401, 201);
    // With the corners flag false, a half height of 5 must fit on 201 rows, so the half width
    // grows to 5 × 401 / 201 ≈ 9.975.
    ASSERT_EQ(v.SetCornerView(0, 0, 1, 5, false), err::kOk);
    EXPECT_TRUE(NearReal(v.View().halfHeight, 5, 1e-16L));
    EXPECT_TRUE(NearReal(v.View().halfWidth, 5 * 401.0L / 201.0L, 1e-16L));
    // A height that already fits leaves the width alone.
    ASSERT_EQ(v.SetCornerView(0, 0, 8, 1, false), err::kOk);
    // A half width of 8 already yields 8 × 201 / 401 ≈ 4.01 of half height, which is more than the
    // 1 requested.
    EXPECT_TRUE(NearReal(v.View().halfWidth, 8, 0));
}

TEST(ViewModel, TenChangesAreUndoneByTenStepsBack) {
    ViewModel v = Sized(300, 200);
    ASSERT_EQ(v.SetCornerView(1, 2, 3, 4, true), err::kOk);
    const zv::ViewRect first = v.View();
    // The model is rebuilt the same way, so the loop starts from a view equal to first.
    v = Sized(300, 200);
    ASSERT_EQ(v.SetCornerView(1, 2, 3, 4, true), err::kOk);
    for (int i = 0; i < 10; ++i) {
        // The last change leaves corners mode, so going back must restore it.
        const ErrorCode code = i == 9       ? v.Square()
                               : i % 2 == 0 ? v.Zoom(true)
                                            : v.PanStep(PanDirection::Up);
        ASSERT_EQ(code, err::kOk) << "change " << i;
    }
    // Eleven views can be gone back to: the window's first view, the corner view and the nine
    // views before the last change.
    EXPECT_EQ(v.SavedCount(), 11u);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(v.PreviousView());
    ExpectExtents(v, first.xMin, first.xMax, first.yMin, first.yMax, 1e-16L);
    EXPECT_TRUE(v.View().cornersMode);
    EXPECT_TRUE(NearReal(v.View().aspect, first.aspect, 1e-16L));
    ASSERT_TRUE(v.PreviousView());  // back to the window's first view
    // A 300 by 200 window gives the default a half height of 5 × 200 / 300 ≈ 3.333.
    ExpectExtents(v, -5, 5, -5 * 200.0L / 300.0L, 5 * 200.0L / 300.0L, 1e-16L);
    EXPECT_FALSE(v.CanGoBack());
    // With the history empty, PreviousView returns false and leaves the view unchanged.
    EXPECT_FALSE(v.PreviousView());
}

TEST(ViewModel, ResetForgetsEverything) {
    ViewModel v = Sized(401, 401);
    ASSERT_EQ(v.SetCornerView(3, 3, 1, 2, true), err::kOk);
    ASSERT_EQ(v.Zoom(true), err::kOk);
    v.Reset();
    ExpectExtents(v, -5, 5, -5, 5, 1e-18L);
    EXPECT_FALSE(v.View().cornersMode);
    EXPECT_FALSE(v.CanGoBack());
}

TEST(ViewModel, ChangesThatWouldLeaveTheNumbersAreRefused) {
    struct Row {
        const char* name;
        Real factor;
        bool out;
    };
    // With a huge factor a few steps reach below SMALL or beyond the
    // extended range; the last good view must survive.
    const Row rows[] = {{"zoom in below SMALL", 1e100L, false}, {"zoom out to infinity", 1e100L, true}};
    for (const Row& r : rows) {
        ViewModel v = Sized(401, 401);
        // With a factor of 1e100, each zoom step leaves the usable range within a few calls; the
        // loop stops at the first refusal, or after 1000 steps.
        ASSERT_EQ(v.SetZoomFactor(r.factor), err::kOk);
        ErrorCode code = err::kOk;
        int steps = 0;
        while ((code = v.Zoom(r.out)) == err::kOk && steps < 1000) ++steps;
        EXPECT_EQ(code, err::kFueraDeLimites) << r.name;
        const zv::ViewRect last = v.View();
        const std::size_t saved = v.SavedCount();
        // A refused zoom keeps the last good view and saves nothing, so asking again returns the
        // same code with no side effects.
        EXPECT_EQ(v.Zoom(r.out), err::kFueraDeLimites) << r.name;
        EXPECT_EQ(v.View().halfWidth, last.halfWidth) << r.name;
        EXPECT_EQ(v.SavedCount(), saved) << r.name << ": nothing saved for a refused change";
        EXPECT_TRUE(std::isfinite(v.Map().ScaleX())) << r.name;
    }
    ViewModel p = Sized(401, 401);
    // An infinite pan distance and a zero width are refused the same way, and neither one enters
    // the history.
    EXPECT_EQ(p.Pan(std::numeric_limits<Real>::infinity(), 0), err::kFueraDeLimites);
    EXPECT_EQ(p.SetCentreView(0, 0, 0), err::kFueraDeLimites);
    EXPECT_FALSE(p.CanGoBack());
}

TEST(ViewModel, ZoomFactorAndPanPercentRejectNonPositiveValues) {
    struct Row {
        const char* name;
        Real value;
        ErrorCode code;
    };
    // 1e-17 is positive but still refused, so the check is made against a small threshold and not
    // against zero itself.
    const Row rows[] = {{"zero", 0, err::kValorPositivo},
                        {"below the zero test", 1e-17L, err::kValorPositivo},
                        {"negative", -2, err::kValorPositivo},
                        {"not a number", std::numeric_limits<Real>::quiet_NaN(), err::kValorPositivo},
                        {"below one is allowed", 0.5L, err::kOk},
                        {"above one", 2, err::kOk}};
    for (const Row& r : rows) {
        ViewModel v;
        EXPECT_EQ(v.SetZoomFactor(r.value), r.code) << r.name;
        EXPECT_EQ(v.ZoomFactor(), r.code == err::kOk ? r.value : ViewModel::kDefaultZoomFactor) << r.name;
        EXPECT_EQ(v.SetPanPercent(r.value), r.code) << r.name;
        // The pan setter takes a percent and stores a fraction, so 2 becomes 0.02 and 0.5 becomes
        // 0.005.
        EXPECT_EQ(v.PanFraction(), r.code == err::kOk ? r.value * 0.01L : ViewModel::kDefaultPanFraction) << r.name;
    }
}

TEST(ViewModel, CornersDialogChecksOrderAndApplies) {
    ViewModel v = Sized(401, 401);
    // The arguments are xMin, xMax, yMin and yMax; equal x bounds or a reversed y pair return
    // err::kDatosInconsistentes and change nothing.
    EXPECT_EQ(v.ApplyCornersDialog(1, 1, 0, 2).code, err::kDatosInconsistentes);
    EXPECT_EQ(v.ApplyCornersDialog(0, 2, 3, -3).code, err::kDatosInconsistentes);
    ExpectExtents(v, -5, 5, -5, 5, 1e-18L);
    EXPECT_FALSE(v.CanGoBack());

    // The same corners as the centred view still change it: the mode switches.
    const auto toCorners = v.ApplyCornersDialog(-5, 5, -5, 5);
    EXPECT_EQ(toCorners.code, err::kOk);
    EXPECT_TRUE(toCorners.changed);
    EXPECT_TRUE(v.View().cornersMode);
    const auto same = v.ApplyCornersDialog(-5, 5, -5, 5);
    // Identical corners in corners mode report no change and add no history, which leaves only the
    // one view saved by the mode switch.
    EXPECT_FALSE(same.changed);
    EXPECT_EQ(v.SavedCount(), 1u);

    const auto moved = v.ApplyCornersDialog(-1, 3, 0, 10);
    ASSERT_TRUE(moved.changed);
    ExpectExtents(v, -1, 3, 0, 10, 1e-17L);
}

TEST(ViewModel, CentreDialogChecksWidthAndApplies) {
    ViewModel v = Sized(401, 401);
    // The third argument is the full width, and a width of 0 returns err::kValorPositivo.
    EXPECT_EQ(v.ApplyCentreDialog(0, 0, 0).code, err::kValorPositivo);
    // These values match the default view, so nothing changes.
    EXPECT_FALSE(v.ApplyCentreDialog(0, 0, 10).changed);
    // A width of 4 gives x from -1 to 3, and on the square window y spans 2 ± 2.
    const auto r = v.ApplyCentreDialog(1, 2, 4);
    EXPECT_TRUE(r.changed);
    ExpectExtents(v, -1, 3, 0, 4, 1e-17L);
    // The dialog fields report the full width, not the half width held in the view.
    const zv::ViewDialogFields f = v.DialogFields();
    EXPECT_TRUE(NearReal(f.width, 4, 0));
    EXPECT_TRUE(NearReal(f.centreY, 2, 0));
    EXPECT_FALSE(f.cornersMode);
}

TEST(ViewModel, RestoreRepairsUnusableStoredValues) {
    ViewModel v = Sized(401, 401);
    zv::ViewRect broken;
    broken.halfWidth = std::numeric_limits<Real>::infinity();
    // An infinite half width, a zero zoom factor and a negative pan fraction are each replaced by
    // their defaults instead of being applied.
    v.Restore(broken, 0, -1);
    ExpectExtents(v, -5, 5, -5, 5, 1e-18L);
    EXPECT_EQ(v.ZoomFactor(), ViewModel::kDefaultZoomFactor);
    EXPECT_EQ(v.PanFraction(), ViewModel::kDefaultPanFraction);

    zv::ViewRect stored;
    stored.cornersMode = true;
    stored.xMin = 0;
    stored.xMax = 1;
    stored.yMin = 2;
    stored.yMax = 3;
    // Valid stored values are taken exactly as given, and Restore also clears the history.
    v.Restore(stored, 1.1L, 0.05L);
    ExpectExtents(v, 0, 1, 2, 3, 0);
    EXPECT_EQ(v.ZoomFactor(), 1.1L);
    EXPECT_FALSE(v.CanGoBack());
}

}  // namespace
