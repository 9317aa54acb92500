// The 3D window as the user meets it: F3 of the main frame, surfaces from
// the equation commands, the arrow keys turning the picture, documents saved
// and opened byte for byte, and its settings in "zv3.ini".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <vector>

#include "app/TPlotFrame.h"
#include "app/WindowFactories.h"
#include "layers/ColourTable.h"
#include "layers/DefaultsFile.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Image.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot3d/SurfaceKinds.h"
#include "resources/Resources.h"
#include "plot3d/windows/TPlot3Win.h"
#include "plot3d/windows/TPlotSWin.h"
#include "Plot3WindowFixture.h"
#include "support/FileBytes.h"

namespace zv {
namespace {

namespace fs = std::filesystem;


using testsupport::FileBytes;

// Works whole 3D windows as a user would: the main frame opening one, equation dialogs making
// surfaces, commands turning the eye, documents saved and reopened, settings in zv3.ini, one-input
// dialogs, the slide spin and the dependent window. Plot3Window keeps an optional main frame
// beside the fixture's windows. NewSurface reports success only when its equation dialog added
// exactly one item and the script met no unexpected dialog. The suites after it derive from
// SettingsHomeTest directly, and each makes and destroys its own window within the test.
class Plot3Window : public testsupport::Plot3WindowFixture {
protected:
    Plot3Window() : Plot3WindowFixture("zv-plot3-") {}

    // windows_ is cleared after destroying its windows, so the fixture's TearDown, which also
    // destroys every listed window, finds none. The frame goes after the windows.
    void TearDown() override {
        for (TPlot3Win* w : windows_) w->Destroy();
        windows_.clear();
        if (frame_) frame_->Destroy();
        Plot3WindowFixture::TearDown();
    }

    // An equation command with its dialog confirmed as it opens (after `fill`).
    static bool NewSurface(TPlot3Win& w, int command, const std::function<void(platform::Dialog&)>& fill = {}) {
        // Maps each equation command to its dialog template. at() throws std::out_of_range for any
        // other command.
        static const std::map<int, std::string> kTemplates = {{TPlotRWin::kCmdExplicitSurface, "EQUA301"},
                                                              {TPlotRWin::kCmdCylindricalSurface, "EQUA302"},
                                                              {TPlotRWin::kCmdParametricSurface, "EQUA303"},
                                                              {TPlotRWin::kCmdSphericalSurface, "EQUA316"}};
        platform::TestScript script;
        script.OnDialog(kTemplates.at(command), [&](platform::Dialog& d) {
            if (fill) fill(d);
            return 1;
        });
        const int before = w.Items().Count();
        w.Command(command);
        // Both are needed: exactly one new item, and no dialog the script did not expect.
        return w.Items().Count() == before + 1 && script.Unexpected().empty();
    }

