// The analysis tools in a 2D window: opened by their commands, working on the
// chosen item as it is now, recording results and marking them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/windows/AnalysisTools.h"
#include "analysis/windows/SearchDialogs.h"
#include "analysis/windows/TCentroidDlg.h"
#include "analysis/windows/TConstructionDlg.h"
#include "analysis/windows/TMeasureDlg.h"
#include "analysis/windows/TRiemDlg.h"
#include "analysis/windows/TTraceDlg.h"
#include "analysis/windows/TwoItemDialogs.h"
#include "plot2dwindows/Plot2WindowFixture.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Checks the analysis tool dialogs of a 2D window. Each test makes a window with Make, adds
// explicit formula items through Add and opens a tool by its command. It then presses buttons and
// reads the result text, the mark, and the results recorded on the items. Add always uses item
// kind 201 with an empty first text and the formula second, and it reports the list change so open
// tools follow it. Number reads the leading number of a result text with strtold, which gives 0
// when there is none. Error cases queue a message box answer first and then check that the answer
// was used up.
class ToolDialogs : public p2test::OneWindowTest {
protected:
    ToolDialogs() : OneWindowTest("zv-tools-") {}

    int Add(const char* formula) {
        int index = -1;
        const std::array<std::string_view, 2> texts{"", formula};
        EXPECT_EQ(win_->AddFormulaItem(201, texts, index), err::kOk);
        win_->ItemListChanged();
        return index;
    }
    Real Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }
};

TEST_F(ToolDialogs, CommandsWaitForItems) {
    TPlot2Win& w = Make();
    // Commands report false while the items they need are missing: zeros and intersections with no
    // item, and the integral of a difference with only one.
    EXPECT_FALSE(w.Command(AnalysisTools::kCmdZeros));
    EXPECT_FALSE(w.Command(AnalysisTools::kCmdIntersections));
    Add("x");
    EXPECT_TRUE(w.Command(AnalysisTools::kCmdZeros));
    EXPECT_FALSE(w.Command(AnalysisTools::kCmdIntegrateDifference));  // needs two
}

TEST_F(ToolDialogs, ZerosOfSineStepLeftToRightWithMarks) {
    TPlot2Win& w = Make();
    const int sine = Add("sin(x)");  // over the view, -5 .. 5
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdZeros));
    TZeroDlg* dlg = w.Tools().Zeros();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsCreated());
    const Real pi = std::numbers::pi_v<Real>;
    // Next result walks the zeros of sin in the -5 to 5 view from left to right: -π, 0, π. The
    // text is checked to 1e-4, while the mark holds the zero within 1e-12.
    for (Real expected : {-pi, Real(0), pi}) {
        dlg->PressButton(kCmdNextResult);
        EXPECT_NEAR(static_cast<double>(Number(dlg->Text(TComboDlg::kResult))), static_cast<double>(expected), 1e-4);
        ASSERT_TRUE(dlg->Mark().has_value());
        EXPECT_NEAR(static_cast<double>(dlg->Mark()->x), static_cast<double>(expected), 1e-12);
    }
    // Each zero is recorded once in the item with the zero label.
    const PlotItem& item = w.Items().Item(sine);
    // Three presses give exactly three results, so no zero is recorded twice; the zero tool stores
    // key 10 with string 182.
    ASSERT_EQ(item.results.size(), 3u);
    EXPECT_EQ(item.results.front().key, 10);
    EXPECT_EQ(item.results.front().label, res::String(182));
    // The mark is a circle around the zero, drawn over the graph while the
    // dialog is open: its top lies off the axis and the curve.
    const int cx = w.Map().PixelX(pi).pixel, top = w.Map().PixelY(0).pixel - 5;
    const platform::ColorRef background = Painted(w).Pixel(cx, top - 4);
    EXPECT_NE(Painted(w).Pixel(cx, top), background);
    // "guardar x como" A; "marcar punto" adds a point at the zero.
    dlg->PressButton(kCmdStoreResult);
    // Store result writes the last zero, π, into variable 1.
    EXPECT_NEAR(static_cast<double>(w.Translator().GetVariable(1)), static_cast<double>(pi), 1e-12);
    const int before = w.Items().Count();
    dlg->PressButton(kCmdMarkPoint);
    ASSERT_EQ(w.Items().Count(), before + 1);
    // Mark point appends exactly one item, of kind 209, at the end of the list.
    EXPECT_EQ(w.Items().Item(before).kind, 209);
    // "cerrar" hides the dialog and its mark.
    dlg->PressButton(kCmdCloseTool);
    EXPECT_FALSE(dlg->Mark().has_value());
    EXPECT_TRUE(dlg->IsHidden());
}

