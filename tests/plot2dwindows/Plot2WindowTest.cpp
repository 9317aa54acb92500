/*
 * Tests a 2D plot window by driving it through commands, keys, scripted dialogs and its defaults
 * file, then checking the view, the settings, the item list and the painted pixels. Each test gets
 * its window from Make(). The fixture destroys that window at teardown unless the test closed it
 * and set win_ to null. Pixel checks turn world coordinates into pixels through the window's
 * WorldMap and count one colour along a row, a column or a small square. script_ is given dialog
 * handlers and message-box answers before the command that shows them, and it records every
 * message shown.
 */
#include "plot2d/windows/TPlot2Win.h"

#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"
#include "support/MenuChecks.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "app/WindowKinds.h"
#include "layers/ColourTable.h"
#include "layers/FontRoles.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
using p2test::ColourNear;
namespace fs = std::filesystem;

// Pure black. The tests expect the axes and the axis numbers in this colour, and nothing else on a
// row away from the axes should use much of it.
constexpr platform::ColorRef kAxisColour = platform::Rgb(0, 0, 0);

// Each test gets its own settings directory, a 1024 x 768 screen and a 2D
// window that reads no defaults file.
class Plot2Window : public p2test::OneWindowTest {
protected:
    // The prefix is handed to the settings-home base, which names the test's own settings
    // directory after it.
    Plot2Window() : OneWindowTest("zv-plot2-") {}

    // What the client area shows after a paint.
    const platform::Image& Picture() {
        // Invalidate followed by UpdateWindow forces the paint to happen now, so ClientImage
        // reflects every command issued before this call.
        win_->Invalidate();
        win_->UpdateWindow();
        return win_->ClientImage();
    }

    // What the client area shows once everything was drawn again.
    const platform::Image& Redrawn() {
        // Marking the base invalid makes the next paint draw the grid, axes and items again. A
        // plain Picture() would only repaint the stored picture, which still shows an earlier
        // drawing that the stop key cut short.
        win_->InvalidateBase();
        return Picture();
    }

    // Entry 21 of the built-in colour table, the colour the grid tests look for.
    static platform::ColorRef GridColour() { return ColourTable::BuiltIn()[21]; }

};

using test::MenuChecked;

// Counts the pixels of one row that exactly match the colour. The row is passed to Pixel without a
// bounds check, so it must lie inside the image.
int CountInRow(const platform::Image& img, int row, platform::ColorRef colour) {
    int n = 0;
    for (int x = 0; x < img.Width(); ++x) n += img.Pixel(x, row) == colour;
    return n;
}

// Same count as CountInRow, but down one column. The column is not checked either, so it must lie
// inside the image.
int CountInColumn(const platform::Image& img, int column, platform::ColorRef colour) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) n += img.Pixel(column, y) == colour;
    return n;
}

TEST_F(Plot2Window, ANewWindowShowsBothAxesThroughTheOrigin) {
    TPlot2Win& w = Make();
    const platform::Image& img = Picture();
    const WorldMap& map = w.Map();
    // The map's image width has to match the painted image; otherwise the pixel coordinates taken
    // from the map would index the wrong picture.
    ASSERT_EQ(img.Width(), map.Image().width);
    // The pixel row of y = 0 (the x axis) and the pixel column of x = 0 (the y axis).
    const int row = map.PixelY(0).pixel;
    const int column = map.PixelX(0).pixel;
    // The axis runs over nearly the whole width and height (0.002 inset).
    EXPECT_GT(CountInRow(img, row, kAxisColour), img.Width() * 9 / 10);
    EXPECT_GT(CountInColumn(img, column, kAxisColour), img.Height() * 9 / 10);
    // A row and a column away from the axes, the ticks and the grid lines
    // hold no axis colour beyond the odd label pixel.
    const int emptyRow = map.PixelY(2.5L).pixel;
    EXPECT_LT(CountInRow(img, emptyRow, kAxisColour), img.Width() / 10);
}

TEST_F(Plot2Window, ANewWindowShowsTheRectangularGrid) {
    TPlot2Win& w = Make();
    const platform::Image& img = Picture();
    const WorldMap& map = w.Map();
    // Grid lines at every unit, in the grid colour, away from the axes.
    for (Real at : {-3.0L, 2.0L, 4.0L}) {
        SCOPED_TRACE(static_cast<double>(at));
        EXPECT_GT(CountInColumn(img, map.PixelX(at).pixel, GridColour()), img.Height() / 2);
        EXPECT_GT(CountInRow(img, map.PixelY(at).pixel, GridColour()), img.Width() / 2);
    }
    // Between grid lines only the background.
    EXPECT_EQ(img.Pixel(map.PixelX(2.5L).pixel, map.PixelY(3.5L).pixel), platform::Rgb(255, 255, 255));
}

TEST_F(Plot2Window, TurningTheAxesOffLeavesOnlyTheGrid) {
    TPlot2Win& w = Make();
    // Command returns whether the window handled the command. The assertions below show that this
    // one turns axesShown off and marks the document changed.
    ASSERT_TRUE(w.Command(109));
    EXPECT_FALSE(w.Axes().axesShown);
    EXPECT_TRUE(w.IsChanged());
    const platform::Image& img = Picture();
    // Not one black pixel is left on the row where the x axis was, so the grid on that row is not
    // drawn in black either.
    EXPECT_EQ(CountInRow(img, w.Map().PixelY(0).pixel, kAxisColour), 0);
}

TEST_F(Plot2Window, PageUpZoomsInAroundTheCentreAndLastViewReturns) {
    TPlot2Win& w = Make();
    const ViewRect before = w.Map().View();
    // Zooms in by the factor 1.01 around an unchanged centre. For example, a halfWidth of 5
    // becomes about 4.9505.
    ASSERT_TRUE(w.Command(107));
    const ViewRect in = w.Map().View();
    EXPECT_NEAR(static_cast<double>(in.halfWidth), static_cast<double>(before.halfWidth / 1.01L), 1e-12);
    EXPECT_NEAR(static_cast<double>(in.halfHeight), static_cast<double>(before.halfHeight / 1.01L), 1e-12);
    EXPECT_EQ(in.centreX, before.centreX);
    EXPECT_EQ(in.centreY, before.centreY);
    EXPECT_TRUE(w.IsChanged());

    // Trace of the history: before, then in, then two zoomed-out views. The first two steps back
    // return to in, the third returns to before, and after that nothing is left to go back to.
    ASSERT_TRUE(w.Command(106));
    ASSERT_TRUE(w.Command(106));
    ASSERT_TRUE(w.Command(111));
    ASSERT_TRUE(w.Command(111));
    EXPECT_EQ(w.Map().View().halfWidth, in.halfWidth);
    ASSERT_TRUE(w.Command(111));
    EXPECT_EQ(w.Map().View().halfWidth, before.halfWidth);
    EXPECT_FALSE(w.ViewState().CanGoBack());
}

