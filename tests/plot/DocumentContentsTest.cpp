// The plain conversion between a plot document and what a 2D window holds.
#include "plot/DocumentContents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "plot/DocumentTestSupport.h"

namespace zv {
namespace {

using test::Bytes;
using test::MakeRichDocument;

// A document as a window that opened it would save it again.
DocumentState ThroughWindow(const DocumentState& doc) { return ContentsToDocument(ContentsFromDocument(doc)); }

// Writes the document to bytes and reads them into a fresh default document of the same kind,
// failing the test if reading does not return kOk.
DocumentState ReadBack(const DocumentState& doc) {
    DocumentState read = MakeDefaultDocument(doc.kind);
    EXPECT_EQ(test::Read(Bytes(doc), doc.kind, read), err::kOk);
    return read;
}

// The comparison is between the second and third passes, not against the original document.
TEST(DocumentContents, AWindowsDocumentGoesThroughTheWindowUnchanged) {
    // The first pass puts the rich document's values into the window's
    // ranges; from then on the bytes stay.
    const DocumentState once = ThroughWindow(ReadBack(MakeRichDocument()));
    const DocumentState twice = ThroughWindow(ReadBack(once));
    EXPECT_EQ(Bytes(twice), Bytes(once));
}

// Items, names, attachments, labels and user functions move into the window, so the kept lists for
// items and user functions are empty. The window's array is sized with ten free places beyond the
// loaded items.
TEST(DocumentContents, EveryPartReachesItsOwner) {
    const DocumentState doc = ReadBack(MakeRichDocument());
    PlotWindowContents c = ContentsFromDocument(doc);
    ASSERT_EQ(c.items.Count(), static_cast<int>(doc.items.size()));
    EXPECT_EQ(c.items.Name(0), "familia");
    EXPECT_EQ(c.items.Name(3), "lissajous con nombre");
    EXPECT_EQ(c.items.Item(3).attachments.size(), 1u);
    EXPECT_EQ(c.items.Labels().size(), 1u);
    EXPECT_EQ(c.items.Capacity(), c.items.Count() + 10);
    EXPECT_EQ(c.userFunctions.size(), 2u);
    EXPECT_EQ(c.protection.password, doc.protection.password);
    EXPECT_EQ(c.protection.mask, doc.protection.mask);
    EXPECT_TRUE(c.parameters.complexMode);
    EXPECT_EQ(c.parameters.tables.value[1].im, -1);
    EXPECT_EQ(c.settings.axes.axisNames[0], "tiempo");
    EXPECT_EQ(c.header.placement, doc.window.placement);
    // What the window has no use for stays with the document, once.
    EXPECT_EQ(c.kept.annotations.size(), 2u);
    EXPECT_EQ(c.kept.pictures.size(), 1u);
    EXPECT_EQ(c.kept.regions.size(), 1u);
    EXPECT_EQ(c.kept.notebook, doc.notebook);
    EXPECT_EQ(c.kept.bitmapPath, doc.bitmapPath);
    EXPECT_TRUE(c.kept.items.empty());
    EXPECT_TRUE(c.kept.userFunctions.empty());
}

// One row per setting: changing it in the window's settings shows at its
// place in the blocks, and reading the blocks gives it back.
struct SettingRow {
    // Each row holds three steps: set changes one setting in a default DocumentSettings, stored
    // checks the exact block word, flag or real it lands in, and restored checks that reading the
    // blocks gives the same value back.
    const char* name;
    std::function<void(DocumentSettings&)> set;
    std::function<bool(const DocumentState&)> stored;
    std::function<bool(const DocumentSettings&)> restored;
};

class SettingPlaces : public ::testing::TestWithParam<SettingRow> {};

// The settings are written into a default 2D document, so any field a row does not touch keeps its
// default value.
TEST_P(SettingPlaces, SettingIsStoredAtItsPlaceAndReadBack) {
    const SettingRow& row = GetParam();
    DocumentSettings s;
    row.set(s);
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    SettingsToDocument(s, doc);
    EXPECT_TRUE(row.stored(doc));
    EXPECT_TRUE(row.restored(SettingsFromDocument(doc)));
}

// Some settings are not stored as they appear. Polar axes are stored as the number 4, and black
// graphics clear NotBlackGraphics. The aspect is stored as ScaleRatio, and 16 + 64 is stored as 80
// in one word. PiLabelsY also checks that the x flag stays 0.
const SettingRow kSettingRows[] = {
    {"Decimals", [](DocumentSettings& s) { s.format.decimals = 9, s.format.width = 14; },
     [](const DocumentState& d) { return d.a[AWord::Decimals] == 9 && d.a[AWord::Decimals2] == 14; },
     [](const DocumentSettings& s) { return s.format.decimals == 9 && s.format.width == 14; }},
    {"LabelFrequencyY", [](DocumentSettings& s) { s.axes.y.frequency = 4; },
     [](const DocumentState& d) { return d.a[AWord::LabelFrequencyY] == 4; },
     [](const DocumentSettings& s) { return s.axes.y.frequency == 4; }},
    {"DecimalsX", [](DocumentSettings& s) { s.axes.x.decimals = 13; },
     [](const DocumentState& d) { return d.a[AWord::DecimalsX] == 13; },
     [](const DocumentSettings& s) { return s.axes.x.decimals == 13; }},
    {"TickSize", [](DocumentSettings& s) { s.axes.tickSize = 23; },
     [](const DocumentState& d) { return d.a[AWord::TickSize] == 23; },
     [](const DocumentSettings& s) { return s.axes.tickSize == 23; }},
    {"AxesKindPolar", [](DocumentSettings& s) { s.axes.kind = AxesKind::Polar; },
     [](const DocumentState& d) { return d.a[AWord::AxesKind] == 4; },
     [](const DocumentSettings& s) { return s.axes.kind == AxesKind::Polar; }},
    {"GridFlags", [](DocumentSettings& s) { s.axes.gridFlags = 16 + 64; },
     [](const DocumentState& d) { return d.a[AWord::GridFlags] == 80; },
     [](const DocumentSettings& s) { return s.axes.gridFlags == 80; }},
    {"AxisPens", [](DocumentSettings& s) { s.axes.axisPenScreen = 3, s.axes.axisPenPrinter = 5; },
     [](const DocumentState& d) { return d.a[AWord::AxisPenScreen] == 3 && d.a[AWord::AxisPenPrinter] == 5; },
     [](const DocumentSettings& s) { return s.axes.axisPenScreen == 3 && s.axes.axisPenPrinter == 5; }},
    {"PiCharacter", [](DocumentSettings& s) { s.axes.piChar = 227; },
     [](const DocumentState& d) { return d.a[AWord::PiCharacter] == 227; },
     [](const DocumentSettings& s) { return s.axes.piChar == 227; }},
    {"PolarSectors", [](DocumentSettings& s) { s.axes.polarSectors = 24; },
     [](const DocumentState& d) { return d.a[AWord::PolarSectors] == 24; },
     [](const DocumentSettings& s) { return s.axes.polarSectors == 24; }},
    {"TableRows", [](DocumentSettings& s) { s.tableRows = 300; },
     [](const DocumentState& d) { return d.a[AWord::TableRows] == 300; },
     [](const DocumentSettings& s) { return s.tableRows == 300; }},
    {"CornersMode", [](DocumentSettings& s) { s.view.cornersMode = true; },
     [](const DocumentState& d) { return d.b[BFlag::ViewMode] == 1; },
     [](const DocumentSettings& s) { return s.view.cornersMode; }},
    {"AxesHidden", [](DocumentSettings& s) { s.axes.axesShown = false; },
     [](const DocumentState& d) { return d.b[BFlag::AxesShown] == 0; },
     [](const DocumentSettings& s) { return !s.axes.axesShown; }},
    {"PiLabelsY", [](DocumentSettings& s) { s.axes.y.piLabels = true; },
     [](const DocumentState& d) { return d.b[BFlag::PiLabelsY] == 1 && d.b[BFlag::PiLabelsX] == 0; },
     [](const DocumentSettings& s) { return s.axes.y.piLabels && !s.axes.x.piLabels; }},
    {"BlackGraphics", [](DocumentSettings& s) { s.blackGraphics = true; },
     [](const DocumentState& d) { return d.b[BFlag::NotBlackGraphics] == 0; },
     [](const DocumentSettings& s) { return s.blackGraphics; }},
    {"View", [](DocumentSettings& s) { s.view.centreX = -1.5L, s.view.halfWidth = 0.25L, s.view.aspect = 2; },
     [](const DocumentState& d) {
         // -1.5, 0.25 and 2 are exact in binary, so exact equality holds after storing them.
         return d.c[CReal::CentreX] == -1.5L && d.c[CReal::HalfWidth] == 0.25L && d.c[CReal::ScaleRatio] == 2;
     },
     [](const DocumentSettings& s) { return s.view.centreX == -1.5L && s.view.halfWidth == 0.25L && s.view.aspect == 2; }},
    {"TickIntervals", [](DocumentSettings& s) { s.axes.x.interval = 0.1L, s.axes.y.interval = 2.5L; },
     [](const DocumentState& d) { return d.c[CReal::TickX] == 0.1L && d.c[CReal::TickY] == 2.5L; },
     [](const DocumentSettings& s) { return s.axes.x.interval == 0.1L && s.axes.y.interval == 2.5L; }},
    {"ZoomFactor", [](DocumentSettings& s) { s.zoomFactor = 1.5L; },
     [](const DocumentState& d) { return d.c[CReal::ZoomFactor] == 1.5L; },
     [](const DocumentSettings& s) { return s.zoomFactor == 1.5L; }},
    {"AxisNames", [](DocumentSettings& s) { s.axes.axisNames[1] = "altura"; },
     [](const DocumentState& d) { return d.axisNames[1] == "altura"; },
     [](const DocumentSettings& s) { return s.axes.axisNames[1] == "altura"; }},
};

// Rows are named after their setting.
INSTANTIATE_TEST_SUITE_P(Blocks, SettingPlaces, ::testing::ValuesIn(kSettingRows),
                         [](const ::testing::TestParamInfo<SettingRow>& info) { return std::string(info.param.name); });

// Values a settings dialog would reject are replaced by defaults when read. Decimals of 40 fall
// back to NumberFormat's default, and a width of 0 becomes decimals + 2. Negative decimals, a
// frequency of 0, axes kind 9 and tick intervals of 0 or -1 take AxesSettings' defaults.
TEST(DocumentContents, SettingsADialogWouldRefuseTakeTheirDefaults) {
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    doc.a[AWord::Decimals] = 40;
    doc.a[AWord::Decimals2] = 0;
    doc.a[AWord::DecimalsY] = -3;
    doc.a[AWord::LabelFrequencyX] = 0;
    doc.a[AWord::AxesKind] = 9;
    doc.c[CReal::TickX] = 0;
    doc.c[CReal::TickY] = -1;
    const DocumentSettings s = SettingsFromDocument(doc);
    const AxesSettings d;
    EXPECT_EQ(s.format.decimals, NumberFormat{}.decimals);
    EXPECT_EQ(s.format.width, s.format.decimals + 2);
    EXPECT_EQ(s.axes.y.decimals, d.y.decimals);
    EXPECT_EQ(s.axes.x.frequency, d.x.frequency);
    EXPECT_EQ(s.axes.kind, d.kind);
    EXPECT_EQ(s.axes.x.interval, d.x.interval);
    EXPECT_EQ(s.axes.y.interval, d.y.interval);
}

// User functions are given to the translator before compiling, so items that call them can parse.
// Item 1 is fitted through (0, 0), (1, 1/3) and (2, 4/3), giving the coefficients 0, 0 and 1/3,
// lowest degree first.
TEST(DocumentContents, LoadedItemsAreCompiledAndPolynomialsFitted) {
    PlotWindowContents c = ContentsFromDocument(ReadBack(MakeRichDocument()));
    FormulaTranslator ft;
    ft.UserFunctions() = c.userFunctions;
    CompileLoadedItems(c.items, ft);
    EXPECT_TRUE(c.items.Item(0).trees[1]);
    EXPECT_TRUE(c.items.Item(3).trees[0]);
    EXPECT_TRUE(c.items.Item(3).trees[1]);
    const PlotItem& poly = c.items.Item(1);
    ASSERT_TRUE(poly.IsPolynomial());
    // Through (0, 0), (1, 1/3), (2, 4/3): y = x^2 / 3.
    ASSERT_GE(poly.reals.size(), 3u);
    EXPECT_NEAR(static_cast<double>(poly.reals[0]), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(poly.reals[1]), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(poly.reals[2]), 1.0 / 3, 1e-12);
}

// CompileLoadedItems returns how many items failed, here the one with "sin(", and the failing item
// stays in the array.
TEST(DocumentContents, AnItemThatDoesNotParseIsCountedNotRefused) {
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    PlotItem bad = MakeDefaultItem(201);
    bad.texts[1] = "sin(";
    doc.items.emplace_back(std::move(bad), "roto");
    PlotWindowContents c = ContentsFromDocument(std::move(doc));
    FormulaTranslator ft;
    EXPECT_EQ(CompileLoadedItems(c.items, ft), 1);
    EXPECT_EQ(c.items.Count(), 1);
}

// ClearKeptContent empties the kept lists and clears the notebook, bitmap-path and evaluated-text
// flags. Block C's reals must come through unchanged.
TEST(DocumentContents, NuevoEmptiesTheKeptListsButKeepsTheSettings) {
    DocumentState kept = ReadBack(MakeRichDocument());
    const BlockC settings = kept.c;
    ClearKeptContent(kept);
    EXPECT_TRUE(kept.annotations.empty());
    EXPECT_TRUE(kept.evaluatedTexts.empty());
    EXPECT_TRUE(kept.pictures.empty());
    EXPECT_TRUE(kept.regions.empty());
    EXPECT_FALSE(kept.StoresNotebook());
    EXPECT_FALSE(kept.StoresBitmapPath());
    EXPECT_FALSE(kept.StoresEvaluatedTexts());
    EXPECT_EQ(kept.c.reals, settings.reals);
}

}  // namespace
}  // namespace zv
