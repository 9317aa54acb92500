// The parameters in the 2D window: what a change redraws, the parameter
// windows and their controls, the animations driven frame by frame, and the
// dependent window that follows its owner.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>

#include "formula/FormulaTranslator.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot/ItemKind.h"
#include "plot/windows/TParamWin.h"
#include "plot2d/windows/TPlot2Win.h"
#include "plot2d/windows/TPlotDWin.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kKeyPageDown = 34;

class ParameterWindow : public p2test::WindowTest {
protected:
    ParameterWindow() : WindowTest("zv-param-") {}

    void TearDown() override {
        if (win_) win_->Destroy();
        platform::Application::Instance()->ProcessEvents();
        WindowTest::TearDown();
    }

    TPlot2Win& Make() {
        win_ = NewWindow(false, 400, 360);
        win_->DriveAnimationsByHand(true);
        win_->Invalidate();
        win_->UpdateWindow();
        return *win_;
    }

    // y = formula as an explicit item.
    static void AddExplicit(TPlotCWin& w, std::string_view formula) {
        const std::string_view texts[] = {"", formula};
        int index = -1;
        ASSERT_EQ(w.AddFormulaItem(KindCode(ItemKind::Explicit), texts, index), err::kOk);
    }

    static Real Value(const TPlot1Win& w, int i) { return w.Parameters().Value(i); }
    static Real Variable(TPlot1Win& w, int i) { return w.Translator().Store().slots[static_cast<std::size_t>(i)].re; }

    // The window of a letter, open.
    TParamWin& Open(int command) {
        EXPECT_TRUE(win_->Command(command));
        TParamWin* p = win_->ParameterWindow(ParameterWindowOfCommand(command));
        EXPECT_NE(p, nullptr);
        return *p;
    }

    TPlot2Win* win_ = nullptr;
};

TEST_F(ParameterWindow, OnlyALetterTheItemsUseRedrawsTheWindow) {
    TPlot2Win& w = Make();
    AddExplicit(w, "A*x");
    const int before = w.ParameterRedraws();

    w.SetParameter(kB, Complex{4, 0});
    EXPECT_EQ(w.ParameterRedraws(), before);
    EXPECT_EQ(Variable(w, kB), 4);  // the formulas see it all the same

    const platform::Image flat = w.ClientImage();
    w.SetParameter(kA, Complex{2, 0});
    EXPECT_EQ(w.ParameterRedraws(), before + 1);
    EXPECT_EQ(Variable(w, kA), 2);
    EXPECT_FALSE(w.ClientImage() == flat);  // the steeper line is on the screen already

    // An item added later counts at once: no stale dependency set.
    AddExplicit(w, "x+C");
    w.SetParameter(kC, Complex{1, 0});
    EXPECT_EQ(w.ParameterRedraws(), before + 2);
}

TEST_F(ParameterWindow, TheBarAndTheValueFieldSetTheParameter) {
    TPlot2Win& w = Make();
    TParamWin& p = Open(601);
    EXPECT_TRUE(p.IsVisible());
    EXPECT_EQ(p.TemplateName(), "SPARAM");

    // A page beside the thumb is ten positions: 65 -> 75 stands for 5.
    p.SetScrollPos(paramctl::kBar, 65);
    p.SetFocus(paramctl::kBar);
    p.SendKey(kKeyPageDown);
    EXPECT_EQ(p.ScrollPos(paramctl::kBar), 75);
    EXPECT_EQ(Value(w, kA), 5);
    EXPECT_EQ(Variable(w, kA), 5);
    EXPECT_EQ(std::stod(p.Text(paramctl::kValue)), 5.0);

    // 15 lies beyond the range: the upper limit follows, the thumb goes to the end.
    p.SetText(paramctl::kValue, "15");
    p.PressButton(1);
    EXPECT_EQ(w.Parameters().Upper(kA), 15);
    EXPECT_EQ(Value(w, kA), 15);
    EXPECT_EQ(p.ScrollPos(paramctl::kBar), 100);
    EXPECT_TRUE(p.IsVisible());

    // Text that is no formula changes nothing.
    script_.AnswerMessageBox(1);
    p.SetText(paramctl::kValue, "3+");
    p.PressButton(1);
    ASSERT_FALSE(script_.Messages().empty());
    EXPECT_EQ(script_.Messages().back().text, res::String(400 + err::kNoEntiendo));
    EXPECT_EQ(Value(w, kA), 15);
}

