// The tools that open a 3D window, follow a trajectory or make many points:
// driven through their commands and buttons in a 2D (or 3D) window.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/windows/AnalysisTools.h"
#include "analysis/windows/SearchDialogs.h"
#include "analysis/windows/TManyPtDlg.h"
#include "analysis/windows/TSurfDlg.h"
#include "analysis/windows/TTraceTrajDlg.h"
#include "analysis/windows/TwoItemDialogs.h"
#include "app/WindowFactories.h"
#include "ode/TrajectoryActions.h"
#include "platform/Clipboard.h"
#include "plot2dwindows/Plot2WindowFixture.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/windows/TPlot3Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Drives the tools that build 3D surfaces, trace field trajectories, make many points and find
// curve intersections, using their commands, text fields and buttons. It then checks the items,
// windows and error boxes they leave behind. Each test makes a window with Make from the
// OneWindowTest fixture and adds formula items with Add, which reports every list change so open
// dialogs follow it. Tool runs a command and then fetches that command's dialog, and ExpectError
// wraps each refused action. The Flux3D fixture builds its own 3D window and destroys it in
// TearDown, and kPi gives the expected flux in the Real type.
constexpr Real kPi = std::numbers::pi_v<Real>;

class SpaceAndTrace : public p2test::OneWindowTest {
protected:
    // Runs RegisterSurfaceWindow in every test's constructor, so it happens before Make or any
    // tool command in the test body.
    SpaceAndTrace() : OneWindowTest("zv-space-tools-") { RegisterSurfaceWindow(); }

    // The nodes of a surface's mesh.
    static std::vector<Vec3> Nodes(const PlotItem& s) {
        // Only the first MeshNodeCount entries of points are mesh nodes, so just those are copied.
        // The EXPECT flags a surface with no nodes, which would otherwise give an empty range and
        // let every node loop below pass without checking anything.
        const int n = MeshNodeCount(s);
        EXPECT_GT(n, 0);
        return {s.points.begin(), s.points.begin() + n};
    }
    // Returns the index that AddFormulaItem writes, or -1 if it wrote none. ItemListChanged comes
    // after the add because the tool dialogs' lists and marks follow the item list only through
    // that call.
    int Add(int16_t kind, std::initializer_list<std::string_view> texts) {
        std::vector<std::string_view> all(texts);
        int index = -1;
        EXPECT_EQ(win_->AddFormulaItem(kind, all, index), err::kOk);
        win_->ItemListChanged();
        return index;
    }
    // Removes one item and reports the change; the trace test relies on that report to make an
    // open dialog drop the removed field.
    void Remove(int index) {
        win_->Items().RemoveItems(std::vector<int>{index});
        win_->ItemListChanged();
    }
    // The error box the next action shows, by its text.
    void ExpectError(ErrorCode code, const std::function<void()>& action) {
        // The answer is queued before the action so the box does not wait for one. The count check
        // proves exactly one box was shown, and being an ASSERT it stops before back() could read
        // an empty or older message.
        script_.AnswerMessageBox(1);
        const std::size_t before = script_.Messages().size();
        action();
        ASSERT_EQ(script_.Messages().size(), before + 1);
        EXPECT_EQ(script_.Messages().back().text, Message(code));
    }
    template <class Dlg>
    Dlg* Tool(int command) {
        // The command must succeed first. MoreTool then looks up the dialog by the same number,
        // and the dynamic_cast gives null if the tool is of another type, which callers assert
        // against.
        EXPECT_TRUE(win_->Command(command));
        return dynamic_cast<Dlg*>(win_->Tools().MoreTool(command));
    }
};