TEST_F(ToolDialogs, ADeletedItemIsNeverRead) {
    TPlot2Win& w = Make();
    Add("x^2-2");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdZeros));
    TZeroDlg* dlg = w.Tools().Zeros();
    // The item is removed while the dialog is open. The next press shows string 415 and no mark
    // rather than reading the removed item.
    w.Items().RemoveItems(std::vector<int>{0});
    w.ItemListChanged();
    dlg->PressButton(kCmdNextResult);
    EXPECT_EQ(dlg->Text(TComboDlg::kResult), res::String(415));
    EXPECT_FALSE(dlg->Mark().has_value());
    // A new item takes its place in the list.
    Add("x-1");
    // x-1 is now the only item, so the next zero is 1.
    dlg->PressButton(kCmdNextResult);
    EXPECT_NEAR(static_cast<double>(Number(dlg->Text(TComboDlg::kResult))), 1, 1e-4);
}

TEST_F(ToolDialogs, ExtremesAndIntersections) {
    TPlot2Win& w = Make();
    Add("x^3-3x");
    Add("-x");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdExtremes));
    TExtrDlg* e = w.Tools().Extremes();
    // x^3-3x has slope 0 at x = ±1. The first extreme from the left is at x = -1, where y = -1 + 3
    // = 2.
    e->PressButton(kCmdNextResult);
    EXPECT_NE(e->Text(TComboDlg::kResult).find("x = "), std::string::npos);
    ASSERT_TRUE(e->Mark().has_value());
    EXPECT_NEAR(static_cast<double>(e->Mark()->x), -1, 1e-9);
    EXPECT_NEAR(static_cast<double>(e->Mark()->y), 2, 1e-9);

    ASSERT_TRUE(w.Command(AnalysisTools::kCmdIntersections));
    TInterCCDlg* in = w.Tools().Intersections();
    in->Choose(TComboDlg::kFirstList, 0);
    in->Choose(TComboDlg::kSecondList, 1);
    in->PressButton(kCmdNextResult);  // x³ − 3x = −x at −√2, 0, √2
    ASSERT_TRUE(in->Mark().has_value());
    EXPECT_NEAR(static_cast<double>(in->Mark()->x), -std::sqrt(2.0), 1e-9);
    // Both items of the intersection record it under key 20.
    EXPECT_EQ(w.Items().Item(0).results.front().key, 20);
    EXPECT_EQ(w.Items().Item(1).results.front().key, 20);
    // The same item twice is refused.
    script_.AnswerMessageBox(1);
    in->Choose(TComboDlg::kSecondList, 0);
    in->PressButton(kCmdNextResult);
    EXPECT_EQ(script_.PendingSteps(), 0);
}

TEST_F(ToolDialogs, IntegrationSumsAndCover) {
    TPlot2Win& w = Make();
    const int f = Add("x^2");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdIntegrate));
    TRiemDlg* r = w.Tools().Integration(false);
    ASSERT_NE(r, nullptr);
    r->SetText(TRiemDlg::kLower, "0");
    r->SetText(TRiemDlg::kUpper, "1");
    // With one rectangle over [0, 1] for x^2, the right sum is 1 · f(1) = 1, and the parabolic sum
    // is expected within 1e-4 of the integral 1/3.
    r->SetText(TRiemDlg::kCount, "1");
    r->Check(TRiemDlg::kCover, true);
    r->Check(TRiemDlg::kFirstMethod, true);  // the left sum draws the cover
    r->PressButton(TRiemDlg::kDefinite);
    EXPECT_NEAR(static_cast<double>(Number(r->Text(TRiemDlg::kFirstSum + kSumParabolic))), 1.0 / 3, 1e-4);
    EXPECT_NEAR(static_cast<double>(Number(r->Text(TRiemDlg::kFirstSum + kSumRight))), 1, 1e-9);
    ASSERT_EQ(w.Items().Item(f).results.size(), 1u);
    EXPECT_EQ(w.Items().Item(f).results.front().key, 51);
    ASSERT_EQ(r->Cover().size(), 1u);
    // "+" gives two rectangles.
    r->PressButton(TRiemDlg::kMore);
    EXPECT_EQ(r->Text(TRiemDlg::kCount), "2");
    EXPECT_EQ(r->Cover().size(), 2u);
    // Equal limits: error 6, the sums stay.
    script_.AnswerMessageBox(1);
    r->SetText(TRiemDlg::kUpper, "0");
    r->PressButton(TRiemDlg::kDefinite);
    EXPECT_EQ(script_.PendingSteps(), 0);
    // "indefinida" adds the antiderivative item tied to K.
    r->SetText(TRiemDlg::kLower, "0@K");
    r->SetText(TRiemDlg::kUpper, "1");
    const int before = w.Items().Count();
    r->PressButton(TRiemDlg::kIndefinite);
    ASSERT_EQ(w.Items().Count(), before + 1);
    EXPECT_EQ(w.Items().Item(before).kind, 206);
    EXPECT_EQ(w.Items().Item(before).IntegralParameter(), 11);
}

