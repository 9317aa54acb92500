// Fields and their trajectories as drawings: the grid of field segments,
// trajectory records traced again in their own pens, the stroboscope, the
// sequences of a recursion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula/FormulaTranslator.h"
#include "ode/FieldDrawer.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

// x and y from -5 to 5 on 401 x 401 pixels.
WorldMap Map() { return testsupport::SquareMap(401); }

PlotItem Item(FormulaTranslator& ft, int16_t kind, std::array<const char*, 3> texts) {
    PlotItem p = MakeDefaultItem(kind);
    for (int s = 0; s < 3; ++s) p.texts[s] = texts[s];
    EXPECT_EQ(CompileItem(p, ft), err::kOk);
    return p;
}

CurveDrawing Draw(const PlotItem& item, FormulaTranslator& ft, const TrajectorySettings& settings = {}) {
    const WorldMap map = Map();
    const CurveOptions options;
    const StopPoll poll;
    const ItemDrawEnv env{ft, map, options, poll};
    return item.kind == 212 ? DrawRecursionItem(item, env) : DrawFieldItem(item, env, settings);
}

TEST(FieldDrawer, SlopeGridHasItsRowsAndSlopes) {
    FormulaTranslator ft;
    PlotItem p = Item(ft, 211, {"", "", "x-y"});
    p.FieldRows() = 10;
    p.fieldLength = 50;  // 5 % of 401 pixels
    const CurveDrawing d = Draw(p, ft);
    // Square cells: 10 rows and 10 columns, centred slopes without arrows.
    ASSERT_EQ(d.web.size(), 100u);
    for (const WebSegment& s : d.web) {
        EXPECT_FALSE(s.arrow);
        const double len = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
        EXPECT_NEAR(len, 20, 1.5);
    }
    p.FieldDisplay() = 0;
    EXPECT_TRUE(Draw(p, ft).web.empty());
}

TEST(FieldDrawer, VectorFieldTrajectoryIsTracedInItsRecordsPen) {
    FormulaTranslator ft;
    PlotItem p = Item(ft, 210, {"-y", "x", ""});
    p.FieldDisplay() = 2;
    ItemAttachment a = MakeFieldRecord(p, {2, 0, 0}, 0, 0, 1);
    a.colour = 7;
    a.penWidth = 3;
    p.attachments.insert(p.attachments.begin(), a);
    const CurveDrawing d = Draw(p, ft);
    ASSERT_FALSE(d.web.empty());
    EXPECT_TRUE(d.web.front().arrow);
    ASSERT_EQ(d.runs.size(), 1u);
    const CurveRun& run = d.runs.front();
    EXPECT_TRUE(run.ownPen);
    EXPECT_EQ(run.pen.colour, 7);
    EXPECT_EQ(run.pen.width, 3);
    // A closed orbit of radius 2, ending at its start.
    for (const WorldPoint& w : run.world) EXPECT_NEAR(static_cast<double>(std::hypot(w.x, w.y)), 2, 0.01);
    EXPECT_EQ(run.world.back().x, 2);
    EXPECT_EQ(run.world.back().y, 0);
}

TEST(FieldDrawer, StroboscopeDrawsPointsAtItsInterval) {
    FormulaTranslator ft;
    PlotItem p = Item(ft, 210, {"1", "0", ""});
    p.FieldDisplay() = 0;
    p.attachments.push_back(MakeFieldRecord(p, {-4, 0, 0}, 0, 6.5L, 1));
    TrajectorySettings strobe;
    strobe.stroboscope = true;
    strobe.strobeInterval = 2;
    const CurveDrawing d = Draw(p, ft, strobe);
    EXPECT_TRUE(d.runs.empty());
    // t = 0, 2, 4, 6 along x = -4 .. 2.5.
    EXPECT_EQ(d.dots.size(), 4u);
}

TEST(FieldDrawer, SequenceDrawsItsTermsUntilTheyLeave) {
    FormulaTranslator ft;
    PlotItem p = Item(ft, 212, {"x+1", "y/2", ""});
    ItemAttachment a;
    a.start = {0, 4, 0};
    a.tEnd = 20;  // terms
    a.penWidth = 2;
    p.attachments.push_back(a);
    const CurveDrawing d = Draw(p, ft);
    // x = 0 .. 5 lie in the view; the window limit ends the sequence at x = 6.
    EXPECT_EQ(d.dots.size(), 6u);
    p.windowLimit = 0;
    EXPECT_EQ(Draw(p, ft).dots.size(), 6u);
}

}  // namespace
}  // namespace zv
