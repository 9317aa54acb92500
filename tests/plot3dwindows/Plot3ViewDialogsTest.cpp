// The 3D window's view dialogs and mouse: the observer's coordinates, the
// axis lengths, the axis names at the ends, an item's own box from the
// inventory, documents keeping all of them, and what the mouse and the
// wheel do in the 3D window and in its dependent window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "layers/windows/LaunchValues.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/TestScript.h"
#include "plot/Inventory.h"
#include "plot/MouseGeometry.h"
#include "plot3d/SpaceBoxForm.h"
#include "plot3d/SurfaceKinds.h"
#include "layers/windows/TColWin.h"
#include "plot3d/windows/TObsDlg.h"
#include "plot3d/windows/TPlot3Win.h"
#include "plot3d/windows/TPlotSWin.h"
#include "resources/Resources.h"
#include "Plot3WindowFixture.h"
#include "support/FileBytes.h"
#include "support/MenuChecks.h"
#include "support/RealNear.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using platform::MouseButton;
using platform::Point;
using test::NearReal;

// Drives a shown 3D window through its view dialogs and mouse, with platform::TestScript answering
// each dialog template and message box and recording the messages shown. Handlers queued for one
// template are used one per opening, in order. Each test acts through Command, InventoryAction or
// the dialog object, then checks the scene, the map's view rectangle, the changed flag or the
// painted pixels. Picture and Differing compare whole client images, and SaveAs with FileBytes
// checks that documents reopen and save to the same bytes. kUnlock is the result a scripted
// axis-length dialog returns to unlock the ends without reading its fields.
constexpr int kUnlock = 3;

using testsupport::FileBytes;

// Turns a code into the text its message box shows, through the string number ErrorStringNumber
// gives, so tests compare text rather than codes.
std::string MessageOf(ErrorCode code) { return res::String(ErrorStringNumber(code)); }

// A number as the window's dialogs show it.
std::string Shown(const TPlotRWin& w, Real v) {
    // FormatNumber can pad on the left, and erasing up to the first non-blank gives what a dialog
    // field holds. An all-blank text gives npos, and erase then clears the whole string.
    std::string text = w.FormatNumber(v);
    return text.erase(0, text.find_first_not_of(' '));
}

class Plot3View : public testsupport::Plot3WindowFixture {
protected:
    Plot3View() : Plot3WindowFixture("zv-plot3-view-") {}

    // Clears the changed flag after adding the default explicit surface, so a later IsChanged
    // reflects only what the test itself did.
    TPlot3Win& WithSurface() {
        TPlot3Win& w = Make();
        int index = -1;
        EXPECT_EQ(w.AddSurface(kExplicitSurface, {}, index), err::kOk);
        w.MarkChanged(false);
        return w;
    }

    // Invalidate followed by UpdateWindow forces a paint now, so the image holds the current
    // state. Pixels are collected row by row.
    static std::vector<platform::ColorRef> Picture(platform::Window& w) {
        w.Invalidate();
        w.UpdateWindow();
        const platform::Image& img = w.ClientImage();
        std::vector<platform::ColorRef> px;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) px.push_back(img.Pixel(x, y));
        return px;
    }

    // Compares position by position, only over the shorter of the two lengths.
    static int Differing(const std::vector<platform::ColorRef>& a, const std::vector<platform::ColorRef>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
};

// ---------------------------------------------------------------- observer dialog

struct ObserverCase {
    const char* name;
    bool spherical;
    bool degrees;
    // The three field texts in the order the dialog shows them: x, y, z, or rho, theta, phi in
    // spherical form.
    std::array<const char*, 3> typed;
    ErrorCode message;  // 0: taken
    Vec3 eye;           // where the eye goes when taken
};

// Used by the degree case: rho 100, theta 90 and phi 60 give x = 100 sin60 cos90 = 0, y = 100
// sin60 sin90 = 50 sqrt3 and z = 100 cos60 = 50. The radian case gives rho 50, theta pi, phi pi/2
// = (-50, 0, 0).
const Real kRoot3 = std::sqrt(Real(3));

