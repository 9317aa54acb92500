// Only where the windows are built: the command draws with the 2D window.
#ifdef ZV_CLI_PLOT
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <iterator>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "layers/ColourTable.h"
#include "layers/WorldMap.h"
#include "platform/Image.h"
#include "support/ScopedHome.h"

namespace {

namespace fs = std::filesystem;

// Same in-process run as elsewhere, but stderr is only copied out when the caller passes a string
// to receive it.
int RunCli(std::vector<std::string> args, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int rc = zv::cli::Run(args, o, e);
    if (err) *err = e.str();
    return rc;
}


// The first item of a new window takes the first colour of the cycle.
zv::platform::ColorRef FirstItemColour() {
    return static_cast<zv::platform::ColorRef>(zv::ColourTable::BuiltIn()[24]);
}

// Searches the square of side 2 * radius + 1 around (cx, cy) for an exact colour match; with
// radius 3 that is 7 x 7 = 49 pixels, which absorbs rounding of the sampled curve.
bool ColourNear(const zv::platform::Image& img, int cx, int cy, zv::platform::ColorRef colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (img.Pixel(cx + dx, cy + dy) == colour) return true;
    return false;
}

// The command runs in a home of its own: the window it draws with reads and
// writes settings there, and the pictures go there too.
class PlotCommand : public ::testing::Test {
protected:
    // Despite the name, it is also used for the .svg output.
    fs::path TempPng(const char* name) const { return home_.Home() / name; }

