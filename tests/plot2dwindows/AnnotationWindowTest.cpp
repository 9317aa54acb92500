// Free texts, evaluated texts and pasted pictures in the 2D window: made
// through their dialogs, drawn, dragged with the mouse, hidden, deleted,
// anchored, saved and opened again byte for byte.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/MessageDialogs.h"
#include "layers/windows/TMetaDlg.h"
#include "layers/windows/TTextDlg.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/FontDialog.h"
#include "platform/Picture.h"
#include "platform/TestScript.h"
#include "plot/Document.h"
#include "plot/ParameterStore.h"
#include "plot/PlotItem.h"
#include "plot2d/windows/TPlot2Win.h"
#include "support/FileBytes.h"
#include "support/RealNear.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;
using platform::Dialog;
using platform::Point;
using zv::test::NearReal;

// The command number that SaveAs sends to the window.
constexpr int kCmdSaveAs = 58;
constexpr platform::ColorRef kRed = 0x0000FF;

using testsupport::FileBytes;

// A picture of w x h pixels filled red, as another program would copy it.
platform::Picture RedPicture(int w, int h) {
    // A solid pen and brush in kRed cover the whole w x h picture, so every pixel is red.
    platform::Picture picture(w, h);
    platform::DC dc(picture);
    dc.SetPen(platform::PenStyle::Solid, 1, kRed);
    dc.SetBrush(platform::BrushStyle::Solid, kRed);
    dc.Rectangle(0, 0, w, h);
    return picture;
}

// Counts pixels equal to colour in the half-open rectangle, clipped to the image, so boxes
// reaching past its edges are allowed.
int CountColour(const platform::Image& img, platform::Rect r, platform::ColorRef colour) {
    int n = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, img.Height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, img.Width()); ++x) n += img.Pixel(x, y) == colour;
    return n;
}

// windows_ keeps every window Make creates so TearDown can destroy them all. reopened_ points to
// the window that ExpectRoundTrip opened last.
class Annotations : public p2test::WindowTest {
protected:
    Annotations() : WindowTest("zv-annot-") {}

    void TearDown() override {
        // The windows are destroyed before the base teardown runs.
        for (TPlot2Win* w : windows_) w->Destroy();
        WindowTest::TearDown();
    }

    TPlot2Win& Make() {
        TPlot2Win* w = NewWindow();
        windows_.push_back(w);
        return *w;
    }

    bool SaveAs(TPlot2Win& w, const fs::path& path) {
        platform::TestScript script;
        // The script answers the file dialog with the path, and answers the overwrite question
        // with yes only when the file already exists. A saved window is named with that path and
        // no longer marked changed.
        script.AnswerFileDialog(path.string());
        if (fs::exists(path)) script.AnswerMessageBox(kIdYes);
        w.Command(kCmdSaveAs);
        return w.IsNamed() && w.Path() == path.string() && !w.IsChanged();
    }

    // Saved, opened in a second window and saved again: the same bytes.
    void ExpectRoundTrip(TPlot2Win& w) {
        // Saving as a, opening that in a second window and saving it as b must give equal bytes.
        // The second window is left in reopened_ for the caller's checks.
        const fs::path a = home_ / "a.zv2";
        ASSERT_TRUE(SaveAs(w, a));
        TPlot2Win& second = Make();
        ASSERT_EQ(second.OpenDocumentPath(a.string()), err::kOk);
        Painted(second);  // drawing measures the texts again: nothing may move
        const fs::path b = home_ / "b.zv2";
        ASSERT_TRUE(SaveAs(second, b));
        EXPECT_EQ(FileBytes(b), FileBytes(a));
        reopened_ = &second;
    }

