// Only where the 3D window is built: "plot3d" and the 3D documents of
// "render" draw with it.
#ifdef ZV_CLI_PLOT3D
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/ImageOptions.h"
#include "layers/ColourTable.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "plot/Document.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/windows/TPlot3Win.h"
#include "support/ScopedHome.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

struct CliResult {
    int rc = 0;
    std::string err;
};

// Runs the command in-process with fresh string streams so nothing reaches the console; only the
// exit code and stderr are kept, and stdout is dropped when the function returns.
CliResult RunCli(std::vector<std::string> args) {
    std::ostringstream o, e;
    CliResult r;
    r.rc = cli::Run(args, o, e);
    r.err = e.str();
    return r;
}

// Counts exact matches over every pixel with no tolerance, so blended edge pixels never count; the
// callers pass --aliased or turn smoothing off so the lines keep the pure item colour.
int CountColour(const platform::Image& img, platform::ColorRef c) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) n += img.Pixel(x, y) == c;
    return n;
}

// The first item of a new window takes the first colour of the cycle.
platform::ColorRef FirstItemColour() { return static_cast<platform::ColorRef>(ColourTable::BuiltIn()[24]); }

// Each test gets its own home from ScopedHome, and Out puts every picture and document inside it,
// so runs do not see each other's files.
class Plot3dCommand : public ::testing::Test {
protected:
    fs::path Out(const char* name) const { return home_.Home() / name; }
    testsupport::ScopedHome home_{"zv-cli-plot3d"};
};

// The same surface is drawn twice, once by default and once with --slow; the second formula also
// shows that a leading "z=" is accepted.
TEST_F(Plot3dCommand, FastAndSlowSurfacesAreDrawnInTheItemColour) {
    const fs::path fast = Out("silla.png");
    ASSERT_EQ(RunCli({"plot3d", "--aliased", "--size", "400x300", "--view", "-2,2,-2,2", "--grid", "20", "-o",
                      fast.string(), "x^2-y^2"})
                  .rc,
              0);
    platform::Image img;
    ASSERT_TRUE(img.Load(fast.string()));
    EXPECT_EQ(img.Width(), 400);
    EXPECT_EQ(img.Height(), 300);
    // 400 x 300 is 120000 pixels, so more than 1000 in the item colour means the mesh lines were
    // drawn in it.
    const int outlines = CountColour(img, FirstItemColour());
    EXPECT_GT(outlines, 1000);
    // Fast quads are filled with colour 1 (white): the fill hides what lies behind.
    const fs::path slow = Out("silla-lenta.png");
    // The slow picture is held to a lower count, 500, than the fast one.
    ASSERT_EQ(RunCli({"plot3d", "--aliased", "--slow", "--size", "400x300", "--view", "-2,2,-2,2", "--grid", "20",
                      "-o", slow.string(), "z=x^2-y^2"})
                  .rc,
              0);
    // The same Image object is loaded again, now from the slow file.
    ASSERT_TRUE(img.Load(slow.string()));
    EXPECT_GT(CountColour(img, FirstItemColour()), 500);
}

// Every case writes to the same path, so the exists check after each one only holds because none
// of them may create the file; the last call, which does write, comes after the loop.
TEST_F(Plot3dCommand, BadInputWritesNothing) {
    const fs::path out = Out("nada.png");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string error;  // the first line of stderr, or its start
    };
    const std::vector<Case> cases = {
        {"grid beyond the node limit", {"plot3d", "--grid", "77", "-o", out.string(), "x"}, "error 17: "},
        {"formula that does not parse", {"plot3d", "-o", out.string(), "sin(("}, "error "},
        {"empty formula", {"plot3d", "-o", out.string(), "z="}, "error 9: "},
        {"bad view", {"plot3d", "--view", "1,0,0,1", "-o", out.string(), "x"}, "plot3d: bad --view"},
        {"no output", {"plot3d", "x"}, "plot3d: no output file (-o)"},
    };
    // Each case is a separate run; c.name labels the failing case in the messages.
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.rc, 2) << c.name;
        // rfind with position 0 can only match at the start, so a result of 0 means stderr begins
        // with the expected text.
        EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << c.name << ": " << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }
    // The limit itself is accepted: 59 x 59 divisions are 3600 nodes.
    EXPECT_EQ(RunCli({"plot3d", "--grid", "59", "--size", "200x150", "-o", out.string(), "x"}).rc, 0);
}

