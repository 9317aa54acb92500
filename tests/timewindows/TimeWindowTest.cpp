// Time windows as the user meets them: opened from a 2D or 3D window by the
// commands 630-633, showing the owner's vector-field trajectories against t
// and nothing else, closed by "Cerrar" and brought back, and remembering
// their settings in "time0.ini" ... "time3.ini".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "layers/ColourTable.h"
#include "layers/windows/LaunchValues.h"
#include "ode/TrajectoryRecords.h"
#include "ode/timewin/TTimeWin.h"
#include "plot/CompileItem.h"
#include "plot2d/windows/TPlot2Win.h"
#include "plot3d/windows/TPlot3Win.h"
#include "support/SettingsHomeTest.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr int kRecordColour = 7;
constexpr int kCurveColour = 12;

platform::ColorRef TableColour(int index) {
    return static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(index)]);
}

const platform::Image& Painted(platform::Window& w) {
    w.Invalidate();
    w.UpdateWindow();
    return w.ClientImage();
}

// A pixel of the colour within two pixels of the world point.
bool ColourNear(TTimeWin& w, Real x, Real y, int colourIndex) {
    const platform::Image& img = Painted(w);
    const int cx = w.Map().PixelX(x).pixel, cy = w.Map().PixelY(y).pixel;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px >= 0 && py >= 0 && px < img.Width() && py < img.Height() &&
                img.Pixel(px, py) == TableColour(colourIndex))
                return true;
        }
    return false;
}

bool ColourAnywhere(TTimeWin& w, int colourIndex) {
    const platform::Image& img = Painted(w);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.Pixel(x, y) == TableColour(colourIndex)) return true;
    return false;
}

class TimeWindow : public testsupport::SettingsHomeTest {
protected:
    TimeWindow() : SettingsHomeTest("zv-time-") {}

    void SetUp() override {
        SettingsHomeTest::SetUp();
        RegisterTimeWindows();
    }
    void TearDown() override {
        for (platform::Window* w : owners_) w->Destroy();
        SettingsHomeTest::TearDown();
    }

    template <class W>
    W& Owner(const std::string& title) {
        LaunchValues v;
        v.title = title;
        v.useDefaultsFile = true;
        auto* w = new W(v);
        EXPECT_TRUE(w->Create());
        w->MoveWindow(10, 10, 420, 380);
        w->Show();
        owners_.push_back(w);
        return *w;
    }

    // x' = -y, y' = x with one trajectory from (1, 0): x(t) = cos t, y(t) = sin t
    // for one turn; an explicit curve beside it; the owner shows -2..2.
    TPlot2Win& PlaneOwner() {
        TPlot2Win& w = Owner<TPlot2Win>("sinnombre1.zv2");
        w.SetCornerView(0, 0, 2, 2, true);
        AddItem(w, 210, {"-y", "x", ""});
        PlotItem& field = w.Items().Item(0);
        ItemAttachment a = MakeFieldRecord(field, {1, 0, 0}, 0, 0, 1);
        a.colour = kRecordColour;
        field.attachments.push_back(a);
        AddItem(w, 201, {"", "x", ""}).colour = kCurveColour;
        return w;
    }

    static PlotItem& AddItem(TPlot111Win& w, int16_t kind, std::array<const char*, 3> texts) {
        int index = -1;
        EXPECT_EQ(w.Items().AddDefaultItem(kind, -2, 2, index), err::kOk);
        PlotItem& p = w.Items().Item(index);
        for (std::size_t s = 0; s < 3; ++s) p.texts[s] = texts[s];
        EXPECT_EQ(CompileItem(p, w.Translator()), err::kOk);
        return p;
    }

    static TTimeWin* Opened(TPlot111Win& owner, int type) {
        if (!owner.Command(TPlot111Win::kCmdFirstTimeWindow + type)) return nullptr;
        return dynamic_cast<TTimeWin*>(owner.TimeWindow(type));
    }

    std::vector<platform::Window*> owners_;
};

struct PlaneCase {
    const char* name;
    int type;
    const char* caption;
    const char* verticalName;
    bool cos, sin;
};

