/*
 * Checks PlanAxes, which turns axes settings and a world-to-pixel map into a plan of axis
 * segments, ticks, labels, grid lines, dots, polar circles and rays, names and marks. Each case
 * reads that plan, not a drawn picture. Every map is a 401 by 401 pixel image, and most use the
 * view -5..5 both ways. Labels are compared by their text, and a few by their pixel place and
 * alignment.
 */
#include "layers/AxesPlan.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "support/RealNear.h"

namespace {

using zv::AxesKind;
using zv::AxesPlan;
using zv::AxesSettings;
using zv::Real;
using zv::WorldMap;
using zv::test::NearReal;
namespace labelflag = zv::labelflag;
namespace gridflag = zv::gridflag;

// The view is given by its corners and mapped onto pixels 0..400 each way. The result of Make is
// dereferenced unchecked, so every view passed here must be one that Make accepts.
WorldMap Map(Real xMin, Real xMax, Real yMin, Real yMax) {
    zv::ViewRect v;
    v.xMin = xMin;
    v.xMax = xMax;
    v.yMin = yMin;
    v.yMax = yMax;
    v.cornersMode = true;
    return *WorldMap::Make(v, zv::ImageRect{0, 0, 401, 401});
}

WorldMap DefaultMap() { return Map(-5, 5, -5, 5); }

// Axes shown, with numbers on both axes; every other setting keeps the AxesSettings default.
AxesSettings Shown() {
    AxesSettings s;
    s.axesShown = true;
    s.labelFlags = labelflag::kNumbersOnX | labelflag::kNumbersOnY;
    return s;
}

std::vector<std::string> Texts(const std::vector<zv::LabelRecord>& labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l.text);
    return out;
}

