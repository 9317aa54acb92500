/*
 * Tests LayOutTicks, which fits each axis's tick interval to a view and returns a TickLayout with
 * the first and last tick indices and status flags. It changes the AxesSettings passed in. Too
 * many ticks multiply the interval by the growth factor until the limit is met, and an interval
 * wider than the view is halved once. Label decimals are raised to suit the step, unusable stored
 * values are replaced by defaults, and the notice state moves when the interval changes. Centred
 * fills both the centre and the corner fields of a ViewRect so they agree.
 */
#include "layers/TickLayout.h"

#include <gtest/gtest.h>

#include <limits>


namespace {

using zv::AxesSettings;
using zv::NoticeState;
using zv::Real;
using zv::ViewRect;
namespace err = zv::err;

ViewRect Centred(Real cx, Real cy, Real hx, Real hy) {
    ViewRect v;
    v.centreX = cx;
    v.centreY = cy;
    v.halfWidth = hx;
    v.halfHeight = hy;
    v.xMin = cx - hx;
    v.xMax = cx + hx;
    v.yMin = cy - hy;
    v.yMax = cy + hy;
    return v;
}

TEST(LayOutTicks, DefaultViewKeepsTheIntervalAndSpansTheView) {
    AxesSettings s;
    // The view is -5 to 5 with the default interval of 1, so nothing changes.
    const zv::TickLayout t = zv::LayOutTicks(s, Centred(0, 0, 5, 5));
    EXPECT_TRUE(t.rangesValid);
    EXPECT_FALSE(t.intervalChanged);
    EXPECT_EQ(t.Notice(), err::kOk);
    // first and last are tick indices, that is coordinates divided by the interval: -5 / 1 = -5.
    EXPECT_EQ(t.x.first, -5);
    EXPECT_EQ(t.x.last, 5);
    EXPECT_EQ(s.x.interval, 1);
}

TEST(LayOutTicks, TooManyTicksGrowTheIntervalAndRaiseTheNotice) {
    struct Row {
        const char* name;
        NoticeState before;
        NoticeState after;
    };
    // A notice already drawn is asked for again; one never shown stays off.
    const Row rows[] = {{"never shown stays off", NoticeState::None, NoticeState::None},
                        {"shown before comes back", NoticeState::Drawn, NoticeState::ToDraw},
                        {"pending stays pending", NoticeState::ToDraw, NoticeState::ToDraw}};
    for (const Row& r : rows) {
        AxesSettings s;
        s.notice = r.before;
        const zv::TickLayout t = zv::LayOutTicks(s, Centred(0, 0, 1000, 5));
        // 2000 ticks -> 200 with 10 (still above 101) -> 20 with 100.
        EXPECT_EQ(s.x.interval, 100) << r.name;
        EXPECT_EQ(s.y.interval, 1) << r.name;
        EXPECT_TRUE(t.intervalChanged) << r.name;
        EXPECT_EQ(t.Notice(), err::kCambioIntervalo) << r.name;
        EXPECT_EQ(s.notice, r.after) << r.name;
        // With an interval of 100 the first index is -1000 / 100 = -10.
        EXPECT_EQ(t.x.first, -10) << r.name;
    }
}

TEST(LayOutTicks, IntervalWiderThanTheViewIsHalvedOnce) {
    AxesSettings s;
    s.y.interval = 20;
    // The view is 4 high, so the interval of 20 on y is too wide.
    const zv::TickLayout t = zv::LayOutTicks(s, Centred(0, 0, 5, 2));
    EXPECT_EQ(s.y.interval, 10);  // still wider than 4, but only once
    EXPECT_EQ(s.x.interval, 1);
    EXPECT_TRUE(t.intervalChanged);

    AxesSettings hidden;
    hidden.ticksShown = false;
    hidden.y.interval = 20;
    // With ticks hidden the interval is not touched.
    EXPECT_FALSE(zv::LayOutTicks(hidden, Centred(0, 0, 5, 2)).intervalChanged);
    EXPECT_EQ(hidden.y.interval, 20);
}

TEST(LayOutTicks, LabelsGetDecimalsEnoughForTheirStep) {
    struct Row {
        const char* name;
        Real interval;
        int16_t frequency;
        int16_t decimals;
        int16_t flags;
        int16_t expect;
    };
    using namespace zv::labelflag;
    // A suffix in the tens place is kept: 11 with two needed digits becomes 12. Four digits is the
    // most given, and a larger count is never lowered.
    const Row rows[] = {
        {"a hundredth needs two", 0.01L, 1, 1, kNumbersOnX, 2},
        {"every fifth label needs one", 0.03L, 5, 0, kNumbersOnX, 1},
        {"the suffix is kept", 0.01L, 1, 11, kNumbersOnX, 12},
        {"at most four", 1e-7L, 1, 1, kNumbersOnX, 4},
        {"more are never taken away", 1, 1, 3, kNumbersOnX, 3},
        {"no numbers on x, no change", 0.01L, 1, 1, kNumbersOnY, 1},
    };
    for (const Row& r : rows) {
        AxesSettings s;
        s.x.interval = r.interval;
        s.x.frequency = r.frequency;
        s.x.decimals = r.decimals;
        s.labelFlags = r.flags;
        const Real half = 10 * r.interval;  // neither grown nor shrunk
        zv::LayOutTicks(s, Centred(0, 0, half, half));
        EXPECT_EQ(s.x.interval, r.interval) << r.name;
        EXPECT_EQ(s.x.decimals, r.expect) << r.name;
    }
}

TEST(LayOutTicks, OverflowingIndicesSwitchTicksOff) {
    AxesSettings s;
    s.y.interval = 1;
    // Around y = 1e12 the tick indices overflow, so the layout is invalid and ticks are switched
    // off in the settings.
    const zv::TickLayout t = zv::LayOutTicks(s, Centred(0, 1e12L, 5, 5));
    EXPECT_FALSE(t.rangesValid);
    EXPECT_FALSE(s.ticksShown);
}

TEST(LayOutTicks, UnusableStoredValuesTakeTheDefaults) {
    struct Row {
        const char* name;
        Real growth;
        Real interval;
        int16_t maxTicks;
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    // Every row should fall back to growth 10, interval 1 and a limit of 101, which gives the same
    // 2000 to 200 to 20 steps and an interval of 100.
    const Row rows[] = {{"growth of one", 1, 1, 101},
                        {"growth below one", 0.5L, 1, 101},
                        {"growth not a number", nan, 1, 101},
                        {"interval zero", 10, 0, 101},
                        {"interval negative", 10, -3, 101},
                        {"interval infinite", 10, std::numeric_limits<Real>::infinity(), 101},
                        {"no ticks allowed", 10, 1, 0}};
    for (const Row& r : rows) {
        AxesSettings s;
        s.growth = r.growth;
        s.x.interval = r.interval;
        s.maxTicks = r.maxTicks;
        const zv::TickLayout t = zv::LayOutTicks(s, Centred(0, 0, 1000, 5));
        EXPECT_TRUE(t.rangesValid) << r.name;
        EXPECT_EQ(s.x.interval, 100) << r.name;
    }
    AxesSettings odd;
    // An out-of-range notice value is reset to None.
    odd.notice = static_cast<NoticeState>(3);
    zv::LayOutTicks(odd, Centred(0, 0, 5, 5));
    EXPECT_EQ(odd.notice, NoticeState::None);
}

}  // namespace
