// Interpolating polynomials in the 2D window: the editing mode, its menu,
// the mouse on the defining points, the point dialog and the coefficients.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"
#include "support/MenuChecks.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogs/ErrorText.h"
#include "layers/ColourTable.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot2d/windows/TPlot2Win.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

class PolynomialEditing : public p2test::WindowTest {
protected:
    PolynomialEditing() : WindowTest("zv-lag-") {}

    void SetUp() override {
        WindowTest::SetUp();
        win_ = NewWindow();
        // The checks that run after the editing mode ends expect this exact caption to come back,
        // since the mode shows its own caption while it lasts.
        win_->SetCaption("sinnombre1.zv2");
    }
    void TearDown() override {
        // win_ is still null if SetUp stopped before NewWindow returned, so Destroy is called only
        // on a window that was made.
        if (win_) win_->Destroy();
        WindowTest::TearDown();
    }

    TPlot2Win& Start() {
        // EXPECT rather than ASSERT lets Start still return the window; a refused command is
        // reported and the test goes on.
        EXPECT_TRUE(win_->Command(TPlot2Win::kCmdPolynomial));
        return *win_;
    }
    // Item 0 is the polynomial only after Start has run on the empty window, so each test here
    // calls Start first.
    PlotItem& Poly() { return win_->Items().Item(0); }
    // A degree-d interpolating polynomial is fixed by d+1 points, so the count of defining points
    // is read from the degree; the new polynomial's degree 2 gives the 3 points checked below.
    int PointCount() { return Poly().PolynomialDegree() + 1; }

    // Turns world coordinates into the pixel the window's map gives them, so mouse events land on
    // chosen world positions.
    platform::Point PixelOf(Real x, Real y) const { return {win_->Map().PixelX(x).pixel, win_->Map().PixelY(y).pixel}; }
    platform::Point PixelOfPoint(int k) { return PixelOf(Poly().points[k].x, Poly().points[k].y); }

    void Press(platform::MouseButton b, platform::Point at) {
        // A down event and an up event at one spot with a zero third field, which the window takes
        // as one click of button b.
        win_->SendMouse({at, b, 0}, true);
        win_->SendMouse({at, b, 0}, false);
    }
    void Drag(platform::Point from, platform::Point to) {
        // Down with the left button, a move to the target with the left button in the state field,
        // then the release there, as a real drag sends them.
        win_->SendMouse({from, platform::MouseButton::Left, platform::kLeftButton}, true);
        win_->SendMouse({to, platform::MouseButton::None, platform::kLeftButton}, false);
        win_->SendMouse({to, platform::MouseButton::Left, 0}, false);
    }

    const platform::Image& Picture() { return Painted(*win_); }

    TPlot2Win* win_ = nullptr;
};

using test::MenuChecked;

// The value of the fitted polynomial at x.
Real ValueAt(const PlotItem& p, Real x) {
    Real y = 0;
    // Horner's scheme from the highest coefficient down, with reals[k] the coefficient of x^k;
    // reals {1, 2, 3} at x = 2 gives (3·2 + 2)·2 + 1 = 17. Empty reals gives 0.
    for (std::size_t k = p.reals.size(); k-- > 0;) y = y * x + p.reals[k];
    return y;
}

TEST_F(PolynomialEditing, ANewPolynomialEntersTheModeWithItsMenuCaptionAndParameters) {
    TPlot2Win& w = Start();
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_TRUE(Poly().IsPolynomial());
    EXPECT_EQ(PointCount(), 3);
    EXPECT_EQ(w.EditedPolynomial(), 0);
    EXPECT_TRUE(w.Editing());
    EXPECT_EQ(w.Caption(), res::String(1480));
    EXPECT_TRUE(w.HasMenuItem(TPlot2Win::kCmdFinishPolynomial));
    EXPECT_FALSE(w.HasMenuItem(TPlot2Win::kCmdExplicit));
    EXPECT_EQ(w.Items().Labels().size(), 1u);
    // The curve passes through the three points; A, B, C hold its coefficients.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(static_cast<double>(ValueAt(Poly(), Poly().points[k].x)), static_cast<double>(Poly().points[k].y), 1e-9);
    // Parameters are numbered from 1, so parameter 1 holds reals[0], the constant term.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.Parameters().Value(k + 1), Poly().reals[static_cast<std::size_t>(k)]);
    // The defining points show over the picture in the item's colour.
    const platform::Point p = PixelOfPoint(1);
    // The item keeps a colour index; the built-in table turns it into the colour the picture
    // holds.
    EXPECT_EQ(Picture().Pixel(p.x, p.y), static_cast<platform::ColorRef>(ColourTable::BuiltIn()[Poly().colour]));
}

