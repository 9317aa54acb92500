// "render" and "info" over documents written by the program's own writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "layers/ColourTable.h"
#include "plot/Document.h"
#include "plot/ParameterStore.h"
#include "support/ScopedHome.h"
#include "support/SineDocument.h"

#ifdef ZV_CLI_PLOT
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Image.h"
#include "platform/Picture.h"
#include "plot2d/windows/TPlot2Win.h"
#endif

namespace {

using namespace zv;
namespace fs = std::filesystem;

// Holds one run's exit code and the full text of both streams, so a test can check all three after
// a single call.
struct CliResult {
    int rc = 0;
    std::string out;
    std::string err;
};

// Each call gets fresh string streams, so text from an earlier run never reaches the next result;
// the text is copied out before the streams go out of scope.
CliResult RunCli(std::vector<std::string> args) {
    std::ostringstream o, e;
    CliResult r;
    r.rc = cli::Run(args, o, e);
    r.out = o.str();
    r.err = e.str();
    return r;
}

// getline drops each newline, so "a\nb\n" gives {"a", "b"} and an empty text gives no lines; a
// '\r' would stay on its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Matches whole lines only, so "PARAM A=2.5 -1" is not found inside a longer line.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every test saves its documents in its own home directory, named after the test, and reaches it
// through dir_.
class DocumentCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Rendering opens a window, which keeps its settings in the home.
        home_.emplace("zv-cli-doc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // dir_ is read only after the home exists; Save and Damaged build all their paths from it.
        dir_ = home_->Home();
    }
    // Resetting the optional ends the home at the end of each test, before the next test's SetUp
    // builds a new one.
    void TearDown() override { home_.reset(); }

    // A document with the sine and a hidden parabola on the view [-4, 4] x [-3, 3].
    static DocumentState Sine() {
        // Item 0 is the shared sine; setting texts[4] makes that text appear in the fifth quoted
        // slot of the info listing.
        DocumentState doc = testsupport::SineDocument();
        doc.items.front().item.texts[4] = "y = sin(x)";
        PlotItem parabola = MakeDefaultItem(201);
        parabola.texts[1] = "x\"2";  // a quote, to see it escaped
        // This shows up as "visible 0" on item 1's info line.
        parabola.visible = 0;
        doc.items.emplace_back(std::move(parabola), "");
        return doc;
    }

    // EXPECT, not ASSERT: a failed save is reported, but the path is still returned and the test
    // carries on, so later steps fail on the file instead.
    fs::path Save(const DocumentState& doc, const std::string& name) {
        const fs::path p = dir_ / name;
        EXPECT_EQ(SaveDocumentFile(p, doc), err::kOk);
        return p;
    }

    // Saves a good document as "bueno.zv2", then copies only its first half to NAME, giving a file
    // whose start is valid but which is cut short.
    fs::path Damaged(const std::string& name) {
        const fs::path good = Save(Sine(), "bueno.zv2");
        std::ifstream in(good, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Integer halving: 1001 bytes keep 500.
        bytes.resize(bytes.size() / 2);
        const fs::path p = dir_ / name;
        // The temporary stream is flushed and closed at the end of this statement, so the whole
        // file is on disk before the path is returned.
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }

    // Optional so the home can be built in SetUp and dropped in TearDown.
    std::optional<zv::testsupport::ScopedHome> home_;
    fs::path dir_;
};

// The plain listing is three header lines followed by one line per item giving its index, kind,
// visibility and seven quoted texts. A quote inside a text is printed as \", which is why item 1's
// second text reads "x\"2".
TEST_F(DocumentCommands, InfoListsKindVersionViewAndItems) {
    const CliResult r = RunCli({"info", Save(Sine(), "seno.zv2").string()});
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{
                                "kind 841",
                                "version 19",
                                "view -4 4 -3 3",
                                R"~(item 0 kind 201 visible 1 texts "" "sin(x)" "" "" "y = sin(x)" "" "")~",
                                R"~(item 1 kind 201 visible 0 texts "" "x\"2" "" "" "" "" "")~",
                            }));
}

