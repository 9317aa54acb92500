// The equation layer of the 2D window: editing items through their dialogs,
// the dialogs' colour and help buttons, points, families and webs.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/ErrorText.h"
#include "layers/ColourTable.h"
#include "layers/windows/LaunchValues.h"
#include "layers/windows/TColWin.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot2d/windows/TEditExmpDlg.h"
#include "plot2d/windows/TPlot2Win.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
using p2test::ColourNear;
using p2test::TableColour;
namespace fs = std::filesystem;

class EquationCommands : public p2test::OneWindowTest {
protected:
    EquationCommands() : OneWindowTest("zv-equa-") {}

    // Adds an item of the given kind directly, without a dialog; AddFormulaItem must return 0, and
    // the index it writes back is returned, or -1 if it never writes one.
    int Add(int16_t kind, std::vector<std::string_view> texts) {
        int index = -1;
        EXPECT_EQ(win_->AddFormulaItem(kind, texts, index), 0);
        return index;
    }

    // An explicit item as F1 makes it, through its dialog.
    int NewExplicit(const std::string& formula) {
        // The handler fills field 212 with the formula and returns 1, which accepts the dialog;
        // the tests' returns of 2 cancel it instead.
        script_.OnDialog("EQUA201", [formula](platform::Dialog& d) {
            d.SetText(212, formula);
            return 1;
        });
        // The command itself must report success; the new item is then taken from the top of the
        // item list.
        EXPECT_TRUE(win_->Command(TPlot2Win::kCmdExplicit));
        return win_->Items().Top();
    }

    // Paints the window and returns the resulting image, so calling it also brings the base
    // picture up to date before a check.
    const platform::Image& Picture() { return Painted(*win_); }

    // The message texts shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Texts come out in the order the messages were shown, so tests can compare whole
        // sequences.
        for (const platform::ShownMessage& m : script_.Messages()) texts.push_back(m.text);
        return texts;
    }

};


// ---- editing an item ----

TEST_F(EquationCommands, EditingANewFormulaRecompilesAndRedrawsEverything) {
    TPlot2Win& w = Make();
    const int i = Add(201, {"", "x"});
    Picture();
    // Captured inside the handler, so it records whether the window counts as editing while the
    // dialog is open.
    bool editingMeanwhile = false;
    script_.OnDialog("EQUA201", [&](platform::Dialog& d) {
        editingMeanwhile = w.Editing();
        // The dialog opens already holding the item's current formula.
        EXPECT_EQ(d.Text(212), "x");
        d.SetText(212, "2");
        return 1;
    });
    EXPECT_TRUE(w.EditItem(i));
    EXPECT_TRUE(editingMeanwhile);
    EXPECT_FALSE(w.Editing());
    // texts[4] holds the item's description, rebuilt from the new formula; the label shows the
    // same text.
    EXPECT_EQ(w.Items().Item(i).texts[4], "y = 2");
    EXPECT_EQ(w.Items().Labels().at(0).text, "y = 2");
    // The edit invalidates the base picture, so the next paint redraws every item rather than
    // reusing the old image.
    EXPECT_FALSE(w.Pictures().BaseValid());
    const platform::Image& img = Picture();
    const platform::ColorRef colour = TableColour(w.Items().Item(i).colour);
    // A point on the new line y = 2 must be near the item's colour.
    EXPECT_TRUE(ColourNear(img, w.Map(), 1, 2, colour));
    // The old line y = x is gone.
    EXPECT_FALSE(ColourNear(img, w.Map(), -3, -3, colour));
    EXPECT_TRUE(w.IsChanged());
}