TEST_F(PolynomialEditing, WhileEditingOtherEditsAreRefused) {
    TPlot2Win& w = Start();
    // The refusal comes as a message box; the scripted answer 1 closes it so EditItem can return.
    script_.AnswerMessageBox(1);
    EXPECT_FALSE(w.EditItem(0));
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages()[0].text, Message(err::kSeEstaEditando));
}

TEST_F(PolynomialEditing, DraggingAPointRefitsAndASharedXKeepsThePreviousFit) {
    TPlot2Win& w = Start();
    // The point is compared with PixelToWorld of the target pixel, not with (0, 3), because the
    // drop lands on the pixel grid.
    const platform::Point target = PixelOf(0, 3);
    Drag(PixelOfPoint(1), target);
    const WorldPoint moved = w.PixelToWorld(target.x, target.y);
    EXPECT_EQ(Poly().points[1].x, moved.x);
    EXPECT_EQ(Poly().points[1].y, moved.y);
    EXPECT_NEAR(static_cast<double>(ValueAt(Poly(), moved.x)), static_cast<double>(moved.y), 1e-9);
    EXPECT_EQ(w.Parameters().Value(1), Poly().reals[0]);
    EXPECT_TRUE(w.IsChanged());

    // Both points dragged into one pixel column share their x: the fit stays
    // as it was until the point moves away again.
    Drag(PixelOfPoint(0), PixelOf(-3, -1));
    const std::vector<Real> before = Poly().reals;
    Drag(PixelOfPoint(1), PixelOf(-3, 2));
    // Both drops rounded to one pixel column give the same x, so the interpolation has no unique
    // solution and the coefficients are not recomputed.
    EXPECT_EQ(Poly().points[1].x, Poly().points[0].x);
    EXPECT_EQ(Poly().reals, before);
    Drag(PixelOfPoint(1), PixelOf(-1, 2));
    EXPECT_NE(Poly().reals, before);
    // A press away from every point moves nothing.
    const auto points = Poly().points;
    Drag(PixelOf(4, -4), PixelOf(3, -3));
    EXPECT_EQ(Poly().points[0].x, points[0].x);
    EXPECT_EQ(Poly().points[2].y, points[2].y);
}

TEST_F(PolynomialEditing, TheRightButtonAddsUpToNineAndDeletesDownToTwo) {
    Start();
    // Six right clicks on y = 4 at x = -4.5, -3, -1.5, 0, 1.5, 3 each add a point: 3 + 6 = 9
    // points, degree 8.
    for (int k = 0; k < 6; ++k) Press(platform::MouseButton::Right, PixelOf(-4.5L + 1.5L * k, 4));
    EXPECT_EQ(PointCount(), 9);
    EXPECT_EQ(Poly().PolynomialDegree(), 8);
    // A tenth point is refused with a message box, closed by the scripted answer.
    script_.AnswerMessageBox(1);
    Press(platform::MouseButton::Right, PixelOf(4.2L, -4));
    EXPECT_EQ(PointCount(), 9);
    // A right click on a point deletes it; indices shift down, so point 0 is always present and
    // seven deletions take 9 to 2.
    for (int k = 0; k < 7; ++k) Press(platform::MouseButton::Right, PixelOfPoint(0));
    EXPECT_EQ(PointCount(), 2);
    script_.AnswerMessageBox(1);
    Press(platform::MouseButton::Right, PixelOfPoint(0));
    EXPECT_EQ(PointCount(), 2);
    // One message for the refused addition, then one for the refused deletion, in that order.
    ASSERT_EQ(script_.Messages().size(), 2u);
    EXPECT_EQ(script_.Messages()[0].text, Message(err::kNoHayEspacio));
    EXPECT_EQ(script_.Messages()[1].text, Message(err::kPorLoMenosDos));
}