    TPlotFrame* frame_ = nullptr;
};

TEST_F(Plot3Window, F3OfTheMainFrameOpensANumberedSpaceWindowWithItsMenu) {
    // Stored in frame_ at once, so TearDown destroys it even when an assertion below stops the
    // test.
    frame_ = new TPlotFrame();
    RegisterWindowKinds(frame_->Launcher());
    ASSERT_TRUE(frame_->Create());
    frame_->RefreshMenu();
    EXPECT_TRUE(frame_->IsMenuItemEnabled(403));
    ASSERT_TRUE(frame_->Command(403));
    ASSERT_EQ(frame_->OwnedWindows().size(), 1u);
    // dynamic_cast checks that the owned window is a 3D one; null fails the next assertion.
    auto* w = dynamic_cast<TPlot3Win*>(frame_->OwnedWindows().front());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "sinnombre1.zv3");
    ASSERT_TRUE(w->HasMenuItem(987));
    w->RefreshMenu();
    // Each listed command id must be enabled in a fresh window's menu.
    for (int command : {1001, 1002, 1003, 1016, 984, 985, 987, 988, 982, 983, 986, 990, 764, 700, 773, 776, 826, 827})
        EXPECT_TRUE(w->IsMenuItemEnabled(command)) << command;
    EXPECT_FALSE(w->IsChanged());
}

TEST_F(Plot3Window, AnExplicitSurfaceIsDrawnAndTheArrowKeysTurnIt) {
    TPlot3Win& w = Make();
    ASSERT_TRUE(NewSurface(w, TPlotRWin::kCmdExplicitSurface));
    ASSERT_EQ(w.Items().Count(), 1);
    const PlotItem& p = w.Items().Item(0);
    EXPECT_EQ(p.texts[2], "sin(xx+yy)/(xx+yy)");
    EXPECT_TRUE(w.IsChanged());
    // The item's pen colour is looked up in the built-in table, so counting that colour measures
    // drawn lines.
    const platform::ColorRef pen = static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(p.colour)]);
    // Samples every third pixel both ways before turning, as the baseline.
    const std::vector<platform::ColorRef> before = [&] {
        const platform::Image& img = Painted(w);
        std::vector<platform::ColorRef> px;
        for (int y = 0; y < img.Height(); y += 3)
            for (int x = 0; x < img.Width(); x += 3) px.push_back(img.Pixel(x, y));
        return px;
    }();
    EXPECT_GT(CountColour(Painted(w), pen), 500);

    const Vec3 eye = w.Scene().observer;
    ASSERT_TRUE(w.Command(TPlotRWin::kCmdRotateRight));  // the Right arrow's command
    EXPECT_NE(w.Scene().observer.x, eye.x);
    const platform::Image& after = Painted(w);
    int differing = 0;
    std::size_t k = 0;
    for (int y = 0; y < after.Height(); y += 3)
        for (int x = 0; x < after.Width(); x += 3) differing += after.Pixel(x, y) != before[k++];
    EXPECT_GT(differing, 100);
    ASSERT_TRUE(w.Command(TPlotRWin::kCmdRotateLeft));
    // Left undoes Right only up to rounding, hence a tolerance of 1e-12 rather than equality.
    EXPECT_NEAR(static_cast<double>(w.Scene().observer.x), static_cast<double>(eye.x), 1e-12);
    const Real z = w.Scene().observer.z;
    ASSERT_TRUE(w.Command(TPlotRWin::kCmdElevateUp));
    EXPECT_GT(w.Scene().observer.z, z);
}

TEST_F(Plot3Window, TheEquationDialogMakesTheSurfaceAndCancelLeavesNone) {
    TPlot3Win& w = Make();
    ASSERT_TRUE(NewSurface(w, TPlotRWin::kCmdExplicitSurface, [](platform::Dialog& d) {
        // Fields 213, 216 and 271 hold the formula, the first division count and the shaded check,
        // as the item's values after confirm.
        EXPECT_EQ(d.Text(213), "sin(xx+yy)/(xx+yy)");
        d.SetText(213, "x*y");
        d.SetText(216, "10");
        d.Check(271, true);
    }));
    const PlotItem& p = w.Items().Item(0);
    EXPECT_EQ(p.texts[2], "x*y");
    EXPECT_EQ(p.GridCount1(), 10);
    EXPECT_EQ(p.SurfaceShaded(), 1);
    // texts[4] becomes "z = " followed by the formula.
    EXPECT_EQ(p.texts[4], "z = x*y");
    {
        platform::TestScript script;
        // Cancel (2) on the cylindrical dialog adds no item.
        script.OnDialog("EQUA302", [](platform::Dialog&) { return 2; });
        w.Command(TPlotRWin::kCmdCylindricalSurface);
    }
    EXPECT_EQ(w.Items().Count(), 1);
    // A bad field keeps the dialog open on it; the user then mends it.
    platform::TestScript script;
    script.OnDialog("EQUA301", [](platform::Dialog& d) {
        // Giving 223 the text of 221 makes two fields equal, which is refused as inconsistent.
        // Field 223 is then set to 7, read back as upper.
        d.SetText(223, d.Text(221));
        return 1;
    });
    script.AnswerMessageBox(1);
    script.OnDialog("EQUA301", [](platform::Dialog& d) {
        d.SetText(223, "7");
        return 1;
    });
    ASSERT_TRUE(w.EditItem(0));
    EXPECT_EQ(script.Messages().front().text, res::String(ErrorStringNumber(err::kDatosInconsistentes)));
    EXPECT_EQ(w.Items().Item(0).upper, 7);
    // The scene box is refitted to take in the new upper end 7.
    EXPECT_GE(w.Scene().boxHi.x, 7);
}