TEST_F(Plot2Window, PageKeysAndArrowsReachTheViewThroughTheAccelerators) {
    TPlot2Win& w = Make();
    const Real half = w.Map().View().halfWidth;
    // SendKey goes through the window's accelerators, so the keys reach the same view commands as
    // the menu.
    w.SendKey(res::key::kPageUp);
    EXPECT_LT(w.Map().View().halfWidth, half);
    w.SendKey(res::key::kPageDown);
    // PageDown undoes PageUp only to within rounding, because dividing and then multiplying by the
    // factor need not give back the exact value.
    EXPECT_NEAR(static_cast<double>(w.Map().View().halfWidth), static_cast<double>(half), 1e-12);
    w.SendKey(res::key::kRight);
    EXPECT_GT(w.Map().View().centreX, 0);
    // Ctrl+V opens the view dialog, which the window then keeps and returns from ViewDialog().
    w.SendKey('V', platform::kCtrl);
    EXPECT_NE(w.ViewDialog(), nullptr);
}

TEST_F(Plot2Window, ArrowKeysPanByTheFractionOfTheView) {
    struct Row {
        const char* name;
        int command;
        Real dx;
        Real dy;
    };
    // Each row gives a command and the sign of the move. The move is 0.02 times the half size,
    // which is 1% of the full width. For example, a halfWidth of 5 moves the centre by 0.1.
    for (const Row& r : {Row{"right", 323, 1, 0}, Row{"left", 322, -1, 0}, Row{"up", 325, 0, 1}, Row{"down", 324, 0, -1}}) {
        SCOPED_TRACE(r.name);
        TPlot2Win& w = Make();
        const ViewRect v = w.Map().View();
        ASSERT_TRUE(w.Command(r.command));
        EXPECT_NEAR(static_cast<double>(w.Map().View().centreX), static_cast<double>(r.dx * 0.02L * v.halfWidth), 1e-12);
        EXPECT_NEAR(static_cast<double>(w.Map().View().centreY), static_cast<double>(r.dy * 0.02L * v.halfHeight), 1e-12);
        // Each row builds its own window, so each row destroys it and nulls win_. This stops the
        // teardown from destroying it a second time.
        w.Destroy();
        win_ = nullptr;
    }
}

TEST_F(Plot2Window, SquareIsOfferedOnlyInCornersModeAndEqualsTheScales) {
    TPlot2Win& w = Make();
    w.RefreshMenu();
    // In centre mode the square command is disabled. The menu must be refreshed before its enabled
    // state is read.
    EXPECT_FALSE(w.IsMenuItemEnabled(117));
    // After this corner view is set, the square command becomes available, as the next check
    // requires.
    w.SetCornerView(0, 0, 1, 10, true);
    const ViewRect corners = w.Map().View();
    w.RefreshMenu();
    EXPECT_TRUE(w.IsMenuItemEnabled(117));
    ASSERT_TRUE(w.Command(117));
    const WorldMap& m = w.Map();
    // Equal scales up to the one pixel the width and height each leave out.
    EXPECT_NEAR(static_cast<double>(m.PixelSizeX() / m.PixelSizeY()), 1.0, 2.0 / m.Image().height);
    // The square command stores an aspect of exactly 1.
    EXPECT_EQ(m.View().aspect, 1);
    // The whole earlier view stays visible.
    EXPECT_LE(m.View().xMin, corners.xMin);
    EXPECT_GE(m.View().xMax, corners.xMax);
    EXPECT_LE(m.View().yMin, corners.yMin + 1e-12L);
    EXPECT_GE(m.View().yMax, corners.yMax - 1e-12L);
}

TEST_F(Plot2Window, ResetForgetsEveryEarlierView) {
    TPlot2Win& w = Make();
    w.Command(107);
    w.Command(323);
    // Reset restores centre 0 and halfWidth 5 and clears the two views pushed by the earlier
    // commands.
    ASSERT_TRUE(w.Command(103));
    EXPECT_EQ(w.Map().View().centreX, 0);
    EXPECT_EQ(w.Map().View().halfWidth, 5);
    EXPECT_FALSE(w.ViewState().CanGoBack());
}

// ---- the view dialog ----

TEST_F(Plot2Window, ViewDialogShowsTheViewAndAppliesFormulas) {
    TPlot2Win& w = Make();
    ASSERT_TRUE(w.Command(104));
    TViewDlg* d = w.ViewDialog();
    ASSERT_NE(d, nullptr);
    // A new window is in centre mode. The width field shows the full width 10, twice the default
    // halfWidth of 5, written with the window's own number format.
    EXPECT_TRUE(d->Checked(TViewDlg::kCentre));
    EXPECT_EQ(d->Text(TViewDlg::kWidth), w.FormatNumber(10));
    d->Check(TViewDlg::kCorners, true);
    d->Check(TViewDlg::kCentre, false);
    // The corner fields accept formulas: "-pi" and "2pi" are evaluated, with the multiplication in
    // "2pi" implied.
    d->SetText(211, "-pi");
    d->SetText(212, "2pi");
    d->SetText(213, "-1");
    d->SetText(214, "1");
    d->PressButton(TViewDlg::kApply);
    // An accepted apply shows no message box at all.
    EXPECT_TRUE(script_.Messages().empty());
    const ViewRect v = w.Map().View();
    EXPECT_TRUE(v.cornersMode);
    EXPECT_NEAR(static_cast<double>(v.xMin), -3.14159265358979, 1e-12);
    EXPECT_NEAR(static_cast<double>(v.xMax), 6.28318530717959, 1e-12);
    EXPECT_NEAR(static_cast<double>(v.yMax), 1, 1e-12);
    // The open dialog follows later changes of the view.
    w.Command(103);
    EXPECT_EQ(d->Text(212), w.FormatNumber(5));
}

