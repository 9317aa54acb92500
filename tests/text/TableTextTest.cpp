// The table window's texts: function tables, surface and space-curve
// tables, trajectory tables, titles and sections.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "formula/OpCodes.h"
#include "layers/WorldMap.h"
#include "ode/TrajectoryRecords.h"
#include "ode/TrajectoryRules.h"
#include "plot/CompileItem.h"
#include "resources/Resources.h"
#include "text/TableText.h"
#include "text/TrajectoryRows.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

// Splits on CR LF only. A trailing CR LF adds no empty last line, because `from` then equals the
// size and the loop stops: "a\r\nb" gives {"a", "b"}, "a\r\n" gives {"a"}, and "" gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    return lines;
}

// Splitting on whitespace lets the tests compare values without counting the padding of each cell.
std::vector<std::string> Cells(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> cells;
    for (std::string c; in >> c;) cells.push_back(c);
    return cells;
}

// 401 pixels over the 10 units of the view make a pixel 0.025, which sets the trajectory
// tolerances below.
WorldMap Map() { return testsupport::SquareMap(401); }

class Tables : public ::testing::Test {
protected:
    PlotItem Item(int16_t kind, std::array<const char*, 3> texts, const char* description = "f") {
        PlotItem p = MakeDefaultItem(kind);
        for (std::size_t s = 0; s < 3; ++s) p.texts[s] = texts[s];
        EXPECT_EQ(CompileItem(p, ft), err::kOk);
        p.texts[4] = description;
        return p;
    }
    // A plane trajectory driver is built from the fixture's translator, map and tolerances on
    // every call. Trajectory 0 and a 2D window are the defaults.
    ItemTable Build(PlotItem& p, int trajectory = 0, bool window3D = false) {
        return BuildItemTable(p, trajectory, window3D, ft, PlaneTrajectoryDriver(ft, map, tol), format);
    }

    FormulaTranslator ft;
    WorldMap map = Map();
    TrajectoryTolerances tol = TolerancesFor({}, map.PixelSizeX());
    // Five decimals make each column 5 + 6 = 11 characters wide, so the header is "x" and ten
    // spaces, then "y" and ten spaces.
    TableFormat format = InitialTableFormat(5);
};

TEST_F(Tables, ExplicitFunctionOverMinusFiveToFiveWithFiftyRows) {
    PlotItem p = Item(201, {"", "sqrt(x)", ""});
    // Fifty rows over [-5, 5] step by 0.2 and include both ends: 51 rows. The row in lines[46] is
    // row 45, at x = -5 + 45 * 0.2 = 4, where sqrt gives 2.
    p.tableStart = -5, p.tableEnd = 5, p.tableRows = 50;
    // A distinct x of 7 in the translator shows that building the table puts the window's x back
    // afterwards.
    ft.SetVariable(op::kLetterX - op::kAt, 7);
    const ItemTable t = Build(p);
    ASSERT_TRUE(t.hasRows);
    const std::vector<std::string> lines = Lines(t.text);
    ASSERT_EQ(lines.size(), 52u);  // the header and 51 rows
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(lines[0], "x          y          ");
    // sqrt(-5) has no real value, so its cell holds resource text 85 instead of a number.
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"-5.00000", res::String(85)}));
    EXPECT_EQ(Cells(lines[2])[0], "-4.80000");
    EXPECT_EQ(Cells(lines[46]), (std::vector<std::string>{"4.00000", "2.00000"}));
    EXPECT_EQ(Cells(lines[51]), (std::vector<std::string>{"5.00000", "2.23607"}));
    // Each cell is padded to the column width (decimals + 6).
    EXPECT_EQ(lines[46], "4.00000    2.00000    ");
    // The window's x is what it was.
    EXPECT_EQ(ft.GetVariable(op::kLetterX - op::kAt), 7);
}

TEST_F(Tables, PolarAndParametricColumns) {
    // With r = 2 at t = 0 the columns give x = r cos t = 2 and y = 0. One row over [0, 1] yields
    // two rows, t = 0 and t = 1.
    PlotItem polar = Item(202, {"", "", "2"});
    polar.tableStart = 0, polar.tableEnd = 1, polar.tableRows = 1;
    std::vector<std::string> lines = Lines(Build(polar).text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"t", "r", "x", "y"}));
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"0.00000", "2.00000", "2.00000", "0.00000"}));

    // Two rows over [1, 3] step by 1: t = 1, 2, 3. The last row has x = 3 and y = 9.
    PlotItem curve = Item(203, {"t", "t*t", ""});
    curve.tableStart = 1, curve.tableEnd = 3, curve.tableRows = 2;
    lines = Lines(Build(curve).text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"t", "x", "y"}));
    EXPECT_EQ(Cells(lines[3]), (std::vector<std::string>{"3.00000", "3.00000", "9.00000"}));
}

