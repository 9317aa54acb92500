// Shaded regions in the 2D window: made in the "SHADE" dialog, drawn under
// the axes and items as dots or fills in each fill mode, and kept in the
// document byte for byte.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "support/FileBytes.h"
#include "support/MenuChecks.h"
#include "plot/Document.h"
#include "plot2d/Shading.h"
#include "plot2d/windows/TShadeDlg.h"

namespace {

using namespace zv;

using test::Checked;
using test::MenuChecked;
namespace fs = std::filesystem;

// Colour table index given to every region in these tests, so Count can tell shading pixels from
// the rest of the picture.
constexpr int16_t kShadeColour = 10;

using testsupport::FileBytes;

class ShadingWindow : public p2test::OneWindowTest {
protected:
    ShadingWindow() : OneWindowTest("zv-shade-") {}

    void SetUp() override {
        OneWindowTest::SetUp();
        Make();
        win_->Command(TPlot2Win::kCmdAxes);  // no axes over the dots looked at
    }

    // Adds an explicit formula item of kind 201 with an empty first text and the formula second,
    // and returns its index.
    int16_t Curve(std::string_view formula) {
        int index = -1;
        const std::string_view texts[] = {"", formula};
        EXPECT_EQ(win_->AddFormulaItem(201, texts, index), err::kOk);
        win_->Items().Item(index).visible = false;  // only the shading shows
        return static_cast<int16_t>(index);
    }
    // relation is -2 for below and -1 for above the first curve, as the dialog test shows, or a
    // second curve's index for between; pattern goes into the code with two zero fields.
    static ShadedRegion Region(int16_t first, int16_t relation, int pattern = 0) {
        ShadedRegion r;
        r.first = first;
        r.relation = relation;
        r.code = RegionCode(pattern, 0, 0);
        r.colour = kShadeColour;
        return r;
    }
    // Pixels of the colour within the world box, on the painted picture.
    int Count(Real x0, Real x1, Real y0, Real y1, platform::ColorRef colour = Shade()) {
        const platform::Image& img = Painted(*win_);
        const WorldMap& m = win_->Map();
        int n = 0;
        // Pixel y grows downward, so the rows run from y1's pixel to y0's; pixels outside the
        // image are skipped.
        for (int py = m.PixelY(y1).pixel; py <= m.PixelY(y0).pixel; ++py)
            for (int px = m.PixelX(x0).pixel; px <= m.PixelX(x1).pixel; ++px)
                if (px >= 0 && py >= 0 && px < img.Width() && py < img.Height() && img.Pixel(px, py) == colour) ++n;
        return n;
    }
    static platform::ColorRef Shade() { return p2test::TableColour(kShadeColour); }