TEST_F(DocumentCommands, InfoBlocksShowTheFieldsAfterTheRepairs) {
    DocumentState doc = Sine();
    doc.c[CReal::ZoomFactor] = 0;      // repaired to 1.01
    doc.a[AWord::FillMode] = 7;        // repaired to 891
    // With real parameters off, each PARAM line gives a real and an imaginary part, so the value
    // set on the next line prints as "2.5 -1".
    doc.b[BFlag::RealParameters] = 0;  // complex parameters
    doc.parameters.value[1] = Complex(2.5L, -1);
    const CliResult r = RunCli({"info", "--blocks", Save(doc, "bloques.zv2").string()});
    ASSERT_EQ(r.rc, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // Three blocks, then @ and A to W, after the five lines of the plain listing.
    EXPECT_EQ(lines.size(), 5u + 50 + 50 + 80 + 24);
    // SCOPED_TRACE names the line being looked for when a check fails.
    for (const char* line : {"A+18=1", "A+88=891", "A+82=20", "B+12=0", "B+4=1", "C+20=4", "C+250=1.01", "PARAM A=2.5 -1",
                             "PARAM E=2.71828182845904524 0", "PARAM @=0 0.01"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(HasLine(lines, line));
    }
    EXPECT_FALSE(HasLine(lines, "C+800=0"));  // 80 reals end at 790
    EXPECT_TRUE(HasLine(lines, "C+790=0"));
    // Index 5 is the first line after the five-line plain listing, so the block dump must start
    // with A+0.
    EXPECT_EQ(lines[5], "A+0=5");
}

// Every unreadable case must fail the same way in info and in render: exit 2, the same error text,
// and no output.
TEST_F(DocumentCommands, UnreadableDocumentsGiveTheirErrorAndExitTwo) {
    DocumentState newer = Sine();
    const fs::path future = Save(newer, "futuro.zv2");
    {
        // Opens the file for reading and writing without truncating it, so only the single byte at
        // offset 4 changes and the rest of the saved document stays as it was.
        std::fstream f(future, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4);
        f.put(20);
    }
    struct Case {
        const char* name;
        fs::path path;
        std::string error;
    };
    // Error 11 names the file it could not open.
    const std::string cannotOpen = "error 11: no se puede abrir el archivo: ";
    const fs::path missing = dir_ / "falta.zv2";
    const fs::path damaged = Damaged("roto.zv2");
    const Case cases[] = {
        {"missing", missing, cannotOpen + missing.string() + "\n"},
        {"truncated", damaged, cannotOpen + damaged.string() + "\n"},
        {"newer", future, "error 8: versiones incompatibles!\n"},
        {"directory", dir_, cannotOpen + dir_.string() + "\n"},
    };
    // A truncated file is expected to give the same cannot-open error as a missing file or a
    // directory, not a separate error code.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult info = RunCli({"info", c.path.string()});
        EXPECT_EQ(info.rc, 2);
        EXPECT_EQ(info.err, c.error);
        EXPECT_TRUE(info.out.empty());
        // Every case uses the same PNG path, so the exists check proves that no failing case wrote
        // it.
        const fs::path png = dir_ / "nada.png";
        const CliResult render = RunCli({"render", c.path.string(), "-o", png.string()});
        EXPECT_EQ(render.rc, 2);
        EXPECT_EQ(render.err, c.error);
        EXPECT_FALSE(fs::exists(png));
    }
}

TEST_F(DocumentCommands, RenderRefusesDocumentsOfOtherWindowKinds) {
    const fs::path png = dir_ / "nada.png";
    DocumentState space = MakeDefaultDocument(kPlot3Kind);
    // Saved under a 3D name so that the info check at the end can read it.
    Save(space, "espacio.zv3");
    // A plane's document under a 3D name is refused by its kind.
    const CliResult r3 = RunCli({"render", Save(Sine(), "plano.zv3").string(), "-o", png.string()});
    EXPECT_EQ(r3.rc, 2);
    EXPECT_EQ(r3.err, "error 8: versiones incompatibles!\n");
    // The same file under a 2D name is refused by its kind.
    const CliResult renamed = RunCli({"render", Save(space, "espacio.zv2").string(), "-o", png.string()});
    EXPECT_EQ(renamed.rc, 2);
    EXPECT_EQ(renamed.err, "error 8: versiones incompatibles!\n");
    // A file with this extension is refused by render with a message that mentions "mapping", and
    // no PNG is written.
    const CliResult mapping = RunCli({"render", Save(Sine(), "dominio.ma2").string(), "-o", png.string()});
    EXPECT_EQ(mapping.rc, 2);
    EXPECT_NE(mapping.err.find("mapping"), std::string::npos);
    EXPECT_FALSE(fs::exists(png));
    // But info reads any plot window's document.
    const CliResult info = RunCli({"info", (dir_ / "espacio.zv3").string()});
    EXPECT_EQ(info.rc, 0);
    // The default 3D document lists its kind as 961.
    EXPECT_EQ(Lines(info.out).front(), "kind 961");
}

TEST_F(DocumentCommands, RenderNeedsADocumentAndAnOutput) {
    // Each list lacks something render or info needs, or asks for a 9x9 size; all of them print
    // the usage text and exit 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"render"},
                                                 std::vector<std::string>{"render", "a.zv2"},
                                                 std::vector<std::string>{"render", "a.zv2", "-o", "x.png", "--size", "9x9"},
                                                 std::vector<std::string>{"info"}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.rc, 2);
        EXPECT_NE(r.err.find("usage: zentavo-cli"), std::string::npos);
    }
}