TEST_F(PolynomialEditing, WithCoordinatesThePointDialogComesFirst) {
    TPlot2Win& w = Start();
    // The command toggles asking for coordinates; the menu is refreshed before its check mark is
    // read.
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdAskCoordinates));
    w.RefreshMenu();
    EXPECT_TRUE(MenuChecked(w.MenuBar(), TPlot2Win::kCmdAskCoordinates));
    // Controls 211 and 212 take the x and y texts, and y is given as an expression worth 2π;
    // returning 1 accepts.
    script_.OnDialog("LAGPT", [](platform::Dialog& d) {
        d.SetText(211, "1");
        d.SetText(212, "2pi");
        return 1;
    });
    // The dialog's values, not the click position (3, 3), place the new fourth point.
    Press(platform::MouseButton::Right, PixelOf(3, 3));
    ASSERT_EQ(PointCount(), 4);
    EXPECT_EQ(Poly().points[3].x, 1);
    EXPECT_NEAR(static_cast<double>(Poly().points[3].y), 2 * 3.14159265358979, 1e-9);

    // With the answer 52, a click over point 0 removes it, taking 4 points to 3.
    script_.OnDialog("LAGPT", [](platform::Dialog&) { return 52; });
    Press(platform::MouseButton::Right, PixelOfPoint(0));
    EXPECT_EQ(PointCount(), 3);
    // With the answer 2, nothing is added even though an x was typed.
    script_.OnDialog("LAGPT", [](platform::Dialog& d) {
        d.SetText(211, "1");
        return 2;
    });
    Press(platform::MouseButton::Right, PixelOf(3, 3));
    EXPECT_EQ(PointCount(), 3);
    // Every dialog that opened had a scripted answer.
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(PolynomialEditing, AttributesCoefficientsAndTheWayOut) {
    TPlot2Win& w = Start();
    // Control 227 takes the pen width, 3, which the accepted dialog stores in the item.
    script_.OnDialog("EQUA213", [](platform::Dialog& d) {
        d.SetText(227, "3");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPolynomialAttributes));
    EXPECT_EQ(Poly().penWidth, 3);

    ASSERT_TRUE(w.Command(TPlot2Win::kCmdShowCoefficients));
    platform::Window* text = w.CoefficientsWindow();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Caption(), "coefficients de polin\xF3mica #1");
    // rfind with position 0 tests that the text starts with the x^0 line; an x^2 line must follow
    // for a degree-2 polynomial.
    EXPECT_EQ(text->ClientText().rfind("x^0 :  ", 0), 0u);
    EXPECT_NE(text->ClientText().find("x^2 :  "), std::string::npos);

    // Ctrl+F, as the menu's accelerator.
    w.SendKey('F', platform::kCtrl);
    EXPECT_EQ(w.EditedPolynomial(), -1);
    EXPECT_FALSE(w.Editing());
    EXPECT_EQ(w.Caption(), "sinnombre1.zv2");
    EXPECT_TRUE(w.HasMenuItem(TPlot2Win::kCmdExplicit));
    // Once the mode has ended, the finish command is refused.
    EXPECT_FALSE(w.Command(TPlot2Win::kCmdFinishPolynomial));

    // "editar" on the polynomial enters the mode again.
    EXPECT_TRUE(w.EditItem(0));
    EXPECT_EQ(w.EditedPolynomial(), 0);
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(PolynomialEditing, APolynomialGoneMeanwhileEndsTheModeInsteadOfBeingTouched) {
    TPlot2Win& w = Start();
    // The item list is emptied without the window leaving the mode, so the next click finds item 0
    // gone.
    w.Items().Reset();  // as a document read or "Nuevo" would
    // The click ends the mode rather than adding a point: the list stays empty and the caption and
    // menu return.
    Press(platform::MouseButton::Right, PixelOf(1, 1));
    EXPECT_EQ(w.Items().Count(), 0);
    EXPECT_EQ(w.EditedPolynomial(), -1);
    EXPECT_EQ(w.Caption(), "sinnombre1.zv2");
    EXPECT_TRUE(w.HasMenuItem(TPlot2Win::kCmdExplicit));
}

}  // namespace