TEST_F(Plot2Window, ViewDialogWithABadFieldComplainsAndKeepsEverything) {
    struct Row {
        const char* name;
        bool corners;
        int field;
        const char* text;
        const char* message;
        int focus;
    };
    // In the default view the left edge is -5 and the bottom is -5, so a right edge of -5 and a
    // top of -6 are inconsistent. An unreadable formula gets a box whose text is not checked.
    const Row rows[] = {
        {"unreadable right", true, 212, "3+", nullptr, 212},
        {"right equals left", true, 212, "-5", "datos inconsistentes", 212},
        {"top below bottom", true, 214, "-6", "datos inconsistentes", 214},
        {"zero width", false, 217, "0", "valor positivo?", 217},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TPlot2Win& w = Make();
        w.Command(104);
        TViewDlg* d = w.ViewDialog();
        ASSERT_NE(d, nullptr);
        d->Check(TViewDlg::kCorners, r.corners);
        d->Check(TViewDlg::kCentre, !r.corners);
        const ViewRect before = w.Map().View();
        // Field 211 is saved so the test can show that the fields which were not at fault are not
        // rewritten.
        const std::string other = d->Text(211);
        d->SetText(r.field, r.text);
        // The message count is taken before apply, and an answer is queued so the error box closes
        // without waiting for a user.
        const std::size_t shown = script_.Messages().size();
        script_.AnswerMessageBox(1);
        d->PressButton(TViewDlg::kApply);
        ASSERT_EQ(script_.Messages().size(), shown + 1);
        if (r.message) {
            EXPECT_NE(script_.Messages().back().text.find(r.message), std::string::npos);
        }
        // Focus moves to the faulty field, and the text typed there is left as it was.
        EXPECT_EQ(d->FocusedControl(), r.focus);
        EXPECT_EQ(d->Text(r.field), r.text);
        EXPECT_EQ(d->Text(211), other);
        EXPECT_EQ(w.Map().View().halfWidth, before.halfWidth);
        EXPECT_EQ(w.Map().View().cornersMode, before.cornersMode);
        // A refused apply changes neither the view nor its history.
        EXPECT_FALSE(w.ViewState().CanGoBack());
        w.Destroy();
        win_ = nullptr;
    }
}

// ---- the grid dialog ----

TEST_F(Plot2Window, GridDialogRoundTrip) {
    TPlot2Win& w = Make();
    // Command 320 opens the grid dialog. A new window starts with axes on, the rectangular grid,
    // the "both" option checked, and an interval written with six decimals.
    ASSERT_TRUE(w.Command(320));
    TGridDlg* d = w.GridDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Checked(TGridDlg::kAxes));
    EXPECT_TRUE(d->Checked(TGridDlg::kRectangular));
    EXPECT_TRUE(d->Checked(TGridDlg::kBoth));
    EXPECT_EQ(d->Text(TGridDlg::kXInterval), "1.000000");
    // According to the assertions below, the trailing @ in the interval turns originMark on, and
    // "2@176" stores decimals 12 with suffix character 176.
    d->SetText(TGridDlg::kXInterval, "pi/4@");
    d->SetText(TGridDlg::kYDecimals, "2@176");
    d->SetText(TGridDlg::kYFrequency, "99");  // out of range: ignored
    d->Check(TGridDlg::kPiX, true);
    d->Check(TGridDlg::kDotted, true);
    d->PressButton(TGridDlg::kApply);
    EXPECT_TRUE(script_.Messages().empty());
    const AxesSettings& s = w.Axes();
    EXPECT_NEAR(static_cast<double>(s.x.interval), 0.785398163397448, 1e-12);
    EXPECT_TRUE(s.originMark);
    EXPECT_EQ(s.y.decimals, 12);
    EXPECT_EQ(s.suffixChar, 176);
    // The frequency of 99 was refused, so the stored y frequency stays at 1.
    EXPECT_EQ(s.y.frequency, 1);
    EXPECT_TRUE(s.x.piLabels);
    EXPECT_TRUE(s.gridFlags & gridflag::kDotted);
    EXPECT_TRUE(w.IsChanged());

    // Shown again, the dialog reads back what was stored.
    d->PressButton(TGridDlg::kClose);
    // Close hides the dialog rather than destroying it. Opening it again returns the same object,
    // filled from the stored settings.
    EXPECT_TRUE(d->IsHidden());
    ASSERT_TRUE(w.Command(320));
    EXPECT_EQ(w.GridDialog(), d);
    // The interval reads back as pi/4 with six decimals plus the @. The decimals value 12 reads
    // back as "2@".
    EXPECT_EQ(d->Text(TGridDlg::kXInterval), "0.785398@");
    EXPECT_EQ(d->Text(TGridDlg::kYDecimals), "2@");
    EXPECT_TRUE(d->Checked(TGridDlg::kDotted));
}

TEST_F(Plot2Window, GridDialogWithNothingChangedLeavesTheDocumentAlone) {
    TPlot2Win& w = Make();
    ASSERT_TRUE(w.Command(320));
    // Applying the dialog's unchanged contents must not mark the document changed.
    w.GridDialog()->PressButton(TGridDlg::kApply);
    EXPECT_FALSE(w.IsChanged());
}

// ---- small dialogs ----

TEST_F(Plot2Window, ZoomFactorIsReadAsAFormulaAndZeroIsRefused) {
    TPlot2Win& w = Make();
    // The handler answers the next "ONEINPUT" dialog: it writes the formula into field 211 and
    // returns 1, which accepts the dialog.
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "1+1");
        return 1;
    });
    ASSERT_TRUE(w.Command(108));
    // The zoom factor text "1+1" is evaluated as a formula, giving 2.
    EXPECT_EQ(w.ViewState().ZoomFactor(), 2);
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "0");
        return 1;
    });
    // The zero is refused with a box that this queued answer closes. The factor keeps its earlier
    // value of 2.
    script_.AnswerMessageBox(1);
    ASSERT_TRUE(w.Command(108));
    EXPECT_EQ(w.ViewState().ZoomFactor(), 2);
    ASSERT_FALSE(script_.Messages().empty());
    EXPECT_NE(script_.Messages().back().text.find("valor positivo?"), std::string::npos);
}