TEST_F(EquationCommands, CancelOrNothingChangedLeavesTheItemAndThePicture) {
    TPlot2Win& w = Make();
    const int i = NewExplicit("x");
    Picture();
    // Clearing the changed flag here lets the final check show that neither the cancelled nor the
    // unchanged edit marks the window changed.
    w.MarkChanged(false);
    script_.OnDialog("EQUA201", [](platform::Dialog& d) {
        d.SetText(212, "x*x");
        // Returning 2 cancels, so EditItem reports false and the typed formula is dropped.
        return 2;
    });
    EXPECT_FALSE(w.EditItem(i));
    // Accepting without touching any field still returns true, but the item, its base picture and
    // the changed flag stay as they were.
    script_.OnDialog("EQUA201", [](platform::Dialog&) { return 1; });
    EXPECT_TRUE(w.EditItem(i));
    EXPECT_EQ(w.Items().Item(i).texts[1], "x");
    EXPECT_TRUE(w.Pictures().BaseValid());
    EXPECT_FALSE(w.IsChanged());
    // No dialog or message appeared that the script had not been told to answer.
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(EquationCommands, TheColourButtonLendsTheItemsColourToTheChooser) {
    TPlot2Win& w = Make();
    const int i = Add(201, {"", "1"});
    // A copy of the roles, so the check at the end can show the chooser gave them back.
    const ColourRoles rolesBefore = w.Roles();
    std::string chooserCaption;
    script_
        .OnDialog("EQUA201",
                  [&](platform::Dialog&) {
                      return 208;  // the colour button: the dialog stays open
                  })
        .OnDialog("EQUA201", [&](platform::Dialog&) {
            // This second handler runs when the dialog comes back after the colour button; the
            // chooser window must be open by then.
            EXPECT_NE(w.ColourWindow(), nullptr);
            if (!w.ColourWindow()) return 2;
            chooserCaption = w.ColourWindow()->Caption();
            // While the chooser is open, role 8 holds the item's own colour index.
            EXPECT_EQ(w.ColourWindow()->Role(), 8);
            EXPECT_EQ(w.Roles().index[8], w.Items().Item(i).colour);
            // Picking 17 here gives the item table colour 17 once the dialog is accepted.
            w.ColourWindow()->Pick(17);
            return 1;
        });
    EXPECT_TRUE(w.EditItem(i));
    EXPECT_EQ(chooserCaption, "curva");
    EXPECT_EQ(w.Items().Item(i).colour, 17);
    // The label's colour follows the item's new index in the built-in table.
    EXPECT_EQ(w.Items().Labels().at(0).rgb, ColourTable::BuiltIn()[17]);
    EXPECT_TRUE(ColourNear(Picture(), w.Map(), 2, 1, TableColour(17)));
    // The roles lent to the chooser have their own colours back.
    EXPECT_EQ(w.Roles().index, rolesBefore.index);
    EXPECT_EQ(w.Roles().titleString, rolesBefore.titleString);
}

TEST_F(EquationCommands, ANewPenWidthRedrawsThePictureWithoutTheOldCurve) {
    TPlot2Win& w = Make();
    const int i = NewExplicit("1");
    // Sets the pen width in field 227, accepts the edit and returns the repainted image.
    const auto widthTo = [&](const char* width) {
        script_.OnDialog("EQUA201", [width](platform::Dialog& d) {
            d.SetText(227, width);
            return 1;
        });
        EXPECT_TRUE(w.EditItem(i));
        return Picture();
    };
    // Two rows below the line y = 1: inside a 5-pixel pen, outside a 1-pixel one.
    const auto besideTheLine = [&](const platform::Image& img) {
        return img.Pixel(w.Map().PixelX(2).pixel, w.Map().PixelY(1).pixel + 2);
    };
    const platform::ColorRef colour = TableColour(w.Items().Item(i).colour);
    // At width 5 the pixel two rows off the line is painted; the width is stored on the item.
    EXPECT_EQ(besideTheLine(widthTo("5")), colour);
    EXPECT_EQ(w.Items().Item(i).penWidth, 5);
    const platform::Image& thin = widthTo("1");
    // After narrowing to 1 that pixel is no longer the line colour, so the wide stroke was not
    // left in the picture; the line's own row still is.
    EXPECT_NE(besideTheLine(thin), colour);
    EXPECT_EQ(thin.Pixel(w.Map().PixelX(2).pixel, w.Map().PixelY(1).pixel), colour);
}

TEST_F(EquationCommands, TheChooserOfAPointIsTitledPunto) {
    TPlot2Win& w = Make();
    std::string caption;
    // The point dialog's colour button (208) opens the chooser as well; the dialog is then
    // cancelled.
    script_.OnDialog("EQUA309", [](platform::Dialog&) { return 208; })
        .OnDialog("EQUA309", [&](platform::Dialog&) {
            if (w.ColourWindow()) caption = w.ColourWindow()->Caption();
            return 2;
        });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPoint));
    EXPECT_EQ(caption, "punto");
}

