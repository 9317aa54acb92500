// The initial-value dialogs in the 3D window: "dy/dt trayectoria" and
// "Sucesion" on the space items, with "z =", computing in the item's box,
// their end point and table in three coordinates, and the trajectory clicks
// of the mouse mode at the space point under the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "layers/ColourTable.h"
#include "ode/IvpForms.h"
#include "ode/windows/IvpTools.h"
#include "ode/windows/TIvpDlg.h"
#include "plot/CompileItem.h"
#include "plot/MouseGeometry.h"
#include "plot3d/SceneView.h"
#include "Plot3WindowFixture.h"
#include "text/windows/TTableWin.h"

namespace zv {
namespace {

using namespace ivp;
using platform::MouseButton;
using platform::Point;

class SpaceIvp : public testsupport::Plot3WindowFixture {
protected:
    SpaceIvp() : Plot3WindowFixture("zv-spaceivp-") {}

    // A 310 or 312 item of the three formulas in the box, clipped to it or not.
    static int Add(TPlot3Win& w, int16_t kind, std::array<const char*, 3> texts, const Vec3& lo, const Vec3& hi,
                   bool clip) {
        int index = -1;
        EXPECT_EQ(w.Items().AddDefaultItem(kind, 0, 1, index), err::kOk);
        w.Items().ConfirmCreated();
        PlotItem& p = w.Items().Item(index);
        for (std::size_t s = 0; s < 3; ++s) p.texts[s] = texts[s];
        EXPECT_EQ(CompileItem(p, w.Translator()), err::kOk);
        p.boxLo = lo;
        p.boxHi = hi;
        p.AutomaticBox() = 0;
        p.windowLimit = clip;
        w.FitScene();
        w.ItemListChanged();
        return index;
    }
    static TIvpDlg& Open(TPlot3Win& w, int command) {
        EXPECT_TRUE(w.Command(command));
        TIvpDlg* d = w.InitialValueTools().Dialog(command);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    static Real Number(const TIvpDlg& d, int id) { return std::stold(d.Text(id)); }
    static std::vector<std::string> Cells(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> cells;
        for (std::string c; in >> c;) cells.push_back(c);
        return cells;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    static platform::ColorRef RecordColour(const ItemAttachment& a) {
        return static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(a.colour)]);
    }
};

// A trajectory of dx/dt = 1, dz/dt = 1/2 clipped to its box ends on the
// box's face x = 2, far inside the plane's view of the window: the dialog
// computes in the item's box, as the window draws it.
TEST_F(SpaceIvp, AFieldTrajectoryRunsInTheItemsBoxWithItsThirdCoordinate) {
    TPlot3Win& w = Make();
    w.RefreshMenu();
    EXPECT_FALSE(w.IsMenuItemEnabled(IvpTools::kCmdFieldTrajectory));
    const int field = Add(w, 310, {"1", "0", "0.5"}, {-3, -3, -3}, {2, 3, 3}, true);
    w.RefreshMenu();
    EXPECT_TRUE(w.IsMenuItemEnabled(IvpTools::kCmdFieldTrajectory));
    EXPECT_FALSE(w.IsMenuItemEnabled(IvpTools::kCmdSequence));
    TIvpDlg& d = Open(w, IvpTools::kCmdFieldTrajectory);
    EXPECT_TRUE(d.IsControlShown(kZ));
    EXPECT_EQ(w.MouseMode(), mouse::kTrajectory);
    d.SetText(kX, "0");
    d.SetText(kY, "1");
    d.SetText(kZ, "-1");
    d.SetText(kT, "0");
    d.Check(kLimited, false);
    d.PressButton(kDraw);
    const std::vector<ItemAttachment>& records = w.Items().Item(field).attachments;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].start.z, -1);
    EXPECT_TRUE(w.IsChanged());
    EXPECT_GT(CountColour(Painted(w), RecordColour(records[0])), 20);

    // "pto final": on the face x = 2 at t = 2, where z = 0.
    d.PressButton(kEndPoint);
    const Real step = 4 * w.Map().PixelSizeX();
    EXPECT_NEAR(static_cast<double>(Number(d, kX)), 2, static_cast<double>(step));
    EXPECT_LE(Number(d, kX), 2);
    EXPECT_NEAR(static_cast<double>(Number(d, kT)), 2, static_cast<double>(step));
    EXPECT_NEAR(static_cast<double>(Number(d, kZ)), 0, static_cast<double>(step));