// The empty window's box is [-1, 1]^3: an eye over it is too close, one
// beyond 10000 box diagonals (60000 in L1) too far. The language's pi is
// not the extended one, hence the tolerance of the eyes.
const ObserverCase kObserverCases[] = {
    {"Cartesian", false, false, {"70", "-90", "40"}, err::kOk, {70, -90, 40}},
    {"SphericalInDegrees", true, true, {"100", "90", "60"}, err::kOk, {0, 50 * kRoot3, 50}},
    {"SphericalInRadians", true, false, {"50", "pi", "pi/2"}, err::kOk, {-50, 0, 0}},
    {"TooClose", false, false, {"1", "-1", "50"}, err::kDemasiadoCercano, {}},
    {"AtTheFarLimit", false, false, {"59998", "1", "1"}, err::kOk, {59998, 1, 1}},
    {"TooFar", false, false, {"59998", "1", "1.001"}, err::kDemasiadoLejos, {}},
    {"NotAFormula", false, false, {"70", "2*(", "40"}, err::kFaltaParentesis, {}},
};

class Plot3ObserverDialog : public Plot3View, public testing::WithParamInterface<ObserverCase> {};

// AtTheFarLimit sums to 59998 + 1 + 1 = 60000 in L1 and is taken. TooFar's 1.001 makes 60000.001,
// just past the limit.
TEST_P(Plot3ObserverDialog, AppliesTheTypedEyeOrSaysWhyNot) {
    const ObserverCase& c = GetParam();
    TPlot3Win& w = Make();
    TObsDlg* dialog = w.ObserverDialog();
    ASSERT_NE(dialog, nullptr);  // made with the window, hidden
    EXPECT_FALSE(dialog->IsVisible());
    ASSERT_TRUE(w.Command(TPlotRWin::kCmdObserverDialog));
    EXPECT_TRUE(dialog->IsVisible());
    // A new window's eye shows x as 60 in cartesian form.
    EXPECT_EQ(dialog->Text(TObsDlg::kFirstField), Shown(w, 60));
    EXPECT_EQ(dialog->Text(TObsDlg::kFirstLabel), "x =");

    dialog->Check(TObsDlg::kSpherical, c.spherical);
    dialog->Check(TObsDlg::kDegrees, c.degrees);
    // ShowObserver redraws the labels for the checked form, as the theta or y check shows. The
    // typed texts are set only after it.
    dialog->ShowObserver();
    EXPECT_EQ(dialog->Text(TObsDlg::kFirstLabel + 1), c.spherical ? "theta =" : "y =");
    for (int i = 0; i < 3; ++i) dialog->SetText(TObsDlg::kFirstField + i, c.typed[static_cast<std::size_t>(i)]);
    const Vec3 before = w.Scene().observer;
    const ViewRect viewBefore = w.Map().View();
    platform::TestScript script;
    // One OK answer is queued for the error box a refused case raises. A taken case leaves it
    // unused.
    script.AnswerMessageBox(1);
    dialog->PressButton(TObsDlg::kApply);
    EXPECT_TRUE(dialog->IsVisible()) << c.name;  // "aplicar" keeps it open
    // On refusal there must be exactly one message, the expected one, and the eye and changed flag
    // must be untouched.
    if (c.message != err::kOk) {
        ASSERT_EQ(script.Messages().size(), 1u) << c.name;
        EXPECT_EQ(script.Messages().front().text, MessageOf(c.message)) << c.name;
        EXPECT_EQ(w.Scene().observer.x, before.x) << c.name;
        EXPECT_EQ(w.Scene().observer.y, before.y) << c.name;
        EXPECT_FALSE(w.IsChanged()) << c.name;
        return;
    }
    EXPECT_TRUE(script.Messages().empty()) << c.name;
    EXPECT_TRUE(NearReal(w.Scene().observer.x, c.eye.x, 1e-13L)) << c.name;
    EXPECT_TRUE(NearReal(w.Scene().observer.y, c.eye.y, 1e-13L)) << c.name;
    EXPECT_TRUE(NearReal(w.Scene().observer.z, c.eye.z, 1e-13L)) << c.name;
    EXPECT_TRUE(w.IsChanged());
    // Refitted: the picture looks at the box from elsewhere.
    EXPECT_NE(w.Map().View().centreX, viewBefore.centreX) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Eyes, Plot3ObserverDialog, testing::ValuesIn(kObserverCases),
                         [](const testing::TestParamInfo<ObserverCase>& i) { return std::string(i.param.name); });

