/*
 * Checks that a Picture records drawing made through a DC and plays it back pixel for pixel the
 * same as drawing straight into an Image. It also checks that this survives conversion to and from
 * enhanced-metafile bytes and files. DrawScene is the shared workload: Direct draws it into a
 * white 120×80 image, Recorded captures it into a Picture of the same size, and Played replays a
 * picture into a fresh white image so the two results can be compared with ==. Other tests check
 * header fields of the produced bytes, scaling on playback and through Scaled, SVG and PDF export,
 * and refusal of damaged input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/DC.h"
#include "platform/Picture.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);

// A scene using every kind of operation a picture keeps.
void DrawScene(DC& dc) {
    // Exercises fills, dashed and wide pens, solid and hollow brushes, an arc, a polyline, a
    // polygon, a single pixel, styled and aligned text, a block transfer and an XOR line under a
    // clip. It ends with the clip cleared and the copy operation restored.
    dc.FillRect({0, 0, 120, 80}, Rgb(240, 240, 200));
    dc.SetPen(PenStyle::Solid, 1, Rgb(200, 0, 0));
    dc.MoveTo(5, 5);
    dc.LineTo(110, 70);
    dc.SetPen(PenStyle::Dash, 1, Rgb(0, 0, 200));
    const std::array<Point, 4> path = {{{10, 60}, {40, 20}, {70, 60}, {100, 20}}};
    dc.Polyline(path);
    dc.SetPen(PenStyle::Solid, 3, Rgb(0, 120, 0));
    dc.SetBrush(BrushStyle::Solid, Rgb(255, 200, 0));
    dc.Rectangle(60, 40, 90, 70);
    dc.SetBrush(BrushStyle::Hollow);
    dc.Ellipse(10, 10, 50, 40);
    dc.Arc(70, 5, 110, 35, 110, 20, 70, 20);
    const std::array<Point, 3> triangle = {{{20, 75}, {40, 50}, {60, 75}}};
    dc.SetBrush(BrushStyle::Solid, Rgb(0, 200, 200));
    dc.Polygon(triangle);
    dc.SetPixel(115, 75, Rgb(1, 2, 3));
    dc.SetFont(MakeLogFont(14, "DejaVu Sans", 700));
    dc.SetTextColor(Rgb(90, 0, 90));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(kAlignCenter | kAlignBaseline);
    dc.TextOut(60, 30, "Zentavo \xE1");
    Image stamp(6, 4, Rgb(10, 20, 30));
    stamp.SetPixel(1, 1, Rgb(250, 0, 0));
    dc.BitBlt(100, 50, 6, 4, stamp, 0, 0);
    // The clip keeps the XOR line to the left half, so replay must apply the clip and the raster
    // operation in the same order.
    dc.SetClipRect({0, 0, 60, 80});
    dc.SetRop(RasterOp::Xor);
    dc.SetPen(PenStyle::Solid, 1, Rgb(255, 255, 255));
    dc.MoveTo(0, 45);
    dc.LineTo(120, 45);
    dc.ClearClip();
    dc.SetRop(RasterOp::Copy);
}

Image Direct() {
    Image image(120, 80, kWhite);
    DC dc(image);
    DrawScene(dc);
    return image;
}

Picture Recorded() {
    Picture picture(120, 80);
    DC dc(picture);
    EXPECT_TRUE(dc.IsRecording());
    DrawScene(dc);
    return picture;
}

Image Played(const Picture& picture) {
    Image image(120, 80, kWhite);
    DC dc(image);
    picture.Play(dc);
    return image;
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { test::App(); }
};

TEST_F(PictureTest, PlayingARecordingDrawsWhatDrawingDoes) {
    Picture picture = Recorded();
    // The scene issues more than 20 drawing and state calls, so a smaller count would mean the
    // recording dropped some.
    EXPECT_GT(picture.OperationCount(), 20);
    EXPECT_EQ(picture.GetSize(), (Size{120, 80}));
    EXPECT_TRUE(Played(picture) == Direct());
}

TEST_F(PictureTest, EnhancedMetafileRoundTripDrawsTheSame) {
    Picture picture = Recorded();
    // The length 21 is given explicitly so the embedded and trailing NUL separators stay in the
    // string instead of cutting it at the first NUL.
    std::vector<uint8_t> emf = picture.ToEmf({0, 0, 3175, 2117}, std::string("zentavo2\0curva.zv2\0\0", 21));
    std::optional<Picture> back = Picture::FromEmf(emf);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(Played(*back) == Direct());
}

// Reads a little-endian 32-bit value at byte offset o. The top byte is cast before the shift by 24
// so that shift is not done on a signed int.
uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
}

TEST_F(PictureTest, MetafileHeaderDescribesTheFile) {
    Picture picture = Recorded();
    const std::string description("zentavo2\0c:\\a.zv2\0\0", 20);
    std::vector<uint8_t> emf = picture.ToEmf({0, 0, 3175, 2117}, description);
    ASSERT_GT(emf.size(), 108u);
    EXPECT_EQ(U32(emf, 0), 1u) << "header record";
    EXPECT_EQ(U32(emf, 40), 0x464D4520u) << "signature";
    EXPECT_EQ(U32(emf, 48), emf.size()) << "file size";
    // The frame rectangle starts at offset 24, and +8 skips its left and top fields to reach
    // right.
    EXPECT_EQ(U32(emf, 24 + 8), 3175u) << "frame right";
    EXPECT_EQ(U32(emf, 60), description.size()) << "description characters";
    // The description is stored as 16-bit little-endian units, so byte 2i holds character i and
    // byte 2i+1 must be zero.
    size_t at = U32(emf, 64);
    for (size_t i = 0; i < description.size(); ++i) {
        EXPECT_EQ(emf[at + 2 * i], static_cast<uint8_t>(description[i])) << i;
        EXPECT_EQ(emf[at + 2 * i + 1], 0) << i;
    }
    // Records chain to the end record.
    size_t pos = 0, records = 0;
    uint32_t last = 0;
    // Adds each record's size, its second word, to the position. Landing exactly on the end shows
    // the sizes chain without gap or overrun, and the count is then compared with the header's
    // record total at offset 52.
    while (pos < emf.size()) {
        last = U32(emf, pos);
        pos += U32(emf, pos + 4);
        ++records;
    }
    EXPECT_EQ(pos, emf.size());
    EXPECT_EQ(last, 14u) << "end record last";
    EXPECT_EQ(U32(emf, 52), records);
}

TEST_F(PictureTest, PlayScalesIntoARectangle) {
    Picture picture(10, 10);
    {
        DC dc(picture);
        dc.FillRect({0, 0, 5, 10}, Rgb(255, 0, 0));
    }
    Image image(40, 40, kWhite);
    DC dc(image);
    // The 10×10 picture is mapped onto 20×20 at (10,10), a factor of 2, so its left half x 0..5
    // covers x 10..19. That makes (12,15) and (19,29) red, while (21,15) past the edge and (5,5)
    // outside the target stay white.
    picture.Play(dc, {10, 10, 30, 30});
    EXPECT_EQ(image.Pixel(12, 15), Rgb(255, 0, 0));
    EXPECT_EQ(image.Pixel(19, 29), Rgb(255, 0, 0));
    EXPECT_EQ(image.Pixel(21, 15), kWhite);
    EXPECT_EQ(image.Pixel(5, 5), kWhite);
}

// A dot (a shading lattice is made of them) drawn larger covers its cell, both
// when played into a larger rectangle (printing) and in a scaled copy
// (the copy at maximum resolution); played at its own size it stays a pixel.
TEST_F(PictureTest, APixelDrawnLargerCoversItsCell) {
    Picture picture(10, 10);
    {
        DC dc(picture);
        dc.SetPixel(2, 3, Rgb(0, 0, 255));
    }
    // Counts blue pixels. The expected counts are 1 at the picture's own size, 4×4 = 16 when 10×10
    // fills 40×40, and 3×3 = 9 in the copy scaled by 3.
    const auto blueCount = [](const Image& image) {
        int n = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) n += image.Pixel(x, y) == Rgb(0, 0, 255);
        return n;
    };
    Image own(10, 10, kWhite);
    {
        DC dc(own);
        picture.Play(dc);
    }
    EXPECT_EQ(blueCount(own), 1);
    Image played(40, 40, kWhite);
    {
        DC dc(played);
        picture.Play(dc, {0, 0, 40, 40});
    }
    EXPECT_EQ(blueCount(played), 16);
    // At factor 4 the dot at (2,3) covers x 8..11 and y 12..15, and both corners are checked. At
    // factor 3 the later checks use x 6..8 and y 9..11.
    EXPECT_EQ(played.Pixel(8, 12), Rgb(0, 0, 255));
    EXPECT_EQ(played.Pixel(11, 15), Rgb(0, 0, 255));
    Image scaled(30, 30, kWhite);
    {
        DC dc(scaled);
        picture.Scaled(3).Play(dc);
    }
    EXPECT_EQ(blueCount(scaled), 9);
    EXPECT_EQ(scaled.Pixel(6, 9), Rgb(0, 0, 255));
    EXPECT_EQ(scaled.Pixel(8, 11), Rgb(0, 0, 255));
}

// Two filled rectangles side by side, read back from a metafile (where they
// are rectangles without a pen) and played smaller, larger and as a scaled
// copy: no column between them is left unpainted and neither spills over
// the other.
TEST_F(PictureTest, MetafileFillsPlayedAtAnotherSizeMeetExactly) {
    constexpr ColorRef kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255);
    Picture picture(10, 10);
    {
        DC dc(picture);
        dc.FillRect({5, 0, 10, 10}, kBlue);
        dc.FillRect({0, 0, 5, 10}, kRed);
    }
    // The round trip through metafile bytes means playback sees the rectangles in metafile form,
    // not as the original fill operations.
    std::optional<Picture> back = Picture::FromEmf(picture.ToEmf({0, 0, 265, 265}, ""));
    ASSERT_TRUE(back.has_value());
    // Samples the middle row and marks each pixel r, b or . so a gap or an overlap shows up as a
    // wrong letter.
    const auto columns = [](const Image& image) {
        std::string row;
        for (int x = 0; x < image.Width(); ++x)
            row += image.Pixel(x, image.Height() / 2) == kRed ? 'r' : image.Pixel(x, image.Height() / 2) == kBlue ? 'b' : '.';
        return row;
    };
    struct Case {
        const char* name;
        int size;
        std::string expected;
    };
    const Case cases[] = {
        {"half", 5, "rrrbb"},  // the shared edge 2.5 rounds to 3
        {"same", 10, "rrrrrbbbbb"},
        {"four times", 40, std::string(20, 'r') + std::string(20, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(c.size, c.size, kWhite);
        DC dc(image);
        back->Play(dc, {0, 0, c.size, c.size});
        EXPECT_EQ(columns(image), c.expected);
    }
    Image scaled(30, 30, kWhite);
    {
        DC dc(scaled);
        back->Scaled(3).Play(dc);
    }
    // Scaled by 3, the shared edge at 5 lands exactly on 15, so each colour gets 15 columns.
    EXPECT_EQ(columns(scaled), std::string(15, 'r') + std::string(15, 'b'));
}

TEST_F(PictureTest, SavesAndLoadsAFile) {
    Picture picture = Recorded();
    auto path = (std::filesystem::temp_directory_path() / ("zv_pic_" + std::to_string(::getpid()) + ".emf")).string();
    ASSERT_TRUE(picture.SaveEmf(path, {0, 0, 3175, 2117}, "zentavo2"));
    std::optional<Picture> back = Picture::LoadEmf(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(Played(*back) == Direct());
    std::remove(path.c_str());
    // Once the file is deleted, loading must fail instead of yielding a picture.
    EXPECT_FALSE(Picture::LoadEmf(path).has_value());
}

struct BadRow {
    const char* name;
    std::vector<uint8_t> bytes;
};

TEST_F(PictureTest, DamagedMetafilesAreRefused) {
    std::vector<uint8_t> good = Recorded().ToEmf({0, 0, 100, 100}, "");
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> badSignature = good;
    // Byte 40 is the first byte of the signature checked in the header test, and flipping all its
    // bits spoils it.
    badSignature[40] ^= 0xff;
    std::vector<uint8_t> badSize = good;
    badSize[108 + 4] = 0x03;  // a record size that is not a multiple of four
    const BadRow rows[] = {{"empty", {}}, {"truncated", truncated}, {"signature", badSignature}, {"record size", badSize}};
    for (const BadRow& r : rows) {
        EXPECT_FALSE(Picture::FromEmf(r.bytes).has_value()) << r.name;
    }
}

}  // namespace
}  // namespace zv::platform

namespace zv::platform {
namespace {

// Reads the whole file in binary mode. A missing file gives an empty string, which fails the
// checks below.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(PictureExport, SvgAndPdfFiles) {
    test::App();
    Picture picture = Recorded();
    auto dir = std::filesystem::temp_directory_path();
    std::string svg = (dir / ("zv_pic_" + std::to_string(::getpid()) + ".svg")).string();
    std::string pdf = (dir / ("zv_pic_" + std::to_string(::getpid()) + ".pdf")).string();
    ASSERT_TRUE(picture.SaveSvg(svg, "curva"));
    ASSERT_TRUE(picture.SavePdf(pdf, "curva"));
    std::string svgText = ReadAll(svg);
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
    // #c80000 is Rgb(200, 0, 0), the pen colour of DrawScene's first line, written as hex.
    EXPECT_NE(svgText.find("#c80000"), std::string::npos) << "the red line's colour";
    EXPECT_EQ(ReadAll(pdf).substr(0, 4), "%PDF");
    std::remove(svg.c_str());
    std::remove(pdf.c_str());
}

}  // namespace
}  // namespace zv::platform