TEST_F(SpaceAndTrace, SurfaceOfRevolutionOpensItsWindowAndAddsToIt) {
    TPlot2Win& w = Make();
    EXPECT_FALSE(w.Command(AnalysisTools::kCmdSurfaceOfRevolution));  // nothing to turn yet
    Add(201, {"", "1"});
    auto* s = Tool<TSurfDlg>(AnalysisTools::kCmdSurfaceOfRevolution);
    ASSERT_NE(s, nullptr);
    s->SetText(TSurfDlg::kArcStart, "0");
    s->SetText(TSurfDlg::kArcEnd, "2");
    // The arc limits 0 and 2 bound the x range that every node is checked against below.
    s->PressButton(TSurfDlg::kShowSurface);
    auto* space = dynamic_cast<TPlot3Win*>(s->SurfaceWindow());
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->Caption(), res::String(271));
    ASSERT_EQ(space->Items().Count(), 1);
    const PlotItem& cylinder = space->Items().Item(0);
    EXPECT_EQ(cylinder.kind, 307);
    EXPECT_EQ(cylinder.ProfileKind(), 201);
    // y = 1 about the x-axis: every node of the mesh lies at radius 1.
    for (const Vec3& p : Nodes(cylinder)) {
        EXPECT_NEAR(static_cast<double>(std::hypot(p.y, p.z)), 1, 1e-12);
        // The 1e-12 slack lets nodes at the ends of [0, 2] sit a rounding error outside the
        // interval.
        EXPECT_GE(p.x, -1e-12);
        EXPECT_LE(p.x, 2 + 1e-12);
    }
    // A second surface goes into the same window, about the y-axis now.
    s->PressButton(TSurfDlg::kYAxis);
    // The y-axis button fills the axis fields, and the first one is expected to read "1".
    EXPECT_EQ(s->Text(TSurfDlg::kAxisA), "1");
    s->PressButton(TSurfDlg::kShowSurface);
    EXPECT_EQ(s->SurfaceWindow(), space);
    EXPECT_EQ(space->Items().Count(), 2);
    // Once that window is closed, the next surface opens a new one.
    space->Destroy();
    // Destroying the window clears the dialog's pointer to it, so the next press opens a fresh
    // window holding only the new surface.
    EXPECT_EQ(s->SurfaceWindow(), nullptr);
    s->PressButton(TSurfDlg::kShowSurface);
    ASSERT_NE(s->SurfaceWindow(), nullptr);
    EXPECT_EQ(s->SurfaceWindow()->Items().Count(), 1);
    // Bad input is told and opens nothing new.
    s->SetText(TSurfDlg::kAngleHi, "0");
    ExpectError(err::kDatosInconsistentes, [&] { s->PressButton(TSurfDlg::kShowSurface); });
    // The count stays at 1, so the refused press added nothing to the open window.
    EXPECT_EQ(s->SurfaceWindow()->Items().Count(), 1);
}

TEST_F(SpaceAndTrace, ParametersOfTheProfileGoAlong) {
    TPlot2Win& w = Make();
    w.SetParameter(1, Complex(3));  // A
    Add(201, {"", "A"});
    auto* s = Tool<TSurfDlg>(AnalysisTools::kCmdSurfaceOfRevolution);
    s->SetText(TSurfDlg::kArcStart, "0");
    // The end "1@K" is expected to create parameter 11 with value 1 in the 3D window, next to A,
    // which is copied as parameter 1.
    s->SetText(TSurfDlg::kArcEnd, "1@K");
    s->PressButton(TSurfDlg::kShowSurface);
    TPlot11Win* space = s->SurfaceWindow();
    ASSERT_NE(space, nullptr);
    // A was set to 3 in the 2D window; carrying it into the 3D window is what puts every node of y
    // = A at radius 3.
    EXPECT_EQ(space->Parameters().Value(1), 3);
    EXPECT_EQ(space->Parameters().Value(11), 1);
    EXPECT_EQ(space->Items().Item(0).ArcLinks(), 1100);
    for (const Vec3& p : Nodes(space->Items().Item(0))) EXPECT_NEAR(static_cast<double>(std::hypot(p.y, p.z)), 3, 1e-12);
}