TEST_F(Plot3View, TheOpenObserverDialogFollowsTheArrowKeysAndCloseHidesIt) {
    TPlot3Win& w = Make();
    w.Command(TPlotRWin::kCmdObserverDialog);
    TObsDlg& dialog = *w.ObserverDialog();
    w.Command(TPlotRWin::kCmdRotateRight);
    // Turning the eye while the dialog is shown rewrites its first field at once to the new x.
    EXPECT_EQ(dialog.Text(TObsDlg::kFirstField), Shown(w, w.Scene().observer.x));
    dialog.PressButton(TObsDlg::kClose);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(w.ObserverDialog(), &dialog);  // hidden, not destroyed
}

// ---------------------------------------------------------------- axis lengths

TEST_F(Plot3View, AxisLengthsLockUnlockAndRefuseAMaximumAtItsMinimum) {
    TPlot3Win& w = WithSurface();
    // Kept to show that the locked x axis from -20 to 20 widens the view to more than three times
    // this half width.
    const Real halfWidth = w.Map().View().halfWidth;
    {
        platform::TestScript script;
        script.OnDialog("AXLEN", [&](platform::Dialog& d) {
            // The sixth field is z max, filled from the current positive z end before the script
            // types over it.
            EXPECT_EQ(d.Text(spacebox::kXMin + 5), Shown(w, w.Scene().axisPositive.z));
            // Fields run x min, x max, y min, y max, z min, z max. "0-1" is read as a formula, so
            // z min is -1.
            const char* typed[] = {"-20", "20", "-1", "2", "0-1", "3"};
            for (int i = 0; i < 6; ++i) d.SetText(spacebox::kXMin + i, typed[i]);
            return 1;
        });
        ASSERT_TRUE(w.Command(TPlotRWin::kCmdAxisLengths));
        EXPECT_TRUE(script.Unexpected().empty());
    }
    EXPECT_TRUE(w.Scene().axisLengthsLocked);
    EXPECT_EQ(w.Scene().axisNegative.x, -20);
    EXPECT_EQ(w.Scene().axisPositive.z, 3);
    EXPECT_TRUE(w.IsChanged());
    EXPECT_GT(w.Map().View().halfWidth, 3 * halfWidth);  // the long x axis fits
    // A fit keeps locked ends.
    w.Command(TPlotRWin::kCmdFit);
    EXPECT_EQ(w.Scene().axisNegative.x, -20);

    // The same values and lock again: nothing changes.
    w.MarkChanged(false);
    {
        platform::TestScript script;
        // OK with the fields as shown locks the same ends again, which counts as no change.
        script.OnDialog("AXLEN", [](platform::Dialog&) { return 1; });
        w.Command(TPlotRWin::kCmdAxisLengths);
    }
    EXPECT_FALSE(w.IsChanged());

    // y max at y min: "datos inconsistentes" on that field, the dialog
    // stays; then "desbloquear" without reading the fields.
    platform::TestScript script;
    script.OnDialog("AXLEN", [](platform::Dialog& d) {
        // y max typed as -1 equals y min -1, so the read is refused on field kXMin + 3. A message
        // box follows, and the dialog opens again focused there.
        d.SetText(spacebox::kXMin + 3, "-1");
        return 1;
    });
    script.AnswerMessageBox(1);
    script.OnDialog("AXLEN", [](platform::Dialog& d) {
        EXPECT_EQ(d.FocusedControl(), spacebox::kXMin + 3);
        // kUnlock unlocks without reading the fields, so the refused text does not matter.
        return kUnlock;
    });
    w.Command(TPlotRWin::kCmdAxisLengths);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages().front().text, MessageOf(err::kDatosInconsistentes));
    EXPECT_FALSE(w.Scene().axisLengthsLocked);
    EXPECT_EQ(w.Scene().axisPositive.y, 2);  // unlocked ends stay until the next fit
    EXPECT_TRUE(w.IsChanged());
    w.Command(TPlotRWin::kCmdFit);
    // Once unlocked, the fit makes the ends follow the box again, so x min leaves -20.
    EXPECT_NE(w.Scene().axisNegative.x, -20);
}