TEST_F(ParameterWindow, TheLimitButtonsTakeOnlyValuesInsideTheOtherLimit) {
    TPlot2Win& w = Make();
    TParamWin& p = Open(602);
    p.SetText(paramctl::kValue, "12");
    p.PressButton(paramctl::kSetLower);  // above the upper limit 10: ignored
    EXPECT_EQ(w.Parameters().Lower(kB), -10);
    EXPECT_EQ(Value(w, kB), 0);

    p.SetText(paramctl::kValue, "2");
    p.PressButton(paramctl::kSetLower);
    EXPECT_EQ(w.Parameters().Lower(kB), 2);
    EXPECT_EQ(Value(w, kB), 2);
    EXPECT_EQ(p.ScrollPos(paramctl::kBar), 0);

    p.SetText(paramctl::kValue, "6");
    p.PressButton(paramctl::kSetUpper);
    EXPECT_EQ(w.Parameters().Upper(kB), 6);
    EXPECT_EQ(Value(w, kB), 6);
    EXPECT_EQ(p.ScrollPos(paramctl::kBar), 100);
}

TEST_F(ParameterWindow, WindowsComeBackWhereTheyWereAndCloseByHiding) {
    TPlot2Win& w = Make();
    TParamWin& all = Open(624);
    EXPECT_EQ(all.TemplateName(), "PARAMS");
    EXPECT_EQ(all.Count(paramctl::kLetterCombo), 23);
    EXPECT_EQ(Open(600).TemplateName(), "TPARAM");

    all.PressButton(paramctl::kClose);
    EXPECT_FALSE(all.IsVisible());
    EXPECT_FALSE(w.Parameters().windowOpen[kParamWindowAll]);
    EXPECT_EQ(&Open(624), &all);  // the same window again
    EXPECT_TRUE(all.IsVisible());
    EXPECT_TRUE(w.Parameters().windowOpen[kParamWindowAll]);

    // A document that records other windows as open.
    w.Parameters().windowOpen = {};
    w.Parameters().windowOpen[kC] = true;
    w.ReopenParameterWindows();
    EXPECT_FALSE(all.IsVisible());
    ASSERT_NE(w.ParameterWindow(kC), nullptr);
    EXPECT_TRUE(w.ParameterWindow(kC)->IsVisible());
}

TEST_F(ParameterWindow, EvaluationTakesTheLetterOfTheOpenAllLettersWindow) {
    TPlot2Win& w = Make();
    EXPECT_EQ(w.EvaluationParameter(), -1);
    TParamWin& all = Open(624);
    EXPECT_EQ(w.EvaluationParameter(), -1);  // "Evalúar paramétros" is off
    ASSERT_TRUE(w.Command(paramcmd::kEvaluate));
    EXPECT_TRUE(w.Parameters().evaluateParameters);
    all.SetSelectedIndex(paramctl::kLetterCombo, 2);
    all.ChooseLetter(kC);
    EXPECT_EQ(w.EvaluationParameter(), kC);
    all.PressButton(paramctl::kClose);
    EXPECT_EQ(w.EvaluationParameter(), -1);
}

TEST_F(ParameterWindow, BarUnitsKeepTheDialogOpenUntilTheyFit) {
    TPlot2Win& w = Make();
    TParamWin& p = Open(601);
    script_.OnDialog("CALIB", [](platform::Dialog& d) {
        d.SetText(paramctl::kCalibUnits, "1");
        return 1;
    });
    script_.AnswerMessageBox(1);
    script_.OnDialog("CALIB", [](platform::Dialog& d) {
        d.SetText(paramctl::kCalibUnits, "50");
        d.SetText(paramctl::kCalibClicks, "5");
        return 1;
    });
    ASSERT_TRUE(w.Command(paramcmd::kBarUnits));
    EXPECT_EQ(script_.PendingSteps(), 0);
    ASSERT_FALSE(script_.Messages().empty());
    EXPECT_EQ(script_.Messages().back().text, res::String(400 + err::kFueraDeLimites));
    EXPECT_EQ(w.Parameters().barUnits, 50);
    EXPECT_EQ(w.Parameters().pageStep, 10);
    // The open bar has the new positions: 5 now sits at 3/4 of 50.
    w.SetParameter(kA, Complex{5, 0});
    EXPECT_EQ(p.ScrollPos(paramctl::kBar), 38);
}