TEST_F(EquationCommands, ADerivedItemKeepsItsFormulasButTakesItsAttributes) {
    TPlot2Win& w = Make();
    const int i = Add(201, {"", "x"});
    // Setting a derivation on the item makes the edit below treat it as derived.
    w.Items().Item(i).derivation = 42;
    script_.OnDialog("EQUA201", [](platform::Dialog& d) {
        d.SetText(212, "x*x*x");
        d.SetText(227, "4");
        return 1;
    });
    EXPECT_TRUE(w.EditItem(i));
    // The formula typed in 212 is ignored for a derived item, while the pen width from 227 is
    // applied.
    EXPECT_EQ(w.Items().Item(i).texts[1], "x");
    EXPECT_EQ(w.Items().Item(i).penWidth, 4);
}

TEST_F(EquationCommands, TheDialogsFieldChecksAreReportedAndKeepItOpen) {
    // One case of field checks: a trace name, the fields to fill, the error message expected and
    // the control that should then have focus.
    struct Row {
        const char* name;
        std::vector<std::pair<int, std::string>> fields;
        ErrorCode error;
        int focus;
    };
    // Density 0 and 10001 and pen width 31 are out of limits; equal lower and upper x bounds are
    // inconsistent.
    const Row rows[] = {
        {"density 0", {{215, "0"}}, err::kFueraDeLimites, 215},
        {"density 10001", {{215, "10001"}}, err::kFueraDeLimites, 215},
        {"x sup equal to x inf", {{221, "1"}, {223, "1"}}, err::kDatosInconsistentes, 223},
        {"pen width 31", {{227, "31"}}, err::kFueraDeLimites, 227},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own window, destroyed at the end of the row.
        TPlot2Win& w = Make();
        const int i = Add(201, {"", "x"});
        int focus = 0;
        // Messages are counted first so the single one this row adds can be found.
        const std::size_t before = script_.Messages().size();
        script_
            .OnDialog("EQUA201",
                      [&](platform::Dialog& d) {
                          for (const auto& [id, text] : r.fields) d.SetText(id, text);
                          return 1;
                      })
            .AnswerMessageBox(1)
            .OnDialog("EQUA201", [&](platform::Dialog& d) {
                focus = d.FocusedControl();
                return 2;
            });
        // After cancelling, EditItem is false and the density keeps its value of 1.
        EXPECT_FALSE(w.EditItem(i));
        ASSERT_EQ(script_.Messages().size(), before + 1);
        EXPECT_EQ(script_.Messages()[before].text, Message(r.error));
        EXPECT_EQ(focus, r.focus);
        EXPECT_EQ(w.Items().Item(i).density, 1);
        w.Destroy();
        win_ = nullptr;
    }
}