TEST_F(Plot3Window, ShadedAndSlowSurfacesShowTheirColours) {
    TPlot3Win& w = Make();
    ASSERT_TRUE(NewSurface(w, TPlotRWin::kCmdParametricSurface));
    PlotItem& sphere = w.Items().Item(0);
    // Set directly on the item, so InvalidateBase is needed before the picture shows it.
    sphere.SurfaceShaded() = 1;
    w.InvalidateBase();
    const platform::ColorRef col1 = static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(sphere.colour2)]);
    const platform::ColorRef col2 = static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(sphere.colour3)]);
    const platform::Image& shaded = Painted(w);
    // Of a closed sphere mostly the outside shows; the inside only at the rim.
    const int one = CountColour(shaded, col1), two = CountColour(shaded, col2);
    EXPECT_GT(std::max(one, two), 2000);
    EXPECT_LT(std::min(one, two) * 10, std::max(one, two));

    // Slow drawing shows neither side colour, only lines in the pen colour.
    ASSERT_TRUE(w.Command(TPlotRWin::kCmdAllSlow));
    EXPECT_EQ(w.Items().Item(0).SlowDraw(), 1);
    const platform::Image& slow = Painted(w);
    EXPECT_EQ(CountColour(slow, col1) + CountColour(slow, col2), 0);
    const platform::ColorRef pen = static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(sphere.colour)]);
    EXPECT_GT(CountColour(slow, pen), 300);
}

TEST_F(Plot3Window, ASavedDocumentOpensAndSavesAgainByteForByte) {
    TPlot3Win& first = Make();
    ASSERT_TRUE(NewSurface(first, TPlotRWin::kCmdExplicitSurface));
    ASSERT_TRUE(NewSurface(first, TPlotRWin::kCmdSphericalSurface));
    // Each command changes one stored setting, so the byte comparison also covers the eye, box,
    // hidden segments, cubic mode and a shaded item.
    first.Command(TPlotRWin::kCmdRotateLeft);
    first.Command(TPlotRWin::kCmdElevateDown);
    first.Command(TPlotRWin::kCmdBox);
    first.Command(TPlotRWin::kCmdHideSegments);
    first.Command(TPlotRWin::kCmdCubic);
    first.Items().Item(1).SurfaceShaded() = 1;
    const fs::path a = home_ / "a.zv3";
    ASSERT_TRUE(SaveAs(first, a));

    TPlot3Win& second = Make();
    ASSERT_EQ(second.OpenDocumentPath(a.string()), err::kOk);
    EXPECT_FALSE(second.IsChanged());
    ASSERT_EQ(second.Items().Count(), 2);
    // The spherical surface's radius formula is kept in text slot 3.
    EXPECT_EQ(second.Items().Item(1).texts[3], "1.0+0.25sin(3u)");
    EXPECT_EQ(second.Scene().observer.x, first.Scene().observer.x);
    EXPECT_EQ(second.Scene().observer.z, first.Scene().observer.z);
    EXPECT_TRUE(second.Scene().boxVisible);
    EXPECT_TRUE(second.Scene().cubicMode);
    EXPECT_TRUE(second.Scene().hiddenSegments);
    EXPECT_EQ(second.Scene().boxHi.z, first.Scene().boxHi.z);
    // The meshes were built again from the formulas.
    EXPECT_EQ(second.Items().Item(0).points[7].z, first.Items().Item(0).points[7].z);
    const fs::path b = home_ / "b.zv3";
    ASSERT_TRUE(SaveAs(second, b));
    // Equal bytes from both saves show that reading and writing keep every field.
    EXPECT_EQ(FileBytes(b), FileBytes(a));
}