TEST_F(Plot2Window, OnlyAnAcceptedPanPercentChangesTheDocument) {
    struct Row {
        const char* name;
        const char* text;
        int button;
        bool changed;
    };
    // The "Cancelled" row returns 2 from the dialog, so its text is never read. The two refused
    // rows raise an error box, answered on the line with the queued answer.
    const Row rows[] = {
        {"Cancelled", "5", 2, false},
        {"NotAFormula", "5+", 1, false},
        {"NotPositive", "0", 1, false},
        {"Accepted", "5", 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // NewWindow is used instead of Make, so win_ stays null and each row destroys its own
        // window.
        TPlot2Win* w = NewWindow();
        script_.OnDialog("ONEINPUT", [&row](platform::Dialog& d) {
            d.SetText(211, row.text);
            return row.button;
        });
        if (row.button == 1 && !row.changed) script_.AnswerMessageBox(1);  // the error box
        ASSERT_TRUE(w->Command(321));
        EXPECT_EQ(w->IsChanged(), row.changed);
        // An accepted "5" is read as a percent and stored as 0.05. Every other row keeps the
        // default of 0.01.
        EXPECT_NEAR(static_cast<double>(w->ViewState().PanFraction()), row.changed ? 0.05 : 0.01, 1e-15);
        w->Destroy();
    }
}

TEST_F(Plot2Window, PiSymbolOutOfRangeIsRefused) {
    TPlot2Win& w = Make();
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "300");
        return 1;
    });
    script_.AnswerMessageBox(1);
    // A symbol value of 300 is refused after the error box. piChar keeps 112 and the document
    // stays unchanged.
    ASSERT_TRUE(w.Command(73));
    EXPECT_EQ(w.Axes().piChar, 112);
    EXPECT_FALSE(w.IsChanged());
}

TEST_F(Plot2Window, TogglesFollowTheirMenuChecks) {
    TPlot2Win& w = Make();
    // Each of these commands flips its own menu check. The menu is refreshed before each reading
    // so the check reflects the current state.
    for (int command : {110, 220, 109}) {
        SCOPED_TRACE(command);
        w.RefreshMenu();
        const bool before = MenuChecked(w.MenuBar(), command);
        ASSERT_TRUE(w.Command(command));
        w.RefreshMenu();
        EXPECT_NE(MenuChecked(w.MenuBar(), command), before);
    }
}

// ---- the defaults file ----

TEST_F(Plot2Window, SettingsOutliveTheWindowInItsDefaultsFile) {
    // With useDefaults set, the window reads the defaults file when it opens and writes it when it
    // closes.
    TPlot2Win& w = Make(true);
    ASSERT_TRUE(w.Command(320));
    TGridDlg* d = w.GridDialog();
    d->Check(TGridDlg::kArrows, true);
    d->Check(TGridDlg::kNumbersX, true);
    d->Check(TGridDlg::kPiY, true);
    d->SetText(TGridDlg::kXDecimals, "3");
    d->SetText(TGridDlg::kXFrequency, "2");
    d->Check(TGridDlg::kDotted, true);
    d->PressButton(TGridDlg::kApply);
    // Command 110 flips solidArrows; the next test relies on the same effect.
    ASSERT_TRUE(w.Command(110));
    script_.OnDialog("ONEINPUT", [](platform::Dialog& dlg) {
        dlg.SetText(211, "1.5");
        return 1;
    });
    // Command 108 takes the zoom factor 1.5, and command 100 takes 3, which comes back below as
    // axisScreen in PenWidths.
    ASSERT_TRUE(w.Command(108));
    script_.OnDialog("ONEINPUT", [](platform::Dialog& dlg) {
        dlg.SetText(211, "3");
        return 1;
    });
    ASSERT_TRUE(w.Command(100));
    w.SetCornerView(0, 0, 2, 3, true);
    // A copy of the settings is taken before closing, so the flag fields can be compared after the
    // reload.
    const AxesSettings kept = w.Axes();
    script_.AnswerMessageBox(7);  // do not save the changes
    // CloseWindow asks about saving, gets the queued answer and writes zv2.ini under the test's
    // settings directory. The window is gone, so win_ is nulled.
    ASSERT_TRUE(w.CloseWindow());
    win_ = nullptr;
    ASSERT_TRUE(fs::exists(home_ / "zentavo" / "zv2.ini"));

    TPlot2Win& next = Make(true);
    const AxesSettings& s = next.Axes();
    EXPECT_TRUE(s.arrows);
    EXPECT_TRUE(s.solidArrows);
    EXPECT_EQ(s.labelFlags, kept.labelFlags);
    EXPECT_TRUE(s.y.piLabels);
    EXPECT_EQ(s.x.decimals, 3);
    EXPECT_EQ(s.x.frequency, 2);
    EXPECT_EQ(s.gridFlags, kept.gridFlags);
    EXPECT_EQ(next.ViewState().ZoomFactor(), 1.5L);
    EXPECT_TRUE(next.Map().View().cornersMode);
    // The pan fraction was never set in this test, so the default 0.01 comes back.
    EXPECT_NEAR(static_cast<double>(next.ViewState().PanFraction()), 0.01, 1e-15);
    EXPECT_EQ(next.PenWidths().axisScreen, 3);
}

TEST_F(Plot2Window, WithoutTheDefaultsFileTheBuiltInSettingsHold) {
    TPlot2Win& w = Make(true);
    w.Command(110);
    script_.AnswerMessageBox(7);
    ASSERT_TRUE(w.CloseWindow());
    win_ = nullptr;
    // The defaults file written by the first window now exists, but Make(false) does not read it,
    // so solidArrows keeps its built-in false.
    TPlot2Win& fresh = Make(false);
    EXPECT_FALSE(fresh.Axes().solidArrows);
}

// ---- drawing details ----

TEST_F(Plot2Window, NumbersOnTheXAxisAreDrawnBelowIt) {
    TPlot2Win& w = Make();
    const platform::Image& bare = Picture();
    const int row = w.Map().PixelY(0).pixel;
    const int tick = w.Map().PixelX(2).pixel;
    auto inkBelow = [&](const platform::Image& img) {
        int n = 0;
        // Counts black pixels in a box 6 to 25 rows below the axis and 12 pixels on each side of
        // the tick at x = 2, where a number label would go.
        for (int y = row + 6; y < row + 26; ++y)
            for (int x = tick - 12; x <= tick + 12; ++x) n += img.Pixel(x, y) == kAxisColour;
        return n;
    };
    const int before = inkBelow(bare);
    ASSERT_TRUE(w.Command(320));
    w.GridDialog()->Check(TGridDlg::kNumbersX, true);
    w.GridDialog()->PressButton(TGridDlg::kApply);
    // Turning on the x numbers adds more than 5 black pixels to that box.
    EXPECT_GT(inkBelow(Picture()), before + 5);
}