TEST_F(EquationCommands, MarkerSuffixesAndAWideNegativeDensityAreTaken) {
    TPlot2Win& w = Make();
    const int i = Add(201, {"", "x/2"});
    script_.OnDialog("EQUA201", [](platform::Dialog& d) {
        d.Check(271, true);  // lock the interval
        // The number before the at signs is the bound; the signs and the trailing number set the
        // end marker, as the checks below show.
        d.SetText(221, "-4@@@@25");
        d.SetText(223, "4.5@3");
        // Together with the rejected 0 and 10001 above, this shows -10000 is inside the accepted
        // density range.
        d.SetText(215, "-10000");
        return 1;
    });
    ASSERT_TRUE(w.EditItem(i));
    const PlotItem& p = w.Items().Item(i);
    EXPECT_EQ(p.density, -10000);
    EXPECT_EQ(p.lower, -4);
    EXPECT_EQ(p.upper, 4.5L);
    EXPECT_EQ(p.UpperEndCircle(), -3);  // one at sign: an open circle of size 3
    EXPECT_EQ(p.LowerEndArrow(), 20);   // four at signs: a filled arrow, capped at 20
    // Every field was accepted, so no message was shown.
    EXPECT_TRUE(script_.Messages().empty());

    // Drawn: an open circle around (4.5, 2.25), its middle in the background colour.
    w.Items().Item(i).density = 1;
    w.InvalidateBase();
    const platform::Image& img = Picture();
    const WorldMap& m = w.Map();
    // The pixel at the upper end (4.5, 4.5/2 = 2.25) is white, the hollow middle of the circle,
    // while the item colour lies within 4 pixels.
    EXPECT_EQ(img.Pixel(m.PixelX(4.5L).pixel, m.PixelY(2.25L).pixel), platform::Rgb(255, 255, 255));
    EXPECT_TRUE(ColourNear(img, m, 4.5L, 2.25L, TableColour(p.colour), 4));
}

TEST_F(EquationCommands, TheHelpButtonShowsTheEquationHelpAtTheKindsWord) {
    TPlot2Win& w = Make();
    const int i = Add(201, {"", "x"});
    // 354 is the help button; the dialog then returns and is cancelled, so EditItem reports false.
    script_.OnDialog("EQUA201", [](platform::Dialog&) { return 354; })
        .OnDialog("EQUA201", [](platform::Dialog&) { return 2; });
    EXPECT_FALSE(w.EditItem(i));
    platform::Window* help = w.HelpWindow();
    ASSERT_NE(help, nullptr);
    const std::string text = help->ClientText();
    const int start = help->ClientSelectionStart();
    const int end = help->ClientSelectionEnd();
    // The help window has a non-empty selection.
    ASSERT_LT(start, end);
    // The selection starts exactly at the kind's topic word: the word is found at offset 0 of the
    // text from the selection start.
    EXPECT_EQ(FindTopicWord(text.substr(static_cast<std::size_t>(start)), "expl\xED" "cita"), 0u);
}

TEST_F(EquationCommands, FindTopicWordIgnoresTheCaseOfLetters) {
    // "polar" matches "Polar" at offset 3; an absent word and an empty word both give npos.
    EXPECT_EQ(FindTopicWord("1. Polar (F4)", "polar"), 3u);
    EXPECT_EQ(FindTopicWord("nada", "recta"), std::string::npos);
    EXPECT_EQ(FindTopicWord("algo", ""), std::string::npos);
}

// ---- creating items ----

TEST_F(EquationCommands, ANewItemGetsItsLabelBelowThePreviousOne) {
    TPlot2Win& w = Make();
    Add(201, {"", "x"});
    // The line dialog is accepted with whatever values it opens with.
    script_.OnDialog("EQUA208", [](platform::Dialog&) { return 1; });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdLine));
    const auto& labels = w.Items().Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].item, 0);
    EXPECT_EQ(labels[1].item, 1);
    EXPECT_EQ(labels[1].text, w.Items().Item(1).texts[4]);
    // Both labels share rect[0], and the second has the smaller rect[3], which the test takes as
    // lying below the first.
    EXPECT_EQ(labels[1].rect[0], labels[0].rect[0]);
    EXPECT_LT(labels[1].rect[3], labels[0].rect[3]);
    // A cancelled dialog leaves no label behind.
    script_.OnDialog("EQUA201", [](platform::Dialog&) { return 2; });
    // A cancelled dialog still counts as a handled command, but adds no item or label.
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdExplicit));
    EXPECT_EQ(w.Items().Labels().size(), 2u);
}