TEST_F(Plot3Window, AFlatDocumentOfAnotherKindIsRefused) {
    TPlot3Win& w = Make();
    const fs::path p = home_ / "plane.zv2";
    {
        std::ofstream out(p, std::ios::binary);
        // The file starts with a 4-byte kind of another document type, then 3000 zero bytes. The
        // window must refuse it and add no item.
        const int32_t kind = 841;
        out.write(reinterpret_cast<const char*>(&kind), 4);
        out << std::string(3000, '\0');
    }
    EXPECT_NE(w.OpenDocumentPath(p.string()), err::kOk);
    EXPECT_EQ(w.Items().Count(), 0);
}

TEST_F(Plot3Window, TheObserverAndSwitchesComeBackFromZv3Ini) {
    {
        // Made with the defaults file, so settings go to and come from zv3.ini in the test's home.
        TPlot3Win& w = Make(true);
        w.Command(TPlotRWin::kCmdRotateRight);
        w.Command(TPlotRWin::kCmdBox);
        w.SceneRef().sightChecks = 40;
        const Vec3 eye = w.Scene().observer;
        // Taken out of windows_ before Destroy, so TearDown does not destroy it a second time.
        windows_.pop_back();
        w.Destroy();  // its own close writes "zv3.ini"
        ASSERT_TRUE(fs::exists(home_ / "zentavo" / "zv3.ini"));
        TPlot3Win& again = Make(true);
        EXPECT_EQ(again.Scene().observer.x, eye.x);
        EXPECT_TRUE(again.Scene().boxVisible);
        EXPECT_EQ(again.Scene().sightChecks, 40);
    }
}

