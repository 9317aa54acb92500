/*
 * Exercises the font, colour, number-format and pen-width settings kept by the lowest layers of a
 * graph window, using the fixture's TestGraphWin. Each test builds a window and drives it by
 * command number or by direct setters. Any dialog or message box it will meet is answered in
 * advance through a TestScript. The test then checks both the stored setting and the counters that
 * the fixture's overrides keep. LowerLayers adds the shared teardown that every window-making test
 * here ends with.
 */
#include <gtest/gtest.h>

#include <string>

#include "LayerWindowFixture.h"
#include "layers/ColourWindow.h"
#include "layers/windows/TColWin.h"
#include "layers/windows/TEditRGBDlg.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/TestScript.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
using namespace zv::lwtest;
using platform::Dialog;
using platform::TestScript;

class LowerLayers : public LayerWindowTest {
protected:
    // Clears the changed flag before destroying, the same order the document tests use for a
    // window that still holds changes. Settle then lets the deletion finish before TearDown
    // removes this test's settings directory, which the DefaultsFile tests show a closing window
    // writes to.
    static void Finish(TestGraphWin* w) {
        w->MarkChanged(false);
        w->Destroy();
        Settle();
    }
};

// ---- fonts ----

TEST_F(LowerLayers, FontCommandStoresTheChosenFont) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    // The scripted font dialog first checks what the window proposes: 100 tenths of a point and
    // caption string 63. It then returns true with a new face, 140 tenths and blue, which the
    // window is expected to store as 14 whole points for role 2.
    script.AnswerFontDialog([](platform::FontChoice& choice) {
        EXPECT_EQ(choice.pointSizeTenths, 100);
        EXPECT_EQ(choice.caption, res::String(63));
        choice.font.SetFaceName("DejaVu Serif");
        choice.pointSizeTenths = 140;
        choice.color = platform::Rgb(0, 0, 255);
        return true;
    });
    ASSERT_TRUE(w->Command(62));
    EXPECT_EQ(w->Font(2).record.FaceName(), "DejaVu Serif");
    EXPECT_EQ(w->Font(2).points, 14);
    EXPECT_EQ(w->Font(2).colour, Rgb(0, 0, 255));
    // fontChanges counts calls to the overridden FontChanged, so one accepted dialog must give
    // exactly one notification.
    EXPECT_EQ(w->fontChanges, 1);
    EXPECT_TRUE(w->IsChanged());
    Finish(w);
}

TEST_F(LowerLayers, CancelledFontDialogChangesNothing) {
    TestGraphWin* w = Make(Launch());
    const FontRole before = w->Font(5);
    TestScript script;
    // Returning false cancels the dialog, so the 300 tenths written into the choice must be
    // ignored and role 5 keeps its size.
    script.AnswerFontDialog([](platform::FontChoice& choice) {
        choice.pointSizeTenths = 300;
        return false;
    });
    w->Command(65);
    EXPECT_EQ(w->Font(5).points, before.points);
    EXPECT_EQ(w->fontChanges, 0);
    EXPECT_FALSE(w->IsChanged());
    Finish(w);
}

// ---- colours ----

TEST_F(LowerLayers, ColourCommandOpensTheWindowAndAClickPicksTheRoleColour) {
    TestGraphWin* w = Make(Launch());
    // Sets role 3's notification value so the test can check that the click below passes 42 on to
    // ColourRoleChanged, which records it in lastNotification.
    w->RolesRef().notification[3] = 42;
    ASSERT_TRUE(w->Command(203));
    TColWin* colours = w->ColourWindow();
    ASSERT_NE(colours, nullptr);
    EXPECT_TRUE(colours->IsVisible());
    EXPECT_EQ(colours->Role(), 3);

    // Entry 8 sits in column 2 of swatch row 2, that is client row 4.
    const platform::Size size = colours->ClientSize();
    // The test treats the client area as kColourWindowColumns by kColourWindowRows equal cells and
    // clicks a cell at column*cw+cw/2. With cw 30, for example, column 2 gives x 75, the middle of
    // the cell rather than a border.
    const int cw = size.width / kColourWindowColumns;
    const int ch = size.height / kColourWindowRows;
    const ColourCell cell = SwatchCell(8);
    colours->SendMouse({{cell.column * cw + cw / 2, cell.row * ch + ch / 2}, platform::MouseButton::Left, 0}, true);
    // A left click on the swatch is expected to assign entry 8 to the role the window was opened
    // for, 3, and to mark the document changed.
    EXPECT_EQ(w->RoleIndex(3), 8);
    EXPECT_EQ(w->roleChanges, 1);
    EXPECT_EQ(w->lastNotification, 42);
    EXPECT_TRUE(w->IsChanged());
    Finish(w);
}

