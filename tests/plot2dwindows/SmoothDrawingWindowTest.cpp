// The 2D window drawing antialiased: the curve where the aliased one is, with
// partial-coverage pixels around it; XOR drawing over it still undoes itself;
// the user's choice switched by its command and kept for the next window.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

#include "Plot2WindowFixture.h"
#include "support/MenuChecks.h"
#include "layers/SmoothDrawing.h"
#include "platform/DC.h"
#include "platform/Settings.h"
#include "plot/ItemKind.h"

namespace zv::p2test {
namespace {

class SmoothDrawingWindow : public OneWindowTest {
protected:
    SmoothDrawingWindow() : OneWindowTest("zv-smooth-window-") {}

    // A window showing sin(x), drawn smooth or aliased.
    TPlot2Win& MakeSine(bool smooth) {
        UseSmoothDrawing(smooth);
        TPlot2Win& w = Make();
        const std::array<std::string_view, 2> texts = {"", "sin(x)"};
        int index = -1;
        EXPECT_EQ(w.AddFormulaItem(KindCode(ItemKind::Explicit), texts, index), err::kOk);
        return w;
    }
};

int Distance(platform::ColorRef a, platform::ColorRef b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
}

std::size_t ColourCount(const platform::Image& image) {
    std::set<platform::ColorRef> colours;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) colours.insert(image.Pixel(x, y));
    return colours.size();
}

TEST_F(SmoothDrawingWindow, TheFixtureDrawsAliasedAndAWindowCanBeTurnedSmooth) {
    TPlot2Win& w = MakeSine(false);
    EXPECT_FALSE(w.Smooth());
    const platform::Image aliased = Painted(w);
    w.SetSmooth(true);
    const platform::Image smooth = Painted(w);
    EXPECT_GT(ColourCount(smooth), ColourCount(aliased) + 3) << "partial-coverage pixels around the curve";
    // The curve is where it was: beside each point of the aliased curve the
    // smooth one has a pixel nearer the curve's colour than the background's.
    const platform::ColorRef curve = TableColour(24);
    for (Real x : {-3.0L, -1.2L, 0.5L, 2.2L}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_TRUE(ColourNear(aliased, w.Map(), x, std::sin(x), curve, 1));
        const int cx = w.Map().PixelX(x).pixel, cy = w.Map().PixelY(std::sin(x)).pixel;
        bool mostlyCurve = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const platform::ColorRef p = smooth.Pixel(cx + dx, cy + dy);
                mostlyCurve = mostlyCurve || Distance(p, curve) < Distance(p, platform::Rgb(255, 255, 255));
            }
        EXPECT_TRUE(mostlyCurve);
    }
}

TEST_F(SmoothDrawingWindow, XorDrawingOverASmoothPictureRestoresItExactly) {
    TPlot2Win& w = MakeSine(true);
    ASSERT_TRUE(w.Smooth());
    platform::Image shown = Painted(w);
    const platform::Image before = shown;
    for (platform::RasterOp op : {platform::RasterOp::Xor, platform::RasterOp::NotXor}) {
        for (int pass = 0; pass < 2; ++pass) {
            // What a rubber box or a cursor does: a context of the window's
            // kind, drawing with a raster operation.
            platform::DC dc(shown);
            dc.SetAntialias(w.Smooth());
            dc.SetRop(op);
            dc.SetPen(platform::PenStyle::Dot, 1, TableColour(24));
            dc.SetBrush(platform::BrushStyle::Hollow);
            dc.Rectangle(40, 30, 301, 207);
            dc.SetPen(platform::PenStyle::Solid, 1, TableColour(24));
            dc.MoveTo(10, 400);
            dc.LineTo(300, 17);
            dc.Ellipse(100, 100, 131, 121);
        }
        EXPECT_TRUE(shown == before);
    }
}

TEST_F(SmoothDrawingWindow, TheCommandSwitchesAndKeepsTheChoiceForTheNextWindow) {
    TPlot2Win& w = Make();
    ASSERT_FALSE(w.Smooth());
    ASSERT_TRUE(w.Command(TVekWing::kCmdSmooth));
    EXPECT_TRUE(w.Smooth());
    const std::optional<platform::MenuNode> item = test::RefreshedMenuItem(w, TVekWing::kCmdSmooth);
    ASSERT_TRUE(item.has_value()) << "under \"Misc\"";
    EXPECT_TRUE(item->checked);
    EXPECT_FALSE(w.IsChanged()) << "the document does not hold the choice";
    EXPECT_TRUE(ReadSmoothDrawing(platform::SettingsDirectory()));
    TPlot2Win* next = NewWindow();
    EXPECT_TRUE(next->Smooth());
    next->Destroy();
    ASSERT_TRUE(w.Command(TVekWing::kCmdSmooth));
    EXPECT_FALSE(w.Smooth());
    EXPECT_FALSE(ReadSmoothDrawing(platform::SettingsDirectory()));
}

}  // namespace
}  // namespace zv::p2test