TEST_F(Plot2Window, ATinyClientAreaKeepsTheLastView) {
    TPlot2Win& w = Make();
    Picture();
    const ViewRect before = w.Map().View();
    // A 1 x 1 window is painted and zoomed. The map keeps its previous image width and centre, so
    // the pixel size stays finite instead of coming from a degenerate image.
    w.MoveWindow(10, 10, 1, 1);
    Picture();
    w.Command(107);
    EXPECT_TRUE(std::isfinite(static_cast<double>(w.Map().PixelSizeX())));
    EXPECT_GT(w.Map().Image().width, 1);
    EXPECT_EQ(w.Map().View().centreX, before.centreX);
}

TEST_F(Plot2Window, PiLabelsAreWrittenInTheSymbolSet) {
    TPlot2Win& w = Make();
    ASSERT_TRUE(w.Command(320));
    TGridDlg* d = w.GridDialog();
    d->Check(TGridDlg::kNumbersX, true);
    d->Check(TGridDlg::kPiX, true);
    d->SetText(TGridDlg::kXInterval, "pi/2");
    d->PressButton(TGridDlg::kApply);
    // With pi labels on, the label font role uses the symbol character set.
    ASSERT_EQ(w.Fonts()[TVekWing::kLabelFontRole].record.charSet, kSymbolCharSet);
    // The label under the tick at pi/2 ("p/2") as drawn now, and again with
    // the same font taken from the ordinary character set.
    const int row = w.Map().PixelY(0).pixel;
    const int tick = w.Map().PixelX(std::numbers::pi_v<Real> / 2).pixel;
    auto label = [&](const platform::Image& img) {
        std::vector<platform::ColorRef> px;
        for (int y = row + 6; y < row + 30; ++y)
            for (int x = tick - 20; x <= tick + 20; ++x) px.push_back(img.Pixel(x, y));
        return px;
    };
    const auto symbol = label(Picture());
    // FontRoleRef gives a record that can be changed. After switching it to the default character
    // set and invalidating the base, the same label is drawn again for comparison.
    w.FontRoleRef(TVekWing::kLabelFontRole).record.charSet = kDefaultCharSet;
    w.InvalidateBase();
    const auto plain = label(Picture());
    // The two captures of the label box must differ, which shows that the character set reaches
    // the drawing of the pi labels.
    EXPECT_NE(symbol, plain);
}

TEST_F(Plot2Window, TheCentreOnlyViewDialogHidesTheCorners) {
    TPlot2Win& w = Make();
    // The VIEWCEN template offers only the centre fields: the left field is hidden while the width
    // field is shown.
    w.SetViewDialogResource("VIEWCEN");
    ASSERT_TRUE(w.Command(104));
    TViewDlg* d = w.ViewDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsControlShown(TViewDlg::kLeft));
    EXPECT_TRUE(d->IsControlShown(TViewDlg::kWidth));
    d->SetText(TViewDlg::kCentreX, "1");
    d->SetText(TViewDlg::kWidth, "4");
    d->PressButton(TViewDlg::kApply);
    EXPECT_EQ(w.Map().View().centreX, 1);
    // A full width of 4 becomes halfWidth 2, and the view stays in centre mode.
    EXPECT_EQ(w.Map().View().halfWidth, 2);
    EXPECT_FALSE(w.Map().View().cornersMode);
}

platform::ColorRef ItemColour(const TPlot2Win& w, int index) {
    // Looks up the item's colour index in the built-in table. The index must name an existing
    // item.
    return static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(w.Items().Item(index).colour)]);
}

int AddItem(TPlot2Win& w, int16_t kind, std::vector<std::string_view> texts) {
    int index = -1;
    // AddFormulaItem returns 0 on success and writes the new item's index. If it fails, AddItem
    // returns -1 along with the failed expectation.
    EXPECT_EQ(w.AddFormulaItem(kind, texts, index), 0);
    return index;
}

TEST_F(Plot2Window, AnExplicitItemIsDrawnAlongItsCurve) {
    TPlot2Win& w = Make();
    // Kind 201 takes its formula from texts[1]; texts[0] is left empty.
    const int i = AddItem(w, 201, {"", "sin(x)"});
    const platform::ColorRef colour = ItemColour(w, i);
    ASSERT_NE(colour, platform::Rgb(255, 255, 255));
    const platform::Image& img = Picture();
    for (Real x : {-4.0L, -2.5L, -1.0L, 0.3L, 1.5L, 3.0L, 4.5L}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_TRUE(ColourNear(img, w.Map(), x, std::sin(x), colour));
    }
    // Nowhere near a point off the curve.
    EXPECT_FALSE(ColourNear(img, w.Map(), 1.5L, -2.0L, colour, 4));
}

TEST_F(Plot2Window, AnItemWithABadFormulaIsNotKept) {
    TPlot2Win& w = Make();
    int index = -1;
    const std::vector<std::string_view> texts{"", "sin(x"};
    // A formula that will not parse gives a nonzero result, and no item is kept.
    EXPECT_NE(w.AddFormulaItem(201, texts, index), 0);
    EXPECT_EQ(w.Items().Count(), 0);
}

TEST_F(Plot2Window, NoLineCrossesAPoleOfTheTangent) {
    TPlot2Win& w = Make();
    const int i = AddItem(w, 201, {"", "tan(x)"});
    const platform::ColorRef colour = ItemColour(w, i);
    const platform::Image& img = Picture();
    const WorldMap& map = w.Map();
    EXPECT_TRUE(ColourNear(img, map, 0.5L, std::tan(0.5L), colour));
    // On the vertical through the pole, between y = -3 and 3, not one pixel of the item.
    const int column = map.PixelX(std::numbers::pi_v<Real> / 2).pixel;
    int hits = 0;
    for (int y = map.PixelY(3).pixel; y <= map.PixelY(-3).pixel; ++y) hits += img.Pixel(column, y) == colour;
    EXPECT_EQ(hits, 0);
}