TEST_F(ToolDialogs, MeasuresRecordTheirResults) {
    TPlot2Win& w = Make();
    const int f = Add("1");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdSurface));
    TMeasureDlg* m = w.Tools().Measure(AnalysisTools::kCmdSurface);
    ASSERT_NE(m, nullptr);
    m->SetText(TMeasureDlg::kLower, "0");
    m->SetText(TMeasureDlg::kUpper, "1");
    // The x-axis button fills the axis fields, and the second field then becomes 2. Turning y = 1
    // over [0, 1] about that axis is expected to give the lateral area 2π · 1 · 1 = 2π.
    m->PressButton(TMeasureDlg::kXAxis);
    m->SetText(TMeasureDlg::kAxisB, "2");  // 2y = 0 is the x-axis too
    m->PressButton(TMeasureDlg::kCompute);
    EXPECT_NEAR(static_cast<double>(Number(m->Text(TComboDlg::kResult))), 2 * std::numbers::pi, 1e-4);
    ASSERT_EQ(w.Items().Item(f).results.size(), 1u);
    EXPECT_EQ(w.Items().Item(f).results.front().key, 56);
    // An axis without direction: error 6, nothing recorded.
    script_.AnswerMessageBox(1);
    // An axis coefficient of 0 takes the error path, and the results stay at one.
    m->SetText(TMeasureDlg::kAxisB, "0");
    m->PressButton(TMeasureDlg::kCompute);
    EXPECT_EQ(script_.PendingSteps(), 0);
    EXPECT_EQ(w.Items().Item(f).results.size(), 1u);
}

TEST_F(ToolDialogs, ConstructionsBuildAndRemove) {
    TPlot2Win& w = Make();
    Add("x^2");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdReflect));
    TConstructionDlg* r = w.Tools().Construction(AnalysisTools::kCmdReflect);
    ASSERT_NE(r, nullptr);
    // Remove starts disabled because nothing has been built yet.
    EXPECT_FALSE(r->IsControlEnabled(TConstructionDlg::kRemove));
    r->Check(251, false);
    r->Check(253, true);  // x = y
    r->Check(271, true);  // with the mirror line
    // Build adds the image and the mirror line after the original, so kinds 203 and 208 sit at
    // indices 1 and 2.
    r->PressButton(TConstructionDlg::kBuild);
    ASSERT_EQ(w.Items().Count(), 3);
    EXPECT_EQ(w.Items().Item(1).kind, 203);
    EXPECT_EQ(w.Items().Item(2).kind, 208);
    EXPECT_TRUE(r->IsControlEnabled(TConstructionDlg::kRemove));
    // "borrar" takes the image and its mirror line.
    r->PressButton(TConstructionDlg::kRemove);
    EXPECT_EQ(w.Items().Count(), 1);
    EXPECT_FALSE(r->IsControlEnabled(TConstructionDlg::kRemove));

    ASSERT_TRUE(w.Command(AnalysisTools::kCmdRoulettes));
    TConstructionDlg* roul = w.Tools().Construction(AnalysisTools::kCmdRoulettes);
    // Roulettes build with the default fields and add one item of kind 207.
    roul->PressButton(TConstructionDlg::kBuild);
    ASSERT_EQ(w.Items().Count(), 2);
    EXPECT_EQ(w.Items().Item(1).kind, 207);
    // An invalid field shows its message and builds nothing.
    script_.AnswerMessageBox(1);
    // Field 214 set to 0 is refused with an error box, and the item count stays at two.
    roul->SetText(214, "0");
    roul->PressButton(TConstructionDlg::kBuild);
    EXPECT_EQ(script_.PendingSteps(), 0);
    EXPECT_EQ(w.Items().Count(), 2);
    Painted(w);  // the roulette draws
}

TEST_F(ToolDialogs, CombinationButtonsFollowTheKinds) {
    TPlot2Win& w = Make();
    Add("x+1");
    Add("x^2");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdCombine));
    auto* c = dynamic_cast<TCombineDlg*>(w.Tools().MoreTool(AnalysisTools::kCmdCombine));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsControlEnabled(755));  // "f <-- g" for two explicit items
    c->PressButton(755);
    ASSERT_EQ(w.Items().Count(), 3);
    EXPECT_EQ(w.Items().Item(2).derivation, 177);
    // With x = 2, the built item's second tree gives 5. That is the first item applied to the
    // second, (2^2) + 1, rather than 9 from the other order or 6 from a sum.
    w.Translator().SetVariable(op::kLetterX - op::kAt, 2);
    ASSERT_TRUE(w.Translator().EvaluateTree(w.Items().Item(2).trees[1].get()));
    EXPECT_EQ(w.Items().Item(2).trees[1]->value.re, 5);
}