// ---------------------------------------------------------------- axis names

TEST_F(Plot3View, MostrarEtiquetasWritesTheAxisNamesAtTheEndsAndTogglesBack) {
    TPlot3Win& w = Make();
    const std::vector<platform::ColorRef> plain = Picture(w);
    EXPECT_FALSE(test::Checked(w, TPlotRWin::kCmdEndLabels));
    // The end labels start off, and the command checks the menu item and marks the document
    // changed.
    ASSERT_TRUE(w.Command(TPlotRWin::kCmdEndLabels));
    EXPECT_TRUE(test::Checked(w, TPlotRWin::kCmdEndLabels));
    EXPECT_TRUE(w.IsChanged());
    const std::vector<platform::ColorRef> labelled = Picture(w);
    // More than 30 differing pixels is taken as text having been drawn.
    EXPECT_GT(Differing(plain, labelled), 30);
    // The names beyond the ends are the axis-name switch's, a picture of their own.
    w.AxesRef().axisNamesShown = true;
    // The switch is changed directly on the axes, so InvalidateBase is called before the picture
    // is read.
    w.InvalidateBase();
    const std::vector<platform::ColorRef> named = Picture(w);
    EXPECT_GT(Differing(labelled, named), 30);
    w.AxesRef().axisNamesShown = false;
    w.InvalidateBase();
    w.Command(TPlotRWin::kCmdEndLabels);
    // With both switches off again, the picture matches the plain one pixel for pixel.
    EXPECT_EQ(Differing(plain, Picture(w)), 0);
}

// ---------------------------------------------------------------- item box

TEST_F(Plot3View, TheItemBoxDialogFixesTheBoxRebuildsAndRefits) {
    TPlot3Win& w = WithSurface();
    const PlotItem& p = w.Items().Item(0);
    ASSERT_EQ(p.AutomaticBox(), 1);
    // Keeps the automatic top, to show the fixed box ends lower.
    const Real zTop = p.boxHi.z;
    {
        platform::TestScript script;
        script.OnDialog("AUTOBOXA", [&](platform::Dialog& d) {
            EXPECT_EQ(d.Caption(), "dimensiones de la caja");
            EXPECT_FALSE(d.Checked(spacebox::kFixed));
            EXPECT_TRUE(d.Checked(spacebox::kFlag));  // a new surface caps at its box
            d.Check(spacebox::kFixed, true);
            // A fixed z range of [-0.25, 0.25] lies below the surface's top, so the rebuild has
            // heights to pin.
            const char* typed[] = {"-2", "2", "-2", "2", "-0.25", "0.25"};
            for (int i = 0; i < 6; ++i) d.SetText(spacebox::kXMin + i, typed[i]);
            return 1;
        });
        // kWebOrBox opens the item's box dialog, template AUTOBOXA for an explicit surface as
        // ItemBoxTemplate gives.
        w.InventoryAction(inventory::kWebOrBox, {0});
        EXPECT_TRUE(script.Unexpected().empty());
    }
    EXPECT_EQ(p.AutomaticBox(), 0);
    EXPECT_EQ(p.boxHi.z, 0.25L);
    EXPECT_LT(p.boxHi.z, zTop);
    // Built again: the heights beyond the box lie just outside it.
    Real highest = -1;
    // Scans all (N+1)(M+1) nodes. Heights above the box are pinned just above 0.25, so that pinned
    // value is the maximum.
    for (int i = 0; i < (p.GridCount1() + 1) * (p.GridCount2() + 1); ++i)
        highest = std::fmax(highest, p.points[static_cast<std::size_t>(i)].z);
    EXPECT_EQ(highest, 0.25L + 1e-13L);
    // The scene box follows the item's fixed box after the refit.
    EXPECT_EQ(w.Scene().boxHi.z, 0.25L);
    EXPECT_TRUE(w.IsChanged());

    // z max below z min + 1e-13: "datos inconsistentes", then cancel.
    w.MarkChanged(false);
    platform::TestScript script;
    script.OnDialog("AUTOBOXA", [](platform::Dialog& d) {
        // z max -0.25 equals z min -0.25, under the minimum plus the 1e-13 gap, so the read is
        // refused.
        d.SetText(spacebox::kXMin + 5, "-0.25");
        return 1;
    });
    script.AnswerMessageBox(1);
    script.OnDialog("AUTOBOXA", [](platform::Dialog&) { return 2; });
    // Unchanged: nothing happens.
    script.OnDialog("AUTOBOXA", [](platform::Dialog&) { return 1; });
    // The first action uses the refused read, the message box and the cancel. The second uses the
    // unchanged OK, which changes nothing.
    w.InventoryAction(inventory::kWebOrBox, {0});
    w.InventoryAction(inventory::kWebOrBox, {0});
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages().front().text, MessageOf(err::kDatosInconsistentes));
    // Both actions leave z min at -0.25 and the document unchanged.
    EXPECT_EQ(p.boxLo.z, -0.25L);
    EXPECT_FALSE(w.IsChanged());
}