TEST_F(LowerLayers, ColourChangeLeavesTheDocumentUnchangedWithoutTheEditFlag) {
    TestGraphWin* w = Make(Launch());
    // With the edit flag off, a role change still takes effect, with entry 4 becoming the red
    // background, but the changed flag stays clear.
    w->SetColourEditMarksChanged(false);
    EXPECT_TRUE(w->SetRoleIndex(kBackgroundRole, 4));
    EXPECT_FALSE(w->IsChanged());
    EXPECT_EQ(w->Background(), static_cast<platform::ColorRef>(Rgb(255, 0, 0)));
    // The test expects SetRoleIndex to report false for index 61 on role 1.
    EXPECT_FALSE(w->SetRoleIndex(1, 61));
    Finish(w);
}

TEST_F(LowerLayers, RgbEditorChangesTheOwnersTableEntry) {
    TestGraphWin* w = Make(Launch());
    w->Command(204);
    TColWin* colours = w->ColourWindow();
    // Pick selects entry 12, and EditCurrent opens the RGB editor with that entry's three
    // components in fields 211, 212 and 213.
    colours->Pick(12);
    colours->EditCurrent();
    TEditRGBDlg* editor = colours->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text(211), "191");
    EXPECT_EQ(editor->Text(212), "191");
    EXPECT_EQ(editor->Text(213), "127");

    editor->SetText(211, "10");
    editor->SetText(212, "20");
    editor->SetText(213, "30");
    // Applying writes the typed components into both the owner window's table and the colour
    // window's own table, so both are checked.
    editor->PressButton(TEditRGBDlg::kApply);
    EXPECT_EQ(w->Colours().Entry(12), Rgb(10, 20, 30));
    EXPECT_EQ(colours->Table().Entry(12), Rgb(10, 20, 30));

    TestScript script;
    // A component of 300 brings up message string 417. The scripted answer dismisses it, and entry
    // 12 keeps the 10, 20, 30 applied before.
    script.AnswerMessageBox(1);
    editor->SetText(213, "300");
    editor->PressButton(TEditRGBDlg::kApply);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(417));
    EXPECT_EQ(w->Colours().Entry(12), Rgb(10, 20, 30));
    Finish(w);
}

TEST_F(LowerLayers, BlackAndWhiteOpenNoEditor) {
    TestGraphWin* w = Make(Launch());
    w->Command(201);
    TColWin* colours = w->ColourWindow();
    // Picking white still assigns it to the role the window was opened for, role 1 here, but
    // EditCurrent opens no editor for it.
    colours->Pick(kWhiteIndex);
    colours->EditCurrent();
    EXPECT_EQ(colours->Editor(), nullptr);
    EXPECT_EQ(w->RoleIndex(1), kWhiteIndex);
    Finish(w);
}

TEST_F(LowerLayers, ItemPensNeverTakeTheBackgroundColour) {
    TestGraphWin* w = Make(Launch());
    // With the background on entry 4, an item pen asking for entry 4 is expected to come out
    // black. The second call expects a dashed pen when its third argument is 2.
    w->SetRoleIndex(kBackgroundRole, 4);
    EXPECT_EQ(w->MakeItemPen(4, 2, 0).colour, Rgb(0, 0, 0));
    EXPECT_EQ(w->MakeItemPen(6, 2, 2).style, PenStyle::Dash);
    Finish(w);
}

TEST(SelectPen, DrawsInTheDescribedColourAndNotAtAllWithoutPen) {
    platform::EnsureApplication();
    // On a white 40 by 20 image, the 3-pixel red line at y 5 must turn pixel (20, 5) red. The
    // PenStyle::None line at y 15 must leave pixel (20, 15) white.
    platform::Image image(40, 20, platform::Rgb(255, 255, 255));
    {
        // The inner block ends the DC's lifetime before the image's pixels are read.
        platform::DC dc(image);
        SelectPen(dc, {PenStyle::Solid, 3, Rgb(255, 0, 0)});
        dc.MoveTo(2, 5);
        dc.LineTo(38, 5);
        SelectPen(dc, {PenStyle::None, 3, Rgb(0, 0, 255)});
        dc.MoveTo(2, 15);
        dc.LineTo(38, 15);
    }
    EXPECT_EQ(image.Pixel(20, 5), platform::Rgb(255, 0, 0));
    EXPECT_EQ(image.Pixel(20, 15), platform::Rgb(255, 255, 255));
}