TEST_F(SpaceAndTrace, SolidOfKnownSectionShownInSpace) {
    TPlot2Win& w = Make();
    Add(201, {"", "1"});
    Add(201, {"", "0"});
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdSection));
    auto* d = dynamic_cast<TSectionDlg*>(w.Tools().MoreTool(AnalysisTools::kCmdSection));
    ASSERT_NE(d, nullptr);
    d->SetText(212, "0");
    d->SetText(213, "2");
    // Too many nodes; no strips at all.
    d->SetText(TSectionDlg::kXSections, "3000");
    d->SetText(TSectionDlg::kZSections, "1");
    // 3000 x-sections are refused as out of limits, and 0 is refused as not positive; neither
    // press opens a solid window.
    ExpectError(err::kFueraDeLimites, [&] { d->PressButton(TSectionDlg::kShowSolid); });
    d->SetText(TSectionDlg::kXSections, "0");
    ExpectError(err::kValorPositivo, [&] { d->PressButton(TSectionDlg::kShowSolid); });
    EXPECT_EQ(d->SolidWindow(), nullptr);
    // Squares on the strip between 0 and 1, doubled: two surfaces.
    d->SetText(TSectionDlg::kXSections, "10");
    // Box 271 is checked before showing, and with it on the test expects two surfaces.
    d->Check(271, true);
    d->PressButton(TSectionDlg::kShowSolid);
    TPlot11Win* space = d->SolidWindow();
    ASSERT_NE(space, nullptr);
    ASSERT_EQ(space->Items().Count(), 2);
    // The solid stands on the strip; its mirror image hangs below it.
    for (int i = 0; i < 2; ++i) {
        const PlotItem& s = space->Items().Item(i);
        EXPECT_EQ(s.kind, 303);
        // GridCount1 equals the 10 x-sections typed above.
        EXPECT_EQ(s.GridCount1(), 10);
        // Item 0 is expected with z from 0 to 1 and item 1 with z from -1 to 0. Multiplying z by
        // side folds both into the same range check.
        const Real side = i == 0 ? 1 : -1;
        for (const Vec3& p : Nodes(s)) {
            EXPECT_GE(p.x, -1e-12);
            EXPECT_LE(p.x, 2 + 1e-12);
            EXPECT_GE(side * p.z, -1e-12);
            EXPECT_LE(side * p.z, 1 + 1e-12);
        }
    }
}

TEST_F(SpaceAndTrace, TraceOfTheRotationFieldsTrajectory) {
    TPlot2Win& w = Make();
    // The field (-y, x) turns points about the origin, so the trajectory from (2, 0) is the circle
    // of radius 2 and reaches (0, 2) after a quarter turn.
    const int field = Add(210, {"-y", "x"});
    FieldStart start;
    start.start = {2, 0, 0};
    // A return of 0 is the success the test needs. The item list change is reported afterwards so
    // the trace dialog lists the new trajectory.
    ASSERT_EQ(AddFieldTrajectory(w.Items().Item(field), start, w.Translator(), w.TrajectoryRoomOf(w.Items().Item(field)),
                                 TolerancesFor({}, w.Map().PixelSizeX()), {}),
              0);
    w.ItemListChanged();
    auto* t = Tool<TTraceTrajDlg>(AnalysisTools::kCmdTraceTrajectory);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Count(TTraceTrajDlg::kTrajectoryList), 1);
    // At its start: the point and, below it, the field there.
    const std::string shown = t->Text(TTraceTrajDlg::kValues);
    // rfind at position 0 checks that the text starts with the first coordinate 2.0. The later
    // finds check the bracketed field line, whose second component at (2, 0) is x = 2.
    EXPECT_EQ(shown.rfind("( 2.0", 0), 0u) << shown;
    EXPECT_NE(shown.find(" )\r\n[ "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" , 2.0"), std::string::npos) << shown;
    EXPECT_EQ(shown.back(), ']');
    // A quarter of the way round (the bar covers once round).
    t->MoveTo(TTraceTrajDlg::kBarUnits / 4);
    ASSERT_TRUE(t->Mark().has_value());
    EXPECT_NEAR(static_cast<double>(t->Mark()->x), 0, 0.01);
    EXPECT_NEAR(static_cast<double>(t->Mark()->y), 2, 0.01);
    // The typed time, outside the trajectory's times: no point.
    t->SetText(TTraceTrajDlg::kTime, "100");
    ExpectError(err::kDatosInconsistentes, [&] { t->PressButton(TTraceTrajDlg::kPointButton); });
    // pi/2 lies inside the trajectory's times and stays in the field for the vector steps that
    // follow.
    t->SetText(TTraceTrajDlg::kTime, "pi/2");
    // "longitudes" below 1e-16 is refused; a vector of length 3 is built.
    t->Check(TTraceTrajDlg::kLengths, true);
    t->SetText(TTraceTrajDlg::kLength, "0");
    ExpectError(err::kFueraDeLimites, [&] { t->PressButton(TTraceTrajDlg::kVectorButton); });
    t->SetText(TTraceTrajDlg::kLength, "3");
    // A length of 3 passes, and the vector becomes item 1, after the field at index 0.
    t->PressButton(TTraceTrajDlg::kVectorButton);
    ASSERT_EQ(w.Items().Count(), 2);
    const PlotItem& vector = w.Items().Item(1);
    EXPECT_EQ(vector.derivation, 79);
    EXPECT_EQ(vector.kind, 203);
    // Painting draws the new vector while the field it came from still exists.
    Painted(w);
    // The field goes: "seleccione algo", and nothing can be built.
    Remove(field);
    // After removal the values show string 415 and the mark is gone, so nothing more is read from
    // the removed field.
    EXPECT_EQ(t->Text(TTraceTrajDlg::kValues), res::String(415));
    EXPECT_FALSE(t->IsControlEnabled(TTraceTrajDlg::kPointButton));
    EXPECT_FALSE(t->Mark().has_value());
}