TEST_F(Plot3Window, BadSurfacesDrawWithoutHarm) {
    TPlot3Win& w = Make();
    int index = -1;
    // Undefined everywhere, constant, partly undefined.
    EXPECT_EQ(w.AddSurface(kParametricSurface, [](PlotItem& p) { p.texts[0] = "sqrt(-1-t)"; }, index), err::kOk);
    EXPECT_EQ(w.AddSurface(kExplicitSurface, [](PlotItem& p) { p.texts[2] = "3"; }, index), err::kOk);
    // Slow drawing is set on the partly undefined surface, so that path is painted too.
    EXPECT_EQ(w.AddSurface(kExplicitSurface, [](PlotItem& p) { p.texts[2] = "sqrt(x)"; p.SlowDraw() = 1; }, index),
              err::kOk);
    // Divisions at the node limit, and beyond it.
    EXPECT_EQ(w.AddSurface(kExplicitSurface, [](PlotItem& p) { p.GridCount1() = 59; p.GridCount2() = 99; }, index),
              err::kOk);
    // 59 by 99 gives 60 x 100 = 6000 nodes, at the limit. 60 by 99 gives 61 x 100 = 6100 and is
    // refused.
    EXPECT_EQ(w.AddSurface(kExplicitSurface, [](PlotItem& p) { p.GridCount1() = 60; p.GridCount2() = 99; }, index),
              err::kFueraDeLimites);
    EXPECT_EQ(w.AddSurface(kExplicitSurface, [](PlotItem& p) { p.texts[2] = "sin(("; }, index), 108);
    // Four of the six additions were accepted; the two refused leave no item behind.
    EXPECT_EQ(w.Items().Count(), 4);
    w.SceneRef().hiddenSegments = true;
    w.Command(TPlotRWin::kCmdBox);
    const platform::Image& img = Painted(w);
    EXPECT_GT(img.Width(), 0);
    // The eye cannot be moved over the box.
    for (int i = 0; i < 60; ++i) w.Command(TPlotRWin::kCmdObserverCloser);
    EXPECT_FALSE(TooClose(w.Scene(), w.Scene().observer));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

struct InputCase {
    const char* name;
    int command;
    // Text typed into field 211 of the ONEINPUT dialog.
    const char* typed;
    ErrorCode message;  // shown in the error box; 0 when accepted
};

// Each input at its limit, beyond it and with text that is no formula.
const InputCase kInputCases[] = {
    {"AngleInDegrees", TPlotRWin::kCmdAngle, "2*3", err::kOk},
    {"AngleNotUnderstood", TPlotRWin::kCmdAngle, "xx(", err::kNoEntiendo},
    {"SlidesAtTheTop", TPlotRWin::kCmdSlides, "200", err::kOk},
    {"SlidesBeyond", TPlotRWin::kCmdSlides, "201", err::kFueraDeLimites},
    {"SlidesBelow", TPlotRWin::kCmdSlides, "1", err::kFueraDeLimites},
    {"SightChecksAtTheTop", TPlotRWin::kCmdSightChecks, "512", err::kOk},
    {"SightChecksBeyond", TPlotRWin::kCmdSightChecks, "513", err::kFueraDeLimites},
    {"PlanarityOne", TPlotRWin::kCmdPlanarity, "1", err::kOk},
    {"PlanarityZero", TPlotRWin::kCmdPlanarity, "0", err::kNoEntiendo},
};

class Plot3Inputs : public testsupport::SettingsHomeTest, public testing::WithParamInterface<InputCase> {
protected:
    Plot3Inputs() : SettingsHomeTest("zv-plot3-inputs-") {}
};

TEST_P(Plot3Inputs, AcceptWhatLiesWithinTheirRangeAndKeepTheOldValueOtherwise) {
    const InputCase& c = GetParam();
    LaunchValues v;
    v.title = "sinnombre1.zv3";
    auto* w = new TPlot3Win(v);
    ASSERT_TRUE(w->Create());
    const SceneView before = w->Scene();
    platform::TestScript script;
    script.OnDialog("ONEINPUT", [&](platform::Dialog& d) {
        d.SetText(211, c.typed);
        return 1;
    });
    // One message box answer is queued for refused cases; accepted ones leave it unused.
    script.AnswerMessageBox(1);
    w->Command(c.command);
    const SceneView& after = w->Scene();
    if (c.message != err::kOk) {
        ASSERT_FALSE(script.Messages().empty()) << c.name;
        EXPECT_EQ(script.Messages().front().text, res::String(ErrorStringNumber(c.message))) << c.name;
        // A refused input must leave all four settings as they were, whichever command was used.
        EXPECT_EQ(after.rotationStep, before.rotationStep);
        EXPECT_EQ(after.slideCount, before.slideCount);
        EXPECT_EQ(after.sightChecks, before.sightChecks);
        EXPECT_EQ(after.planarity, before.planarity);
    } else {
        EXPECT_TRUE(script.Messages().empty()) << c.name;
        EXPECT_TRUE(w->IsChanged());
        if (c.command == TPlotRWin::kCmdAngle) {
            // The angle is typed in degrees: 2*3 = 6 degrees, stored as 6 pi / 180, about 0.1047
            // radians.
            EXPECT_NEAR(static_cast<double>(after.rotationStep), 6 * 3.14159265358979 / 180, 1e-12);
        } else if (c.command == TPlotRWin::kCmdSlides) {
            EXPECT_EQ(after.slideCount, 200);
        } else if (c.command == TPlotRWin::kCmdSightChecks) {
            EXPECT_EQ(after.sightChecks, 512);
        } else {
            EXPECT_EQ(after.planarity, 1);
        }
    }
    // Made directly rather than through the fixture, so the test destroys it itself.
    w->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Commands, Plot3Inputs, testing::ValuesIn(kInputCases),
                         [](const testing::TestParamInfo<InputCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zv

namespace zv {
namespace {

class Plot3Spin : public testsupport::SettingsHomeTest {
protected:
    Plot3Spin() : SettingsHomeTest("zv-plot3-spin-") {}
};

TEST_F(Plot3Spin, TwoSlidesAlternateAndSRestoresTheObserver) {
    LaunchValues v;
    v.title = "giro.zv3";
    auto* w = new TPlot3Win(v);
    ASSERT_TRUE(w->Create());
    w->MoveWindow(10, 10, 300, 260);
    w->Show();
    int index = -1;
    ASSERT_EQ(w->AddSurface(kExplicitSurface, {}, index), err::kOk);
    // Two slides, so the shown index alternates 0, 1, 0.
    w->SceneRef().slideCount = 2;
    const Vec3 eye = w->Scene().observer;
    const Real step = w->Scene().rotationStep;
    // Driven by hand, each SpinStep call moves one slide, so the test steps the spin itself.
    w->DriveSpinByHand(true);
    ASSERT_TRUE(w->Command(TPlotRWin::kCmdSpin));
    ASSERT_EQ(w->SpinSlides(), 2);
    EXPECT_EQ(w->SpinShown(), 0);
    w->SpinStep();
    EXPECT_EQ(w->SpinShown(), 1);
    w->SpinStep();
    EXPECT_EQ(w->SpinShown(), 0);
    w->SpinKey(' ');  // back the other way
    w->SpinStep();
    EXPECT_EQ(w->SpinShown(), 1);
    const int32_t delay = w->Scene().spinDelay;
    // 'l' adds 5 to spinDelay.
    w->SpinKey('l');
    EXPECT_EQ(w->Scene().spinDelay, delay + 5);
    w->Invalidate();
    w->UpdateWindow();  // a paint shows the slide
    // 'S' stops the spin: no slides, the eye and rotation step restored, and the caption back to
    // the document's name.
    w->SpinKey('S');
    EXPECT_EQ(w->SpinSlides(), 0);
    EXPECT_EQ(w->Scene().observer.x, eye.x);
    EXPECT_EQ(w->Scene().rotationStep, step);
    EXPECT_EQ(w->Caption(), "giro.zv3");
    w->Destroy();
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

class Plot3Dependent : public testsupport::SettingsHomeTest {
protected:
    Plot3Dependent() : SettingsHomeTest("zv-plot3-dep-") {}
};

TEST_F(Plot3Dependent, TheDependentWindowFollowsTheParametersWithoutAnAnimationMenu) {
    LaunchValues v;
    v.title = "sinnombre1.zv3";
    auto* w = new TPlot3Win(v);
    ASSERT_TRUE(w->Create());
    w->Show();
    // Set before the dependent window exists, to show that it starts from the parent's values.
    w->SetParameter(1, Complex(1.5L));
    // Command 874 makes the dependent window, reached afterwards through DependentWindow.
    ASSERT_TRUE(w->Command(874));
    TPlotSWin* d = w->DependentWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "animlink.zv3");
    EXPECT_TRUE(d->HasMenuItem(987));
    EXPECT_FALSE(d->HasMenuItem(624));
    EXPECT_EQ(d->Parameters().tables.value[1].re, 1.5L);
    // A later change reaches the dependent window's translator store, so it follows the parent's
    // parameters as they change.
    w->SetParameter(1, Complex(2.5L));
    EXPECT_EQ(d->Translator().Store().slots[1].re, 2.5L);
    EXPECT_EQ(w->OpenDependentWindow(), d);  // shown again, not made again
    w->Destroy();
}

}  // namespace
}  // namespace zv
