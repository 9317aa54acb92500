/*
 * Tests the platform drawing context DC over in-memory Image pictures, along with saving, loading
 * and copying Image, packing LogFont, and the screen metrics. Each drawing test builds an Image,
 * wraps it in a DC, sets the pen, brush, raster op, antialiasing or font on that DC, draws, and
 * then checks single pixels with Image::Pixel or whole pictures with ==. The raster-op tests rely
 * on Xor, NotXor and Invert undoing themselves: drawing the same thing twice must give back the
 * starting picture. Tests that draw call test::App() before anything else.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DC.h"
#include "platform/Image.h"
#include "platform/LogFont.h"
#include "platform/TestScript.h"
#include "platform/TopLevel.h"
#include "PlatformTestSupport.h"
#include "support/TempDir.h"

namespace zv::platform {
namespace {

// Red and blue serve as pen and brush colours, so any pixel they touch stands apart from the white
// background.
constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// A picture with some content of its own, so restoring it means something.
Image Background() {
    // Green ground, a yellow filled square and a navy outline give three destination colours, so a
    // raster op that ignored what lies under it would not restore all of them.
    Image image(60, 40, Rgb(10, 200, 30));
    DC dc(image);
    dc.SetBrush(BrushStyle::Solid, Rgb(250, 250, 0));
    dc.SetPen(PenStyle::Solid, 1, Rgb(0, 0, 128));
    dc.Rectangle(5, 5, 30, 30);
    return image;
}

// One drawing configuration for RopTwiceRestores; name becomes the suffix of the generated test
// name.
struct RopCase {
    const char* name;
    RasterOp op;
    PenStyle style;
    int width;
    // Defaults to false, so cases listed without a fifth value draw aliased.
    bool smooth = false;  // the context draws antialiased
};

class RopTwiceRestores : public ::testing::TestWithParam<RopCase> {
protected:
    // Runs before every parameter case, because the test body draws straight away.
    void SetUp() override { test::App(); }
};

TEST_P(RopTwiceRestores, LinesPolylinesAndShapes) {
    const RopCase& c = GetParam();
    Image image = Background();
    // A copy taken before any drawing; the final == compares the twice-drawn picture against it.
    const Image before = image;
    const std::array<Point, 4> path = {{{2, 2}, {50, 10}, {20, 35}, {55, 38}}};
    // Each pass uses a fresh DC with the same state, so both passes make the same changes. Xor
    // twice gives d^s^s = d, NotXor twice gives ~(~(d^s)^s) = d, and Invert twice gives ~~d = d,
    // which makes the second pass undo the first.
    for (int pass = 0; pass < 2; ++pass) {
        DC dc(image);
        dc.SetAntialias(c.smooth);
        dc.SetRop(c.op);
        dc.SetPen(c.style, c.width, kRed);
        // A hollow brush keeps Ellipse and Rectangle to outlines, so only the pen's pixels go
        // through the raster op.
        dc.SetBrush(BrushStyle::Hollow);
        dc.MoveTo(0, 0);
        dc.LineTo(59, 39);
        dc.Polyline(path);
        dc.Ellipse(10, 10, 40, 30);
        dc.Rectangle(3, 20, 57, 37);
        // Without this check the final equality would also pass if the DC drew nothing.
        if (pass == 0) {
            EXPECT_FALSE(image == before) << "drawing once changes the picture";
        }
    }
    EXPECT_TRUE(image == before);
}

// The name lambda turns each case into a readable suffix, such as
// RopTwiceRestores.LinesPolylinesAndShapes/XorThin.
INSTANTIATE_TEST_SUITE_P(
    Platform, RopTwiceRestores,
    ::testing::Values(RopCase{"XorThin", RasterOp::Xor, PenStyle::Solid, 1},
                      RopCase{"NotXorThin", RasterOp::NotXor, PenStyle::Solid, 1},
                      RopCase{"XorDotted", RasterOp::Xor, PenStyle::Dot, 1},
                      RopCase{"NotXorDashDot", RasterOp::NotXor, PenStyle::DashDot, 1},
                      RopCase{"XorWide", RasterOp::Xor, PenStyle::Solid, 3},
                      RopCase{"InvertThin", RasterOp::Invert, PenStyle::Solid, 1},
                      RopCase{"XorThinInSmoothContext", RasterOp::Xor, PenStyle::Solid, 1, true},
                      RopCase{"NotXorWideInSmoothContext", RasterOp::NotXor, PenStyle::Solid, 3, true},
                      RopCase{"NotXorDottedInSmoothContext", RasterOp::NotXor, PenStyle::Dot, 1, true}),
    [](const ::testing::TestParamInfo<RopCase>& info) { return std::string(info.param.name); });

// Each channel is combined with the pen on its own: red 0x12^0xff, green 0x34^0x0f, and blue
// 0x56^0x00 keeps 0x56. Pixel (3,5) lies on the line from x 0 to 9 in row 5.
TEST(Dc, XorOfPenOnKnownPixelGivesTheBitwiseXor) {
    test::App();
    Image image(10, 10, Rgb(0x12, 0x34, 0x56));
    DC dc(image);
    dc.SetRop(RasterOp::Xor);
    dc.SetPen(PenStyle::Solid, 1, Rgb(0xff, 0x0f, 0x00));
    dc.MoveTo(0, 5);
    dc.LineTo(9, 5);
    EXPECT_EQ(image.Pixel(3, 5), Rgb(0x12 ^ 0xff, 0x34 ^ 0x0f, 0x56));
    dc.SetRop(RasterOp::NotXor);
    dc.MoveTo(0, 7);
    dc.LineTo(9, 7);
    // NotXor complements the Xor result. The & 0xff is needed because ~ works on int and yields a
    // negative value.
    EXPECT_EQ(image.Pixel(3, 7), Rgb(~(0x12 ^ 0xff) & 0xff, ~(0x34 ^ 0x0f) & 0xff, ~0x56 & 0xff));
}

// A line from (2,4) to (12,4) covers x 2 through 11. The end point and the pixels just above,
// below and before the line stay white, which shows a one-pixel pen.
TEST(Dc, ThinLineCoversItsPixelsInThePenColourAndLeavesOutTheLast) {
    test::App();
    Image image(20, 20, kWhite);
    DC dc(image);
    dc.SetPen(PenStyle::Solid, 1, kRed);
    dc.MoveTo(2, 4);
    dc.LineTo(12, 4);
    for (int x = 2; x < 12; ++x) EXPECT_EQ(image.Pixel(x, 4), kRed) << "x=" << x;
    EXPECT_EQ(image.Pixel(12, 4), kWhite) << "the end point is not drawn";
    EXPECT_EQ(image.Pixel(1, 4), kWhite);
    EXPECT_EQ(image.Pixel(5, 3), kWhite);
    EXPECT_EQ(image.Pixel(5, 5), kWhite);
    // a diagonal hits exactly one pixel per column
    dc.SetPen(PenStyle::Solid, 1, kBlue);
    // The diagonal from (0,10) to (8,18) sets the 8 pixels (k,10+k) for k from 0 to 7. The end
    // point is left out, yet it becomes the current position.
    dc.MoveTo(0, 10);
    dc.LineTo(8, 18);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(image.Pixel(k, 10 + k), kBlue) << "k=" << k;
    EXPECT_EQ(dc.CurrentPosition(), (Point{8, 18}));
}

// The number of different colours in the picture.
std::size_t ColourCount(const Image& image) {
    // Counting distinct values in a std::set relies on ColorRef being ordered.
    std::set<ColorRef> colours;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) colours.insert(image.Pixel(x, y));
    return colours.size();
}

// The level line spans x 2 to 12 in row 4, and the upright one spans y 2 to 18 in column 15.
TEST(Dc, SmoothUprightLinesStayOneCrispPixelWide) {
    test::App();
    Image image(20, 20, kWhite);
    DC dc(image);
    dc.SetAntialias(true);
    dc.SetPen(PenStyle::Solid, 1, kRed);
    dc.MoveTo(2, 4);
    dc.LineTo(12, 4);
    dc.MoveTo(15, 2);
    dc.LineTo(15, 18);
    // Only the ends may be soft; the pixels beside the lines stay untouched.
    for (int x = 3; x < 12; ++x) EXPECT_EQ(image.Pixel(x, 4), kRed) << "x=" << x;
    for (int y = 3; y < 18; ++y) EXPECT_EQ(image.Pixel(15, y), kRed) << "y=" << y;
    for (int x = 0; x < 14; ++x) {  // left of the upright line
        EXPECT_EQ(image.Pixel(x, 3), kWhite) << "x=" << x;
        EXPECT_EQ(image.Pixel(x, 5), kWhite) << "x=" << x;
    }
    for (int y = 6; y < 20; ++y) {  // below the level line
        EXPECT_EQ(image.Pixel(14, y), kWhite) << "y=" << y;
        EXPECT_EQ(image.Pixel(16, y), kWhite) << "y=" << y;
    }
}

// Both pictures get the same line; the only difference is that antialiasing is on for the smooth
// one.
TEST(Dc, SmoothSlantedLineRunsWhereTheAliasedOneRunsWithPartialPixels) {
    test::App();
    Image aliased(40, 30, kWhite);
    Image smooth(40, 30, kWhite);
    for (Image* image : {&aliased, &smooth}) {
        DC dc(*image);
        dc.SetAntialias(image == &smooth);
        dc.SetPen(PenStyle::Solid, 1, kBlue);
        dc.MoveTo(2, 5);
        dc.LineTo(37, 19);
    }
    // Aliased drawing must leave just white and blue; the smooth line must add more than two
    // blended shades.
    EXPECT_EQ(ColourCount(aliased), 2u);
    EXPECT_GT(ColourCount(smooth), 4u) << "partial-coverage pixels";
    // In every column the strongest pixel of the smooth line lies within one
    // row of the aliased line's pixel.
    for (int x = 3; x < 36; ++x) {
        // least starts at 256, above any channel value, so the first row of each column always
        // sets smoothRow. Columns 3 to 35 skip the soft ends at x 2 and 37.
        int aliasedRow = -1, smoothRow = -1, least = 256;
        for (int y = 0; y < 30; ++y) {
            if (aliased.Pixel(x, y) == kBlue) aliasedRow = y;
            const int red = static_cast<int>(smooth.Pixel(x, y) & 0xFF);  // blue on white: red falls with coverage
            if (red < least) least = red, smoothRow = y;
        }
        // Every inner column of the aliased line has one blue pixel; missing one would make the
        // comparison meaningless.
        ASSERT_GE(aliasedRow, 0) << "x=" << x;
        EXPECT_LE(std::abs(smoothRow - aliasedRow), 1) << "x=" << x;
    }
}

// SCOPED_TRACE labels each failure with the mode it happened in. Aliased black text on white must
// give exactly two colours.
TEST(Dc, SmoothTextHasPartialPixelsAndAliasedTextHasNone) {
    test::App();
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        Image image(120, 40, kWhite);
        DC dc(image);
        dc.SetAntialias(smooth);
        LogFont font;
        font.height = -20;
        dc.SetFont(font);
        dc.SetTextColor(Rgb(0, 0, 0));
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(4, 4, "Sag8");
        if (smooth) EXPECT_GT(ColourCount(image), 4u);
        else EXPECT_EQ(ColourCount(image), 2u);
    }
}

// A count strictly between 10 and 50 of the 60 pixels shows that the pattern has both dots and
// gaps, without fixing how long each dot is.
TEST(Dc, DottedPenLeavesGaps) {
    test::App();
    Image image(60, 5, kWhite);
    DC dc(image);
    dc.SetPen(PenStyle::Dot, 1, kRed);
    dc.MoveTo(0, 2);
    dc.LineTo(60, 2);
    int red = 0;
    for (int x = 0; x < 60; ++x) red += image.Pixel(x, 2) == kRed;
    EXPECT_GT(red, 10);
    EXPECT_LT(red, 50);
}

// Rectangle(2,3,10,12) outlines x 2 to 9 and y 3 to 11, so the right and bottom coordinates are
// excluded. The brush fills the inside, which the check at (5,5) or (5,7) sees as blue.
TEST(Dc, RectangleFillsInsideAndOutlinesWithThePen) {
    test::App();
    Image image(20, 20, kWhite);
    DC dc(image);
    dc.SetPen(PenStyle::Solid, 1, kRed);
    dc.SetBrush(BrushStyle::Solid, kBlue);
    dc.Rectangle(2, 3, 10, 12);
    EXPECT_EQ(image.Pixel(2, 3), kRed);
    EXPECT_EQ(image.Pixel(9, 11), kRed) << "right and bottom edges lie just outside";
    EXPECT_EQ(image.Pixel(10, 11), kWhite);
    EXPECT_EQ(image.Pixel(9, 12), kWhite);
    EXPECT_EQ(image.Pixel(5, 7), kBlue);
}

// A Null pen leaves only the brush fill. The hypotenuse runs along x+y=29, so (5,5) lies inside
// and (25,25), with a sum of 50, lies outside.
TEST(Dc, PolygonIsFilledWithTheBrush) {
    test::App();
    Image image(30, 30, kWhite);
    DC dc(image);
    dc.SetPen(PenStyle::Null, 1, 0);
    dc.SetBrush(BrushStyle::Solid, kBlue);
    const std::array<Point, 3> triangle = {{{0, 0}, {29, 0}, {0, 29}}};
    dc.Polygon(triangle);
    EXPECT_EQ(image.Pixel(5, 5), kBlue);
    EXPECT_EQ(image.Pixel(25, 25), kWhite);
}

// The clip {0,0,10,20} lets x 0 to 9 through. It applies to SetPixel as well as to lines, until
// ClearClip removes it.
TEST(Dc, ClipRectangleKeepsDrawingInside) {
    test::App();
    Image image(20, 20, kWhite);
    DC dc(image);
    dc.SetClipRect({0, 0, 10, 20});
    dc.SetPen(PenStyle::Solid, 1, kRed);
    dc.MoveTo(0, 5);
    dc.LineTo(20, 5);
    dc.SetPixel(15, 15, kRed);
    EXPECT_EQ(image.Pixel(9, 5), kRed);
    EXPECT_EQ(image.Pixel(10, 5), kWhite);
    EXPECT_EQ(image.Pixel(15, 15), kWhite);
    dc.ClearClip();
    dc.SetPixel(15, 15, kRed);
    EXPECT_EQ(dc.GetPixel(15, 15), kRed);
}

struct BlitCase {
    const char* name;
    RasterOp op;
};

// There is no SetUp here, so the test body calls test::App() itself.
class BitBltTwice : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BitBltTwice, XorKindsRestoreThePicture) {
    test::App();
    Image image = Background();
    const Image before = image;
    // A uniform stamp with one odd pixel, placed over the varied background twice with the same
    // op, must cancel out.
    Image stamp(16, 16, Rgb(200, 100, 50));
    stamp.SetPixel(3, 3, Rgb(1, 2, 3));
    for (int pass = 0; pass < 2; ++pass) {
        DC dc(image);
        dc.BitBlt(10, 10, 16, 16, stamp, 0, 0, GetParam().op);
    }
    EXPECT_TRUE(image == before);
}

INSTANTIATE_TEST_SUITE_P(Platform, BitBltTwice,
                         ::testing::Values(BlitCase{"Xor", RasterOp::Xor}, BlitCase{"NotXor", RasterOp::NotXor},
                                           BlitCase{"Invert", RasterOp::Invert}),
                         [](const ::testing::TestParamInfo<BlitCase>& info) { return std::string(info.param.name); });

// Without a raster-op argument BitBlt copies. The 4x4 block from source (0,0) lands at (4,4), so
// source pixel (1,2) ends up at (5,6), and (8,8) lies just outside the block.
TEST(Dc, BitBltCopyCopiesTheBlock) {
    test::App();
    Image image(20, 20, kWhite);
    Image source(8, 8, kBlue);
    source.SetPixel(1, 2, kRed);
    DC dc(image);
    dc.BitBlt(4, 4, 4, 4, source, 0, 0);
    EXPECT_EQ(image.Pixel(5, 6), kRed);
    EXPECT_EQ(image.Pixel(4, 4), kBlue);
    EXPECT_EQ(image.Pixel(8, 8), kWhite);
}

// With right alignment the reference point x=190 is where the text ends, so no red pixel may lie
// left of 190 minus the measured width.
TEST(Dc, TextIsDrawnInTheTextColourWithAlignment) {
    test::App();
    Image image(200, 60, kWhite);
    DC dc(image);
    dc.SetFont(MakeLogFont(20, "DejaVu Sans"));
    dc.SetTextColor(kRed);
    dc.SetBkMode(BkMode::Transparent);
    Size extent = dc.TextExtent("HHHH");
    EXPECT_GT(extent.width, 20);
    EXPECT_GT(extent.height, 15);
    dc.SetTextAlign(kAlignRight | kAlignTop);
    dc.TextOut(190, 10, "HHHH");
    int redLeft = 0, redRight = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (image.Pixel(x, y) != kRed) continue;
            (x < 190 - extent.width ? redLeft : redRight)++;
        }
    }
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(redRight, 20);
}

// In opaque mode the text cell is painted with the background colour, so the reference point (5,5)
// turns blue even where no glyph covers it.
TEST(Dc, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    test::App();
    Image image(100, 40, kWhite);
    DC dc(image);
    dc.SetFont(MakeLogFont(14, ""));
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(kBlue);
    dc.TextOut(5, 5, "ii");
    EXPECT_EQ(image.Pixel(5, 5), kBlue);
}

// many sets all 800 pixels with distinct (i%256, i/256) pairs, which gives 800 colours. full has
// 255 distinct colours plus white, 256 in all, in 272 pixels. overfull turns the last white pixel
// (15,16) black and reaches 257.
TEST(Image, SavesAndLoadsPngAndBmp) {
    test::App();
    // A PNG of few colours is written with a colour table; one of more
    // than 256 colours is not. Both must read back as the same pixels.
    Image few(7, 5, kWhite);
    few.SetPixel(2, 3, Rgb(12, 34, 56));
    Image many(40, 20, kWhite);
    for (int i = 0; i < 800; ++i) many.SetPixel(i % 40, i / 40, Rgb(i % 256, i / 256 * 80, 7));
    // A palette holds 256 colours: the picture with exactly that many still
    // takes one, the one with a colour more does not.
    Image full(16, 17, kWhite);
    for (int i = 0; i < 255; ++i) full.SetPixel(i % 16, i / 16, Rgb(i, 1, 2));
    Image overfull = full;
    overfull.SetPixel(15, 16, Rgb(0, 0, 0));
    const testsupport::TempDir tmp("zv-image");
    const std::filesystem::path& dir = tmp.Path();
    // Byte 25 of a PNG file is its colour type: 3 with a palette, 2 without.
    const auto colourType = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(25);
        return in.get();
    };
    const std::pair<const Image*, int> cases[] = {{&few, 3}, {&many, 2}, {&full, 3}, {&overfull, 2}};
    for (auto [image, pngColourType] : cases) {
        // Every image is written in both formats under fixed names and removed each time, so the
        // next case can reuse the names.
        for (auto [name, format] : {std::pair{"zv_image_test.png", ImageFormat::Png}, std::pair{"zv_image_test.bmp", ImageFormat::Bmp}}) {
            std::string path = (dir / name).string();
            ASSERT_TRUE(image->Save(path, format)) << name;
            if (format == ImageFormat::Png) {
                // The width is streamed so a failure shows which image went wrong.
                EXPECT_EQ(colourType(path), pngColourType) << image->Width();
            }
            Image loaded;
            ASSERT_TRUE(loaded.Load(path)) << name;
            EXPECT_TRUE(loaded == *image) << name << " of " << image->Width() << " pixels wide";
            std::remove(path.c_str());
        }
    }
    Image missing;
    EXPECT_FALSE(missing.Load((dir / "zv_no_such_picture.png").string()));
    // Paths are Windows-1252 inside the program and UTF-8 on the disk.
    ASSERT_TRUE(few.Save((dir / "gr\xe1" "fica.png").string(), ImageFormat::Png));
    EXPECT_TRUE(std::filesystem::exists(dir / "gr\xc3\xa1" "fica.png"));
    // Saving into a folder that does not exist must fail rather than create it.
    EXPECT_FALSE(few.Save((dir / "no-such-folder" / "x.png").string(), ImageFormat::Png));
}

// For each size, a copy changed through a DC and a copy filled directly must both leave the
// original unchanged. The far corner is checked after Fill.
TEST(Image, CopiesAreIndependent) {
    test::App();
    // Small pictures and window-sized ones (whose memory is mapped apart).
    for (auto [width, height] : {std::pair{4, 4}, std::pair{1000, 700}}) {
        Image a(width, height, kWhite);
        Image b = a;
        {
            DC dc(b);
            dc.SetPixel(1, 1, kRed);
        }
        EXPECT_EQ(a.Pixel(1, 1), kWhite) << width;
        EXPECT_EQ(b.Pixel(1, 1), kRed) << width;
        Image c = a;
        c.Fill(kBlue);
        EXPECT_EQ(a.Pixel(width - 1, height - 1), kWhite) << width;
        EXPECT_EQ(c.Pixel(width - 1, height - 1), kBlue) << width;
    }
}

// Fill, BitBlt and DC drawing are applied to pictures that share their content in turn; each check
// shows that the other picture stays as it was.
TEST(Image, FillingOrCopyingOverAPictureLeavesItsCopiesAlone) {
    test::App();
    Image source(6, 4, kBlue);
    source.SetPixel(5, 3, kRed);
    Image filled = source;
    filled.Fill(kWhite);
    EXPECT_EQ(filled.Pixel(5, 3), kWhite);
    EXPECT_EQ(source.Pixel(5, 3), kRed);
    // A copy of the whole picture, drawn on afterwards: neither side follows the other.
    Image target(6, 4, kWhite);
    {
        DC dc(target);
        dc.BitBlt(0, 0, 6, 4, source, 0, 0);
    }
    EXPECT_TRUE(target == source);
    {
        DC dc(target);
        dc.SetPixel(0, 0, kRed);
    }
    EXPECT_EQ(source.Pixel(0, 0), kBlue);
    {
        DC dc(source);
        dc.SetPixel(1, 1, kRed);
    }
    EXPECT_EQ(target.Pixel(1, 1), kBlue);
    target.Fill(kWhite);
    EXPECT_EQ(source.Pixel(2, 2), kBlue);
}

// Only the fields shown are set. The packed record is 28 bytes of fields followed by the face
// name, 60 bytes in all.
TEST(LogFontRecord, PacksToSixtyBytesAndBack) {
    LogFont f;
    f.height = -17;
    f.width = 3;
    f.escapement = 900;
    f.orientation = 900;
    f.weight = 700;
    f.italic = 1;
    f.charset = LogFont::kSymbolCharset;
    f.pitchAndFamily = 0x22;
    f.SetFaceName("Times New Roman");
    auto bytes = f.Pack();
    ASSERT_EQ(bytes.size(), 60u);
    // -17 as a 32-bit value is 0xFFFFFFEF, so byte 0 is 0xEF and byte 3 carries the sign as 0xFF.
    // 700 is 0x2BC, whose low byte 0xBC sits at offset 16.
    EXPECT_EQ(bytes[0], 0xEF);  // -17 little-endian
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(bytes[16], 0xBC);  // 700
    // Byte 20 holds italic, byte 23 the charset and byte 28 the first letter of the face name.
    EXPECT_EQ(bytes[20], 1);
    EXPECT_EQ(bytes[23], 2);
    EXPECT_EQ(bytes[28], 'T');
    EXPECT_EQ(LogFont::Unpack(bytes.data()), f);
    EXPECT_EQ(LogFont::Unpack(bytes.data()).FaceName(), "Times New Roman");
}

}  // namespace
}  // namespace zv::platform

namespace zv::platform {
namespace {

// The box is 0 to 41 with centre (20,20); the arc starts at the right end (40,20) and ends at the
// left end (0,20).
TEST(Dc, ArcRunsCounterClockwiseFromStartToEnd) {
    test::App();
    Image image(41, 41, kWhite);
    DC dc(image);
    dc.SetPen(PenStyle::Solid, 1, kRed);
    // From the right end to the left end, counter-clockwise: the upper half.
    dc.Arc(0, 0, 41, 41, 40, 20, 0, 20);
    int upper = 0, lower = 0;
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 41; ++x) {
            if (image.Pixel(x, y) != kRed) continue;
            (y < 18 ? upper : lower) += y < 18 || y > 22;
        }
    }
    EXPECT_GT(upper, 30);
    EXPECT_EQ(lower, 0);
}

TEST(Dc, SymbolCharsetShowsGreekLetters) {
    test::App();
    // The same letter is drawn once with charset 0 and a default face, and once with the symbol
    // charset and the Symbol face.
    auto draw = [](uint8_t charset) {
        Image image(40, 30, kWhite);
        DC dc(image);
        LogFont font = MakeLogFont(20, charset == LogFont::kSymbolCharset ? "Symbol" : "");
        font.charset = charset;
        dc.SetFont(font);
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(5, 2, "p");
        return image;
    };
    Image latin = draw(0);
    Image greek = draw(LogFont::kSymbolCharset);
    EXPECT_FALSE(latin == greek) << "p is drawn as pi, a different glyph";
    // The greek picture must not be blank, so the difference does not come from drawing nothing.
    EXPECT_FALSE(greek == Image(40, 30, kWhite));
}

TEST(Dc, EscapementTurnsTextCounterClockwise) {
    test::App();
    Image image(100, 100, kWhite);
    DC dc(image);
    LogFont font = MakeLogFont(16, "DejaVu Sans");
    // Escapement is given in tenths of a degree, so 900 turns the baseline a quarter turn and the
    // text runs upward from (40,90).
    font.escapement = 900;
    dc.SetFont(font);
    dc.SetTextColor(kRed);
    dc.SetBkMode(BkMode::Transparent);
    const int width = dc.TextExtent("HHHH").width;
    dc.TextOut(40, 90, "HHHH");
    int red = 0, outside = 0, high = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (image.Pixel(x, y) != kRed) continue;
            ++red;
            // outside allows one pixel of slack left of x 40 and below y 90. high needs ink more
            // than half the text's width above the reference point, which shows that the text
            // really turned.
            if (x < 39 || y > 91) ++outside;
            if (y < 90 - width / 2) ++high;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(outside, 0) << "the text runs up from its reference point, its cell to the right";
    EXPECT_GT(high, 5);
}

TEST(Metrics, ScreenAndSystemHeights) {
    test::App();
    EXPECT_GT(ScreenSize().width, 0);
    EXPECT_GT(CaptionHeight(), 0);
    EXPECT_GT(MenuHeight(), 0);
    // While a TestScript is set up, ScreenSize reports the size given to SetScreenSize instead of
    // the real one.
    TestScript script;
    script.SetScreenSize(1024, 768);
    EXPECT_EQ(ScreenSize(), (Size{1024, 768}));
}

}  // namespace
}  // namespace zv::platform