// ---------------------------------------------------------------- documents

TEST_F(Plot3View, LockedAxesAFixedItemBoxAndTheEndLabelsComeBackByteForByte) {
    TPlot3Win& first = WithSurface();
    PlotItem& p = first.Items().Item(0);
    // The box is fixed but the cap flag is false, so the reopened item must read CapsAtBox 0.
    ASSERT_TRUE(ApplyItemBox(p, {{{-2, -2, -0.5L}, {2, 2, 0.5L}}, true, false}));
    // The box was changed directly on the item rather than through a dialog, so the item is
    // rebuilt by hand before the locked ends and fit are applied.
    first.SurfaceChanged(0);
    LockAxisEnds(first.SceneRef(), {{-4, -5, -6}, {7, 8, 9}});
    first.FitScene();
    first.Command(TPlotRWin::kCmdEndLabels);
    const fs::path a = home_ / "a.zv3";
    ASSERT_TRUE(SaveAs(first, a));

    TPlot3Win& second = Make();
    ASSERT_EQ(second.OpenDocumentPath(a.string()), err::kOk);
    EXPECT_TRUE(second.Scene().axisLengthsLocked);
    EXPECT_EQ(second.Scene().axisPositive.z, 9);
    EXPECT_TRUE(second.Scene().axisEndLabels);
    const PlotItem& q = second.Items().Item(0);
    EXPECT_EQ(q.AutomaticBox(), 0);
    EXPECT_EQ(CapsAtBox(q), 0);
    EXPECT_EQ(q.boxHi.z, 0.5L);
    const fs::path b = home_ / "b.zv3";
    ASSERT_TRUE(SaveAs(second, b));
    // Saving the reopened document gives the same bytes, so every setting made above is written
    // and read back without loss.
    EXPECT_EQ(FileBytes(b), FileBytes(a));
}

// ---------------------------------------------------------------- mouse

TEST_F(Plot3View, TheMouseTableFollowsTheMenuAndTheWheelZooms) {
    TPlot3Win& w = WithSurface();
    // A click is two events, the second carrying the held bit of the button pressed.
    const auto click = [&](Point at, MouseButton button) {
        const unsigned held = button == MouseButton::Left ? platform::kLeftButton : platform::kRightButton;
        w.PostMouse({at, button, 0}, false);
        w.SendMouse({at, button, held}, true);
    };
    const ViewRect start = w.Map().View();
    const Point at{300, 120};
    // The world point under the click before any change, for comparing with the recentred view's
    // centre.
    const WorldPoint there = w.Map().ToWorld(at.x, at.y);

    // 125: the left button does nothing, the right one recentres.
    ASSERT_EQ(w.MouseMode(), mouse::kCoordinates);
    click(at, MouseButton::Left);
    EXPECT_EQ(w.Map().View().centreX, start.centreX);
    click(at, MouseButton::Right);
    // Recentring moves the centre to the clicked point and keeps the scale.
    EXPECT_TRUE(NearReal(w.Map().View().centreX, there.x, 1e-12L));
    EXPECT_TRUE(NearReal(w.Map().View().halfWidth, start.halfWidth, 1e-12L));
    // The box zoom is no mode of this window: a drag changes nothing.
    w.Command(mouse::kBox);
    const ViewRect recentred = w.Map().View();
    click({100, 60}, MouseButton::Left);
    EXPECT_EQ(w.Map().View().halfWidth, recentred.halfWidth);
    // No 3D initial-value dialog is open: the trajectory mode stays disabled.
    w.RefreshMenu();
    EXPECT_FALSE(w.IsMenuItemEnabled(mouse::kTrajectory));

    // One notch away from the user zooms in as "Zoom acercar" does.
    w.SendWheel({at, MouseButton::None, 0}, 1);
    const Real zoomedIn = w.Map().View().halfWidth;
    EXPECT_LT(zoomedIn, recentred.halfWidth);
    w.SendWheel({at, MouseButton::None, 0}, -1);
    // The opposite notch restores the recentred half width. The menu's zoom in then matches one
    // notch.
    EXPECT_TRUE(NearReal(w.Map().View().halfWidth, recentred.halfWidth, 1e-12L));
    w.Command(TPlotRWin::kCmdZoomIn);
    EXPECT_TRUE(NearReal(w.Map().View().halfWidth, zoomedIn, 1e-15L));
}