    // A plain text typed into "NEWTEXT" at the pixel, with the anchor radio given.
    static void NewText(TPlot2Win& w, Point at, const std::string& text, int anchorRadio = TTextDlg::kFigure,
                        const std::string& angle = "0") {
        // Fills NEWTEXT with the text, checks exactly one of the three anchor radios and sets the
        // angle. Returning 1 accepts, as 2 cancels elsewhere. EditTextAt with false asks for a
        // plain text; true asks for an evaluated one in NEWTEXT1.
        platform::TestScript script;
        script.OnDialog("NEWTEXT", [&](Dialog& d) {
            d.SetText(TTextDlg::kText, text);
            for (int id : {TTextDlg::kFrame, TTextDlg::kFigure, TTextDlg::kOther}) d.Check(id, id == anchorRadio);
            d.SetText(TTextDlg::kAngle, angle);
            return 1;
        });
        w.EditTextAt(at, false);
    }

    // The text's corner on the picture.
    static Point Corner(TPlot2Win& w, const TextAnnotation& a) {
        // The anchor's world origin plus the text's top-left corner, mapped to pixels and rounded.
        const WorldPoint o = w.AnchorOrigin(a.anchor);
        return {RoundToInt(w.Map().PixelXExact(a.leftX + o.x)), RoundToInt(w.Map().PixelYExact(a.topY + o.y))};
    }

    // A press at `from`, the mouse moved and released at `to`, as the drag loop reads them.
    static bool Drag(TPlot2Win& w, Point from, Point to) {
        // The events are queued before DragObjectAt runs, because its loop reads them: a move to
        // the midpoint, a move to `to`, then the left-button event there that ends the drag.
        w.PostMouse({{(from.x + to.x) / 2, (from.y + to.y) / 2}, platform::MouseButton::None, platform::kLeftButton}, false);
        w.PostMouse({to, platform::MouseButton::None, platform::kLeftButton}, false);
        w.PostMouse({to, platform::MouseButton::Left, platform::kLeftButton}, false);
        // True when something under `from` was moved.
        return w.DragObjectAt(from);
    }

    std::vector<TPlot2Win*> windows_;
    TPlot2Win* reopened_ = nullptr;
};

TEST_F(Annotations, ATextIsCreatedDrawnDraggedAndSavedByteForByte) {
    TPlot2Win& w = Make();
    const platform::Image before = Painted(w);
    NewText(w, {60, 60}, "hola mundo");
    ASSERT_EQ(w.Texts().size(), 1u);
    const TextAnnotation& a = w.Texts()[0];
    EXPECT_EQ(a.text, "hola mundo");
    EXPECT_EQ(a.anchor, kAnchorFigure);
    // The corner lands on the clicked pixel.
    EXPECT_EQ(Corner(w, a), (Point{60, 60}));
    EXPECT_TRUE(w.IsChanged());

    // Drawn where it was placed, and measured there.
    const platform::Image& shown = Painted(w);
    // An 80 x 20 box from the corner. More black pixels there than in the empty picture show that
    // the text was drawn there.
    const platform::Rect box{60, 60, 60 + 80, 60 + 20};
    EXPECT_GT(CountColour(shown, box, 0), CountColour(before, box, 0));
    EXPECT_GT(w.Texts()[0].rightX, w.Texts()[0].leftX);
    // World y grows upward, so the bottom lies below the top.
    EXPECT_LT(w.Texts()[0].bottomY, w.Texts()[0].topY);

    // Dragged by a point inside it: the corner follows the mouse.
    ASSERT_TRUE(Drag(w, {65, 65}, {205, 105}));
    EXPECT_EQ(Corner(w, w.Texts()[0]), (Point{200, 100}));
    EXPECT_FALSE(w.DragObjectAt({20, 400})) << "nothing under the press";
    // A drop that takes the corner off the picture leaves the text where it was.
    Painted(w);
    // Moving by (-203, -103) would put the corner at (-3, -3), off the picture, so the drag is
    // refused.
    EXPECT_FALSE(Drag(w, {205, 105}, {2, 2}));
    EXPECT_EQ(Corner(w, w.Texts()[0]), (Point{200, 100}));

    // The dragged position must survive saving and reopening.
    ExpectRoundTrip(w);
    ASSERT_EQ(reopened_->Texts().size(), 1u);
    EXPECT_EQ(reopened_->Texts()[0].text, "hola mundo");
    EXPECT_EQ(Corner(*reopened_, reopened_->Texts()[0]), (Point{200, 100}));
}

