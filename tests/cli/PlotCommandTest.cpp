// Only where the windows are built: the command draws with the 2D window.
#ifdef ZV_CLI_PLOT
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "layers/ColourTable.h"
#include "layers/WorldMap.h"
#include "platform/Image.h"

namespace {

namespace fs = std::filesystem;

int RunCli(std::vector<std::string> args, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int rc = zv::cli::Run(args, o, e);
    if (err) *err = e.str();
    return rc;
}

fs::path TempPng(const char* name) {
    const fs::path p = fs::temp_directory_path() / name;
    fs::remove(p);
    return p;
}

// The first item of a new window takes the first colour of the cycle.
zv::platform::ColorRef FirstItemColour() {
    return static_cast<zv::platform::ColorRef>(zv::ColourTable::BuiltIn()[24]);
}

bool ColourNear(const zv::platform::Image& img, int cx, int cy, zv::platform::ColorRef colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (img.Pixel(cx + dx, cy + dy) == colour) return true;
    return false;
}

TEST(PlotCommand, DrawsTheSineIntoAPng) {
    const fs::path out = TempPng("zv-plot-sine.png");
    ASSERT_EQ(RunCli({"plot", "--size", "400x300", "--view", "-4,4,-3,3", "-o", out.string(), "sin(x)"}), 0);
    zv::platform::Image img;
    ASSERT_TRUE(img.Load(out.string()));
    ASSERT_EQ(img.Width(), 400);
    ASSERT_EQ(img.Height(), 300);
    // 50 pixels per unit in both directions, the origin in the middle.
    for (double x : {-3.5, -2.0, -0.7, 0.4, 1.6, 3.2}) {
        SCOPED_TRACE(x);
        const int px = static_cast<int>(std::lround(200 + 50 * x));
        const int py = static_cast<int>(std::lround(150 - 50 * std::sin(x)));
        EXPECT_TRUE(ColourNear(img, px, py, FirstItemColour(), 3));
    }
    EXPECT_FALSE(ColourNear(img, 200 + 50, 150 + 100, FirstItemColour(), 4));
    fs::remove(out);
}

TEST(PlotCommand, PolarAndParametricFormulasAreRecognised) {
    const fs::path out = TempPng("zv-plot-kinds.png");
    ASSERT_EQ(RunCli({"plot", "--view", "-4,4,-3,3", "-o", out.string(), "r=2", "x=cos(t);y=sin(t)"}), 0);
    zv::platform::Image img;
    ASSERT_TRUE(img.Load(out.string()));
    EXPECT_EQ(img.Width(), 800);
    EXPECT_EQ(img.Height(), 600);
    // 100 pixels per unit: the polar circle of radius 2 in the first colour,
    // the unit circle in the second colour of the cycle.
    const auto second = static_cast<zv::platform::ColorRef>(zv::ColourTable::BuiltIn()[6]);
    EXPECT_TRUE(ColourNear(img, 600, 300, FirstItemColour(), 2));
    EXPECT_TRUE(ColourNear(img, 400, 100, FirstItemColour(), 2));
    EXPECT_TRUE(ColourNear(img, 400, 200, second, 2));
    EXPECT_TRUE(ColourNear(img, 300, 300, second, 2));
    fs::remove(out);
}

TEST(PlotCommand, AnSvgNameGivesAVectorPictureInTheItemColour) {
    const fs::path out = TempPng("zv-plot-sine.svg");
    ASSERT_EQ(RunCli({"plot", "--size", "300x200", "-o", out.string(), "sin(x)"}), 0);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    char colour[8];
    const zv::platform::ColorRef c = FirstItemColour();
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    std::string lower = text;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(lower.find(colour), std::string::npos) << colour;
    fs::remove(out);
}

TEST(PlotCommand, ABadFormulaWritesNothing) {
    const fs::path out = TempPng("zv-plot-bad.png");
    std::string err;
    EXPECT_EQ(RunCli({"plot", "-o", out.string(), "sin(x"}, &err), 2);
    EXPECT_EQ(err.rfind("error ", 0), 0u);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(RunCli({"plot", "sin(x)"}), 2);
}

}  // namespace
#endif