TEST_F(ToolDialogs, SectionVolumeAndLineIntegral) {
    TPlot2Win& w = Make();
    Add("1");
    Add("0");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdSection));
    auto* s = dynamic_cast<TSectionDlg*>(w.Tools().MoreTool(AnalysisTools::kCmdSection));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsControlEnabled(91));  // "ver sólido" shows the solid in a 3D window
    s->SetText(212, "0");
    s->SetText(213, "2");
    s->PressButton(785);  // squares of side 1 over [0, 2]
    // Squares of side 1, the gap between y = 1 and y = 0, over a length of 2 give volume 2; both
    // bounding items record key 57.
    EXPECT_NEAR(static_cast<double>(Number(s->Text(TComboDlg::kResult))), 2, 1e-4);
    EXPECT_EQ(w.Items().Item(0).results.front().key, 57);
    EXPECT_EQ(w.Items().Item(1).results.front().key, 57);
}

TEST_F(ToolDialogs, TraceShowsThePointAndBuildsThere) {
    TPlot2Win& w = Make();
    Add("x^2");
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdTrace));
    auto* t = dynamic_cast<TTraceDlg*>(w.Tools().MoreTool(AnalysisTools::kCmdTrace));
    ASSERT_NE(t, nullptr);
    t->SetText(TTraceDlg::kField, "1");
    t->MoveTo(75);  // three quarters of -5 .. 5: x = 2.5
    EXPECT_NE(t->Text(TTraceDlg::kValues).find("y = "), std::string::npos);
    ASSERT_TRUE(t->Mark().has_value());
    // At x = 2.5 the mark's y is 2.5^2 = 6.25.
    EXPECT_NEAR(static_cast<double>(t->Mark()->y), 6.25, 1e-9);
    t->Check(TTraceDlg::kTangents, true);
    Painted(w);
    t->PressButton(TTraceDlg::kTaylor);  // degree 1 at 2.5: the tangent line as a polynomial
    ASSERT_EQ(w.Items().Count(), 2);
    EXPECT_EQ(w.Items().Item(1).derivation, 65);
    t->PressButton(TTraceDlg::kMarkPoint);
    ASSERT_EQ(w.Items().Count(), 3);
    EXPECT_EQ(w.Items().Item(2).kind, 209);
    // Outside the interval: error 17.
    script_.AnswerMessageBox(1);
    // The value 50 lies outside the view, so mark point shows an error box and adds nothing.
    t->SetText(TTraceDlg::kField, "50");
    t->PressButton(TTraceDlg::kMarkPoint);
    EXPECT_EQ(script_.PendingSteps(), 0);
    EXPECT_EQ(w.Items().Count(), 3);
}

TEST_F(ToolDialogs, CentroidOfADisc) {
    TPlot2Win& w = Make();
    int disc = -1;
    const std::array<std::string_view, 5> texts{"", "", "", "", "(x-1)^2+yy=4"};
    ASSERT_EQ(w.AddFormulaItem(204, texts, disc), err::kOk);
    w.ItemListChanged();
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdCentroid));
    auto* c = dynamic_cast<TCentroidDlg*>(w.Tools().MoreTool(AnalysisTools::kCmdCentroid));
    ASSERT_NE(c, nullptr);
    // Nothing active: error 25.
    script_.AnswerMessageBox(1);
    c->PressButton(TCentroidDlg::kThrow);
    EXPECT_EQ(script_.PendingSteps(), 0);
    // The less button turns the curve's equation into the strict inequality shown in the active
    // list.
    c->PressButton(TCentroidDlg::kLess);  // inside the circle
    EXPECT_EQ(c->Text(TCentroidDlg::kActiveList), "(x-1)^2+yy<4");
    // 20000 darts are expected to put the centroid near the disc's centre (1, 0), within 0.1.
    c->SetText(TCentroidDlg::kDarts, "20000");
    c->PressButton(TCentroidDlg::kThrow);
    ASSERT_TRUE(c->Mark().has_value());
    EXPECT_NEAR(static_cast<double>(c->Mark()->x), 1, 0.1);
    EXPECT_NEAR(static_cast<double>(c->Mark()->y), 0, 0.1);
    EXPECT_FALSE(c->Kept().empty());
    // The curve goes: its inequality with it.
    w.Items().RemoveItems(std::vector<int>{disc});
    w.ItemListChanged();
    EXPECT_EQ(c->ActiveCount(), 0u);
}

}  // namespace
}  // namespace zv