TEST_F(SpaceAndTrace, ManyPointsFromAListAndFromTheClipboard) {
    TPlot2Win& w = Make();
    // The command works with no items. The caption joins string 279 with the window's file name in
    // brackets, and the letter field starts as "N".
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdManyPoints));
    TManyPtDlg* m = w.Tools().ManyPoints();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), res::String(279) + " [" + w.FileName() + "]");
    EXPECT_EQ(m->Text(TManyPtDlg::kLetters), "N");
    m->Check(TManyPtDlg::kPaste, false);
    m->Check(TManyPtDlg::kList, true);
    // In list mode the coordinates are formulas in N. Drawing up to 4 adds four items, and the
    // fourth shows N replaced by "(4)" in its second text.
    m->SetText(TManyPtDlg::kFirstCoordinate, "N");
    m->SetText(TManyPtDlg::kFirstCoordinate + 1, "N^2");
    m->SetText(TManyPtDlg::kTo, "4");
    m->PressButton(TManyPtDlg::kDraw);
    ASSERT_EQ(w.Items().Count(), 4);
    EXPECT_EQ(w.Items().Item(3).texts[1], "(4)^2");
    // "hasta" below "de"; a size below 1.
    m->SetText(TManyPtDlg::kTo, "0");
    ExpectError(err::kDatosInconsistentes, [&] { m->PressButton(TManyPtDlg::kDraw); });
    m->SetText(TManyPtDlg::kSize, "0");
    ExpectError(err::kFueraDeLimites, [&] { m->PressButton(TManyPtDlg::kDraw); });
    // Size goes back to 4 so the pasted points below can be checked for pen width 4.
    m->SetText(TManyPtDlg::kSize, "4");
    // Pasted: two numbers a point.
    m->Check(TManyPtDlg::kList, false);
    m->Check(TManyPtDlg::kPaste, true);
    // Each clipboard line gives one point, x then y. The two lines add items 4 and 5, and the
    // second point keeps its x text as written, "-2".
    platform::SetClipboardText("0.5 1\r\n-2 3.25\r\n");
    m->PressButton(TManyPtDlg::kDraw);
    ASSERT_EQ(w.Items().Count(), 6);
    EXPECT_EQ(w.Items().Item(5).texts[0], "-2");
    EXPECT_EQ(w.Items().Item(5).penWidth, 4);
}