    fs::path SaveAs(TPlot2Win& w, const std::string& name) {
        const fs::path path = home_ / name;
        platform::TestScript script;
        script.AnswerFileDialog(path.string());
        // The scripted file dialog receives the path before command 58 is sent, and the returned
        // path is where the bytes are later read.
        w.Command(58);
        return path;
    }
};

TEST_F(ShadingWindow, BelowSineWithDots) {
    const int16_t sine = Curve("sin(x)");
    win_->AddRegion(Region(sine, -2));
    EXPECT_TRUE(win_->IsChanged());
    // Dots every third pixel below the curve, none above it.
    EXPECT_GT(Count(1.2L, 1.8L, -4, 0.5L), 20);
    EXPECT_EQ(Count(1.2L, 1.8L, 1.2L, 4), 0);
    EXPECT_GT(Count(-1.8L, -1.2L, -4, -1.2L), 20);
    EXPECT_EQ(Count(-1.8L, -1.2L, -0.8L, 4), 0);
    // Dots, not a fill: one pixel in each 3 x 3 cell at most.
    const WorldMap& m = win_->Map();
    // Width and height in pixels, each widened by 3 and divided into 3 × 3 cells, give an upper
    // bound on the dots; 30 by 60 pixels gives 33·63/9 = 231.
    const int cells = (m.PixelX(1.8L).pixel - m.PixelX(1.2L).pixel + 3) * (m.PixelY(-4).pixel - m.PixelY(0.5L).pixel + 3) / 9;
    EXPECT_LE(Count(1.2L, 1.8L, -4, 0.5L), cells);
}

TEST_F(ShadingWindow, EachFillModeFillsBelowSine) {
    const int16_t sine = Curve("sin(x)");
    win_->AddRegion(Region(sine, -2));
    // Turns dots into fills; each case then picks a mode command and checks that its menu item is
    // ticked.
    win_->Command(TPlot2Win::kCmdFillRegions);
    const platform::ColorRef background = p2test::TableColour(1);
    struct Case {
        const char* name;
        int command;
        platform::ColorRef expected;
    };
    // The fills are drawn over the background of table colour 1, so XOR yields shade ^ background
    // and NOT-XOR its complement, masked to the 24 colour bits.
    const Case cases[] = {{"opaque", 891, Shade()},
                          {"XOR over the background", 893, (Shade() ^ background) & 0xFFFFFFu},
                          {"NOT-XOR over the background", 892, ~(Shade() ^ background) & 0xFFFFFFu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win_->Command(c.command);
        win_->RefreshMenu();
        EXPECT_TRUE(Checked(*win_, c.command));
        const platform::Image& img = Painted(*win_);
        const WorldMap& m = win_->Map();
        // (1.5, -2.3) lies below sin(1.5) and must take the mode's colour; (1.5, 3.3) lies above
        // and stays background in every mode.
        EXPECT_EQ(img.Pixel(m.PixelX(1.5L).pixel, m.PixelY(-2.3L).pixel) & 0xFFFFFFu, c.expected);
        EXPECT_EQ(img.Pixel(m.PixelX(1.5L).pixel, m.PixelY(3.3L).pixel) & 0xFFFFFFu, background & 0xFFFFFFu);
    }
}

TEST_F(ShadingWindow, XorOfTwoEqualRegionsLeavesTheOverlapClear) {
    const int16_t line = Curve("0");
    win_->AddRegion(Region(line, -2));
    // The same region twice, with another pattern; with mode 893 the two XORed fills cancel to the
    // background.
    win_->AddRegion(Region(line, -2, 1));
    win_->Command(TPlot2Win::kCmdFillRegions);
    win_->Command(893);
    const platform::Image& img = Painted(*win_);
    const WorldMap& m = win_->Map();
    EXPECT_EQ(img.Pixel(m.PixelX(2.3L).pixel, m.PixelY(-2.3L).pixel) & 0xFFFFFFu, p2test::TableColour(1) & 0xFFFFFFu);
}

TEST_F(ShadingWindow, BetweenTwoCurvesAndBetweenTwoXValues) {
    const int16_t top = Curve("1");
    const int16_t bottom = Curve("-1");
    // A curve index as the relation shades between the two curves, here between y = 1 and y = -1.
    win_->AddRegion(Region(top, bottom));
    EXPECT_GT(Count(-4, 4, -0.8L, 0.8L), 100);
    EXPECT_EQ(Count(-4, 4, 1.3L, 4), 0);
    EXPECT_EQ(Count(-4, 4, -4, -1.3L), 0);

    win_->DeleteAllRegions();
    ShadedRegion r = Region(top, -2);
    // interval 1 limits the shading to x from left to right, here -1 to 1.
    r.interval = 1;
    r.left = -1;
    r.right = 1;
    win_->AddRegion(r);
    EXPECT_GT(Count(-0.8L, 0.8L, -3, 0.8L), 20);
    EXPECT_EQ(Count(-4, -1.3L, -4, 4), 0);
    EXPECT_EQ(Count(1.3L, 4, -4, 4), 0);
}

TEST_F(ShadingWindow, DialogAddsRegionsWithNewPhasesAndRefusesOneCurve) {
    const int16_t a = Curve("x");
    Curve("2");
    // The dialog gives new regions the colour of this role, which is what the colour check below
    // expects.
    win_->SetRoleIndex(TPlotBWin::kShadeColourRole, kShadeColour);
    ASSERT_TRUE(win_->Command(TPlot2Win::kCmdShade));
    TShadeDlg* dlg = win_->ShadeDialog();
    ASSERT_NE(dlg, nullptr);
    // Both curves are listed, and Delete is disabled while there are no regions.
    EXPECT_EQ(dlg->Count(TShadeDlg::kFirstCurve), 2);
    EXPECT_FALSE(dlg->IsControlEnabled(TShadeDlg::kDelete));

    dlg->Check(TShadeDlg::kAbove, true);
    dlg->SetSelectedIndex(TShadeDlg::kFirstCurve, 0);
    dlg->PressButton(TShadeDlg::kShade);
    // Pressed twice: two regions on the same curve, each with a different pattern.
    dlg->PressButton(TShadeDlg::kShade);
    ASSERT_EQ(win_->Regions().size(), 2u);
    EXPECT_EQ(win_->Regions()[0].first, a);
    EXPECT_EQ(win_->Regions()[0].relation, -1);
    EXPECT_EQ(win_->Regions()[0].colour, kShadeColour);
    EXPECT_NE(RegionPattern(win_->Regions()[0].code), RegionPattern(win_->Regions()[1].code));
    // The list entry is a fixed prefix followed by the item's fifth text.
    EXPECT_EQ(dlg->ItemText(TShadeDlg::kRegions, 0), "encima " + win_->Items().Item(a).texts[4]);

    // "entre" with one curve in both lists.
    dlg->Check(TShadeDlg::kAbove, false);
    dlg->Check(TShadeDlg::kBetween, true);
    dlg->SetSelectedIndex(TShadeDlg::kSecondCurve, 0);
    // The same curve selected in both lists is refused with a message, and the region count stays
    // 2.
    script_.AnswerMessageBox(1);
    dlg->PressButton(TShadeDlg::kShade);
    EXPECT_EQ(win_->Regions().size(), 2u);
    ASSERT_FALSE(script_.Messages().empty());
    EXPECT_EQ(script_.Messages().back().text, Message(err::kSeleccioneDos));

    // A bound linked to B sets B and follows it.
    dlg->Check(TShadeDlg::kBetween, false);
    dlg->Check(TShadeDlg::kBelow, true);
    dlg->Check(TShadeDlg::kInterval, true);
    // "3@b" links the left bound to parameter B: the code records link 2, the parameter table
    // takes 3, and the new region is read at index 0.
    dlg->SetText(TShadeDlg::kLeft, "3@b");
    dlg->SetText(TShadeDlg::kRight, "4");
    dlg->PressButton(TShadeDlg::kShade);
    ASSERT_EQ(win_->Regions().size(), 3u);
    EXPECT_EQ(RegionLeftLink(win_->Regions()[0].code), 2);
    EXPECT_EQ(win_->Parameters().tables.value[2].re, 3);
    // Setting B redraws, and the linked region's left bound follows the new value.
    win_->SetParameter(2, Complex(3.5L));  // redraws at once: the region uses B
    EXPECT_EQ(win_->Regions()[0].left, 3.5L);

    dlg->PressButton(TShadeDlg::kDeleteAll);
    EXPECT_TRUE(win_->Regions().empty());
}

TEST_F(ShadingWindow, RegionsRoundTripThroughADocument) {
    const int16_t sine = Curve("sin(x)");
    const int16_t line = Curve("x/2");
    win_->AddRegion(Region(sine, -2, 0));
    win_->AddRegion(Region(sine, line, 1));
    ShadedRegion r = Region(line, -1, 2);
    r.interval = 1;
    r.left = -1.5L;
    r.right = 2.25L;
    // Pattern 2 and two non-zero fields, so the reloaded code is compared on more than the
    // pattern.
    r.code = RegionCode(2, 2, 3);
    win_->AddRegion(r);
    win_->Command(TPlot2Win::kCmdFillRegions);
    win_->Command(893);
    win_->SetShadeIntersection(true);
    const fs::path a = SaveAs(*win_, "a.zv2");

    auto* second = NewWindow();
    ASSERT_EQ(second->OpenDocumentPath(a.string()), err::kOk);
    ASSERT_EQ(second->Regions().size(), 3u);
    EXPECT_TRUE(second->FillsRegions());
    EXPECT_EQ(second->FillMode(), 893);
    EXPECT_TRUE(second->ShadesIntersection());
    EXPECT_EQ(second->Regions()[0].code, r.code);
    EXPECT_EQ(second->Regions()[0].interval, 1);
    const fs::path b = SaveAs(*second, "b.zv2");
    // Saving the reopened document gives the same bytes, so every region field, the fill mode and
    // the intersection flag survive loading.
    EXPECT_EQ(FileBytes(b), FileBytes(a));
    second->Destroy();
}

TEST_F(ShadingWindow, DeletingACurveDeletesItsRegions) {
    const int16_t a = Curve("1");
    const int16_t b = Curve("2");
    win_->AddRegion(Region(a, -1));
    win_->AddRegion(Region(b, -2));
    // Action 52 on curve a removes the region tied to it; curve b moves from index 1 to 0, and its
    // region's first is renumbered to match.
    win_->InventoryAction(52, {a});
    ASSERT_EQ(win_->Regions().size(), 1u);
    EXPECT_EQ(win_->Regions()[0].first, 0);
    EXPECT_EQ(win_->Regions()[0].relation, -2);
}

}  // namespace