TEST_F(Annotations, AClickBesideEarlierTextsProposesTheLastOneAndAnEmptyTextDeletes) {
    TPlot2Win& w = Make();
    NewText(w, {60, 60}, "primero");
    NewText(w, {60, 200}, "segundo", TTextDlg::kFrame);
    // Painting measures both texts first, so the click at (300, 300) is tested against their real
    // boxes.
    Painted(w);
    {
        platform::TestScript script;
        std::string proposed;
        bool frameChecked = false;
        script.OnDialog("NEWTEXT", [&](Dialog& d) {
            proposed = d.Text(TTextDlg::kText);
            frameChecked = d.Checked(TTextDlg::kFrame);
            return 1;
        });
        // A click on no text opens the dialog filled from the last text, here "segundo" with its
        // frame anchor.
        w.EditTextAt({300, 300}, false);
        EXPECT_EQ(proposed, "segundo");
        EXPECT_TRUE(frameChecked);
    }
    ASSERT_EQ(w.Texts().size(), 3u);
    EXPECT_EQ(w.Texts()[2].text, "segundo");
    // Numbers follow positions in the list, counting up from 0.
    EXPECT_EQ(w.Texts()[2].number, 2);
    Painted(w);

    // Emptying the first one removes it; the others are numbered again.
    NewText(w, {62, 62}, "");
    // (62, 62) fell inside "primero", whose corner is (60, 60), so the empty text removed it.
    ASSERT_EQ(w.Texts().size(), 2u);
    EXPECT_EQ(w.Texts()[0].text, "segundo");
    EXPECT_EQ(w.Texts()[0].number, 0);
    EXPECT_EQ(w.Texts()[1].number, 1);

    // Cancel changes nothing; an empty new text creates nothing.
    {
        platform::TestScript script;
        script.OnDialog("NEWTEXT", [](Dialog& d) {
            d.SetText(TTextDlg::kText, "nunca");
            // Returning 2 cancels the dialog.
            return 2;
        });
        w.EditTextAt({400, 30}, false);
    }
    // An empty text where no text lies creates nothing.
    NewText(w, {400, 30}, "");
    EXPECT_EQ(w.Texts().size(), 2u);
}

TEST_F(Annotations, TheDialogAppliesHyphensAngleAndRefusesOtroWithoutAPoint) {
    TPlot2Win& w = Make();
    {
        platform::TestScript script;
        script.OnDialog("NEWTEXT", [](Dialog& d) {
            // With no point item, the "otro" anchor cannot be used: it is either disabled or has
            // an empty list.
            EXPECT_FALSE(d.IsControlEnabled(TTextDlg::kOther) && d.Count(TTextDlg::kAnchorList) > 0);
            EXPECT_EQ(d.Text(TTextDlg::kDashCode), "150");
            d.SetText(TTextDlg::kText, "x-y");
            d.Check(TTextDlg::kDashes, true);
            // 370 degrees wraps to 10, stored as escapement 100 in tenths of a degree, just as 30
            // gives 300 in a later test.
            d.SetText(TTextDlg::kAngle, "370");
            d.Check(TTextDlg::kOpaque, false);
            // "otro" with no point item in the list: the dialog stays open.
            d.Check(TTextDlg::kFigure, false);
            d.Check(TTextDlg::kOther, true);
            // The first handler leaves "otro" on, which is refused, so the dialog opens again and
            // the second handler switches to the figure.
            return 1;
        });
        script.OnDialog("NEWTEXT", [](Dialog& d) {
            d.Check(TTextDlg::kOther, false);
            d.Check(TTextDlg::kFigure, true);
            return 1;
        });
        w.EditTextAt({100, 100}, false);
        // Both scripted dialogs were used.
        EXPECT_EQ(script.PendingSteps(), 0);
    }
    ASSERT_EQ(w.Texts().size(), 1u);
    // With dashes on, the hyphen is stored as a different character.
    EXPECT_EQ(w.Texts()[0].text, "x\x96y");
    EXPECT_EQ(w.Texts()[0].font.escapement, 100);
    // With opaque unchecked, the text is transparent.
    EXPECT_EQ(w.Texts()[0].transparent, 1);
}

