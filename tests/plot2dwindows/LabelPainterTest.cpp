// Equation labels drawn over a picture: where they go, which are left out,
// and the box each one leaves for dragging.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/BinaryIO.h"
#include "layers/FontRoles.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Image.h"
#include "plot/windows/LabelPainter.h"

namespace zv {
namespace {

// Ink counts every pixel of any other colour, so these tests rely on a fresh Image being all
// white.
constexpr platform::ColorRef kWhite = platform::Rgb(255, 255, 255);

// A 10 x 10 view centred on (1, 2) over 201 x 201 pixels.
WorldMap TestMap() {
    ViewRect v;
    v.centreX = 1;
    v.centreY = 2;
    // The dereference assumes Make succeeds for this view and pixel rectangle.
    return *WorldMap::Make(v, ImageRect{0, 0, 201, 201});
}

// Builds a shown or hidden label whose top-left corner falls on the given pixel. The text, colour
// and font are the same for every row.
EquationLabel Label(Real pixelX, Real pixelY, uint8_t shown) {
    const WorldMap map = TestMap();
    const WorldPoint corner = map.ToWorld(pixelX, pixelY);
    EquationLabel l;
    l.text = "y = x^2";
    l.shown = shown;
    l.rgb = platform::Rgb(200, 0, 0);
    // Elements 1 and 2 start at zero. The tests later read them as the measured right and bottom
    // edges, so a zero there means the label was never measured.
    l.rect = {corner.x - 1, 0, 0, corner.y - 2};  // relative to the centre
    BinaryWriter font;
    WriteLogFont(font, DefaultFontRoles(96)[2].record);
    // Copies only as many serialized bytes as the label's fixed font field holds, so the writer
    // must have produced at least that many.
    std::copy_n(font.bytes().begin(), l.font.size(), l.font.begin());
    return l;
}

// The bounding box of the pixels that are not white; empty when none.
struct Box {
    // Starts inverted so the first ink pixel sets all four sides. Pixel x is never negative, so
    // right < 0 can only mean no ink was found.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

Box Ink(const platform::Image& img) {
    Box b;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.Pixel(x, y) != kWhite) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(LabelPainter, OnlyShownLabelsOnThePictureAreDrawnAndMeasured) {
    platform::EnsureApplication();
    struct Row {
        const char* name;
        Real x, y;
        uint8_t shown;
        bool drawn;
    };
    const Row rows[] = {
        {"shown at the top left", 3, 3, 1, true},
        {"shown in the middle", 100, 100, 1, true},
        {"hidden", 3, 3, 0, false},
        {"left of the picture", -20, 3, 1, false},
        {"above the picture", 3, -20, 1, false},
    };
    const WorldMap map = TestMap();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        platform::Image img(201, 201);
        std::vector<EquationLabel> labels{Label(r.x, r.y, r.shown)};
        {
            platform::DC dc(img);
            // Measuring comes first because it fills rect[1] and rect[2], which the checks below
            // convert back to pixels.
            MeasureEquationLabels(dc, map, labels);
            DrawEquationLabels(dc, map, labels);
        }
        const Box ink = Ink(img);
        EXPECT_EQ(!ink.Empty(), r.drawn);
        if (!r.drawn) {
            // A label that is not drawn is not measured either, so its right edge keeps the zero
            // that Label gave it.
            EXPECT_EQ(labels[0].rect[1], 0);
            continue;
        }
        // The text lies right of and below its corner, inside the measured box.
        const int right = map.PixelX(labels[0].rect[1]).pixel;
        const int bottom = map.PixelY(labels[0].rect[2]).pixel;
        EXPECT_GE(ink.left, static_cast<int>(r.x));
        EXPECT_GE(ink.top, static_cast<int>(r.y));
        // One pixel of slack allows for rounding between the measured world edge and its pixel.
        EXPECT_LE(ink.right, right + 1);
        EXPECT_LE(ink.bottom, bottom + 1);
        // A measured box wider than 20 pixels shows that the text's width was really taken.
        EXPECT_GT(right - static_cast<int>(r.x), 20);
    }
}

TEST(LabelPainter, DrawingLeavesTheMeasuredBoxAlone) {
    platform::EnsureApplication();
    const WorldMap map = TestMap();
    std::vector<EquationLabel> labels{Label(3, 3, 1)};
    // These are non-zero markers and Measure is never called, so drawing alone must leave them
    // untouched.
    labels[0].rect[1] = 7;
    labels[0].rect[2] = 9;
    platform::Image img(201, 201);
    platform::DC dc(img);
    DrawEquationLabels(dc, map, labels);
    EXPECT_EQ(labels[0].rect[1], 7);
    EXPECT_EQ(labels[0].rect[2], 9);
}

}  // namespace
}  // namespace zv