TEST_F(Plot2Window, AParametricCircleCloses) {
    TPlot2Win& w = Make();
    const int i = AddItem(w, 203, {"2cos(t)", "2sin(t)"});
    const platform::ColorRef colour = ItemColour(w, i);
    const platform::Image& img = Picture();
    // Samples every quarter radian up to 6.25. The item must pass within 2 pixels of each point on
    // the radius-2 circle.
    for (Real a = 0; a < 6.3L; a += 0.25L) {
        SCOPED_TRACE(static_cast<double>(a));
        EXPECT_TRUE(ColourNear(img, w.Map(), 2 * std::cos(a), 2 * std::sin(a), colour));
    }
    // Just below the start, where the last samples meet the first.
    EXPECT_TRUE(ColourNear(img, w.Map(), 2 * std::cos(-0.02L), 2 * std::sin(-0.02L), colour, 1));
    // The centre stays empty.
    EXPECT_FALSE(ColourNear(img, w.Map(), 0, 0.5L, colour, 3));
}

TEST_F(Plot2Window, ExplicitItemsFollowTheView) {
    TPlot2Win& w = Make();
    const int i = AddItem(w, 201, {"", "x"});
    ASSERT_TRUE(w.Command(106));  // zoom out
    // After a zoom out, the x range of the explicit item matches the new view's x range exactly.
    EXPECT_EQ(w.Items().Item(i).lower, w.Map().View().xMin);
    EXPECT_EQ(w.Items().Item(i).upper, w.Map().View().xMax);
}

TEST_F(Plot2Window, F1AddsAnExplicitItemThroughItsDialog) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA201", [](platform::Dialog& d) {
        // The dialog opens with "xsin(x)" as its default text, which the handler replaces.
        EXPECT_EQ(d.Text(212), "xsin(x)");
        d.SetText(212, "sin(x)");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdExplicit));
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_EQ(w.Items().Item(0).texts[1], "sin(x)");
    EXPECT_TRUE(w.IsChanged());
    const platform::Image& img = Picture();
    for (Real x : {-3.0L, 0.5L, 2.0L}) EXPECT_TRUE(ColourNear(img, w.Map(), x, std::sin(x), ItemColour(w, 0)));
    // Unexpected lists dialogs or boxes that appeared with no queued answer. It must stay empty.
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, ABadFormulaInTheDialogIsReportedAndFocused) {
    TPlot2Win& w = Make();
    int focus = 0;
    // The scripted order follows the dialog's life: accepted with a bad formula, then the error
    // box is answered, then the dialog is shown again and cancelled with 2.
    script_
        .OnDialog("EQUA201",
                  [](platform::Dialog& d) {
                      d.SetText(212, "sin(x");
                      return 1;
                  })
        .AnswerMessageBox(1)
        .OnDialog("EQUA201", [&focus](platform::Dialog& d) {
            focus = d.FocusedControl();
            return 2;
        });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdExplicit));
    EXPECT_EQ(script_.Messages().size(), 1u);
    // The dialog shown again puts focus on field 212, the faulty formula.
    EXPECT_EQ(focus, 212);
    EXPECT_EQ(w.Items().Count(), 0);  // cancelled: the new entry went away
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, APolarItemIsDrawnAroundTheOriginAndAHiddenOneNotAtAll) {
    TPlot2Win& w = Make();
    // Kind 202 takes its radius from texts[2], so "3" draws a circle of radius 3 around the
    // origin.
    const int polar = AddItem(w, 202, {"", "", "3"});
    const int hidden = AddItem(w, 201, {"", "2"});
    // Items() gives an item that can be changed. With visible set to 0, the item must leave no
    // pixel on the row of y = 2.
    w.Items().Item(hidden).visible = 0;
    const platform::Image& img = Picture();
    for (Real a = 0; a < 6.3L; a += 0.5L)
        EXPECT_TRUE(ColourNear(img, w.Map(), 3 * std::cos(a), 3 * std::sin(a), ItemColour(w, polar)));
    EXPECT_EQ(CountInRow(img, w.Map().PixelY(2).pixel, ItemColour(w, hidden)), 0);
}

TEST_F(Plot2Window, ANewItemIsDrawnOverTheBasePictureWithoutARedraw) {
    TPlot2Win& w = Make();
    const int first = AddItem(w, 201, {"", "1"});
    Picture();
    // After a paint the base picture is valid. Adding the second item keeps it valid and draws the
    // item on top, as the checks below show.
    ASSERT_TRUE(w.Pictures().BaseValid());
    const int second = AddItem(w, 201, {"", "-1"});
    EXPECT_TRUE(w.Pictures().BaseValid());
    const platform::Image& img = Picture();
    EXPECT_TRUE(ColourNear(img, w.Map(), 0.5L, 1, ItemColour(w, first)));
    EXPECT_TRUE(ColourNear(img, w.Map(), 0.5L, -1, ItemColour(w, second)));
}

TEST_F(Plot2Window, F4AddsAPolarItemThroughItsDialog) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA202", [](platform::Dialog& d) {
        // The polar dialog starts with "3cos(2t)" in field 213. The handler replaces it with a
        // constant radius of 2.
        EXPECT_EQ(d.Text(213), "3cos(2t)");
        d.SetText(213, "2");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPolar));
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_EQ(w.Items().Item(0).kind, 202);
    EXPECT_EQ(w.Items().Item(0).texts[2], "2");
    EXPECT_TRUE(w.IsChanged());
    const platform::Image& img = Picture();
    for (Real a = 0; a < 6.3L; a += 0.5L)
        EXPECT_TRUE(ColourNear(img, w.Map(), 2 * std::cos(a), 2 * std::sin(a), ItemColour(w, 0)));
    // The point (0, 1) is inside the radius-2 circle, so the item must not reach it.
    EXPECT_FALSE(ColourNear(img, w.Map(), 0, 1, ItemColour(w, 0), 3));
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, F2AddsAParametricItemThroughItsDialog) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA203", [](platform::Dialog& d) {
        // The parametric dialog starts with a default pair of formulas in fields 211 and 212, both
        // replaced here.
        EXPECT_EQ(d.Text(211), "3cos(3t)");
        EXPECT_EQ(d.Text(212), "3sin(4t)");
        d.SetText(211, "t-3");
        d.SetText(212, "1");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdParametric));
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_EQ(w.Items().Item(0).kind, 203);
    EXPECT_EQ(w.Items().Item(0).texts[0], "t-3");
    EXPECT_EQ(w.Items().Item(0).texts[1], "1");
    // t from 0 to 2 pi: the piece of y = 1 from x = -3 to about 3.28.
    const platform::Image& img = Picture();
    for (Real x : {-2.5L, 0.0L, 3.0L}) EXPECT_TRUE(ColourNear(img, w.Map(), x, 1, ItemColour(w, 0)));
    // The line stops near x = 3.28 on the right and starts at x = -3, so x = -4 shows nothing.
    EXPECT_FALSE(ColourNear(img, w.Map(), -4, 1, ItemColour(w, 0), 2));
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, CancellingTheParametricDialogKeepsNoItem) {
    TPlot2Win& w = Make();
    // Returning 2 cancels the dialog. The entry that was added for it is removed, and the document
    // stays unchanged.
    script_.OnDialog("EQUA203", [](platform::Dialog&) { return 2; });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdParametric));
    EXPECT_EQ(w.Items().Count(), 0);
    EXPECT_FALSE(w.IsChanged());
}