TEST_F(EquationCommands, PointsAreMadeInBothFormsAndLieOnTopOfTheCurves) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA309", [](platform::Dialog& d) {
        // The point dialog opens with "2.54" in field 211.
        EXPECT_EQ(d.Text(211), "2.54");
        d.SetText(211, "2");
        d.SetText(212, "1");
        d.SetText(227, "5");
        d.Check(251, true);  // "solido"
        d.Check(252, false);
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPoint));
    script_.OnDialog("EQUA309", [](platform::Dialog& d) {
        // The polar point dialog opens with the angle "pi/4" in field 212.
        EXPECT_EQ(d.Text(212), "pi/4");
        d.SetText(211, "3");
        d.SetText(212, "pi/2");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPolarPoint));
    ASSERT_EQ(w.Items().Count(), 2);
    // The polar point's description keeps the radius and angle as typed.
    EXPECT_EQ(w.Items().Item(1).texts[4], "(r,t) = (3,pi/2)");
    // The size typed in a point dialog is the next point's size.
    EXPECT_EQ(w.DefaultPointSize(), 5);
    EXPECT_EQ(w.Items().Item(1).penWidth, 5);
    // A curve through the first point, added after it, is still drawn under it.
    const int line = Add(201, {"", "1"});
    const platform::Image& img = Picture();
    const WorldMap& m = w.Map();
    // The point's pixel keeps the point's colour, so points are painted above curves regardless of
    // order.
    EXPECT_EQ(img.Pixel(m.PixelX(2).pixel, m.PixelY(1).pixel), TableColour(w.Items().Item(0).colour));
    // The polar point r = 3, t = pi/2 lies at x = 3 cos(pi/2) = 0, y = 3 sin(pi/2) = 3.
    EXPECT_TRUE(ColourNear(img, m, 0, 3, TableColour(w.Items().Item(1).colour)));
    EXPECT_TRUE(ColourNear(img, m, -2, 1, TableColour(w.Items().Item(line).colour)));
}

TEST_F(EquationCommands, MarkersScaleWithTheScreenNotWithTheWindow) {
    // On a 1024-pixel-wide screen a point of size 5 is a disc of radius 5,
    // even in a window half as wide.
    TPlot2Win& w = Make();
    // Kind 209 is a point, here at (0, 0).
    const int p = Add(209, {"0", "0"});
    w.Items().Item(p).penWidth = 5;
    // The pen width is set on the item directly, so ItemChanged tells the window to redraw it.
    w.ItemChanged(p);
    const platform::Image& img = Picture();
    const int x = w.Map().PixelX(0).pixel, y = w.Map().PixelY(0).pixel;
    const platform::ColorRef colour = TableColour(w.Items().Item(p).colour);
    // Pixels 4 away along both axes are inside the disc and 7 away is outside, matching a radius
    // of 5.
    EXPECT_EQ(img.Pixel(x + 4, y), colour);
    EXPECT_EQ(img.Pixel(x, y - 4), colour);
    EXPECT_NE(img.Pixel(x + 7, y), colour);
}

TEST_F(EquationCommands, ACurveAddedOverAPointLeavesThePointOnTop) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA309", [](platform::Dialog& d) {
        d.SetText(211, "1");
        d.SetText(212, "1");
        d.SetText(227, "4");
        d.Check(251, true);
        d.Check(252, false);
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPoint));
    Picture();
    // The base picture is valid after the paint, so adding the line must still leave the point on
    // top of it.
    ASSERT_TRUE(w.Pictures().BaseValid());
    const int line = NewExplicit("1");
    const platform::Image& img = Picture();
    const WorldMap& m = w.Map();
    EXPECT_EQ(img.Pixel(m.PixelX(1).pixel, m.PixelY(1).pixel), TableColour(w.Items().Item(0).colour));
    EXPECT_TRUE(ColourNear(img, m, -2, 1, TableColour(w.Items().Item(line).colour)));
}

TEST_F(EquationCommands, TheSizeOfNewPointsOutlivesTheWindow) {
    // Both windows are made with Make(true); the size typed in the first is read back from the
    // second.
    TPlot2Win& w = Make(true);
    script_.OnDialog("EQUA309", [](platform::Dialog& d) {
        d.SetText(227, "7");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPoint));
    script_.AnswerMessageBox(7);  // do not save the changes
    ASSERT_TRUE(w.CloseWindow());
    win_ = nullptr;
    EXPECT_EQ(Make(true).DefaultPointSize(), 7);
}