TEST_F(Annotations, ATurnedTextIsHitInsideItsTurnedBoxOnly) {
    TPlot2Win& w = Make();
    NewText(w, {100, 200}, "texto inclinado largo", TTextDlg::kFigure, "30");
    ASSERT_EQ(w.Texts()[0].font.escapement, 300);
    Painted(w);
    // Hit testing a turned text uses the turned box, so a point inside the unturned box misses.
    const TVekWint::TextHit flat = w.FindText(false, {110, 190});
    EXPECT_EQ(flat.index, -1) << "below the turned baseline, where an unturned box would be";
    // Half way along the turned baseline, a little below it.
    const TextAnnotation& a = w.Texts()[0];
    // The measured world width converted to pixels by the map's x scale.
    const int width = static_cast<int>((a.rightX - a.leftX) * w.Map().ScaleX());
    const BoxSides along = RotatedSides(width / 2, 4, 300);
    // Half the width along the 30 degree baseline, plus 4 pixels across it, lands inside the
    // turned box.
    EXPECT_EQ(w.FindText(false, {100 + along.ux + along.vx, 200 + along.uy + along.vy}).index, 0);
}

TEST_F(Annotations, FrameTextsKeepTheirPlaceInTheWindowAndFigureTextsMoveWithThePlot) {
    TPlot2Win& w = Make();
    NewText(w, {80, 90}, "marco", TTextDlg::kFrame);
    NewText(w, {300, 300}, "figura", TTextDlg::kFigure);
    // One pixel of slack on each axis for rounding.
    const auto near = [](Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    const struct {
        const char* name;
        void (*change)(TPlot2Win&);
    } views[] = {
        {"a zoom", [](TPlot2Win& v) { v.SetCentreView(0, 0, 2); }},
        {"a pan", [](TPlot2Win& v) { v.Command(TVekWing::kCmdPanRight); }},
        {"the previous view", [](TPlot2Win& v) { v.Command(TVekWing::kCmdPreviousView); }},
        {"reset", [](TPlot2Win& v) { v.Command(TVekWing::kCmdReset); }},
    };
    for (const auto& v : views) {
        const Point figureBefore = Corner(w, w.Texts()[1]);
        // Each view change is applied in turn: zoom, pan, back to the previous view, reset. Every
        // one must move the figure text and leave the frame text in place.
        v.change(w);
        EXPECT_TRUE(near(Corner(w, w.Texts()[0]), {80, 90})) << v.name;
        EXPECT_FALSE(near(Corner(w, w.Texts()[1]), figureBefore)) << v.name;
    }
}

TEST_F(Annotations, HidingAndDeletingAllTextsAreCommands) {
    TPlot2Win& w = Make();
    // With no texts, both commands report false.
    EXPECT_FALSE(w.Command(TVekWint::kCmdToggleTexts)) << "no texts: the commands are disabled";
    EXPECT_FALSE(w.Command(TVekWint::kCmdDeleteTexts));
    NewText(w, {60, 60}, "uno");
    NewText(w, {60, 120}, "dos");
    // Clears the changed flag so the next check can show that hiding does not set it.
    w.MarkChanged(false);
    ASSERT_TRUE(w.Command(TVekWint::kCmdToggleTexts));
    EXPECT_EQ(w.Texts()[0].visible, 0);
    EXPECT_EQ(w.Texts()[1].visible, 0);
    EXPECT_FALSE(w.IsChanged()) << "hiding is no change of the document";
    EXPECT_EQ(w.FindText(false, {65, 65}).index, -1) << "a hidden text cannot be hit";
    ASSERT_TRUE(w.Command(TVekWint::kCmdToggleTexts));
    EXPECT_EQ(w.Texts()[1].visible, 1);

    platform::TestScript script;
    // The first confirmation is answered no, the second yes.
    script.AnswerMessageBox(kIdNo);
    script.AnswerMessageBox(kIdYes);
    ASSERT_TRUE(w.Command(TVekWint::kCmdDeleteTexts));
    EXPECT_EQ(w.Texts().size(), 2u) << "answered no";
    ASSERT_TRUE(w.Command(TVekWint::kCmdDeleteTexts));
    EXPECT_TRUE(w.Texts().empty());
    EXPECT_TRUE(w.IsChanged());
    ASSERT_EQ(script.Messages().size(), 2u);
    // Exactly one question is asked per delete command.
    EXPECT_EQ(script.Messages()[0].text, "borrar todo el texto?");
    EXPECT_EQ(script.Messages()[0].caption, "cuidado!");
}

TEST_F(Annotations, AnEvaluatedTextFollowsItsParameter) {
    TPlot2Win& w = Make();
    {
        platform::TestScript script;
        script.OnDialog("NEWTEXT1", [](Dialog& d) {
            // Turns on the formula for the first component, then fills in the formula, two
            // decimals, the option at kComponentOn1 + 3 and a label.
            d.Check(TTextDlg::kComponentOn1, true);
            d.SetText(TTextDlg::kText, "A+1");
            d.SetText(TTextDlg::kDecimals1, "2");
            d.Check(TTextDlg::kComponentOn1 + 3, true);
            d.SetText(TTextDlg::kLabel, "valor:");
            return 1;
        });
        w.EditTextAt({60, 60}, true);
    }
    ASSERT_EQ(w.Texts(true).size(), 1u);
    const TextAnnotation& a = w.Texts(true)[0];
    // The annotation's own text is "X" and its identifier is 1000. What is shown comes from the
    // definition through DisplayText.
    EXPECT_EQ(a.text, "X");
    EXPECT_EQ(a.definition, 1000);
    // A+1 shows as 1.00, so A holds 0 at this point.
    EXPECT_EQ(w.DisplayText(a), "valor: 1.00");
    EXPECT_TRUE(DependsOnParameter(w.Dependencies(), kParamFirstLetter));

    // Setting A to 2 changes the shown value with no other step.
    w.SetParameter(kParamFirstLetter, Complex(2));
    EXPECT_EQ(w.DisplayText(w.Texts(true)[0]), "valor: 3.00");

    // Editing it again shows its definition; decimals beyond 15 are refused.
    Painted(w);
    {
        platform::TestScript script;
        script.OnDialog("NEWTEXT1", [](Dialog& d) {
            EXPECT_EQ(d.Text(TTextDlg::kText), "A+1");
            EXPECT_EQ(d.Text(TTextDlg::kDecimals1), "2");
            // 16 decimals is out of range: a message appears, then the dialog opens again for the
            // second handler.
            d.SetText(TTextDlg::kDecimals1, "16");
            return 1;
        });
        script.OnDialog("NEWTEXT1", [](Dialog& d) {
            d.SetText(TTextDlg::kDecimals1, "0");
            return 1;
        });
        w.EditTextAt({62, 62}, true);
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].text, Message(err::kFueraDeLimites));
    }
    ASSERT_EQ(w.Texts(true).size(), 1u);
    // With zero decimals the value shows as " 3" after the label, the extra space belonging to the
    // number.
    EXPECT_EQ(w.DisplayText(w.Texts(true)[0]), "valor:  3");

    // Evaluated texts survive the save and reopen too.
    ExpectRoundTrip(w);
    ASSERT_EQ(reopened_->Texts(true).size(), 1u);
    EXPECT_EQ(reopened_->DisplayText(reopened_->Texts(true)[0]), "valor:  3");

    // "borrar" removes it and frees its identifier.
    Painted(w);
    {
        platform::TestScript script;
        // Returning kClear deletes the text.
        script.OnDialog("NEWTEXT1", [](Dialog&) { return TTextDlg::kClear; });
        w.EditTextAt({62, 62}, true);
    }
    EXPECT_TRUE(w.Texts(true).empty());
}