class PlaneTimeWindow : public TimeWindow, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneTimeWindow, ShowsTheTrajectoryAgainstTimeAndNoOtherItem) {
    const PlaneCase& c = GetParam();
    TPlot2Win& owner = PlaneOwner();
    TTimeWin* w = Opened(owner, c.type);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_EQ(w->Caption(), c.caption);
    EXPECT_EQ(w->DisplayMode(), c.type + 9);
    EXPECT_EQ(w->Axes().axisNames[0], "t");
    EXPECT_EQ(w->Axes().axisNames[1], c.verticalName);
    // t from -11.5 to 11.5 over the owner's range of the coordinates.
    EXPECT_NEAR(static_cast<double>(w->Map().View().xMin), -11.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(w->Map().View().xMax), 11.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(w->Map().View().yMax), 2, 1e-9);
    for (const Real t : {0.5L, 2.0L, 3.0L, 5.5L}) {
        SCOPED_TRACE(static_cast<double>(t));
        EXPECT_EQ(ColourNear(*w, t, std::cos(t), kRecordColour), c.cos);
        EXPECT_EQ(ColourNear(*w, t, std::sin(t), kRecordColour), c.sin);
    }
    // One turn only: the closed trajectory stops, and nothing runs back in time.
    EXPECT_FALSE(ColourNear(*w, 8, std::cos(8.0L), kRecordColour) || ColourNear(*w, -2, std::cos(-2.0L), kRecordColour));
    EXPECT_FALSE(ColourAnywhere(*w, kCurveColour));
}