TEST_F(EquationCommands, ASegmentWithPuntosGetsEndMarkersThatFollowItsEnds) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA205", [](platform::Dialog& d) {
        // With 275 checked, accepting the segment dialog adds two marker items after the segment.
        d.Check(275, true);
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdSegment));
    ASSERT_EQ(w.Items().Count(), 3);
    EXPECT_EQ(w.Items().Labels().size(), 3u);
    // Items 1 and 2 are point-kind markers derived from the segment at index 0, for its first and
    // second end, sharing its colour.
    for (int k : {1, 2}) {
        const PlotItem& m = w.Items().Item(k);
        EXPECT_EQ(m.kind, 209);
        EXPECT_EQ(m.derivation, kDerivedEndpointMarker);
        EXPECT_EQ(m.source, 0);
        EXPECT_EQ(m.MarkerEndpoint(), k == 1 ? 0 : 2);
        EXPECT_EQ(m.colour, w.Items().Item(0).colour);
    }
    const platform::Image& img = Picture();
    // The second marker sits on the segment's end at (3.5, 1).
    EXPECT_EQ(img.Pixel(w.Map().PixelX(3.5L).pixel, w.Map().PixelY(1).pixel), TableColour(w.Items().Item(2).colour));

    // Editing the segment's end moves its marker; no third marker appears.
    script_.OnDialog("EQUA205", [](platform::Dialog& d) {
        // Changing field 213 moves the segment's end; the second marker's x text follows it.
        d.SetText(213, "-2");
        return 1;
    });
    ASSERT_TRUE(w.EditItem(0));
    EXPECT_EQ(w.Items().Count(), 3);
    EXPECT_EQ(w.Items().Item(2).texts[0], "-2");
    EXPECT_TRUE(ColourNear(Picture(), w.Map(), -2, 1, TableColour(w.Items().Item(2).colour)));
}

TEST_F(EquationCommands, FillWindowTakesThePoints) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA309", [](platform::Dialog& d) {
        d.SetText(211, "20");
        d.SetText(212, "30");
        return 1;
    });
    ASSERT_TRUE(w.Command(TPlot2Win::kCmdPoint));
    // Command 765 fits the view to the items, here one point at (20, 30).
    ASSERT_TRUE(w.Command(765));
    // A single point: centred on it with the default half size.
    EXPECT_NEAR(static_cast<double>(w.Map().View().centreX), 20, 1e-9);
    EXPECT_NEAR(static_cast<double>(w.Map().View().centreY), 30, 1e-9);
}

TEST_F(EquationCommands, EveryEquationCommandWithADrawerIsEnabled) {
    TPlot2Win& w = Make();
    w.RefreshMenu();
    // After RefreshMenu each listed command must exist in the menu and be enabled.
    for (const int id : {901, 902, 903, 904, 905, 908, 909, 910, 911, 912, 913, 914, 916}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(w.HasMenuItem(id));
        EXPECT_TRUE(w.IsMenuItemEnabled(id));
    }
}

// ---- families and webs ----