TEST_F(Plot3View, TheDependentWindowKeepsToTheModesTextPasteAndRecentre) {
    TPlot3Win& w = Make();
    // The mode is saved with the document, to be read back into the dependent window.
    w.Command(mouse::kEvaluatedText);
    const fs::path path = home_ / "modo.zv3";
    ASSERT_TRUE(SaveAs(w, path));
    TPlotSWin* d = w.OpenDependentWindow();
    ASSERT_NE(d, nullptr);
    d->RefreshMenu();
    // The dependent window offers text, paste and coordinates, but not evaluated text or
    // trajectory.
    for (int mode : {mouse::kText, mouse::kPaste, mouse::kCoordinates}) EXPECT_TRUE(d->IsMenuItemEnabled(mode)) << mode;
    EXPECT_FALSE(d->IsMenuItemEnabled(mouse::kEvaluatedText));
    EXPECT_FALSE(d->IsMenuItemEnabled(mouse::kTrajectory));
    // A command for a mode it lacks leaves the mode at coordinates.
    d->Command(mouse::kEvaluatedText);
    EXPECT_EQ(d->MouseMode(), mouse::kCoordinates);
    ASSERT_EQ(d->OpenDocumentPath(path.string()), err::kOk);
    // The saved evaluated-text mode opens in the dependent window as text mode.
    EXPECT_EQ(d->MouseMode(), mouse::kText);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST_F(Plot3View, TheSurfaceDialogsColourButtonsLendTheItemsColoursToTheChooser) {
    TPlot3Win& w = WithSurface();
    // Saved so the test can show that the roles lent to the chooser get their own colours back
    // when the dialog ends.
    const ColourRoles before = w.Roles();
    const int16_t side2 = w.Items().Item(0).colour3;
    std::string caption;
    platform::TestScript script;
    script.OnDialog("EQUA301", [](platform::Dialog&) { return 207; });  // "col 2": the dialog stays open
    // On the dialog's next turn the colour window is open on role 7, holding the item's colour3.
    // Picking 17 there becomes colour3.
    script.OnDialog("EQUA301", [&](platform::Dialog&) {
        EXPECT_NE(w.ColourWindow(), nullptr);
        if (!w.ColourWindow()) return 2;
        EXPECT_EQ(w.ColourWindow()->Role(), 7);
        EXPECT_EQ(w.Roles().index[7], side2);
        w.ColourWindow()->Pick(17);
        return 208;
    });
    // After the 208 answer, the chooser's pick of 3 becomes the item's colour, and OK closes the
    // dialog.
    script.OnDialog("EQUA301", [&](platform::Dialog&) {
        caption = w.ColourWindow()->Caption();
        w.ColourWindow()->Pick(3);
        return 1;
    });
    ASSERT_TRUE(w.EditItem(0));
    EXPECT_EQ(caption, "superficie");
    EXPECT_EQ(w.Items().Item(0).colour3, 17);
    EXPECT_EQ(w.Items().Item(0).colour, 3);
    EXPECT_TRUE(w.IsChanged());
    // The roles lent to the chooser have their own colours back.
    EXPECT_EQ(w.Roles().index, before.index);
    EXPECT_EQ(w.Roles().titleString, before.titleString);
}

}  // namespace
}  // namespace zv