TEST_F(SpaceAndTrace, IntersectionsOfTwoImplicitCurves) {
    TPlot2Win& w = Make();
    // The line x = y meets the circle of radius 2 at (√2, √2) and (-√2, -√2), which the marks
    // below must match.
    Add(204, {"", "", "", "", "x=y"});
    Add(204, {"", "", "", "", "xx+yy=4"});
    Painted(w);  // drawing traces the curves and keeps their components
    ASSERT_TRUE(w.Command(AnalysisTools::kCmdIntersections));
    TInterCCDlg* in = w.Tools().Intersections();
    in->Choose(TComboDlg::kFirstList, 0);
    in->Choose(TComboDlg::kSecondList, 1);
    const Real r = std::sqrt(Real(2));
    int found = 0;
    // Each press adds 1 for the positive point and 2 for the negative one. The total reaches 3
    // only if each point is found once, since a repeat would give 2 or 4.
    for (int k = 0; k < 2; ++k) {
        in->PressButton(kCmdNextResult);
        ASSERT_TRUE(in->Mark().has_value());
        EXPECT_NEAR(static_cast<double>(std::fabs(in->Mark()->x)), static_cast<double>(r), 1e-6);
        EXPECT_NEAR(static_cast<double>(in->Mark()->y), static_cast<double>(in->Mark()->x), 1e-6);
        found += in->Mark()->x > 0 ? 1 : 2;
    }
    EXPECT_EQ(found, 3);  // each of the two points once
    EXPECT_NE(in->Text(TComboDlg::kResult).find("z = 1.57"), std::string::npos);
}

// The flux dialog of the 3D window.
class Flux3D : public SpaceAndTrace {
protected:
    void TearDown() override {
        // The 3D window comes from new rather than Make, so it is destroyed here before the base
        // TearDown, even when an ASSERT ended the test early.
        if (space_) space_->Destroy();
        SpaceAndTrace::TearDown();
    }
    TPlot3Win* space_ = nullptr;
};

TEST_F(Flux3D, FluxOfThePositionFieldThroughTheSphere) {
    LaunchValues v;
    v.title = "sinnombre1.zv3";
    // space_ is set before Create, so TearDown destroys the window even if Create fails.
    space_ = new TPlot3Win(v);
    ASSERT_TRUE(space_->Create());
    space_->Show();
    int sphere = -1, field = -1;
    ASSERT_EQ(space_->AddSurface(303, nullptr, sphere), err::kOk);
    // The flux command is refused until a field item exists. That item is added below, then
    // confirmed and reported as a list change.
    EXPECT_FALSE(space_->Command(TPlot3Win::kCmdFlux));  // no field yet
    const std::array<std::string_view, 3> texts{"x", "y", "z"};
    ASSERT_EQ(space_->Items().AddItem(310, 0, 1, texts, field), err::kOk);
    space_->Items().ConfirmCreated();
    space_->ItemListChanged();
    ASSERT_TRUE(space_->Command(TPlot3Win::kCmdFlux));
    TFluxDlg* f = space_->FluxDialog();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), res::String(350));
    EXPECT_TRUE(f->IsControlShown(214));
    f->PressButton(761);
    // The position field (x, y, z) through the surface is expected near -4π within 0.01, with
    // exactly one result recorded on the surface.
    EXPECT_NEAR(static_cast<double>(std::strtold(f->Text(235).c_str(), nullptr)), static_cast<double>(-4 * kPi), 0.01);
    EXPECT_EQ(space_->Items().Item(sphere).results.size(), 1u);
    // The surface goes: "seleccione algo".
    space_->Items().RemoveItems(std::vector<int>{sphere});
    space_->ItemListChanged();
    // After the surface is removed, pressing compute again shows an error box instead of reading
    // the removed item.
    ExpectError(err::kSeleccioneAlgo, [&] { f->PressButton(761); });
}

}  // namespace
}  // namespace zv