    zv::testsupport::ScopedHome home_{"zv-cli-plot"};
};

TEST_F(PlotCommand, DrawsTheSineIntoAPng) {
    const fs::path out = TempPng("zv-plot-sine.png");
    ASSERT_EQ(RunCli({"plot", "--aliased", "--size", "400x300", "--view", "-4,4,-3,3", "-o", out.string(), "sin(x)"}), 0);
    zv::platform::Image img;
    ASSERT_TRUE(img.Load(out.string()));
    ASSERT_EQ(img.Width(), 400);
    ASSERT_EQ(img.Height(), 300);
    // 50 pixels per unit in both directions, the origin in the middle.
    for (double x : {-3.5, -2.0, -0.7, 0.4, 1.6, 3.2}) {
        SCOPED_TRACE(x);
        // The view -4..4 over 400 columns gives 50 pixels per unit, and -3..3 over 300 rows
        // likewise, with y growing downward; for x = 1.6, px = 280 and py = 150 - 50 * 0.9996,
        // which rounds to 100.
        const int px = static_cast<int>(std::lround(200 + 50 * x));
        const int py = static_cast<int>(std::lround(150 - 50 * std::sin(x)));
        EXPECT_TRUE(ColourNear(img, px, py, FirstItemColour(), 3));
    }
    // (250, 250) is the point (1, -2); sin(1) is about 0.84, so the curve passes near row 108, far
    // outside this 9 x 9 square.
    EXPECT_FALSE(ColourNear(img, 200 + 50, 150 + 100, FirstItemColour(), 4));
    fs::remove(out);
}

TEST_F(PlotCommand, PolarAndParametricFormulasAreRecognised) {
    const fs::path out = TempPng("zv-plot-kinds.png");
    // Without --size the picture is 800 x 600, and the view -4..4 gives 100 pixels per unit.
    ASSERT_EQ(RunCli({"plot", "--aliased", "--view", "-4,4,-3,3", "-o", out.string(), "r=2", "x=cos(t);y=sin(t)"}), 0);
    zv::platform::Image img;
    ASSERT_TRUE(img.Load(out.string()));
    EXPECT_EQ(img.Width(), 800);
    EXPECT_EQ(img.Height(), 600);
    // 100 pixels per unit: the polar circle of radius 2 in the first colour,
    // the unit circle in the second colour of the cycle.
    const auto second = static_cast<zv::platform::ColorRef>(zv::ColourTable::BuiltIn()[6]);
    // (600, 300) and (400, 100) are (2, 0) and (0, 2) on the radius-2 circle; (400, 200) and (300,
    // 300) below are (0, 1) and (-1, 0) on the unit circle.
    EXPECT_TRUE(ColourNear(img, 600, 300, FirstItemColour(), 2));
    EXPECT_TRUE(ColourNear(img, 400, 100, FirstItemColour(), 2));
    EXPECT_TRUE(ColourNear(img, 400, 200, second, 2));
    EXPECT_TRUE(ColourNear(img, 300, 300, second, 2));
    fs::remove(out);
}

TEST_F(PlotCommand, AnSvgNameGivesAVectorPictureInTheItemColour) {
    const fs::path out = TempPng("zv-plot-sine.svg");
    // No --aliased here: the SVG path is checked only for its text, not for pixels.
    ASSERT_EQ(RunCli({"plot", "--size", "300x200", "-o", out.string(), "sin(x)"}), 0);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    char colour[8];
    const zv::platform::ColorRef c = FirstItemColour();
    // ColorRef keeps red in the low byte, then green, then blue, so this writes the usual #rrggbb;
    // seven characters plus the terminator fill colour[8].
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    std::string lower = text;
    // The text is lowercased so the match does not depend on the case of the hex digits in the
    // file.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(lower.find(colour), std::string::npos) << colour;
    // The curve keeps the fractions of its samples: a vector picture stays
    // smooth when zoomed instead of showing the pixel staircase.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(<polyline[^>]*points="[^"]*[0-9]\.[0-9]*[1-9])")));
    fs::remove(out);
}

TEST_F(PlotCommand, ABadFormulaWritesNothing) {
    const fs::path out = TempPng("zv-plot-bad.png");
    std::string err;
    // The unclosed parenthesis must give exit 2 with stderr starting with "error ", and no file.
    EXPECT_EQ(RunCli({"plot", "-o", out.string(), "sin(x"}, &err), 2);
    EXPECT_EQ(err.rfind("error ", 0), 0u);
    EXPECT_FALSE(fs::exists(out));
    // Without -o there is nowhere to write, which is also exit 2.
    EXPECT_EQ(RunCli({"plot", "sin(x)"}), 2);
}

TEST_F(PlotCommand, OptionsAreCheckedAndFormulasMayStartWithAMinus) {
    const fs::path out = TempPng("zv-plot-options.png");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int rc;
        const char* errStart;  // what stderr begins with
        bool written;
    };
    // A trailing --scale has no value; 9 is outside the accepted scale; "-x^2/4" is taken as a
    // formula, not an option; once "--" appears, "-o" and the path are formulas too, so no output
    // file is named.
    const Case cases[] = {
        {"an unknown option is refused", {"plot", "--scales", "2", "-o", out.string(), "sin(x)"}, 2,
         "plot: unknown option --scales\nusage:", false},
        {"an option without its value", {"plot", "-o", out.string(), "sin(x)", "--scale"}, 2,
         "plot: --scale needs a value", false},
        {"a scale out of range", {"plot", "--scale", "9", "-o", out.string(), "sin(x)"}, 2, "plot: bad --scale", false},
        {"a formula with a leading minus", {"plot", "--aliased", "-o", out.string(), "-x^2/4"}, 0, "", true},
        {"after -- every word is a formula", {"plot", "-o", out.string(), "--", "-x"}, 0, "", true},
        {"-- also ends -o", {"plot", "--", "-o", out.string(), "sin(x)"}, 2, "plot: no output file", false},
        {"an empty formula is nothing to do", {"plot", "-o", out.string(), ""}, 2, "error 9: nada que hacer\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed before each case so `written` reflects only that case's run.
        fs::remove(out);
        std::string err;
        EXPECT_EQ(RunCli(c.args, &err), c.rc);
        EXPECT_EQ(err.rfind(c.errStart, 0), 0u) << err;
        EXPECT_EQ(fs::exists(out), c.written);
    }
    fs::remove(out);
}

TEST_F(PlotCommand, AFileThatCannotBeWrittenIsErrorTwelveWithItsPath) {
    // The parent directory does not exist, so saving fails; stderr must match exactly, including
    // the path and the final newline.
    const fs::path out = home_.Home() / "no-such-dir" / "x.png";
    std::string err;
    EXPECT_EQ(RunCli({"plot", "-o", out.string(), "sin(x)"}, &err), 2);
    EXPECT_EQ(err, "error 12: no se puede guardar el archivo: " + out.string() + "\n");
}

// The number of different colours of a picture.
std::size_t ColourCount(const zv::platform::Image& img) {
    // A set keeps one entry per distinct colour, so its size is the number of colours.
    std::set<zv::platform::ColorRef> colours;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) colours.insert(img.Pixel(x, y));
    return colours.size();
}