TEST_F(EquationCommands, AFamilyIsDefinedThroughItsDialogAndDrawnMemberByMember) {
    TPlot2Win& w = Make();
    // The formula y = A uses the family's parameter.
    const int i = Add(201, {"", "A"});
    script_
        .OnDialog("FAM",
                  [](platform::Dialog& d) {
                      // The parameter name R is rejected as out of limits, and the dialog comes
                      // back.
                      d.SetText(214, "R");
                      return 1;
                  })
        .AnswerMessageBox(1)
        .OnDialog("FAM",
                  [](platform::Dialog& d) {
                      // The range 2 to 1 is rejected as inconsistent, and the dialog comes back
                      // again.
                      d.SetText(214, "a");
                      d.SetText(211, "2");
                      d.SetText(212, "1");
                      return 1;
                  })
        .AnswerMessageBox(1)
        .OnDialog("FAM", [](platform::Dialog& d) {
            // The range -2 to 2 in 4 steps is accepted.
            d.SetText(211, "-2");
            d.SetText(212, "2");
            d.SetText(213, "4");
            return 1;
        });
    w.DefineFamily(i);
    // Both rejections were reported, in the order they occurred.
    EXPECT_EQ(Shown(), (std::vector<std::string>{Message(err::kFueraDeLimites), Message(err::kDatosInconsistentes)}));
    const PlotItem& p = w.Items().Item(i);
    ASSERT_EQ(p.isFamily, 1);
    EXPECT_EQ(p.familySteps, 4);
    const platform::Image& img = Picture();
    // Four steps over -2..2 give five members, y = -2, -1, 0, 1 and 2, each checked at x = 3.
    for (Real a : {-2.0L, -1.0L, 0.0L, 1.0L, 2.0L}) EXPECT_TRUE(ColourNear(img, w.Map(), 3, a, TableColour(p.colour)));

    // Returning 3 from the family dialog removes the family from the item.
    script_.OnDialog("FAM", [](platform::Dialog&) { return 3; });
    w.DefineFamily(i);
    EXPECT_EQ(w.Items().Item(i).isFamily, 0);
}

TEST_F(EquationCommands, AWatchedFamilyShowsEveryMemberAndTheStopKeyEndsIt) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "watched to the end");
        TPlot2Win& w = Make();
        const int i = Add(201, {"", "B"});
        Picture();
        // The parameter B runs from -3 to 3 in 3 steps, so the members are y = -3, -1, 1 and 3.
        script_.OnDialog("FAM", [](platform::Dialog& d) {
            d.SetText(214, "B");
            d.SetText(211, "-3");
            d.SetText(212, "3");
            d.SetText(213, "3");
            d.SetText(215, "0");
            d.Check(271, true);
            return 1;
        });
        // Posting the stop key before the family is drawn ends the watched drawing.
        if (stop) w.PostKey('S');
        w.DefineFamily(i);
        const PlotItem& p = w.Items().Item(i);
        // The watched family stores its step count as negative.
        EXPECT_EQ(p.familySteps, -3);
        // The window's client image is read instead of a fresh paint, so it shows what the watched
        // drawing left on screen.
        const platform::Image& img = w.ClientImage();
        for (Real b : {-3.0L, -1.0L, 1.0L, 3.0L})
            EXPECT_EQ(ColourNear(img, w.Map(), 2, b, TableColour(p.colour)), !stop);
        w.Destroy();
        win_ = nullptr;
    }
}

TEST_F(EquationCommands, AWebIsDefinedWithItsOwnColourAndNamedInTheDescription) {
    TPlot2Win& w = Make();
    const int i = Add(201, {"", "x/2+1"});
    const ColourRoles rolesBefore = w.Roles();
    // 230 opens the web's colour chooser; the second handler picks 9, sets the start -3 and 6
    // steps, and accepts.
    script_.OnDialog("WEB", [](platform::Dialog&) { return 230; })
        .OnDialog("WEB", [&](platform::Dialog& d) {
            if (w.ColourWindow()) w.ColourWindow()->Pick(9);
            d.SetText(211, "-3");
            d.SetText(212, "6");
            return 1;
        });
    w.DefineWeb(i);
    const PlotItem& p = w.Items().Item(i);
    EXPECT_EQ(p.WebDefined(), 1);
    // The web takes its own colour, colour2, leaving the item's colour alone.
    EXPECT_EQ(p.colour2, 9);
    EXPECT_EQ(p.webSteps, 6);
    // The item's description mentions the web.
    EXPECT_NE(p.texts[4].find("red"), std::string::npos);
    // The roles lent to the chooser are back as they were.
    EXPECT_EQ(w.Roles().index, rolesBefore.index);
    // The first stroke goes up from (-3, -3) to the curve at (-3, -0.5).
    EXPECT_TRUE(ColourNear(Picture(), w.Map(), -3, -1.5L, TableColour(9)));
}

}  // namespace
