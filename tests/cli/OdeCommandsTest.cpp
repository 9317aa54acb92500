// solve, trajectory and implicit equations in plot: only where the windows
// are built, as the commands compute in a 2D window's view.
#ifdef ZV_CLI_PLOT
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "layers/ColourTable.h"
#include "platform/Image.h"
#include "support/ScopedHome.h"

namespace {

namespace fs = std::filesystem;

// Besides the raw text, keeps each output line parsed into numbers, so tests can index into a
// solution's steps.
struct Output {
    int rc = 0;
    std::string out, err;
    std::vector<std::vector<long double>> rows;
};

// Reads each line's numbers up to the first word that is not a number. A line that starts with
// text therefore gives an empty row, but it is still counted in rows.size().
Output RunCli(std::vector<std::string> args) {
    std::ostringstream o, e;
    Output r;
    r.rc = zv::cli::Run(args, o, e);
    r.out = o.str();
    r.err = e.str();
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<long double> row;
        long double v = 0;
        while (words >> v) row.push_back(v);
        r.rows.push_back(row);
    }
    return r;
}

class OdeCommands : public ::testing::Test {
protected:
    // Every test in this fixture gets a home named "zv-cli-ode".
    zv::testsupport::ScopedHome home_{"zv-cli-ode"};
};

// For y' = y from (0, 1) with step 0.1, three steps give four rows, counting the start. One
// classic Runge-Kutta step gives 1 + 0.1 + 0.005 + 0.000166667 + 0.0000041667 = 1.1051708333,
// which is the value checked below.
TEST_F(OdeCommands, SolvePrintsTheRungeKuttaSteps) {
    const Output r = RunCli({"solve", "--method", "rk", "--step", "0.1", "--steps", "3", "--from", "0,1", "y"});
    ASSERT_EQ(r.rc, 0) << r.err;
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0], (std::vector<long double>{0, 1}));
    EXPECT_NEAR(static_cast<double>(r.rows[1][1]), 1.1051708333333333, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.rows[3][0]), 0.3, 1e-15);
}

TEST_F(OdeCommands, SolveOfReciprocalStopsAtTheYAxis) {
    for (const char* method : {"euler", "meuler", "rk"}) {
        // Stepping from x = -1 toward the pole of 1/x at 0, each method must stop before x reaches
        // 0.15.
        const Output r = RunCli({"solve", "--method", method, "--step", "0.1", "--steps", "0", "--from", "-1,1", "1/x"});
        ASSERT_EQ(r.rc, 0) << method << r.err;
        EXPECT_LT(r.rows.back()[0], 0.15L) << method;
    }
    // Without a count it runs until it leaves the view sideways; x of the
    // default 800x600 view ends at 5.
    const Output flat = RunCli({"solve", "--method", "euler", "--step", "0.5", "--steps", "1", "--from", "0,0", "0"});
    ASSERT_EQ(flat.rc, 0);
    // A zero slope with step 0.5 gives x = 0, 0.5, ..., 5, 5.5: the last printed point is the
    // first one past the view's edge at 5.
    EXPECT_NEAR(static_cast<double>(flat.rows.back()[0]), 5.5, 1e-12);
}

TEST_F(OdeCommands, TrajectoryOfARotationClosesAfterOneTurn) {
    // x' = -y, y' = x from (1, 0) is a unit circle. Each row holds t, x and y, and the first row
    // is the start point at t = 0.
    const Output r =
        RunCli({"trajectory", "--view", "-2,2,-2,2", "--size", "400x400", "--from", "1,0", "-y;x"});
    ASSERT_EQ(r.rc, 0) << r.err;
    ASSERT_GT(r.rows.size(), 100u);
    EXPECT_EQ(r.rows.front(), (std::vector<long double>{0, 1, 0}));
    // Back at the start after a turn of 2 pi, about one pixel (4/399) per step.
    EXPECT_EQ(r.rows.back()[1], 1);
    EXPECT_EQ(r.rows.back()[2], 0);
    EXPECT_NEAR(static_cast<double>(r.rows.back()[0]), 2 * M_PI, 0.02);
    // About one pixel per step: 2 pi / (4 / 399) is about 626.7 steps, plus 2 rows gives about
    // 628.7, allowed to be off by 3.
    EXPECT_NEAR(static_cast<double>(r.rows.size()), 2 * M_PI / (4.0 / 399) + 2, 3);
}

