// "render" and "plot" write the format OUT's extension names, and refuse
// the ones they cannot write without writing anything.
#ifdef ZV_CLI_PLOT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "platform/Picture.h"
#include "plot/Document.h"
#include "plot/ParameterStore.h"
#include "support/ScopedHome.h"
#include "support/SineDocument.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

// Standard output is discarded; only the exit code and, when asked for, standard error are
// returned.
int RunCli(std::vector<std::string> args, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int rc = cli::Run(args, o, e);
    if (err) *err = e.str();
    return rc;
}

// A missing file reads as an empty string, which makes the format checks fail instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, char c) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), c)); }

// Whether the machine can compile TeX pictures (pdflatex with PiCTeX and TikZ).
bool TeXInstalled() {
    return std::system("command -v pdflatex >/dev/null 2>&1 && kpsewhich pictex.tex >/dev/null 2>&1 && "
                       "kpsewhich tikz.sty >/dev/null 2>&1") == 0;
}

class PictureFormats : public ::testing::Test {
protected:
    // Every test saves its files in its own home directory, named after the test.
    void SetUp() override {
        home_.emplace("zv-cli-formats-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        dir_ = home_->Home();
    }
    void TearDown() override { home_.reset(); }

    // The sine on the view [-4, 4] x [-3, 3], saved.
    fs::path SineDocument() {
        const DocumentState doc = testsupport::SineDocument();
        const fs::path p = dir_ / "seno.zv2";
        EXPECT_EQ(SaveDocumentFile(p, doc), err::kOk);
        return p;
    }

    std::optional<testsupport::ScopedHome> home_;
    fs::path dir_;
};

TEST_F(PictureFormats, RenderWritesTheFormatOfTheExtension) {
    // Each row gives an output name, whether --tikz is passed, and a marker that must appear at
    // byte offset `at`, or anywhere in the file when `at` is npos.
    struct Row {
        const char* out;
        bool tikz;
        std::string magic;
        std::size_t at;
    };
    const std::vector<Row> rows = {
        {"seno.png", false, "\x89PNG", 0},        {"seno.svg", false, "<svg", std::string::npos},
        {"seno.pdf", false, "%PDF", 0},           {"seno.emf", false, " EMF", 40},
        {"SENO.EMF", false, " EMF", 40},          {"seno.tex", false, "\\beginpicture", std::string::npos},
        {"senotikz.tex", true, "\\begin{tikzpicture}", std::string::npos},
    };
    const fs::path doc = SineDocument();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.out);
        const fs::path out = dir_ / r.out;
        std::vector<std::string> args = {"render", "--size", "400x300", "-o", out.string(), doc.string()};
        // Both TeX rows end in .tex; only --tikz, inserted just after the command, chooses TikZ
        // over PiCTeX.
        if (r.tikz) args.insert(args.begin() + 1, "--tikz");
        std::string err;
        ASSERT_EQ(RunCli(args, &err), 0) << err;
        const std::string bytes = ReadFile(out);
        if (r.at == std::string::npos) EXPECT_NE(bytes.find(r.magic), std::string::npos);
        else EXPECT_EQ(bytes.substr(r.at, r.magic.size()), r.magic);
    }
    // The metafile is one our own player reads back, with the curve in it.
    const std::optional<platform::Picture> emf = platform::Picture::LoadEmf((dir_ / "seno.emf").string());
    ASSERT_TRUE(emf.has_value());
    EXPECT_GT(emf->OperationCount(), 10);
}

// An extension that cannot be written, or no extension at all, gives error 12 with the output path
// and exit 2 in render, plot and plot3d, and no file is left behind.
TEST_F(PictureFormats, AnExtensionThatCannotBeWrittenIsRefused) {
    const fs::path doc = SineDocument();
    struct Row {
        std::vector<std::string> args;
        fs::path out;
    };
    const std::vector<Row> rows = {
        {{"render", "-o", (dir_ / "seno.gif").string(), doc.string()}, dir_ / "seno.gif"},
        {{"render", "-o", (dir_ / "seno").string(), doc.string()}, dir_ / "seno"},
        {{"plot", "-o", (dir_ / "seno.jpg").string(), "sin(x)"}, dir_ / "seno.jpg"},
        {{"plot3d", "-o", (dir_ / "silla.bmp").string(), "x*y"}, dir_ / "silla.bmp"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.out.string());
        std::string err;
        EXPECT_EQ(RunCli(r.args, &err), 2);
        EXPECT_EQ(err, "error 12: no se puede guardar el archivo: " + r.out.string() + "\n");
        EXPECT_FALSE(fs::exists(r.out));
    }
}

