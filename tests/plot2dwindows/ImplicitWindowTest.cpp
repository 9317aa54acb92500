// Implicit curves and the trajectory tolerances in the 2D window: F3 makes
// an implicit curve that is searched once and kept, documents carry the
// components and the tolerances, the "Tolerancias" commands toggle.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot/DocumentState.h"
#include "plot2d/windows/TPlot2Win.h"

namespace {

using namespace zv;
using p2test::ColourNear;
using p2test::TableColour;

class ImplicitWindow : public p2test::OneWindowTest {
protected:
    ImplicitWindow() : OneWindowTest("zv-implicit-") {}
};

TEST_F(ImplicitWindow, F3MakesACurveThatIsSearchedOnceAndKept) {
    TPlot2Win& w = Make();
    script_.OnDialog("EQUA204", [](platform::Dialog& d) {
        d.SetText(218, "xx+yy=4");
        return 1;
    });
    ASSERT_TRUE(w.Command(904));
    ASSERT_EQ(w.Items().Count(), 1);
    const PlotItem& item = w.Items().Item(0);
    EXPECT_EQ(item.kind, 204);
    const platform::Image& img = Painted(w);
    EXPECT_FALSE(item.NeedsTracing());
    ASSERT_EQ(item.attachments.size(), 1u);
    const platform::ColorRef colour = TableColour(item.colour);
    EXPECT_TRUE(ColourNear(img, w.Map(), 2, 0, colour));
    EXPECT_TRUE(ColourNear(img, w.Map(), 0, -2, colour));
    EXPECT_FALSE(ColourNear(img, w.Map(), 0, 0, colour, 10));
    // A document brings the components back: nothing is searched again.
    DocumentState doc = w.MakeDocument();
    doc.items.at(0).item.attachments.front().serial = 41;
    w.TakeDocument(std::move(doc));
    Painted(w);
    ASSERT_EQ(w.Items().Item(0).attachments.size(), 1u);
    EXPECT_EQ(w.Items().Item(0).attachments.front().serial, 41);
}

TEST_F(ImplicitWindow, TolerancesToggleAndTravelWithTheDocument) {
    TPlot2Win& w = Make();
    w.MarkChanged(false);
    ASSERT_TRUE(w.TrajectoryOptions().abruptAngles);
    ASSERT_TRUE(w.Command(734));
    EXPECT_FALSE(w.TrajectoryOptions().abruptAngles);
    EXPECT_TRUE(w.IsChanged());
    ASSERT_TRUE(w.Command(790));
    EXPECT_FALSE(w.TrajectoryOptions().infiniteSlopes);
    ASSERT_TRUE(w.Command(727));
    EXPECT_TRUE(w.TrajectoryOptions().stroboscope);
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "2.5");
        return 1;
    });
    ASSERT_TRUE(w.Command(733));
    EXPECT_EQ(w.TrajectoryOptions().closedCurvePx, 2.5L);
    DocumentState doc = w.MakeDocument();
    EXPECT_EQ(doc.c[CReal::ClosedCurveTolerance], 2.5L);
    EXPECT_EQ(doc.c[CReal::ZeroVectorTolerance], 0.1L);
    w.TrajectoryOptions().closedCurvePx = 0.7L;
    doc.c[CReal::ZeroVectorTolerance] = -3;  // not a tolerance: the window keeps its own
    w.TakeDocument(std::move(doc));
    EXPECT_EQ(w.TrajectoryOptions().closedCurvePx, 2.5L);
    EXPECT_EQ(w.TrajectoryOptions().zeroVectorPx, 0.1L);
    // A value below the least one is refused and changes nothing.
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "-1");
        return 1;
    });
    const std::size_t before = script_.Messages().size();
    w.Command(733);
    EXPECT_EQ(w.TrajectoryOptions().closedCurvePx, 2.5L);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_EQ(script_.Messages()[before].text, Message(err::kFueraDeLimites));
}

}  // namespace