TEST_F(ParameterWindow, LinkedLettersMoveTogether) {
    TPlot2Win& w = Make();
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        EXPECT_EQ(d.Caption(), res::String(kLinkedCaptionString));
        d.SetText(211, "ab");
        return 1;
    });
    ASSERT_TRUE(w.Command(paramcmd::kLinked));
    EXPECT_TRUE(w.Parameters().linked[kA]);
    EXPECT_TRUE(w.Parameters().linked[kB]);

    TParamWin& a = Open(601);
    a.PressButton(paramctl::kAutoBounce);
    ASSERT_TRUE(w.AnimationRunning());
    w.AnimationFrame();
    EXPECT_NEAR(static_cast<double>(Value(w, kA)), 0.2, 1e-12);
    EXPECT_NEAR(static_cast<double>(Value(w, kB)), 0.2, 1e-12);
    w.SendKey('S');
    EXPECT_FALSE(w.AnimationRunning());

    TParamWin& c = Open(603);
    c.PressButton(paramctl::kAutoWrap);
    w.AnimationFrame();
    EXPECT_NEAR(static_cast<double>(Value(w, kC)), 0.2, 1e-12);
    EXPECT_NEAR(static_cast<double>(Value(w, kA)), 0.2, 1e-12);
    w.SendKey('S');
}

TEST_F(ParameterWindow, ALiveAnimationHidesItsWindowAndTakesKeys) {
    TPlot2Win& w = Make();
    AddExplicit(w, "A*x");
    const std::string caption = w.Caption();
    TParamWin& p = Open(601);
    p.PressButton(paramctl::kAutoBounce);
    ASSERT_TRUE(w.AnimationRunning());
    EXPECT_FALSE(p.IsVisible());
    EXPECT_EQ(w.Caption(), res::String(1460));

    const int redraws = w.ParameterRedraws();
    w.AnimationFrame();
    w.AnimationFrame();
    EXPECT_EQ(w.ParameterRedraws(), redraws + 2);  // one whole frame each
    EXPECT_NEAR(static_cast<double>(Variable(w, kA)), 0.4, 1e-12);

    for (int i = 0; i < 3; ++i) w.SendKey('R');
    EXPECT_DOUBLE_EQ(static_cast<double>(w.Parameters().speed), 1.953125);
    w.SendKey(' ');  // back the other way, at the new speed
    w.AnimationFrame();
    EXPECT_NEAR(static_cast<double>(Value(w, kA)), 0.4 - 0.2 * 1.953125, 1e-12);

    w.SendKey('P');
    w.AnimationFrame();  // paused: the frame stays
    EXPECT_NEAR(static_cast<double>(Value(w, kA)), 0.4 - 0.2 * 1.953125, 1e-12);
    w.SendKey('P');

    w.SendKey('S');
    EXPECT_FALSE(w.AnimationRunning());
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_TRUE(p.IsVisible());
    const int32_t expected = BarPosition(w.Parameters(), kA);
    EXPECT_EQ(p.ScrollPos(paramctl::kBar), expected);

    // The speed factor is kept for the next animation.
    p.PressButton(paramctl::kAutoWrap);
    const Real start = Value(w, kA);
    w.AnimationFrame();
    EXPECT_NEAR(static_cast<double>(Value(w, kA) - start), 0.2 * 1.953125, 1e-12);
    w.SendKey('S');
}

TEST_F(ParameterWindow, SlidesArePreparedThenPlayedAndLeaveTheShownValue) {
    TPlot2Win& w = Make();
    AddExplicit(w, "A");
    TParamWin& p = Open(601);

    // A count outside 3..200 starts nothing.
    script_.AnswerMessageBox(1);
    p.Check(paramctl::kUseSlides, true);
    p.SetText(paramctl::kSlides, "2");
    p.PressButton(paramctl::kAutoBounce);
    EXPECT_FALSE(w.AnimationRunning());
    EXPECT_EQ(script_.Messages().back().text, res::String(400 + err::kFueraDeLimites));

    p.SetText(paramctl::kSlides, "5");
    p.PressButton(paramctl::kAutoBounce);
    ASSERT_TRUE(w.AnimationRunning());
    w.AnimationFrame();
    EXPECT_EQ(w.Caption(), SlidePreparationCaption(0, 5));
    for (int i = 1; i < 5; ++i) w.AnimationFrame();
    EXPECT_EQ(w.PreparedSlides(), 5);
    EXPECT_EQ(w.Caption(), res::String(1461));

    // The last slide (y = 10) is on the screen now; the show starts at the
    // first (y = -10) and moves on.
    w.AnimationFrame();  // slide 1: y = -5
    const int row = w.Map().PixelY(-5).pixel;
    const int column = w.Map().PixelX(1).pixel;
    EXPECT_NE(w.ClientImage().Pixel(column, row), platform::Rgb(255, 255, 255));
    w.SendKey('L');
    EXPECT_EQ(w.Parameters().slidePause, 155);
    w.SendKey('S');
    EXPECT_FALSE(w.AnimationRunning());
    EXPECT_EQ(Value(w, kA), -5);
    EXPECT_EQ(Variable(w, kA), -5);
    EXPECT_TRUE(p.IsVisible());
}