    // "tabla": t, x, y and z of every point.
    d.PressButton(kTable);
    ASSERT_FALSE(w.TableWindows().empty());
    const std::vector<std::string> lines = Lines(w.TableWindows().back()->TableText());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::string>{"t", "x", "y", "z"}));
    EXPECT_EQ(Cells(lines[1]).size(), 4u);
}

// A sequence of the default climbing rotation: the dialog makes the record
// in space, and its terms climb by 0.01 in z.
TEST_F(SpaceIvp, ASequenceInSpaceKeepsItsTermsAndZ) {
    TPlot3Win& w = Make();
    const int recursion = Add(w, 312, {"0.96x-0.28y", "0.28x+0.96y", "z+0.01"}, {-2, -2, -1}, {2, 2, 1}, false);
    TIvpDlg& d = Open(w, IvpTools::kCmdSequence);
    EXPECT_TRUE(d.IsControlShown(kZ));
    d.SetText(kX, "1");
    d.SetText(kY, "0");
    d.SetText(kZ, "0.5");
    d.SetText(kTerms, "10");
    d.PressButton(kDraw);
    const std::vector<ItemAttachment>& records = w.Items().Item(recursion).attachments;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].start.z, 0.5L);
    EXPECT_EQ(records[0].tEnd, 10);
    EXPECT_EQ(d.Text(kRecords), "0: (1.00000, 0.00000, 0.50000)");
    d.PressButton(kTable);
    ASSERT_FALSE(w.TableWindows().empty());
    const std::vector<std::string> lines = Lines(w.TableWindows().back()->TableText());
    ASSERT_EQ(lines.size(), 12u);
    const std::vector<std::string> last = Cells(lines[11]);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[0], "10");
    EXPECT_NEAR(std::stod(last[3]), 0.6, 1e-5);
}

// The trajectories mode starts a record at the space point under the click:
// the right button draws it, the left one watches it step by step.
TEST_F(SpaceIvp, TrajectoryClicksStartAtTheSpacePointUnderTheMouse) {
    TPlot3Win& w = Make();
    const int field = Add(w, 310, {"-y", "x", "0"}, {-3, -3, -3}, {3, 3, 3}, false);
    TIvpDlg& d = Open(w, IvpTools::kCmdFieldTrajectory);
    // Slow enough that the watched run shows its steps and the field vector
    // (every 30 ms) before it ends.
    d.SetText(kDelay, "600");
    d.Check(kLimited, true);
    d.SetText(kDuration, "1");
    w.RefreshMenu();
    EXPECT_TRUE(w.IsMenuItemEnabled(mouse::kTrajectory));
    struct Case {
        const char* name;
        Point at;
        MouseButton button;
    };
    const Case cases[] = {{"right draws", {230, 170}, MouseButton::Right},
                          {"left watches", {190, 200}, MouseButton::Left}};
    std::vector<ItemAttachment>& records = w.Items().Item(field).attachments;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records.clear();
        const unsigned held = c.button == MouseButton::Left ? platform::kLeftButton : platform::kRightButton;
        w.SendMouse({c.at, c.button, held}, true);
        w.SendMouse({c.at, c.button, 0}, false);
        ASSERT_EQ(records.size(), 1u);
        const Vec3 expected = UnprojectPoint(w.Scene(), w.Map().ToWorld(c.at.x, c.at.y));
        EXPECT_NEAR(static_cast<double>(records[0].start.x), static_cast<double>(expected.x), 1e-12);
        EXPECT_NEAR(static_cast<double>(records[0].start.y), static_cast<double>(expected.y), 1e-12);
        EXPECT_NEAR(static_cast<double>(records[0].start.z), static_cast<double>(expected.z), 1e-12);
        EXPECT_GT(CountColour(Painted(w), RecordColour(records[0])), 5);
    }
    // Closed, the dialog takes no clicks.
    d.PressButton(kClose);
    records.clear();
    w.SendMouse({{230, 170}, MouseButton::Right, platform::kRightButton}, true);
    w.SendMouse({{230, 170}, MouseButton::Right, 0}, false);
    EXPECT_TRUE(records.empty());
}

}  // namespace
}  // namespace zv