TEST_F(Annotations, APastedPictureIsDrawnSavedAndOpenedAgain) {
    TPlot2Win& w = Make();
    platform::TestScript script;
    w.EditPictureAt({100, 100});
    // The first paste finds an empty clipboard and only shows a message.
    ASSERT_EQ(script.Messages().size(), 1u) << "an empty clipboard";
    EXPECT_EQ(script.Messages()[0].text, Message(err::kNoHayGraficas));
    EXPECT_EQ(w.PictureCount(), 0);

    script.clipboardPicture = RedPicture(80, 40);
    w.EditPictureAt({100, 100});
    ASSERT_EQ(w.PictureCount(), 1);
    const platform::Rect r = w.PictureRect(0);
    // The picture's top-left corner goes at the clicked pixel.
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.Width(), 80) << "pasted at its own size";
    EXPECT_EQ(r.Height(), 40);
    EXPECT_EQ(w.PastedPictures()[0].transparent, 1);
    // The box is 65 x 30 = 1950 pixels, all inside the 80 x 40 picture at (100, 100).
    EXPECT_GT(CountColour(Painted(w), {105, 105, 170, 135}, kRed), 1500);

    // Pasted near the right edge it shrinks to the room, keeping its shape.
    const int width = w.ClientSize().width;
    // Only 40 pixels are left to the right edge, so 80 x 40 shrinks to 40 x 20.
    w.EditPictureAt({width - 40, 300});
    ASSERT_EQ(w.PictureCount(), 2);
    EXPECT_EQ(w.PictureRect(1).right, width);
    EXPECT_NEAR(w.PictureRect(1).Height(), 20, 1);

    ExpectRoundTrip(w);
    ASSERT_EQ(reopened_->PictureCount(), 2);
    // The stored picture data is kept byte for byte through the file.
    EXPECT_EQ(reopened_->PastedPictures()[0].metafile, w.PastedPictures()[0].metafile);
    EXPECT_GT(CountColour(Painted(*reopened_), {105, 105, 170, 135}, kRed), 1500);
}