// What render writes of a saved 3D document is what its window showed.
TEST_F(Plot3dCommand, RenderOfASavedDocumentGivesTheWindowsPicture) {
    // The platform application must exist before a window can be created.
    platform::EnsureApplication();
    LaunchValues v;
    v.title = "silla.zv3";
    auto* w = new TPlot3Win(v);
    ASSERT_TRUE(w->Create());
    w->DefaultsFlags().saveFile = false;
    // Smoothing is turned off so the window draws without blending, like render with --aliased,
    // which is what makes an exact pixel comparison possible.
    w->SetSmooth(false);
    w->Show();
    // The client area is set to 360 x 280, the same size passed to render below.
    ASSERT_TRUE(cli::SizeClientArea(*w, 360, 280));
    int index = -1;
    // texts[2] of the first surface gets the formula; the second surface is shaded, so the
    // document carries two different kinds of item.
    ASSERT_EQ(w->AddSurface(kExplicitSurface, [](PlotItem& p) { p.texts[2] = "x*y"; }, index), err::kOk);
    ASSERT_EQ(w->AddSurface(kSphericalSurface, [](PlotItem& p) { p.SurfaceShaded() = 1; }, index), err::kOk);
    // Rotating and adding the box change the view away from its defaults, so the comparison also
    // shows that render restores this view state from the file.
    w->Command(TPlotRWin::kCmdRotateLeft);
    w->Command(TPlotRWin::kCmdBox);
    const fs::path doc = Out("silla.zv3");
    // The document is saved from the window's current state before the picture is taken.
    ASSERT_EQ(SaveDocumentFile(doc, w->MakeDocument()), err::kOk);
    // Invalidate followed by UpdateWindow forces a repaint now, so ClientImage captures the
    // picture for the state just saved.
    w->Invalidate();
    w->UpdateWindow();
    const platform::Image shown = w->ClientImage();
    w->Destroy();

    const fs::path png = Out("silla.png");
    ASSERT_EQ(RunCli({"render", "--aliased", "--size", "360x280", doc.string(), "-o", png.string()}).rc, 0);
    platform::Image rendered;
    ASSERT_TRUE(rendered.Load(png.string()));
    // The sizes are asserted first so the loop below stays inside both images.
    ASSERT_EQ(rendered.Width(), shown.Width());
    ASSERT_EQ(rendered.Height(), shown.Height());
    int different = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) different += shown.Pixel(x, y) != rendered.Pixel(x, y);
    EXPECT_EQ(different, 0);
    // Two blank pictures would also compare equal; requiring more than 200 pixels in the item
    // colour shows that something was drawn.
    EXPECT_GT(CountColour(rendered, FirstItemColour()), 200);

    // A damaged document: its error, exit 2, nothing written.
    std::vector<char> bytes(static_cast<std::size_t>(fs::file_size(doc)));
    // The temporary stream reads the whole document and closes at the end of the statement.
    std::ifstream(doc, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const fs::path cut = Out("cortado.zv3");
    // Only the first 3000 bytes are kept; the temporary stream closes at the end of the statement,
    // so the cut file is complete before render reads it.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), 3000);
    const fs::path none = Out("cortado.png");
    const CliResult r = RunCli({"render", cut.string(), "-o", none.string()});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.err.rfind("error ", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(none));
}

}  // namespace

#endif