TEST_F(LowerLayers, ColourWindowShowsTheSwatchesAndTheCurrentColour) {
    TestGraphWin* w = Make(Launch());
    w->SetRoleIndex(3, 4);
    w->Command(203);
    TColWin* colours = w->ColourWindow();
    // UpdateWindow paints first, so ClientImage holds the current swatches.
    colours->UpdateWindow();
    const platform::Image& shown = colours->ClientImage();
    const int cw = shown.Width() / kColourWindowColumns;
    const int ch = shown.Height() / kColourWindowRows;
    // These guards make sure each cell is large enough to have a centre pixel away from its edges.
    ASSERT_GT(cw, 4);
    ASSERT_GT(ch, 4);
    for (int index : {0, 1, 6, 17, 60}) {
        const ColourCell cell = SwatchCell(index);
        EXPECT_EQ(shown.Pixel(cell.column * cw + cw / 2, cell.row * ch + ch / 2),
                  static_cast<platform::ColorRef>(w->Colours().Entry(index)))
            << index;
    }
    // Column 4 of client row 1 is expected to show the role's current colour, entry 4, which is
    // red.
    EXPECT_EQ(shown.Pixel(4 * cw + cw / 2, ch + ch / 2), platform::Rgb(255, 0, 0));
    Finish(w);
}

// ---- number format and pen widths ----

TEST_F(LowerLayers, DecimalsDialogSetsTheFormat) {
    TestGraphWin* w = Make(Launch());
    // The default format prints 5 decimals, so 0.5 shows as "0.50000".
    EXPECT_EQ(w->FormatNumber(0.5L), "0.50000");
    TestScript script;
    // The scripted "DP" dialog checks that it is offered the current 5 decimals, types 2 and
    // returns 1 to accept.
    script.OnDialog("DP", [](Dialog& d) {
        EXPECT_EQ(d.Text(211), "5");
        d.SetText(211, "2");
        return 1;
    });
    ASSERT_TRUE(w->Command(TVekWin::kCmdDecimals));
    // After 2 decimals are accepted, the test expects a width of 4 and 0.5 printed as "0.50".
    EXPECT_EQ(w->Format().decimals, 2);
    EXPECT_EQ(w->Format().width, 4);
    EXPECT_EQ(w->FormatNumber(0.5L), "0.50");
    EXPECT_TRUE(w->IsChanged());
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

TEST_F(LowerLayers, DecimalsOutOfRangeKeepTheDialogOpenAndTheFormat) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    // The script is used in order. The first dialog types 16 and accepts, and the message box
    // raised for that is answered. The dialog shown again is then ended with 2, so the format
    // keeps 5 decimals and the window stays unchanged.
    script
        .OnDialog("DP",
                  [](Dialog& d) {
                      d.SetText(211, "16");
                      return 1;
                  })
        .AnswerMessageBox(1)
        .OnDialog("DP", [](Dialog&) { return 2; });
    w->Command(TVekWin::kCmdDecimals);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(417));
    EXPECT_EQ(w->Format().decimals, 5);
    EXPECT_FALSE(w->IsChanged());
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

struct PenCase {
    std::string name;
    int command;
    std::string typed;
    // Pointer to the LinePenWidths member that the case's command is expected to set; the test
    // reads it back with .*.
    int32_t LinePenWidths::*field;
    int32_t expected;
    ErrorCode error;
};

class PenWidthCommands : public LowerLayers, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenWidthCommands, TypedWidthIsCheckedAndStored) {
    const PenCase& c = GetParam();
    TestGraphWin* w = Make(Launch());
    TestScript script;
    script.OnDialog("ONEINPUT", [&c](Dialog& d) {
        d.SetText(211, c.typed);
        return 1;
    });
    // A message box is scripted only for cases that expect an error, so a case without one has no
    // answer queued.
    if (c.error != err::kOk) script.AnswerMessageBox(1);
    ASSERT_TRUE(w->Command(c.command));
    EXPECT_EQ(w->PenWidths().*(c.field), c.expected);
    if (c.error != err::kOk) {
        ASSERT_EQ(script.Messages().size(), 1u);
        // The shown text must be the resource string that ErrorStringNumber maps the case's error
        // code to.
        EXPECT_EQ(script.Messages()[0].text, res::String(ErrorStringNumber(c.error)));
    }
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

// Typed 0 is kept as 0 for the screen axis but raised to 1 for the printer axis. Typed -1 for the
// printer grid is rejected with kValorPositivo, and that field ends at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PenWidthCommands,
    ::testing::Values(PenCase{"AxisScreen", 100, "3", &LinePenWidths::axisScreen, 3, err::kOk},
                      PenCase{"AxisScreenZeroAllowed", 100, "0", &LinePenWidths::axisScreen, 0, err::kOk},
                      PenCase{"AxisPrinterAtLeastOne", 101, "0", &LinePenWidths::axisPrinter, 1, err::kOk},
                      PenCase{"GridScreen", 150, "2", &LinePenWidths::gridScreen, 2, err::kOk},
                      PenCase{"GridPrinterNegative", 151, "-1", &LinePenWidths::gridPrinter, 2,
                              err::kValorPositivo}),
    [](const ::testing::TestParamInfo<PenCase>& info) { return info.param.name; });

}  // namespace