TEST_F(Tables, ItemsWithoutATableSaySo) {
    PlotItem segment = MakeDefaultItem(205);
    EXPECT_FALSE(Build(segment).hasRows);
    // Kind 205 makes no rows, and its text is resource text 137.
    EXPECT_EQ(Build(segment).text, res::String(137));
    // A field without a trajectory has no table either.
    PlotItem field = Item(210, {"-y", "x", ""});
    EXPECT_EQ(Build(field).text, res::String(137));
    // An explicit item in a 3D window has none.
    PlotItem f = Item(201, {"", "x", ""});
    EXPECT_EQ(Build(f, 0, true).text, res::String(137));
}

TEST_F(Tables, VectorFieldTrajectoryRowsFollowItsComputation) {
    PlotItem p = Item(210, {"1", "0", ""});
    // The record starts the trajectory at t = 0 from (0, 1), as the first row shows. The count of
    // rows in between depends on the integration, hence only a lower bound on the lines.
    p.attachments.push_back(MakeFieldRecord(p, {0, 1, 0}, 0, 1, 1));
    const ItemTable t = Build(p);
    ASSERT_TRUE(t.hasRows);
    const std::vector<std::string> lines = Lines(t.text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"t", "x", "y"}));
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"0.00000", "0.00000", "1.00000"}));
    // Moving right at unit speed for one unit of time: it ends at t = 1, x = 1.
    EXPECT_EQ(Cells(lines.back()), (std::vector<std::string>{"1.00000", "1.00000", "1.00000"}));
}

TEST_F(Tables, RecursionRowsNumberTheTerms) {
    // From (4, 0) with tEnd 3 the terms run n = 0..3, four rows and the header. At n = 3, x = 4 /
    // 2^3 = 0.5 and y = 0 + 3 = 3.
    PlotItem p = Item(212, {"x/2", "y+1", ""});
    ItemAttachment record;
    record.start = {4, 0, 0};
    record.tEnd = 3;
    p.attachments.push_back(record);
    const std::vector<std::string> lines = Lines(Build(p).text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"n", "x", "y"}));
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"0", "4.00000", "0.00000"}));
    EXPECT_EQ(Cells(lines[4]), (std::vector<std::string>{"3", "0.50000", "3.00000"}));
}

TEST_F(Tables, SlopeSolutionRowsAreTheWrittenSteps) {
    PlotItem p = Item(211, {"", "", "y"});
    // The rows are the start and the three written steps, four rows in all with the header making
    // five.
    p.attachments.push_back(MakeSlopeRecord(p, 0, 1, 0.1L, 3, SlopeMethod::RungeKutta));
    const std::vector<std::string> lines = Lines(Build(p).text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"x", "y"}));
    // One Runge-Kutta step of y' = y from (0, 1): 1.1051708333...
    EXPECT_EQ(Cells(lines[2]), (std::vector<std::string>{"0.10000", "1.10517"}));
}

// In space the rows carry z, and a sequence stops at its item's box when it clips.
TEST_F(Tables, SpaceRowsCarryZAndStopAtTheClippingBox) {
    PlotItem p = MakeDefaultItem(312);
    p.texts[0] = "x+1", p.texts[1] = "y", p.texts[2] = "2*z";
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    p.boxLo = {-10, -10, -10}, p.boxHi = {10, 10, 4};
    ItemAttachment record;
    record.start = {0, 0, 1};
    record.tEnd = 5;
    p.attachments.push_back(record);
    // The lambda flips the item's windowLimit before each build. Both builds use a window driver
    // for a 3D window.
    const auto space = [](const PlotItem& item) { return SpaceRoom(item, {-1, -1, -1}, {1, 1, 1}); };
    const auto rows = [&](bool clip) {
        p.windowLimit = clip;
        return Lines(BuildItemTable(p, 0, true, ft, WindowTrajectoryDriver(ft, map, space, tol), format).text);
    };
    // Without clipping, n runs 0..5: x counts up to 5 and z doubles from 1 to 32.
    const std::vector<std::string> all = rows(false);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(Cells(all[0]), (std::vector<std::string>{"n", "x", "y", "z"}));
    EXPECT_EQ(Cells(all[6]), (std::vector<std::string>{"5", "5.00000", "0.00000", "32.00000"}));
    // z = 4 lies on the box's top face and is kept; z = 8 is outside.
    const std::vector<std::string> clipped = rows(true);
    // Clipped, only n = 0..2 remain (z = 1, 2, 4), three rows and the header.
    ASSERT_EQ(clipped.size(), 4u);
    EXPECT_EQ(Cells(clipped[3]), (std::vector<std::string>{"2", "2.00000", "0.00000", "4.00000"}));
}