TEST_F(ParameterWindow, TheClockRunsUpToItsStopValue) {
    constexpr int64_t kStart = 3'600'000;
    TPlot2Win& w = Make();
    w.DriveAnimationsByHand(true, kStart);
    AddExplicit(w, "@*x");
    TParamWin& p = Open(600);
    p.Check(paramctl::kUseSlides, true);  // "parar a"
    p.SetText(paramctl::kSlides, "0.5");
    p.PressButton(paramctl::kAutoWrap);
    ASSERT_TRUE(w.AnimationRunning());
    EXPECT_EQ(w.Caption(), res::String(1461));
    w.AnimationFrame();
    EXPECT_NEAR(static_cast<double>(Value(w, kParamAt)), 0.01, 1e-12);
    w.AnimationClockTick(kStart + 200);
    EXPECT_NEAR(static_cast<double>(Variable(w, kParamAt)), 0.2, 1e-12);
    w.AnimationClockTick(kStart + 700);
    EXPECT_FALSE(w.AnimationRunning());
    EXPECT_EQ(Value(w, kParamAt), 0.5L);
    EXPECT_TRUE(p.IsVisible());

    // A stop value that is not above @ starts nothing.
    p.PressButton(paramctl::kAutoWrap);
    EXPECT_FALSE(w.AnimationRunning());
}

TEST_F(ParameterWindow, ClosingTheWindowEndsARunningAnimation) {
    for (int button : {paramctl::kAutoBounce, paramctl::kAutoWrap}) {
        SCOPED_TRACE(button);
        TPlot2Win& w = Make();
        w.DriveAnimationsByHand(false);  // the real timers run, and must stop with the window
        AddExplicit(w, "A*x+@");
        Open(button == paramctl::kAutoWrap ? 600 : 601).PressButton(button);
        ASSERT_TRUE(w.AnimationRunning());
        w.AnimationFrame();
        script_.AnswerMessageBox(7);  // do not save
        ASSERT_TRUE(w.CloseWindow());
        win_ = nullptr;
        // The deferred deletion and any queued timer tick run now.
        platform::Application::Instance()->ProcessEvents();
    }
}

TEST_F(ParameterWindow, TheDependentWindowFollowsItsOwner) {
    TPlot2Win& w = Make();
    w.SetParameter(kA, Complex{3, 0});
    ASSERT_TRUE(w.Command(paramcmd::kDependentWindow));
    TPlotDWin* d = w.DependentWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->Caption().find("animlink.zv2"), std::string::npos);
    EXPECT_EQ(Value(*d, kA), 3);
    EXPECT_NEAR(static_cast<double>(Variable(*d, kParamE)), std::numbers::e, 1e-15);
    EXPECT_FALSE(d->HasMenuItem(624));
    EXPECT_TRUE(d->HasMenuItem(901));
    EXPECT_TRUE(d->Axes().axesShown);  // a plane like its owner

    AddExplicit(*d, "A*x");
    const int redraws = d->ParameterRedraws();
    w.SetParameter(kA, Complex{4, 0});  // no item of the owner uses A
    EXPECT_EQ(Value(*d, kA), 4);
    EXPECT_EQ(Variable(*d, kA), 4);
    EXPECT_EQ(d->ParameterRedraws(), redraws + 1);

    // Later the command only brings it back.
    d->Minimise();
    ASSERT_TRUE(w.Command(paramcmd::kDependentWindow));
    EXPECT_EQ(w.DependentWindow(), d);
    EXPECT_FALSE(d->IsMinimised());

    // Closed, it is forgotten, and the owner's changes go nowhere.
    script_.AnswerMessageBox(7);
    ASSERT_TRUE(d->CloseWindow());
    EXPECT_EQ(w.DependentWindow(), nullptr);
    EXPECT_TRUE(fs::exists(home_ / "zentavo" / "zv2.ini"));  // its settings become the 2D defaults
    w.SetParameter(kA, Complex{5, 0});
    platform::Application::Instance()->ProcessEvents();
}

}  // namespace