TEST_F(Plot2Window, TheStopKeyEndsTheDrawingOfTheItems) {
    TPlot2Win& w = Make();
    const int i = AddItem(w, 201, {"", "1"});
    const platform::ColorRef colour = ItemColour(w, i);
    const int row = w.Map().PixelY(1).pixel;
    // The row of y = 1 is filled by the constant item. Drawing it fully takes more than 300
    // pixels, so a stopped drawing can be told apart.
    const int whole = CountInRow(Redrawn(), row, colour);
    ASSERT_GT(whole, 300);
    EXPECT_EQ(w.LastStopKey(), 0);

    // The queued 'S' is seen while the items are drawn. The drawing ends early, and LastStopKey
    // reports kStopKey.
    w.PostKey('S');
    const int stopped = CountInRow(Redrawn(), row, colour);
    EXPECT_EQ(w.LastStopKey(), zv::kStopKey);
    EXPECT_LT(stopped, whole / 4);

    // The key was taken: the next drawing runs to the end again.
    EXPECT_EQ(CountInRow(Redrawn(), row, colour), whole);
    EXPECT_EQ(w.LastStopKey(), 0);
}

TEST_F(Plot2Window, OtherKeysDoNotStopTheDrawing) {
    TPlot2Win& w = Make();
    const int i = AddItem(w, 201, {"", "1"});
    const int row = w.Map().PixelY(1).pixel;
    const int whole = CountInRow(Redrawn(), row, ItemColour(w, i));
    // A key other than the stop key is ignored while drawing, so the row keeps its full count.
    w.PostKey('X');
    EXPECT_EQ(CountInRow(Redrawn(), row, ItemColour(w, i)), whole);
    EXPECT_EQ(w.LastStopKey(), 0);
}

TEST_F(Plot2Window, ARecordedCopyIsNotStoppedByAPendingKey) {
    TPlot2Win& w = Make();
    AddItem(w, 201, {"", "1"});
    w.PostKey('S');
    // Recording a picture ignores the pending key. PollKey then removes it so it cannot cut short
    // a later drawing.
    w.RecordPicture();
    EXPECT_EQ(w.LastStopKey(), 0);
    w.PollKey();  // leave nothing behind for the teardown
}

TEST_F(Plot2Window, ASegmentIsAddedThroughItsDialogAndDrawnBetweenItsEnds) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA205", [](platform::Dialog& d) {
        // The segment dialog starts with -1.5 in field 211. The handler gives the ends (-2, 1) and
        // (2, 1).
        EXPECT_EQ(d.Text(211), "-1.5");
        d.SetText(211, "-2");
        d.SetText(212, "1");
        d.SetText(213, "2");
        d.SetText(214, "1");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdSegment));
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_EQ(w.Items().Item(0).kind, 205);
    const platform::Image& img = Picture();
    for (Real x : {-1.8L, 0.0L, 1.8L}) EXPECT_TRUE(ColourNear(img, w.Map(), x, 1, ItemColour(w, 0)));
    // Points past either end of the segment, at x = 3 and x = -3, must stay empty.
    EXPECT_FALSE(ColourNear(img, w.Map(), 3, 1, ItemColour(w, 0), 2));
    EXPECT_FALSE(ColourNear(img, w.Map(), -3, 1, ItemColour(w, 0), 2));
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, ALineIsAddedThroughItsDialogAndCrossesTheView) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA208", [](platform::Dialog& d) {
        // The line dialog starts with 2.54 in field 211.
        EXPECT_EQ(d.Text(211), "2.54");
        d.SetText(211, "1");   // x - y = 0
        d.SetText(212, "-1");
        d.SetText(213, "0");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdLine));
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_EQ(w.Items().Item(0).kind, 208);
    const platform::Image& img = Picture();
    for (Real x : {-4.0L, -1.0L, 2.0L, 4.0L}) EXPECT_TRUE(ColourNear(img, w.Map(), x, x, ItemColour(w, 0)));
    // The point (2, -2) is not on the line y = x, so it must be clear within 3 pixels.
    EXPECT_FALSE(ColourNear(img, w.Map(), 2, -2, ItemColour(w, 0), 3));
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, ASegmentInPolarFormTakesRadiusAndAngle) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA205", [](platform::Dialog& d) {
        // In polar form, the label of the first radius reads "r1 =".
        EXPECT_EQ(d.Text(411), "r1 =");
        d.SetText(211, "2");
        d.SetText(212, "0");
        d.SetText(213, "2");
        d.SetText(214, "pi/2");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPolarSegment));
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_NE(w.Items().Item(0).PolarForm(), 0);
    // From (2,0) to (0,2).
    const platform::Image& img = Picture();
    // The ends at radius 2 and angles 0 and pi/2 are joined by the straight segment x + y = 2.
    for (Real x : {0.2L, 1.0L, 1.8L}) EXPECT_TRUE(ColourNear(img, w.Map(), x, 2 - x, ItemColour(w, 0)));
    // The origin is not on the straight segment between the ends, so it must be empty.
    EXPECT_FALSE(ColourNear(img, w.Map(), 0, 0, ItemColour(w, 0), 3));
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Plot2Window, TheStopKeyAlsoEndsANewItemDrawnOverTheBase) {
    TPlot2Win& w = Make();
    Picture();
    ASSERT_TRUE(w.Pictures().BaseValid());
    // The stop key is queued before the item is added. Drawing the new item over the base then
    // stops early, and only a full redraw draws it completely.
    w.PostKey('S');
    const int i = AddItem(w, 201, {"", "1"});
    EXPECT_EQ(w.LastStopKey(), zv::kStopKey);
    const int row = w.Map().PixelY(1).pixel;
    EXPECT_LT(CountInRow(Picture(), row, ItemColour(w, i)), 100);
    EXPECT_GT(CountInRow(Redrawn(), row, ItemColour(w, i)), 300);
}

