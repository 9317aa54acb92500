// The TeX picture writers: the preamble and units, each primitive's text in
// PiCTeX, and the TikZ text of the same primitives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/TeXPicture.h"

namespace zv {
namespace {

// Builds a 401 by 401 pixel view. markHalf is half the length of a thick mark: ThickMark(1, 0)
// draws from y -0.1 to 0.1.
TeXView View(Real xMin, Real xMax, Real yMin, Real yMax, int w = 401, int h = 401) {
    TeXView v;
    v.xMin = xMin;
    v.xMax = xMax;
    v.yMin = yMin;
    v.yMax = yMax;
    v.width = w;
    v.height = h;
    v.markHalf = 0.1L;
    return v;
}

// The default 10 cm width over a view 10 wide gives a unit of 1.00000cm.
TeXPictureOptions Options(TeXDocumentType type, Real width = 10) {
    TeXPictureOptions o;
    o.type = type;
    o.widthCm = width;
    return o;
}

// The text a writer makes for what `draw` writes, after its preamble.
template <class Draw>
std::string Body(Draw draw, const TeXView& view = View(-5, 5, -5, 5), bool tikz = false) {
    // Both writers are built for an insertable document, so Begin writes the smallest preamble.
    // End is never called, so the returned text has no closing lines.
    auto w = tikz ? MakeTikzWriter(view, NumberFormat{}, Options(TeXDocumentType::TeXInsertable))
                  : MakePictexWriter(view, NumberFormat{}, Options(TeXDocumentType::TeXInsertable));
    w->Begin();
    // The length after Begin marks where the primitives' own text starts.
    const std::size_t start = w->Output().size();
    draw(*w);
    return w->Output().substr(start);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search restarts one character past each match, so overlapping occurrences are counted
    // too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The four phantom puts at the view's corners fix the picture's extent to the whole view. Every
// line ends in CR LF.
TEST(TeXPicture, PictexPreambleOfALatexBox) {
    auto w = MakePictexWriter(View(-5, 5, -5, 5), NumberFormat{}, Options(TeXDocumentType::LaTeXStandalone));
    EXPECT_EQ(w->Begin(), err::kOk);
    w->End();
    EXPECT_EQ(w->Output(),
              "\\font\\fiverm = cmr5\r\n"
              "\\input prepictex\r\n"
              "\\input pictex\r\n"
              "\\input postpictex\r\n"
              "\\setbox1=\\vbox{\r\n"
              "\\beginpicture\r\n"
              "\\setcoordinatesystem units <1.00000cm,1.00000cm>\r\n"
              "\\put {\\phantom{.}} at -5.00000 -5.00000\r\n"
              "\\put {\\phantom{.}} at -5.00000 5.00000\r\n"
              "\\put {\\phantom{.}} at 5.00000 -5.00000\r\n"
              "\\put {\\phantom{.}} at 5.00000 5.00000\r\n"
              "\\setlinear\r\n"
              "\\setshadesymbol <z,z,z,z> ({\\fiverm .})\r\n"
              "\\endpicture\r\n"
              "}\r\n");
}

struct TypeCase {
    const char* name;
    TeXDocumentType type;
    bool font, pictex, box;
};

class PictexTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PictexTypes, PreambleAndEndFollowTheDocumentType) {
    const TypeCase& c = GetParam();
    TeXPictureOptions o = Options(c.type);
    // A box number other than 1 shows that the option reaches the \setbox line.
    o.boxNumber = 7;
    auto w = MakePictexWriter(View(-5, 5, -5, 5), NumberFormat{}, o);
    w->Begin();
    w->End();
    const std::string& t = w->Output();
    EXPECT_EQ(t.find("\\font\\fiverm = cmr5") != std::string::npos, c.font);
    EXPECT_EQ(t.find("\\input pictex") != std::string::npos, c.pictex);
    EXPECT_EQ(t.find("\\setbox7=\\vbox{") != std::string::npos, c.box);
    EXPECT_EQ(t.find("prepictex") != std::string::npos, c.type == TeXDocumentType::LaTeXStandalone);
    // Only the document types that open a box end with its closing brace.
    EXPECT_EQ(t.size() >= 3 && t.substr(t.size() - 3) == "}\r\n", c.box);
    EXPECT_NE(t.find("\\beginpicture\r\n"), std::string::npos);
}

// Both standalone types get the font, PiCTeX and a box. The compilable type gets PiCTeX only. The
// insertable type gets none of them.
INSTANTIATE_TEST_SUITE_P(Types, PictexTypes,
                         ::testing::Values(TypeCase{"TeXStandalone", TeXDocumentType::TeXStandalone, true, true, true},
                                           TypeCase{"LaTeXStandalone", TeXDocumentType::LaTeXStandalone, true, true, true},
                                           TypeCase{"TeXCompilable", TeXDocumentType::TeXCompilable, false, true, false},
                                           TypeCase{"TeXInsertable", TeXDocumentType::TeXInsertable, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnitsCase {
    const char* name;
    Real halfWidth;
    int decimals;
    const char* units;
    ErrorCode code;
};

class PictexUnits : public ::testing::TestWithParam<UnitsCase> {};

// The unit is the 10 cm width over the view width. With halfWidth 2 that is 10 / 4 = 2.5 cm,
// printed as 2 without decimals, and Begin returns kDatosInconsistentes. With halfWidth 1.5 it is
// 10 / 3, about 3.33 cm, printed as 3, and Begin returns kOk.
TEST_P(PictexUnits, UnitsAndTheCoarseFormatWarning) {
    const UnitsCase& c = GetParam();
    NumberFormat format;
    format.decimals = c.decimals;
    auto w = MakePictexWriter(View(-c.halfWidth, c.halfWidth, -c.halfWidth, c.halfWidth), format,
                              Options(TeXDocumentType::TeXInsertable));
    EXPECT_EQ(w->Begin(), c.code);
    EXPECT_NE(w->Output().find(std::string("\\setcoordinatesystem units <") + c.units + "cm,"), std::string::npos)
        << w->Output();
}

INSTANTIATE_TEST_SUITE_P(Units, PictexUnits,
                         ::testing::Values(UnitsCase{"TenWideTenCentimetres", 5, 5, "1.00000", err::kOk},
                                           UnitsCase{"FourWideWithoutDecimals", 2, 0, "2", err::kDatosInconsistentes},
                                           UnitsCase{"ThreeWideWithoutDecimals", 1.5L, 0, "3", err::kOk}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TeXPicture, VerticalUnitKeepsTheImageShape) {
    // 10 wide, 5 high on an image twice as wide as high: equal units.
    auto w = MakePictexWriter(View(-5, 5, -2.5L, 2.5L, 400, 200), NumberFormat{}, Options(TeXDocumentType::TeXInsertable));
    w->Begin();
    EXPECT_NE(w->Output().find("units <1.00000cm,1.00000cm>"), std::string::npos) << w->Output();
}

// The size and the last flag together pick the TeX symbol. The expected text holds one line per
// call, in call order.
TEST(TeXPicture, PointsBySize) {
    const std::string t = Body([](TeXPictureWriter& w) {
        w.Point(1, 2, 0, false);
        w.Point(1, 2, 2, false);
        w.Point(1, 2, 4, true);
        w.Point(1, 2, 6, false);
    });
    EXPECT_EQ(t,
              "\\put {\\fiverm .} at 1.00000 2.00000\r\n"
              "\\put {$\\scriptscriptstyle\\bullet$} at 1.00000 2.00000\r\n"
              "\\put {$\\scriptstyle\\circ$} at 1.00000 2.00000\r\n"
              "\\put {$\\bullet$} at 1.00000 2.00000\r\n");
}

TEST(TeXPicture, SegmentsRulesAndDots) {
    // Only the first segment is dropped. A horizontal segment becomes a \putrule. Style 2 becomes
    // a \plot wrapped in \setdots and \setsolid, so the solid style is restored afterwards. A rule
    // leaving the view writes nothing.
    const std::string t = Body([](TeXPictureWriter& w) {
        w.Segment(0, 0, 1e-3L, 0, 0);  // shorter than a fifth of a pixel (0.025)
        w.Segment(-1, 0, 1, 0, 0);
        w.Segment(0, 0, 1, 1, 2);
        w.Rule(0, 0, 6, 0);            // leaves the view
    });
    EXPECT_EQ(t,
              "\\putrule from -1.00000 0.00000 to 1.00000 0.00000\r\n"
              "\\setdots <2.00000pt>\r\n"
              "\\plot 0.00000 0.00000 1.00000 1.00000 /\r\n"
              "\\setsolid\r\n");
}

// ThickMark widens the line only for its own rule, then resets to 0.4pt. A true last flag in Text
// wraps the label in math dollars. The four ShadeGrid calls yield only three span lines.
TEST(TeXPicture, OtherPrimitives) {
    const std::string t = Body([](TeXPictureWriter& w) {
        w.ThickMark(1, 0);
        w.Rectangle(0, 0, 1, 1);
        w.Text("1.5", "[t]", 1.5L, 0, true);
        w.Text("y", "[r]", 0, 4, false);
        w.Arc(90, 1, 0, 0, 0);
        // The writer prints the third and fourth arguments in the opposite order inside the
        // brackets: 0.5 comes first, then 0.3.
        w.Arrow(0.3L, 0.5L, 0, 0, 1, 1);
        for (int s = 0; s < kTeXLineStyles; ++s) w.LineStyle(s, false);
        w.LineStyle(3, true);
        w.ShadeGrid(0, 0);
        w.ShadeGrid(1, 0);
        w.ShadeGrid(-1, 0);
        w.ShadeGrid(2, 10);
        w.Multiput();
    });
    EXPECT_EQ(t,
              "\\linethickness = 0.20000cm\r\n"
              "\\putrule from 1.00000 -0.10000 to 1.00000 0.10000\r\n"
              "\\linethickness = 0.4pt\r\n"
              "\\putrectangle corners at 0.00000 0.00000 and 1.00000 1.00000\r\n"
              "\\put {$1.5$} [t] at 1.50000 0.00000\r\n"
              "\\put {y} [r] at 0.00000 4.00000\r\n"
              "\\circulararc 90.00000 degrees from 1.00000 0.00000 center at 0.00000 0.00000\r\n"
              "\\arrow <0.30000cm> [0.50000,0.30000] from 0.00000 0.00000 to 1.00000 1.00000\r\n"
              "\\setsolid\r\n\\setdots<2pt>\r\n\\setdashes\r\n\\setdashpattern<10pt,2pt,3pt,2pt>\r\n"
              "\\setdashpattern<10pt,2pt,3pt,2pt,3pt,2pt>\r\n\\setsolid\r\n"
              "\\setshadegrid span <0.2000000pt>\r\n"
              "\\setshadegrid span <1.0000000pt>\r\n"
              "\\setshadegrid span <1.5600000pt>\r\n"
              "\\multiput {.} at\r\n");
}

// A quarter circle of radius 1 about the origin runs from (1,0) to (0,1). The first point shares
// the \plot line and the closing slash follows the last point.
TEST(TeXPicture, ArcAsCurveHasTwentyOnePoints) {
    const std::string t = Body([](TeXPictureWriter& w) { w.ArcAsCurve(0, 0, 1, 0, 90); });
    EXPECT_EQ(t.rfind("\\plot ", 0), 0u);
    EXPECT_EQ(Count(t, "\r\n"), 22u);  // 21 points and the end
    EXPECT_NE(t.find("\\plot 1.00000 0.00000\r\n"), std::string::npos);
    EXPECT_NE(t.find("0.00000 1.00000\r\n/\r\n"), std::string::npos);
}

// A curve longer than one buffer is split into several \plot commands. Each new plot starts again
// from the previous plot's last point, so the joint points appear twice.
TEST(TeXPicture, ALongCurveGoesOnInANewPlotFromItsLastPoint) {
    const int n = 5000;  // about 17 characters each: more than one buffer
    const std::string t = Body([&](TeXPictureWriter& w) {
        w.CurveStart();
        for (int i = 0; i < n; ++i) w.CurvePoint(-4 + 8.0L * i / n, 0.5L);
        w.CurveEnd();
    });
    const std::size_t plots = Count(t, "\\plot ");
    EXPECT_GE(plots, 2u);
    // Every plot command ends before the buffer's size, and the points are all there, the joints twice.
    std::size_t from = 0;
    for (std::size_t at = t.find("/\r\n"); at != std::string::npos; at = t.find("/\r\n", at + 1)) {
        // at + 3 - from is the length of one plot command, including its "/\r\n", which must stay
        // within 64000 bytes.
        EXPECT_LE(at + 3 - from, 64000u);
        from = at + 3;
    }
    // Every point has y 0.5, so counting that ending counts the points: n, plus one repeat per
    // joint between plots.
    EXPECT_EQ(Count(t, " 0.50000\r\n"), n + plots - 1);
}

TEST(TeXPicture, ShadePolygonSplitsAtItsEnds) {
    const std::vector<WorldPoint> square = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    // The square yields one column at each end of its x range, each spanning y 0 to 1.
    const std::vector<ShadeColumn> c = ShadeColumns(square);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].x, 0);
    EXPECT_EQ(c[0].lower, 0);
    EXPECT_EQ(c[0].upper, 1);
    EXPECT_EQ(c[1].x, 2);
    const std::vector<WorldPoint> triangle = {{0, 0}, {2, 0}, {1, 2}};
    const std::string t = Body([&](TeXPictureWriter& w) { w.ShadePolygon(triangle); });
    // The triangle gives three triples of x, lower and upper: (0,0,0), (1,0,2) at the apex, and
    // (2,0,0).
    EXPECT_EQ(t, "\\vshade 0.00000 0.00000 0.00000 1.00000 0.00000 2.00000 2.00000 0.00000 0.00000 /\r\n");
}

struct OptionCase {
    const char* name;
    TeXDocumentType type;
    int box;
    Real width;
    ErrorCode code;
};

class TeXOptions : public ::testing::TestWithParam<OptionCase> {};

// CheckTeXPictureOptions accepts box numbers 0 to 255, but only checks them for types that open a
// box, and requires a width of at least 0.1 cm.
TEST_P(TeXOptions, DialogValuesInRange) {
    const OptionCase& c = GetParam();
    TeXPictureOptions o = Options(c.type, c.width);
    o.boxNumber = c.box;
    EXPECT_EQ(CheckTeXPictureOptions(o), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Options, TeXOptions,
    ::testing::Values(OptionCase{"LastBoxRegister", TeXDocumentType::TeXStandalone, 255, 10, err::kOk},
                      OptionCase{"BoxPastTheLast", TeXDocumentType::LaTeXStandalone, 256, 10, err::kFueraDeLimites},
                      OptionCase{"NegativeBox", TeXDocumentType::TeXStandalone, -1, 10, err::kFueraDeLimites},
                      OptionCase{"NoBoxNeededWhenInserted", TeXDocumentType::TeXInsertable, 999, 10, err::kOk},
                      OptionCase{"SmallestWidth", TeXDocumentType::TeXCompilable, 1, 0.1L, err::kOk},
                      OptionCase{"WidthBelowATenth", TeXDocumentType::TeXCompilable, 1, 0.09L, err::kFueraDeLimites}),
    [](const auto& info) { return std::string(info.param.name); });

// The same primitives in TikZ: a rule becomes \draw, [t] becomes anchor=north, [r] becomes
// anchor=east, and line style 2 becomes dashed. A curve is one \draw with a line per point.
TEST(TeXPicture, TikzDocumentOfTheSamePrimitives) {
    auto w = MakeTikzWriter(View(-5, 5, -5, 5), NumberFormat{}, Options(TeXDocumentType::LaTeXStandalone));
    EXPECT_EQ(w->Begin(), err::kOk);
    w->Rule(-5, 0, 5, 0);
    w->Text("1", "[t]", 1, 0, true);
    w->Text("y", "[r]", 0, 4, false);
    w->LineStyle(2, false);
    w->CurveStart();
    w->CurvePoint(0, 0);
    w->CurvePoint(1, 1);
    w->CurveEnd();
    w->Point(2, 2, 6, false);
    w->End();
    const std::string& t = w->Output();
    EXPECT_EQ(t.rfind("\\documentclass{standalone}\r\n", 0), 0u);
    EXPECT_NE(t.find("\\usepackage{tikz}\r\n"), std::string::npos);
    EXPECT_NE(t.find("\\begin{tikzpicture}[x=1.00000cm,y=1.00000cm,line width=0.4pt]\r\n"), std::string::npos);
    EXPECT_NE(t.find("\\draw (-5.00000,0.00000) -- (5.00000,0.00000);\r\n"), std::string::npos);
    EXPECT_NE(t.find("\\node[anchor=north,inner sep=1pt] at (1.00000,0.00000) {$1$};\r\n"), std::string::npos);
    EXPECT_NE(t.find("\\node[anchor=east,inner sep=1pt] at (0.00000,4.00000) {y};\r\n"), std::string::npos);
    EXPECT_NE(t.find("\\draw[dashed] (0.00000,0.00000)\r\n  -- (1.00000,1.00000);\r\n"), std::string::npos);
    EXPECT_NE(t.find("{$\\bullet$}"), std::string::npos);
    const std::string end = "\\end{tikzpicture}\r\n\\end{document}\r\n";
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
    // Equal brace counts catch an unclosed group; they do not check nesting.
    EXPECT_EQ(Count(t, "{"), Count(t, "}"));
}

}  // namespace
}  // namespace zv