TEST_F(Annotations, ThePictureDialogSizesCopiesAndDeletes) {
    TPlot2Win& w = Make();
    // One script serves the whole test. Each EditPictureAt on an existing picture opens METADLG
    // and uses the next queued handler, or two handlers when the first is refused.
    platform::TestScript script;
    script.clipboardPicture = RedPicture(80, 40);
    w.EditPictureAt({100, 100});
    ASSERT_EQ(w.PictureCount(), 1);
    const PastedPicture before = w.PastedPictures()[0];

    // "ok" without a change leaves the picture as it was.
    script.OnDialog("METADLG", [](Dialog&) { return 1; });
    // Clicking an existing picture opens its dialog instead of pasting.
    w.EditPictureAt({110, 110});
    EXPECT_EQ(w.PastedPictures()[0].rect, before.rect);

    // A size under 0.1 cm is refused; a valid one is taken, and the background made opaque.
    script.OnDialog("METADLG", [](Dialog& d) {
        d.Check(TMetaDlg::kResize, true);
        d.SetText(TMetaDlg::kWidth, "0.05");
        return 1;
    });
    script.OnDialog("METADLG", [](Dialog& d) {
        // 2.54 cm is one inch, so both sides become the screen's dots per inch.
        d.SetText(TMetaDlg::kWidth, "2.54");
        d.SetText(TMetaDlg::kHeight, "2.54");
        d.Check(TMetaDlg::kTransparent, false);
        return 1;
    });
    w.EditPictureAt({110, 110});
    // The refused width leaves a message, and the dialog opens again.
    EXPECT_EQ(script.Messages().back().text, Message(err::kDatosInconsistentes));
    const int dpi = platform::ScreenDpi();
    EXPECT_NEAR(w.PictureRect(0).Width(), dpi, 1);
    EXPECT_NEAR(w.PictureRect(0).Height(), dpi, 1);
    EXPECT_EQ(w.PastedPictures()[0].transparent, 0);

    // "copiar" leaves it and fills the clipboard; pasted elsewhere it is a second picture.
    script.clipboardPicture.reset();
    // The clipboard was emptied just before, so the copy can be seen to fill it.
    script.OnDialog("METADLG", [](Dialog&) { return TMetaDlg::kCopy; });
    w.EditPictureAt({110, 110});
    ASSERT_TRUE(script.clipboardPicture.has_value());
    EXPECT_EQ(w.PictureCount(), 1);
    // A click where no picture lies pastes from the clipboard.
    w.EditPictureAt({300, 300});
    EXPECT_EQ(w.PictureCount(), 2);

    // Dragged, it keeps its size; "borrar" removes it.
    const platform::Rect r0 = w.PictureRect(0);
    Painted(w);
    // The move by (50, -50) shifts the corner by the same amount.
    ASSERT_TRUE(Drag(w, {110, 110}, {160, 60}));
    EXPECT_EQ(w.PictureRect(0).left, r0.left + 50);
    EXPECT_EQ(w.PictureRect(0).top, r0.top - 50);
    EXPECT_NEAR(w.PictureRect(0).Width(), r0.Width(), 1);
    script.OnDialog("METADLG", [](Dialog&) { return TMetaDlg::kDelete; });
    // (165, 65) lies inside the moved picture.
    w.EditPictureAt({165, 65});
    EXPECT_EQ(w.PictureCount(), 1);

    // "cortar" does both: the clipboard takes it and the window lets it go.
    script.clipboardPicture.reset();
    // After the delete, only the picture pasted at (300, 300) is left, and (310, 310) hits it.
    script.OnDialog("METADLG", [](Dialog&) { return TMetaDlg::kCut; });
    w.EditPictureAt({310, 310});
    EXPECT_EQ(w.PictureCount(), 0);
    EXPECT_TRUE(script.clipboardPicture.has_value());
    // Every queued dialog handler was used.
    EXPECT_EQ(script.PendingSteps(), 0);
}