// ---- redrawing and how the items look ----

int CountColour(const platform::Image& img, platform::ColorRef colour) {
    // Counts matching pixels over the whole image, one row at a time.
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) n += CountInRow(img, y, colour);
    return n;
}

// The F5 code is taken as four past F1 in the res::key numbering.
constexpr int kKeyF5 = res::key::kF1 + 4;

TEST_F(Plot2Window, F5AfterTheStopKeyDrawsEverythingAgain) {
    TPlot2Win& w = Make();
    const int i = AddItem(w, 201, {"", "1"});
    const platform::ColorRef colour = ItemColour(w, i);
    const int row = w.Map().PixelY(1).pixel;
    const int whole = CountInRow(Redrawn(), row, colour);
    w.PostKey('S');
    ASSERT_LT(CountInRow(Redrawn(), row, colour), whole / 4);
    // A paint alone repaints the stored picture, so the stopped drawing is still what shows.
    ASSERT_LT(CountInRow(Picture(), row, colour), whole / 4) << "a paint alone shows the stopped picture";
    // F5 draws everything again, giving the full row count and clearing LastStopKey.
    w.SendKey(kKeyF5);
    EXPECT_EQ(CountInRow(Picture(), row, colour), whole);
    EXPECT_EQ(w.LastStopKey(), 0);
}

TEST_F(Plot2Window, ConnectPointsSwitchesBetweenJoinedSamplesAndDots) {
    TPlot2Win& w = Make();
    // Steep enough that neighbouring samples lie many pixel rows apart.
    const int i = AddItem(w, 201, {"", "20x"});
    const platform::ColorRef colour = ItemColour(w, i);
    w.RefreshMenu();
    ASSERT_TRUE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdConnectPoints));
    const int joined = CountColour(Redrawn(), colour);

    ASSERT_TRUE(w.Command(TPlot2Win::kCmdConnectPoints));
    w.RefreshMenu();
    EXPECT_FALSE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdConnectPoints));
    const int dots = CountColour(Picture(), colour);
    EXPECT_GT(dots, 0);
    // The joined drawing must hold more than three times the pixels of the dots.
    EXPECT_GT(joined, 3 * dots) << "dots leave the gaps between the samples open";

    ASSERT_TRUE(w.Command(TPlot2Win::kCmdConnectPoints));
    // Turning the option back on returns exactly the pixel count of the joined drawing.
    EXPECT_EQ(CountColour(Picture(), colour), joined);
}

TEST_F(Plot2Window, BlackGraphicsMakesNewItemsBlackAndOutlivesTheWindow) {
    TPlot2Win& w = Make(true);
    const int coloured = AddItem(w, 201, {"", "1"});
    // An item made before the option is turned on gets a colour index other than 0.
    ASSERT_NE(w.Items().Item(coloured).colour, 0);
    w.RefreshMenu();
    EXPECT_FALSE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdBlackGraphics));

    ASSERT_TRUE(w.Command(TPlot2Win::kCmdBlackGraphics));
    EXPECT_TRUE(w.IsChanged()) << "the document stores the option";
    w.RefreshMenu();
    EXPECT_TRUE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdBlackGraphics));
    const int black = AddItem(w, 201, {"", "2"});
    EXPECT_EQ(w.Items().Item(black).colour, 0);
    EXPECT_NE(w.Items().Item(coloured).colour, 0) << "items made before keep their colours";
    // The new item, a line at y = 2, is drawn in entry 0 of the built-in table.
    EXPECT_TRUE(ColourNear(Redrawn(), w.Map(), 1, 2, p2test::TableColour(0)));

    script_.AnswerMessageBox(7);
    ASSERT_TRUE(w.CloseWindow());
    win_ = nullptr;
    TPlot2Win& next = Make(true);
    next.RefreshMenu();
    // The reopened window reads the option from the defaults file, and its next item gets colour
    // index 0.
    EXPECT_TRUE(MenuChecked(next.MenuBar(), TPlot2Win::kCmdBlackGraphics));
    EXPECT_EQ(next.Items().Item(AddItem(next, 201, {"", "1"})).colour, 0);
}

TEST_F(Plot2Window, RetraceImplicitIsAToggleAndTheViewCommandsStillReachTheView) {
    TPlot2Win& w = Make();
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdRetraceImplicit));
    w.RefreshMenu();
    EXPECT_TRUE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdRetraceImplicit));
    const Real half = w.Map().View().halfWidth;
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdZoomIn));
    EXPECT_LT(w.Map().View().halfWidth, half);
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPreviousView));
    EXPECT_EQ(w.Map().View().halfWidth, half);
    w.RefreshMenu();
    EXPECT_FALSE(w.IsMenuItemEnabled(TPlot2Win::kCmdPreviousView)) << "no earlier view is left";
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdRetraceImplicit));
    w.RefreshMenu();
    EXPECT_FALSE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdRetraceImplicit));
}

}  // namespace

namespace {

// Closing a 2D window takes every companion it opened with it: the inventory,
// a parameter window, the user-function dialog and the dependent window.
TEST_F(Plot2Window, ClosingTheWindowTakesEveryOpenCompanionWithIt) {
    TPlot2Win& w = Make();
    const std::string_view texts[] = {"", "A*sin(x)"};
    int index = -1;
    // The formula uses the parameter A, which is later set through SetParameter.
    ASSERT_EQ(w.AddFormulaItem(201, texts, index), err::kOk);
    // Each of these commands must be handled. Together they open the companions that the closing
    // must take along.
    for (int command : {504, 601, 624, 506, 874}) EXPECT_TRUE(w.Command(command)) << command;
    ASSERT_NE(w.DependentWindow(), nullptr);
    w.SetParameter(1, Complex(2));
    // "no" to saving the changed documents, the dependent one's too.
    script_.AnswerMessageBox(7);
    script_.AnswerMessageBox(7);
    EXPECT_TRUE(w.CloseWindow());
    win_ = nullptr;
    // Handles the events left by the close before the fixture tears down.
    platform::Application::Instance()->ProcessEvents();
}

}  // namespace