#ifdef ZV_CLI_PLOT

// The client size a shown 2D window has at that outer size.
platform::Size ClientOf(int width, int height) {
    // A window needs the application to exist, so this runs before the window is created.
    platform::EnsureApplication();
    LaunchValues v;
    v.title = "medida.zv2";
    auto* w = new TPlot2Win(v);
    EXPECT_TRUE(w->Create());
    w->Show();
    // MoveWindow sets the outer size, and the client size read next is what is left inside it.
    w->MoveWindow(0, 0, width, height);
    const platform::Size s = w->ClientSize();
    w->Destroy();
    return s;
}

// With no --size, render must produce an image exactly the client size of a 2D window whose outer
// size is 420x340.
TEST_F(DocumentCommands, RenderDrawsTheDocumentAtItsStoredSize) {
    const fs::path png = dir_ / "seno.png";
    // Aliased: the curve's own colour shows on its pixels.
    const CliResult r = RunCli({"render", "--aliased", Save(Sine(), "seno.zv2").string(), "-o", png.string()});
    ASSERT_EQ(r.rc, 0) << r.err;
    platform::Image img;
    ASSERT_TRUE(img.Load(png.string()));
    const platform::Size client = ClientOf(420, 340);
    ASSERT_EQ(img.Width(), client.width);
    ASSERT_EQ(img.Height(), client.height);
    // The view keeps its centre and width: x from -4 to 4 over the width.
    const double perUnit = (client.width - 1) / 8.0;
    // The test expects the sine to be drawn in entry 24 of the built-in colour table.
    const platform::ColorRef sineColour = static_cast<platform::ColorRef>(ColourTable::BuiltIn()[24]);
    int hits = 0;
    for (double x : {-3.2, -1.9, -0.6, 0.8, 2.1, 3.4}) {
        const int px = static_cast<int>(std::lround((x + 4) * perUnit));
        // Row numbers grow downward, so y is subtracted from the middle row, using the same scale
        // as x. With a height of 301 and x = 0.8, sin(x) is about 0.717, giving 150 - 35.9, which
        // rounds to row 114.
        const int py = static_cast<int>(std::lround((client.height - 1) / 2.0 - std::sin(x) * perUnit));
        bool near = false;
        // A 5x5 neighbourhood allows for the curve being rounded a pixel or two away from the
        // computed point.
        for (int dy = -2; dy <= 2 && !near; ++dy)
            for (int dx = -2; dx <= 2 && !near; ++dx) near = img.Pixel(px + dx, py + dy) == sineColour;
        hits += near ? 1 : 0;
    }
    // All six sampled points must lie on the curve.
    EXPECT_EQ(hits, 6);
}

// --size sets the image's width and height directly, instead of taking them from a window.
TEST_F(DocumentCommands, RenderTakesTheSizeAskedFor) {
    const fs::path png = dir_ / "seno.png";
    const CliResult r = RunCli({"render", Save(Sine(), "seno.zv2").string(), "-o", png.string(), "--size", "300x200"});
    ASSERT_EQ(r.rc, 0) << r.err;
    platform::Image img;
    ASSERT_TRUE(img.Load(png.string()));
    EXPECT_EQ(img.Width(), 300);
    EXPECT_EQ(img.Height(), 200);
}