INSTANTIATE_TEST_SUITE_P(, PlaneTimeWindow,
                         ::testing::Values(PlaneCase{"XOfT", 0, "x-ventana para sinnombre1.zv2", "x", true, false},
                                           PlaneCase{"YOfT", 1, "y-ventana para sinnombre1.zv2", "y", false, true},
                                           PlaneCase{"BothOfT", 2, "ventana tiempo para sinnombre1.zv2", "", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeWindow, TheSameCommandBringsBackTheWindowItMade) {
    TPlot2Win& owner = PlaneOwner();
    owner.RefreshMenu();
    for (int command : {630, 631, 632}) EXPECT_TRUE(owner.IsMenuItemEnabled(command)) << command;
    EXPECT_FALSE(owner.Command(633));  // every component is type 2 in the plane
    TTimeWin* w = Opened(owner, 0);
    ASSERT_NE(w, nullptr);
    const std::size_t owned = owner.OwnedWindows().size();
    EXPECT_EQ(Opened(owner, 0), w);
    EXPECT_EQ(owner.OwnedWindows().size(), owned);

    // "Cerrar" hides it and the owner's hooks pass it by; the command shows it again.
    ASSERT_TRUE(w->Command(TTimeWin::kCmdClose));
    EXPECT_FALSE(w->IsVisible());
    EXPECT_TRUE(w->IsClosed());
    EXPECT_TRUE(fs::exists(home_ / "zentavo" / "time0.ini"));
    EXPECT_EQ(Opened(owner, 0), w);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_FALSE(w->IsClosed());
}

TEST_F(TimeWindow, ItsHelpTellsOfTimeWindows) {
    TTimeWin* w = Opened(PlaneOwner(), 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Command(330));  // "Ayuda ..." of the file menu
    ASSERT_NE(w->HelpWindow(), nullptr);
    EXPECT_NE(w->HelpWindow()->ClientText().find("ventana de tiempo"), std::string::npos);
}

// A trajectory added later reaches the open time windows through the owner's hook.
TEST_F(TimeWindow, ANewTrajectoryIsDrawnIntoTheOpenWindows) {
    TPlot2Win& owner = PlaneOwner();
    TTimeWin* w = Opened(owner, 0);
    ASSERT_NE(w, nullptr);
    Painted(*w);
    PlotItem& field = owner.Items().Item(0);
    ItemAttachment a = MakeFieldRecord(field, {0.5L, 0, 0}, 0, 0, 1);
    a.colour = kCurveColour;
    field.attachments.insert(field.attachments.begin(), a);
    owner.ShowNewTrajectory(0, 0);
    EXPECT_TRUE(ColourNear(*w, 2, 0.5L * std::cos(2.0L), kCurveColour));
}

// A watched step reaches the open windows in their display modes; a closed one is passed by.
TEST_F(TimeWindow, AWatchedStepIsDrawnInEachDisplayMode) {
    TPlot2Win& owner = PlaneOwner();
    TTimeWin* x = Opened(owner, 0);
    TTimeWin* y = Opened(owner, 1);
    ASSERT_TRUE(x && y);
    Painted(*x);
    Painted(*y);
    y->Command(TTimeWin::kCmdClose);
    const TimedPoint path[] = {{-8, {1.5L, -1.5L, 0}}, {-6, {1.5L, -1.5L, 0}}};
    owner.DrawTimeSteps(path, CurvePen{kCurveColour, 1, 0});
    EXPECT_TRUE(ColourNear(*x, -7, 1.5L, kCurveColour));
    EXPECT_FALSE(ColourNear(*x, -7, -1.5L, kCurveColour));
    EXPECT_FALSE(ColourAnywhere(*y, kCurveColour));
}

// A parameter of the field moved in the owner: the open time window shows
// the trajectory of the new field at once.
TEST_F(TimeWindow, AParameterChangeRedrawsTheOpenWindows) {
    TPlot2Win& owner = PlaneOwner();
    owner.SetParameter(1, Complex(1));  // A
    PlotItem& field = owner.Items().Item(0);
    field.texts[0] = "-A y";
    field.texts[1] = "A x";
    ASSERT_EQ(CompileItem(field, owner.Translator()), err::kOk);
    TTimeWin* w = Opened(owner, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ColourNear(*w, 1, std::cos(1.0L), kRecordColour));
    owner.SetParameter(1, Complex(2));
    EXPECT_TRUE(ColourNear(*w, 1, std::cos(2.0L), kRecordColour));
    EXPECT_FALSE(ColourNear(*w, 1, std::cos(1.0L), kRecordColour));
}

TEST_F(TimeWindow, ItsSettingsComeBackFromItsDefaultsFile) {
    platform::Placement placed;
    {
        TPlot2Win& owner = PlaneOwner();
        TTimeWin* w = Opened(owner, 1);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->Axes().tickSize, 9);
        w->AxesRef().tickSize = 9;
        w->MoveWindow(30, 40, 500, 200);
        placed = w->NormalPlacement();
        w->Command(TTimeWin::kCmdClose);
        ASSERT_TRUE(fs::exists(home_ / "zentavo" / "time1.ini"));
        EXPECT_FALSE(fs::exists(home_ / "zentavo" / "time0.ini"));
    }
    TPlot2Win& other = Owner<TPlot2Win>("sinnombre2.zv2");
    TTimeWin* again = Opened(other, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Axes().tickSize, 9);
    EXPECT_EQ(again->NormalPlacement().x, placed.x);
    EXPECT_EQ(again->NormalPlacement().y, placed.y);
    EXPECT_EQ(again->NormalPlacement().width, placed.width);
    EXPECT_EQ(again->NormalPlacement().height, placed.height);
    // A type without a file takes the built-in placement: a strip below the owner's corner.
    TTimeWin* fresh = Opened(other, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->Axes().tickSize, 9);
    EXPECT_GT(fresh->NormalPlacement().width, fresh->NormalPlacement().height);
}

// In space: z(t) of the Lorenz system, and every component together.
TEST_F(TimeWindow, ASpaceOwnerShowsZAndEveryComponent) {
    TPlot3Win& owner = Owner<TPlot3Win>("sinnombre1.zv3");
    PlotItem& lorenz = AddItem(owner, 310, {"10y-10x", "28x-y-xz", "xy-8z/3"});
    lorenz.boxLo = {-30, -30, 0};
    lorenz.boxHi = {30, 30, 60};
    ItemAttachment a = MakeFieldRecord(lorenz, {1, 1, 1}, 0, 8, 1);
    a.colour = kRecordColour;
    lorenz.attachments.push_back(a);
    owner.FitScene();
    owner.RefreshMenu();
    EXPECT_TRUE(owner.IsMenuItemEnabled(633));

    TTimeWin* z = Opened(owner, 2);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Caption(), "z-ventana para sinnombre1.zv3");
    EXPECT_EQ(z->Components(), (std::array<bool, 3>{false, false, true}));
    // The vertical range is the scene box's in z; the curve starts at (0, 1).
    EXPECT_LE(z->Map().View().yMin, 0);
    EXPECT_GE(z->Map().View().yMax, 60);
    EXPECT_TRUE(ColourNear(*z, 0, 1, kRecordColour));
    EXPECT_TRUE(ColourAnywhere(*z, kRecordColour));

    TTimeWin* all = Opened(owner, 3);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Caption(), "ventana tiempo para sinnombre1.zv3");
    EXPECT_EQ(all->Components(), (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(ColourAnywhere(*all, kRecordColour));
}

}  // namespace
}  // namespace zv