TEST_F(PlotCommand, ThePictureIsSmoothUnlessAliasedIsAsked) {
    const fs::path smoothPng = TempPng("zv-plot-smooth.png");
    const fs::path aliasedPng = TempPng("zv-plot-aliased.png");
    // The two runs differ only in --aliased, so any extra colours come from edge blending.
    ASSERT_EQ(RunCli({"plot", "--size", "300x200", "-o", smoothPng.string(), "sin(x)", "x^2/4-1"}), 0);
    ASSERT_EQ(RunCli({"plot", "--aliased", "--size", "300x200", "-o", aliasedPng.string(), "sin(x)", "x^2/4-1"}), 0);
    zv::platform::Image smooth, aliased;
    ASSERT_TRUE(smooth.Load(smoothPng.string()));
    ASSERT_TRUE(aliased.Load(aliasedPng.string()));
    // Smoothing must add more than three colours beyond those of the aliased picture.
    EXPECT_GT(ColourCount(smooth), ColourCount(aliased) + 3) << "partial-coverage pixels survive in the PNG";
    fs::remove(smoothPng);
    fs::remove(aliasedPng);
}

TEST_F(PlotCommand, ScaleTwoGivesTwiceThePixelsOfTheSamePicture) {
    const fs::path one = TempPng("zv-plot-scale1.png");
    const fs::path two = TempPng("zv-plot-scale2.png");
    // The shared options come after -o and --scale in both commands, so they differ only in scale
    // and output path.
    const std::vector<std::string> common = {"--aliased", "--size", "400x300", "--view", "-4,4,-3,3", "sin(x)"};
    std::vector<std::string> a = {"plot", "-o", one.string()};
    std::vector<std::string> b = {"plot", "--scale", "2", "-o", two.string()};
    a.insert(a.end(), common.begin(), common.end());
    b.insert(b.end(), common.begin(), common.end());
    ASSERT_EQ(RunCli(a), 0);
    ASSERT_EQ(RunCli(b), 0);
    zv::platform::Image small, large;
    ASSERT_TRUE(small.Load(one.string()));
    ASSERT_TRUE(large.Load(two.string()));
    ASSERT_EQ(large.Width(), 800);
    ASSERT_EQ(large.Height(), 600);
    for (double x : {-3.5, -2.0, -0.7, 0.4, 1.6, 3.2}) {
        SCOPED_TRACE(x);
        const int px = static_cast<int>(std::lround(200 + 50 * x));
        const int py = static_cast<int>(std::lround(150 - 50 * std::sin(x)));
        EXPECT_TRUE(ColourNear(small, px, py, FirstItemColour(), 2));
        // At scale 2 both coordinates double, and the search radius doubles with them, from 2 to
        // 4.
        EXPECT_TRUE(ColourNear(large, 2 * px, 2 * py, FirstItemColour(), 4));
    }
    // The x axis: one pixel row at 1x, two at 2x, where the small picture has it.
    int axisRow = -1;
    // Walks down column 20 until the colour first differs from row 0; that row is taken as the x
    // axis.
    for (int y = 0; y < 300 && axisRow < 0; ++y)
        if (small.Pixel(20, y) != small.Pixel(20, 0)) axisRow = y;
    ASSERT_GE(axisRow, 0);
    // At 2x the single axis row becomes rows 2 * axisRow and 2 * axisRow + 1, with the background
    // colour just above and just below.
    EXPECT_EQ(large.Pixel(40, 2 * axisRow), small.Pixel(20, axisRow));
    EXPECT_EQ(large.Pixel(40, 2 * axisRow + 1), small.Pixel(20, axisRow));
    EXPECT_EQ(large.Pixel(40, 2 * axisRow - 1), small.Pixel(20, 0));
    EXPECT_EQ(large.Pixel(40, 2 * axisRow + 2), small.Pixel(20, 0));
    fs::remove(one);
    fs::remove(two);
}

TEST_F(PlotCommand, NumbersPutTheAxisNumbersOn) {
    const fs::path plain = TempPng("zv-plot-plain.png");
    const fs::path numbered = TempPng("zv-plot-numbers.png");
    ASSERT_EQ(RunCli({"plot", "--aliased", "--size", "300x200", "-o", plain.string(), "sin(x)"}), 0);
    ASSERT_EQ(RunCli({"plot", "--aliased", "--numbers", "--size", "300x200", "-o", numbered.string(), "sin(x)"}), 0);
    zv::platform::Image a, b;
    ASSERT_TRUE(a.Load(plain.string()));
    ASSERT_TRUE(b.Load(numbered.string()));
    int different = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) different += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    // The two runs differ only in --numbers, so more than 50 differing pixels means the numbers
    // were drawn.
    EXPECT_GT(different, 50) << "numbers drawn along the axes";
    fs::remove(plain);
    fs::remove(numbered);
}

}  // namespace
#endif