TEST_F(Tables, SurfaceTableShowsTheSampledHeights) {
    PlotItem p = MakeDefaultItem(301);
    // Grid counts 1 and 2 mean 2 x nodes (0, 1) by 3 y nodes (0, 1, 2). The header's six cells are
    // "x", "\", "y" and the three y values.
    p.GridCount1() = 1, p.GridCount2() = 2;
    p.lower = 0, p.upper = 1, p.lower2 = 0, p.upper2 = 2;
    p.points = {{0, 0, 10}, {0, 1, 11}, {0, 2, 12}, {1, 0, 20}, {1, 1, 21}};  // the last node not sampled
    const std::vector<std::string> lines = Lines(Build(p, 0, true).text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 5), "x \\ y");
    EXPECT_EQ(Cells(lines[0]).size(), 6u);
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"0.00000", "10.00000", "11.00000", "12.00000"}));
    // The node (1, 2) has no point, so its cell shows resource text 85.
    EXPECT_EQ(Cells(lines[2]), (std::vector<std::string>{"1.00000", "20.00000", "21.00000", res::String(85)}));
}

TEST_F(Tables, SurfaceTableTooLargeSaysTooMuchData) {
    PlotItem p = MakeDefaultItem(302);
    // (n2 + 2) * width * (n1 + 2) = 1000 * 11 * 91 = 1 001 000: too much.
    p.GridCount1() = 89, p.GridCount2() = 998;
    const ItemTable t = Build(p, 0, true);
    // The refused table has no rows, and its text is resource text 154 instead.
    EXPECT_FALSE(t.hasRows);
    EXPECT_EQ(t.text, res::String(154));
}

TEST(TableSections, LongTableIsCutAfterTheLastLineFeed) {
    // 2 000 lines of 20 characters: 40 000 characters.
    std::string text;
    for (int i = 0; i < 2000; ++i) text += std::string(18, 'a') + "\r\n";
    const std::vector<std::size_t> starts = TableSections(text);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1], 30000u);  // line 1 500 starts exactly there
    EXPECT_EQ(SectionText(text, starts, 1).size(), 10000u);

    // The only line feed in the first 30 000 characters is at 100, so the cut falls at 101. The
    // remaining 29 904 characters fit in one section.
    std::string odd(30005, 'b');
    odd[100] = '\n';
    EXPECT_EQ(TableSections(odd), (std::vector<std::size_t>{0, 101}));
    // Without any line feed a section is cut at its length.
    EXPECT_EQ(TableSections(std::string(30001, 'c')), (std::vector<std::size_t>{0, 30000}));
    // Exactly 30 000 characters still fit in a single section.
    EXPECT_EQ(TableSections(std::string(30000, 'c')), (std::vector<std::size_t>{0}));
}

TEST(TableTitle, NamesTheItemTheMethodAndTheSection) {
    PlotItem p = MakeDefaultItem(211);
    p.texts[4] = "y' = x";
    ItemAttachment record;
    record.engine1 = 1;
    p.attachments.push_back(record);
    // Record 0 with engine1 = 1 names the method. The section appears only when there are several,
    // numbered from one as "2/3". Trajectory -1 leaves out the method.
    EXPECT_EQ(TableTitle(p, 0, 0, 1), "tabla [y' = x; Euler modificado]");
    EXPECT_EQ(TableTitle(p, 0, 1, 3), "tabla [y' = x; Euler modificado] [secci\xF3n 2/3]");
    EXPECT_EQ(TableTitle(p, -1, 0, 1), "tabla [y' = x]");
}

}  // namespace
}  // namespace zv