TEST_F(OdeCommands, TrajectoryDurationBackwardAndTimeDependence) {
    // Backward from t0 = 1 for pi/2: the last t is 1 - 1.5708 = -0.5708, and a quarter turn
    // backward from (1, 0) ends near y = -1.
    const Output back = RunCli({"trajectory", "--from", "1,0", "--t0", "1", "--backward", "--duration", "pi/2", "-y;x"});
    ASSERT_EQ(back.rc, 0) << back.err;
    EXPECT_NEAR(static_cast<double>(back.rows.back()[0]), 1 - M_PI / 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(back.rows.back()[2]), -1, 1e-3);
    // Time-dependent: the closing rule is off, the duration ends it.
    const Output turning =
        RunCli({"trajectory", "--from", "1,0", "--duration", "3pi", "--time-dependent", "-y;x"});
    ASSERT_EQ(turning.rc, 0);
    EXPECT_NEAR(static_cast<double>(turning.rows.back()[0]), 3 * M_PI, 1e-15);
}

// Every bad input must exit 2, write nothing to standard output, and start its error text with the
// given prefix. An unknown or missing --method gives a message starting with "solve:" rather than
// an error code.
TEST_F(OdeCommands, BadInputIsAnErrorWithItsCode) {
    struct Case {
        std::vector<std::string> args;
        std::string prefix;
    } cases[] = {
        {{"trajectory", "--from", "1,0", "--duration", "0", "-y;x"}, "error 14:"},
        {{"trajectory", "--from", "1,0", "-y;x+"}, "error "},
        {{"solve", "--method", "rk", "--step", "0", "--steps", "3", "--from", "0,1", "y"}, "error 17:"},
        {{"solve", "--method", "rk", "--step", "0.1", "--steps", "3", "--from", "0,1", "sin("}, "error "},
        {{"solve", "--method", "heun", "--step", "0.1", "--steps", "3", "--from", "0,1", "y"}, "solve:"},
        {{"solve", "--step", "0.1", "--steps", "3", "--from", "0,1", "y"}, "solve:"},
    };
    for (const Case& c : cases) {
        const Output r = RunCli(c.args);
        EXPECT_EQ(r.rc, 2) << c.args.back();
        EXPECT_EQ(r.err.rfind(c.prefix, 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// Looks for the colour anywhere in the square of side 2 * radius + 1 centred on (cx, cy).
bool ColourNear(const zv::platform::Image& img, int cx, int cy, zv::platform::ColorRef colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (img.Pixel(cx + dx, cy + dy) == colour) return true;
    return false;
}

TEST_F(OdeCommands, PlotDrawsImplicitEquations) {
    const fs::path out = home_.Home() / "zv-implicit.png";
    // The equation with -1 on the right-hand side has no points, so only the circle of radius 2
    // can be drawn.
    const Output r = RunCli({"plot", "--aliased", "--view", "-4,4,-3,3", "-o", out.string(), "xx+yy=4", "xx+yy=-1"});
    ASSERT_EQ(r.rc, 0) << r.err;
    zv::platform::Image img;
    ASSERT_TRUE(img.Load(out.string()));
    const auto colour = static_cast<zv::platform::ColorRef>(zv::ColourTable::BuiltIn()[24]);
    // 100 pixels per unit: the circle of radius 2 around the centre.
    for (double a = 0; a < 6.28; a += 0.5)
        EXPECT_TRUE(ColourNear(img, static_cast<int>(std::lround(400 + 200 * std::cos(a))),
                               static_cast<int>(std::lround(300 - 200 * std::sin(a))), colour, 2))
            << a;
    // Pixel (500, 350) is the point (1, -0.5), about 1.1 from the centre and well inside the
    // circle, so no curve pixel may lie within 20 pixels of it.
    EXPECT_FALSE(ColourNear(img, 400 + 100, 300 + 50, colour, 20));
    // Removing the file first means the exists check below can only pass if the failing run wrote
    // nothing.
    fs::remove(out);
    // An equation with nothing after '=' gives error 112.
    EXPECT_EQ(RunCli({"plot", "-o", out.string(), "xx+yy="}).err.rfind("error 112:", 0), 0u);
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
#endif
