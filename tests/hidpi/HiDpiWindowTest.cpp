// A 2D window on a screen of device pixel ratio 2: its pictures have twice
// the pixels each way, a world point lands at twice the device coordinates,
// a pen of width 1 is two device pixels wide, and XOR marks still undo
// themselves. The whole program runs here with the toolkit's scale factor 2,
// as it does on such a screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "plot2dwindows/Plot2WindowFixture.h"
#include "platform/DC.h"
#include "plot/ItemKind.h"

namespace zv::p2test {
namespace {

// Before the application exists: the toolkit reads it once.
const bool kScaledScreen = (setenv("QT_SCALE_FACTOR", "2", 1), true);

class HiDpiWindow : public OneWindowTest {
protected:
    HiDpiWindow() : OneWindowTest("zv-hidpi-window-") {}

    TPlot2Win& MakeWith(std::string_view formula) {
        TPlot2Win& w = Make();
        const std::array<std::string_view, 2> texts = {"", formula};
        int index = -1;
        EXPECT_EQ(w.AddFormulaItem(KindCode(ItemKind::Explicit), texts, index), err::kOk);
        return w;
    }
};

TEST_F(HiDpiWindow, AWorldPointLandsAtTwiceTheCoordinatesAndAThinPenIsTwoPixelsWide) {
    ASSERT_TRUE(kScaledScreen);
    TPlot2Win& w = MakeWith("1");
    const platform::Image& shown = Painted(w);
    ASSERT_EQ(shown.Scale(), 2);
    EXPECT_EQ(shown.Width(), 2 * w.ClientSize().width);
    EXPECT_EQ(shown.Height(), 2 * w.ClientSize().height);
    const platform::ColorRef curve = TableColour(24);
    const platform::ColorRef background = shown.Pixel(1, 1);
    const int px = w.Map().PixelX(1.3L).pixel, py = w.Map().PixelY(1).pixel;
    EXPECT_EQ(shown.Pixel(2 * px, 2 * py), curve);
    EXPECT_EQ(shown.Pixel(2 * px, 2 * py + 1), curve);
    EXPECT_EQ(shown.Pixel(2 * px, 2 * py - 1), background);
    EXPECT_EQ(shown.Pixel(2 * px, 2 * py + 2), background);
}

TEST_F(HiDpiWindow, XorDrawingRestoresThePictureExactly) {
    UseSmoothDrawing(true);
    TPlot2Win& w = MakeWith("sin(x)");
    platform::Image shown = Painted(w);
    ASSERT_EQ(shown.Scale(), 2);
    const platform::Image before = shown;
    for (int pass = 0; pass < 2; ++pass) {
        platform::DC dc(shown);
        dc.SetAntialias(w.Smooth());
        dc.SetRop(platform::RasterOp::Xor);
        dc.SetPen(platform::PenStyle::Dot, 1, TableColour(24));
        dc.SetBrush(platform::BrushStyle::Hollow);
        dc.Rectangle(40, 30, 301, 207);
        dc.SetPen(platform::PenStyle::Solid, 1, TableColour(24));
        dc.MoveTo(10, 400);
        dc.LineTo(300, 17);
    }
    EXPECT_TRUE(shown == before);
}

}  // namespace
}  // namespace zv::p2test