TEST_F(Annotations, TextsAndPicturesAnchoredToAPointFollowIt) {
    TPlot2Win& w = Make();
    int index = -1;
    // A point item at (A, 1), confirmed and announced to the window so it is offered as an anchor;
    // with A = 1 it sits at (1, 1).
    ASSERT_EQ(w.Items().AddItem(209, -5, 5, std::vector<std::string_view>{"A", "1"}, index), err::kOk);
    w.Items().ConfirmCreated();
    w.ItemChanged(index);
    w.SetParameter(kParamFirstLetter, Complex(1));

    // Anchored through "otro": the only row is taken without a selection.
    {
        platform::TestScript script;
        script.OnDialog("NEWTEXT", [](Dialog& d) {
            // The single point item is the list's only row, and it is taken without choosing it.
            EXPECT_EQ(d.Count(TTextDlg::kAnchorList), 1);
            d.SetText(TTextDlg::kText, "P");
            d.Check(TTextDlg::kFigure, false);
            d.Check(TTextDlg::kOther, true);
            return 1;
        });
        w.EditTextAt({300, 100}, false);
    }
    ASSERT_EQ(w.Texts().size(), 1u);
    EXPECT_EQ(w.Texts()[0].anchor, index);

    platform::TestScript script;
    script.clipboardPicture = RedPicture(40, 40);
    // This first call pastes; the second call, inside the picture, opens its dialog.
    w.EditPictureAt({300, 300});
    script.OnDialog("METADLG", [](Dialog& d) {
        EXPECT_FALSE(d.Checked(TMetaDlg::kAnchored));
        d.Check(TMetaDlg::kAnchored, true);
        return 1;
    });
    w.EditPictureAt({310, 310});
    ASSERT_EQ(w.PastedPictures()[0].anchor, index);

    const Point text = Corner(w, w.Texts()[0]);
    const platform::Rect pic = w.PictureRect(0);
    // A goes from 1 to 2, so the point moves one unit to the right while y stays.
    const int step = RoundToInt(w.Map().ScaleX());  // one unit of x in pixels
    w.SetParameter(kParamFirstLetter, Complex(2));
    EXPECT_EQ(Corner(w, w.Texts()[0]).x, text.x + step);
    EXPECT_EQ(w.PictureRect(0).left, pic.left + step);
    EXPECT_EQ(w.PictureRect(0).top, pic.top);

    // The anchors survive the save and reopen.
    ExpectRoundTrip(w);
    EXPECT_EQ(reopened_->Texts()[0].anchor, index);
    EXPECT_EQ(reopened_->PastedPictures()[0].anchor, index);
}