// Free texts, evaluated texts and pasted pictures are drawn as the window draws them.
TEST_F(DocumentCommands, RenderDrawsTextsAndPictures) {
    constexpr platform::ColorRef kGreen = 0x00AA00, kBlue = 0xFF0000, kRed = 0x0000FF;
    DocumentState doc = Sine();
    TextAnnotation note;
    note.text = "nota libre";
    note.colour = kGreen;
    note.anchor = kAnchorFigure;
    note.transparent = 1;
    // Equal left and right edges, and equal top and bottom edges, pin the note to the single point
    // (-3.5, 2.8), which is where the count further down looks for green.
    note.leftX = note.rightX = -3.5L;
    note.topY = note.bottomY = 2.8L;
    doc.annotations.push_back(note);
    EvaluatedText value;
    // The evaluated text starts as a copy of the note, then changes its text, its colour and its
    // height, moving it down to y = -2.
    value.annotation = note;
    value.annotation.text = "X";
    value.annotation.colour = kBlue;
    value.annotation.topY = value.annotation.bottomY = -2;
    value.annotation.definition = 1000;
    value.definition.texts[0] = "A+8";
    doc.evaluatedTexts.push_back(value);
    platform::EnsureApplication();  // drawing the picture needs the platform's fonts
    // A 60x30 picture that is completely filled with red, so any red pixel in the output can only
    // come from it.
    platform::Picture red(60, 30);
    {
        platform::DC dc(red);
        dc.SetPen(platform::PenStyle::Solid, 1, kRed);
        dc.SetBrush(platform::BrushStyle::Solid, kRed);
        dc.Rectangle(0, 0, 60, 30);
    }
    PastedPicture picture;
    picture.rect = {1, 3, 1, 2};  // x from 1 to 3, y from 1 to 2
    picture.metafile = red.ToEmf({0, 0, 1587, 794}, {});
    doc.pictures.push_back(picture);

    const fs::path png = dir_ / "notas.png";
    const CliResult r = RunCli({"render", "--aliased", Save(doc, "notas.zv2").string(), "-o", png.string()});
    ASSERT_EQ(r.rc, 0) << r.err;
    platform::Image img;
    ASSERT_TRUE(img.Load(png.string()));
    // The same mapping as the sine test: eight units of x across width - 1 pixels, and y measured
    // upward from the middle row.
    const double perUnit = (img.Width() - 1) / 8.0;
    const auto px = [&](double x) { return static_cast<int>(std::lround((x + 4) * perUnit)); };
    const auto py = [&](double y) { return static_cast<int>(std::lround((img.Height() - 1) / 2.0 - y * perUnit)); };
    // Counts pixels of exactly colour c in the half-open box [x0, x1) x [y0, y1). The box is
    // clipped to the image, so a box that reaches past an edge counts only the part inside the
    // image.
    const auto count = [&](int x0, int y0, int x1, int y1, platform::ColorRef c) {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, img.Height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, img.Width()); ++x) n += img.Pixel(x, y) == c;
        return n;
    };
    // A 60x16 box, starting at the note's anchor point, must hold more than 20 green pixels.
    EXPECT_GT(count(px(-3.5), py(2.8), px(-3.5) + 60, py(2.8) + 16, kGreen), 20) << "the free text";
    EXPECT_GT(count(px(-3.5), py(-2), px(-3.5) + 40, py(-2) + 16, kBlue), 10) << "the evaluated text";
    // Away from its edges (the view's mapping rounds) the picture covers its rectangle.
    const int inside = (px(3) - px(1) - 8) * (py(1) - py(2) - 8);
    EXPECT_GE(count(px(1) + 4, py(2) + 4, px(3) - 4, py(1) - 4, kRed), inside * 9 / 10) << "the picture";
    // A strip just to the right of the picture, spanning its height, must hold no red at all.
    EXPECT_EQ(count(px(3) + 4, py(2), px(3) + 40, py(1), kRed), 0) << "and nothing beside it";
}

// What render writes is what the window shows when it opens the document.
TEST_F(DocumentCommands, RenderWritesWhatTheWindowShows) {
    const fs::path doc = Save(Sine(), "seno.zv2");
    const fs::path png = dir_ / "seno.png";
    ASSERT_EQ(RunCli({"render", doc.string(), "-o", png.string()}).rc, 0);
    platform::Image rendered;
    ASSERT_TRUE(rendered.Load(png.string()));

    LaunchValues v;
    v.title = "seno.zv2";
    auto* w = new TPlot2Win(v);
    ASSERT_TRUE(w->Create());
    ASSERT_EQ(w->OpenDocumentPath(doc.string()), err::kOk);
    w->Show();
    w->MoveWindow(0, 0, 420, 340);
    // Invalidate followed by UpdateWindow forces a repaint, so the client image read next shows
    // the opened document.
    w->Invalidate();
    w->UpdateWindow();
    const platform::Image& shown = w->ClientImage();
    ASSERT_EQ(shown.Width(), rendered.Width());
    ASSERT_EQ(shown.Height(), rendered.Height());
    int different = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) different += shown.Pixel(x, y) != rendered.Pixel(x, y) ? 1 : 0;
    // Any pixel that differs fails the test; no tolerance is allowed.
    EXPECT_EQ(different, 0);
    w->Destroy();
}

#endif

}  // namespace