// plot takes the same extensions as render and writes files of more than 100 bytes for each of
// them.
TEST_F(PictureFormats, PlotTakesTheSameExtensions) {
    for (const char* name : {"seno.emf", "seno.pdf", "seno.tex"}) {
        SCOPED_TRACE(name);
        const fs::path out = dir_ / name;
        ASSERT_EQ(RunCli({"plot", "--size", "300x200", "-o", out.string(), "sin(x)"}), 0);
        EXPECT_GT(fs::file_size(out), 100u);
    }
}

// The TeX text of a sine with its axes: well formed, and compiled where TeX is installed.
TEST_F(PictureFormats, TeXPicturesOfASineAreWellFormed) {
    // A new window shows its axes and grid; --numbers labels both axes.
    const fs::path pictex = dir_ / "seno.tex", tikz = dir_ / "senotikz.tex";
    // The shared plot arguments; each of the two runs adds only its output path and, for TikZ, the
    // --tikz option.
    const std::vector<std::string> plot = {"plot", "--numbers", "--size", "400x300", "--view", "-4,4,-3,3"};
    std::vector<std::string> args = plot;
    args.insert(args.end(), {"-o", pictex.string(), "sin(x)"});
    ASSERT_EQ(RunCli(args), 0);
    args = plot;
    args.insert(args.end(), {"--tikz", "-o", tikz.string(), "sin(x)"});
    ASSERT_EQ(RunCli(args), 0);
    const std::string p = ReadFile(pictex), t = ReadFile(tikz);
    // Checks that both texts are balanced: as many '{' as '}', an even count of '$', and a '\r'
    // for every '\n'.
    for (const std::string* text : {&p, &t}) {
        EXPECT_EQ(Count(*text, '{'), Count(*text, '}'));
        EXPECT_EQ(Count(*text, '$') % 2, 0u);
        EXPECT_EQ(Count(*text, '\n'), Count(*text, '\r'));
    }
    // PiCTeX: every line is a command, a point of a plot or a plot's end.
    std::istringstream lines(p);
    bool inPlot = false;
    int plots = 0, rules = 0;
    // getline removes the '\n', so each line must still end with the '\r' of its CRLF, which is
    // dropped before the line is checked.
    for (std::string line; std::getline(lines, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        // A line holding only "/" or "}" closes the current multi-line plot.
        if (line == "/" || line == "}") {
            inPlot = false;
            continue;
        }
        // A line that is not a command must lie inside a plot and hold exactly two numbers.
        if (line[0] != '\\') {
            EXPECT_TRUE(inPlot) << line;
            float x = 0, y = 0;
            EXPECT_EQ(std::sscanf(line.c_str(), "%f %f", &x, &y), 2) << line;
            continue;
        }
        // A \plot line that does not end in '/' opens a multi-line plot whose points follow on the
        // next lines.
        if (line.rfind("\\plot ", 0) == 0) ++plots, inPlot = line.back() != '/';
        if (line.rfind("\\putrule from ", 0) == 0) ++rules;
    }
    EXPECT_GE(plots, 1);
    EXPECT_GE(rules, 2) << "both axes";
    // The x axis, written as a rule with five decimals on each coordinate.
    EXPECT_NE(p.find("\\putrule from -4.00000 0.00000 to 4.00000 0.00000\r\n"), std::string::npos) << "the x axis";
    EXPECT_NE(p.find("} [t] at "), std::string::npos) << "numbers under the x axis";
    EXPECT_NE(t.find("\\end{document}"), std::string::npos);

    if (!TeXInstalled()) GTEST_SKIP() << "pdflatex with PiCTeX and TikZ is not installed";
    // The PiCTeX file is only a fragment, so it is compiled inside a small wrapper document; the
    // TikZ file is compiled on its own, since it holds \end{document} as checked above.
    std::ofstream(dir_ / "envoltura.tex") << "\\documentclass{article}\\begin{document}\\input{seno.tex}\\box1\\end{document}\n";
    const std::string cd = "cd '" + dir_.string() + "' && ";
    // Both compilations run in the test's directory, so the wrapper finds seno.tex and each PDF is
    // written next to its source.
    EXPECT_EQ(std::system((cd + "pdflatex -interaction=nonstopmode envoltura.tex >/dev/null 2>&1").c_str()), 0);
    EXPECT_EQ(std::system((cd + "pdflatex -interaction=nonstopmode senotikz.tex >/dev/null 2>&1").c_str()), 0);
    EXPECT_TRUE(fs::exists(dir_ / "envoltura.pdf"));
    EXPECT_TRUE(fs::exists(dir_ / "senotikz.pdf"));
}

}  // namespace
#endif