// Reading a document: an identifier stays when it is valid and not taken
// already, else the text takes the lowest free one; an anchor that is no
// point item anchors to the figure.
TEST_F(Annotations, AReadDocumentRepairsIdentifiersAndAnchors) {
    // A document built by hand and saved straight to a file, so the window's reader meets
    // identifiers and anchors that a window would not write.
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    doc.window.placement = {10, 10, 500, 460, false};
    PlotItem curve = MakeDefaultItem(201);
    curve.texts[1] = "x";
    doc.items.emplace_back(std::move(curve), "recta");
    const struct {
        int16_t stored;
        const char* formula;
    } texts[] = {{1003, "1"}, {1003, "2"}, {999, "3"}, {1000, "4"}};
    // Stored identifiers: 1003 twice, then 999, then 1000.
    for (const auto& t : texts) {
        EvaluatedText e;
        e.annotation.text = "X";
        e.annotation.definition = t.stored;
        e.definition.texts[0] = t.formula;
        e.definition.decimals[0] = 0;
        doc.evaluatedTexts.push_back(e);
    }
    TextAnnotation note;
    note.text = "en la recta";
    // Item 0 is the curve, not a point.
    note.anchor = 0;
    doc.annotations.push_back(note);
    PastedPicture picture;
    picture.anchor = 0;
    picture.rect = {0, 1, 0, 1};
    doc.pictures.push_back(picture);
    const fs::path a = home_ / "a.zv2";
    ASSERT_EQ(SaveDocumentFile(a, doc), err::kOk);

    TPlot2Win& w = Make();
    ASSERT_EQ(w.OpenDocumentPath(a.string()), err::kOk);
    const std::vector<TextAnnotation>& evaluated = w.Texts(true);
    ASSERT_EQ(evaluated.size(), 4u);
    // 1003 is kept, and 1000, valid and unused, stays with the fourth text. The duplicate 1003
    // then takes the lowest free identifier, 1001, and 999 is not kept but takes 1002. So 1000
    // stays reserved for the later text before the free ones are handed out.
    const int16_t expected[] = {1003, 1001, 1002, 1000};
    // Zero decimals show each value with a leading space.
    const char* shown[] = {" 1", " 2", " 3", " 4"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(evaluated[i].definition, expected[i]) << i;
        EXPECT_EQ(w.DisplayText(evaluated[i]), shown[i]) << i;
    }
    EXPECT_EQ(w.Texts()[0].anchor, kAnchorFigure);
    // The picture's anchor 0 is not a point item, so it becomes -1.
    EXPECT_EQ(w.PastedPictures()[0].anchor, -1);
}

}  // namespace