// The axis lines stop at 4.99, inside the view edge at 5, so the ticks run from -4 to 4, nine per
// axis. The tick at 0 stays, but where both axes cross its label is dropped, leaving eight labels
// with one decimal each. The x label at index 4 is "1.0": it sits in the pixel column of x = 1 and
// below the x axis.
TEST(PlanAxes, DefaultViewTicksInsideTheAxisAndNoLabelAtTheCrossing) {
    AxesSettings s = Shown();
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    ASSERT_TRUE(p.xAxis.drawn);
    ASSERT_TRUE(p.yAxis.drawn);
    EXPECT_TRUE(NearReal(p.xAxis.from.x, -4.99L, 1e-17L));
    EXPECT_TRUE(NearReal(p.xAxis.to.x, 4.99L, 1e-17L));
    // The ends +-5 lie beyond the inset axis line.
    EXPECT_EQ(p.xAxis.ticks, (std::vector<Real>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(p.yAxis.ticks.size(), 9u);
    const std::vector<std::string> expected{"-4.0", "-3.0", "-2.0", "-1.0", "1.0", "2.0", "3.0", "4.0"};
    EXPECT_EQ(Texts(p.xLabels), expected);
    EXPECT_EQ(Texts(p.yLabels), expected);
    // Labels hang centred below their tick, y labels end left of theirs.
    const zv::LabelRecord& one = p.xLabels[4];
    EXPECT_EQ(one.x, DefaultMap().PixelX(1).pixel);
    EXPECT_GT(one.y, DefaultMap().PixelY(0).pixel);
    EXPECT_EQ(one.h, zv::HAlign::Centre);
    EXPECT_EQ(p.yLabels[0].h, zv::HAlign::Right);
    EXPECT_LT(p.yLabels[0].x, DefaultMap().PixelX(0).pixel);
}

// With only an x axis, 0 keeps both tick and label. With both axes the tick stays but the label
// goes. The polar half axis starts at its first tick, 1. With only a y axis there are no x ticks
// or labels, so the first-tick column of that row is never read.
TEST(PlanAxes, WhichAxisKeepsItsOriginTickAndLabel) {
    struct Row {
        const char* name;
        AxesKind kind;
        bool xDrawn;
        bool yDrawn;
        bool xTickAtZero;
        bool xLabelAtZero;
        Real firstXTick;
    };
    const Row rows[] = {
        {"x only: tick and label at 0", AxesKind::XOnly, true, false, true, true, -4},
        {"both: tick, no label", AxesKind::Both, true, true, true, false, -4},
        {"polar half axis from the first tick", AxesKind::Polar, true, false, false, false, 1},
        {"y only", AxesKind::YOnly, false, true, false, false, 0},
    };
    for (const Row& r : rows) {
        AxesSettings s = Shown();
        s.kind = r.kind;
        const AxesPlan p = zv::PlanAxes(s, DefaultMap());
        EXPECT_EQ(p.xAxis.drawn, r.xDrawn) << r.name;
        EXPECT_EQ(p.yAxis.drawn, r.yDrawn) << r.name;
        if (!r.xDrawn) {
            EXPECT_TRUE(p.xAxis.ticks.empty()) << r.name;
            EXPECT_TRUE(p.xLabels.empty()) << r.name;
            continue;
        }
        bool tickAtZero = false;
        for (Real t : p.xAxis.ticks) tickAtZero = tickAtZero || t == 0;
        bool labelAtZero = false;
        for (const auto& l : p.xLabels) labelAtZero = labelAtZero || l.value == 0;
        EXPECT_EQ(tickAtZero, r.xTickAtZero) << r.name;
        EXPECT_EQ(labelAtZero, r.xLabelAtZero) << r.name;
        EXPECT_EQ(p.xAxis.ticks.front(), r.firstXTick) << r.name;
    }
}

TEST(PlanAxes, OnlyQuadrantOneStartsEverythingAtTheOrigin) {
    AxesSettings s = Shown();
    s.gridFlags = gridflag::kQuadrantI | gridflag::kRectangular;
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    EXPECT_EQ(p.xAxis.from.x, 0);
    EXPECT_EQ(p.yAxis.from.y, 0);
    EXPECT_EQ(p.xAxis.ticks.front(), 0);
    EXPECT_EQ(p.yAxis.ticks.front(), 0);
    EXPECT_EQ(Texts(p.xLabels).front(), "1.0");
    ASSERT_FALSE(p.gridLines.empty());
    for (const zv::GridLine& g : p.gridLines) {
        EXPECT_GE(g.from.x, 0);
        EXPECT_GE(g.from.y, 0);
    }
}

TEST(PlanAxes, GridLinesCoverTheirQuadrantsOnly) {
    AxesSettings s;
    s.gridFlags = gridflag::kQuadrantI | gridflag::kQuadrantIII | gridflag::kRectangular;
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    EXPECT_FALSE(p.xAxis.drawn);  // axes hidden, the grid alone shows
    int checked = 0;
    for (const zv::GridLine& g : p.gridLines) {
        if (g.from.y == g.to.y && g.from.y == 2) {
            EXPECT_EQ(g.from.x, 0);
            EXPECT_TRUE(NearReal(g.to.x, 4.99L, 1e-17L));
            ++checked;
        }
        if (g.from.y == g.to.y && g.from.y == -2) {
            EXPECT_TRUE(NearReal(g.from.x, -4.99L, 1e-17L));
            EXPECT_EQ(g.to.x, 0);
            ++checked;
        }
        if (g.from.y == g.to.y && g.from.y == 0) {
            EXPECT_TRUE(NearReal(g.to.x - g.from.x, 9.98L, 1e-17L));  // the line at 0 touches all four
            ++checked;
        }
        EXPECT_GT(g.from.y, -5);  // only lines strictly inside the view
        EXPECT_LT(g.from.y, 5);
    }
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(p.gridLines.size(), 18u);  // nine rows and nine columns
}

// Frequency 2 labels every second x tick: -4, -2, 2 and 4, with 0 still dropped. Grid columns are
// flagged as labelled exactly at even x.
TEST(PlanAxes, LabelFrequencyMarksEveryNthTickAndGridLine) {
    AxesSettings s = Shown();
    s.x.frequency = 2;
    s.gridFlags = 15 | gridflag::kRectangular;
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    EXPECT_EQ(Texts(p.xLabels), (std::vector<std::string>{"-4.0", "-2.0", "2.0", "4.0"}));
    for (const zv::GridLine& g : p.gridLines)
        if (g.from.x == g.to.x) {
            EXPECT_EQ(g.labelled, static_cast<int>(g.from.x) % 2 == 0) << "column " << g.from.x;
        }
}

// With the view y running from 10 to 20, the x axis at y = 0 is out of view. With the frame flag,
// labels are still placed: x labels at pixel row 399 aligned to the bottom, and y labels at pixel
// column 2 aligned left. Without the flag no x label is made.
TEST(PlanAxes, LabelsGoToTheFrameWhenAskedEvenWithTheAxisOutOfView) {
    AxesSettings s = Shown();
    s.labelFlags |= labelflag::kOnFrame;
    const WorldMap m = Map(-5, 5, 10, 20);
    const AxesPlan p = zv::PlanAxes(s, m);
    EXPECT_FALSE(p.xAxis.drawn);
    ASSERT_FALSE(p.xLabels.empty());
    EXPECT_EQ(p.xLabels[0].y, 401 - 2);
    EXPECT_EQ(p.xLabels[0].v, zv::VAlign::Bottom);
    ASSERT_FALSE(p.yLabels.empty());
    EXPECT_EQ(p.yLabels[0].x, 2);
    EXPECT_EQ(p.yLabels[0].h, zv::HAlign::Left);

    AxesSettings onAxis = Shown();
    EXPECT_TRUE(zv::PlanAxes(onAxis, m).xLabels.empty());
}

// The range limits cut the x axis to -2..3 and label only the ticks within it. The y limits of
// plus or minus 100 lie beyond the view and change nothing visible.
TEST(PlanAxes, RangeLimitsShortenTheAxisAndItsLabels) {
    AxesSettings s = Shown();
    s.rangeLimits = true;
    s.rangeXLo = -2;
    s.rangeXHi = 3;
    s.rangeYLo = -100;
    s.rangeYHi = 100;
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    EXPECT_EQ(p.xAxis.from.x, -2);
    EXPECT_EQ(p.xAxis.to.x, 3);
    EXPECT_EQ(Texts(p.xLabels), (std::vector<std::string>{"-2.0", "-1.0", "1.0", "2.0", "3.0"}));
}

// With the interval pi/4 over x from -0.1 to 7, labels run from 0 to 2pi (about 6.28), written
// with the letter p. 9pi/4 is about 7.07 and falls outside. The pi labels have symbolPi set.
TEST(PlanAxes, PiLabelsAlongTheAxis) {
    AxesSettings s = Shown();
    s.kind = AxesKind::XOnly;
    s.x.interval = std::numbers::pi_v<Real> / 4;
    s.x.piLabels = true;
    const AxesPlan p = zv::PlanAxes(s, Map(-0.1L, 7, -1, 1));
    EXPECT_EQ(Texts(p.xLabels), (std::vector<std::string>{"0p", "p/4", "p/2", "3p/4", "p", "5p/4", "3p/2", "7p/4",
                                                          "2p"}));
    EXPECT_TRUE(p.xLabels[1].symbolPi);
}

// With the long-minus setting, screen labels begin with a different byte in place of '-'. When the
// third argument is true, the plain '-' is kept.
TEST(PlanAxes, LongMinusOnScreenButNotInPicTex) {
    AxesSettings s = Shown();
    s.longMinus = true;
    EXPECT_EQ(zv::PlanAxes(s, DefaultMap()).xLabels[0].text, "\x96" "4.0");
    EXPECT_EQ(zv::PlanAxes(s, DefaultMap(), true).xLabels[0].text, "-4.0");
}

// Grid dots sit at every whole crossing from -5 to 5, borders included: 11 * 11 = 121. In the
// second view, x 100..103, the nearest point is 100 from the origin and the farthest about
// 103.005, so only circles of radius 100 to 103 cross it.
TEST(PlanAxes, GridDotsAndPolarGrid) {
    AxesSettings s;
    s.gridDots = true;
    s.gridFlags = gridflag::kPolar;
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    EXPECT_EQ(p.gridDots.size(), 121u);  // every crossing from -5 to 5, borders included
    EXPECT_EQ(p.dotArm, 2);
    // Circles of radius 1 to 7 reach into the view (its corners are 7.07 away).
    EXPECT_EQ(p.polarRadii, (std::vector<Real>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(p.polarRays.size(), 12u);
    for (const zv::GridLine& r : p.polarRays) {
        EXPECT_EQ(r.from.x, 0);
        EXPECT_TRUE(DefaultMap().Contains(r.to));
    }

    // Far from the origin only the circles that meet the view remain.
    AxesSettings far;
    far.gridFlags = gridflag::kPolar;
    const AxesPlan q = zv::PlanAxes(far, Map(100, 103, -1, 1));
    EXPECT_EQ(q.polarRadii, (std::vector<Real>{100, 101, 102, 103}));
    EXPECT_EQ(q.polarRays.size(), 1u);  // only the ray along the positive x axis
}

// The notice sits at pixel 399,399 near the bottom-right corner. The x name is placed below the
// axis, and moves above it once arrows are on. With labels on the frame there is no origin mark.
TEST(PlanAxes, NamesOriginMarkAndNotice) {
    AxesSettings s = Shown();
    s.axisNamesShown = true;
    s.originMark = true;
    s.notice = zv::NoticeState::ToDraw;
    const WorldMap m = DefaultMap();
    AxesPlan p = zv::PlanAxes(s, m);
    ASSERT_TRUE(p.xName && p.yName && p.originMark && p.notice);
    EXPECT_EQ(p.xName->text, "x");
    EXPECT_GT(p.xName->y, m.PixelY(0).pixel);  // below without arrows
    EXPECT_EQ(p.yName->text, "y");
    EXPECT_EQ(p.originMark->text, "O");
    EXPECT_EQ(p.notice->x, 399);
    EXPECT_EQ(p.notice->y, 399);

    s.arrows = true;
    p = zv::PlanAxes(s, m);
    EXPECT_LT(p.xName->y, m.PixelY(0).pixel);  // above with arrows and numbers

    s.labelFlags |= labelflag::kOnFrame;
    EXPECT_FALSE(zv::PlanAxes(s, m).originMark.has_value());
}

// Defaults with no grid flags produce nothing: anything is false, and there are no grid lines and
// no notice.
TEST(PlanAxes, NothingToShow) {
    AxesSettings s;
    s.gridFlags = 0;
    const AxesPlan p = zv::PlanAxes(s, DefaultMap());
    EXPECT_FALSE(p.anything);
    EXPECT_TRUE(p.gridLines.empty());
    EXPECT_FALSE(p.notice.has_value());
}

}  // namespace
