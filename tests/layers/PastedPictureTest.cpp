/*
 * Tests pasted pictures. MetafilePixelSize reads an enhanced metafile header's frame and turns it
 * into pixels, and FitPictureSize shrinks that size to the room on the screen. WritePictures and
 * ReadPictures store the list with rectangles, transparency, anchors and metafile bytes. The
 * reader also accepts an older layout without anchors and refuses a byte count that runs past the
 * data. PixelsToCentimetres and CentimetresToWorld convert sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layers/PastedPicture.h"

namespace {

using namespace zv;

// The first 40 bytes of an enhanced metafile's header with that frame (0.01 mm).
std::vector<uint8_t> HeaderWithFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    BinaryWriter w;
    w.I32(1);    // the header record
    w.I32(108);  // its size
    for (int k = 0; k < 4; ++k) w.I32(0);  // bounds
    // The frame follows the type, size and four bounds, at bytes 24 to 39.
    for (int32_t v : {left, top, right, bottom}) w.I32(v);
    return w.bytes();
}

TEST(PastedPictureSize, TheFrameGivesTheScreenSize) {
    // 5.08 cm x 2.54 cm at 96 pixels per inch: 192 x 96 pixels.
    const auto s = MetafilePixelSize(HeaderWithFrame(0, 0, 5080, 2540), 96);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (PixelSize{192, 96}));
    EXPECT_FALSE(MetafilePixelSize(HeaderWithFrame(0, 0, 0, 2540), 96)) << "an empty frame";
    std::vector<uint8_t> notEmf = HeaderWithFrame(0, 0, 5080, 2540);
    notEmf[0] = 2;
    EXPECT_FALSE(MetafilePixelSize(notEmf, 96)) << "no header record";
    EXPECT_FALSE(MetafilePixelSize({1, 0, 0, 0}, 96)) << "too short";
}

TEST(PastedPictureSize, APictureTooLargeShrinksKeepingItsProportions) {
    const struct {
        const char* name;
        PixelSize natural;
        int32_t right, below;
        PixelSize fitted;
    } cases[] = {
        {"room enough", {200, 100}, 300, 300, {200, 100}},
        {"exactly the room", {200, 100}, 200, 100, {200, 100}},
        {"too wide", {200, 100}, 100, 300, {100, 50}},
        {"too tall", {200, 100}, 300, 40, {80, 40}},
        {"too wide, then still too tall", {200, 100}, 150, 60, {120, 60}},
    };
    // An axis over its room scales both sides by the same factor: 200 × 100 into 150 wide is 150 ×
    // 75, still over 60 tall, so it becomes 120 × 60.
    for (const auto& c : cases) EXPECT_EQ(FitPictureSize(c.natural, c.right, c.below), c.fitted) << c.name;
}

TEST(PastedPictureList, PicturesComeBackWithTheirAnchorsAndBytes) {
    std::vector<PastedPicture> pictures(2);
    pictures[0].rect = {-1, 1, -0.5L, 0.5L};
    pictures[0].transparent = 0;
    pictures[0].anchor = 3;
    pictures[0].metafile = HeaderWithFrame(0, 0, 100, 100);
    pictures[1].metafile = {9, 8, 7};
    BinaryWriter w;
    WritePictures(pictures, w);
    const std::vector<uint8_t>& b = w.bytes();
    // The count is written negated, -2 for two pictures, marking the layout that carries anchors.
    EXPECT_EQ(static_cast<int16_t>(b[0] | (b[1] << 8)), -2);
    BinaryReader r(b);
    std::vector<PastedPicture> back;
    ASSERT_EQ(ReadPictures(r, back), err::kOk);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].rect, pictures[0].rect);
    EXPECT_EQ(back[0].transparent, 0);
    EXPECT_EQ(back[0].anchor, 3);
    EXPECT_EQ(back[0].metafile, pictures[0].metafile);
    // The second picture's anchor was never set and comes back as -1, the same value the older
    // layout gets.
    EXPECT_EQ(back[1].anchor, -1);
    EXPECT_EQ(back[1].metafile, pictures[1].metafile);
}

TEST(PastedPictureList, AnOlderListHasNoAnchorsAndASizeBeyondTheFileIsRefused) {
    BinaryWriter old;
    // A positive count marks the older layout: per picture four 10-byte reals, a transparency
    // byte, a 32-bit byte count and the bytes, with no anchor.
    old.I16(1);
    for (int k = 0; k < 4; ++k) old.Real10(k);
    old.U8(0);
    old.I32(2);
    old.Bytes(std::vector<uint8_t>{5, 6});
    BinaryReader r(old.bytes());
    std::vector<PastedPicture> back;
    ASSERT_EQ(ReadPictures(r, back), err::kOk);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].anchor, -1);
    EXPECT_EQ(back[0].metafile, (std::vector<uint8_t>{5, 6}));

    BinaryWriter damaged;
    damaged.I16(1);
    for (int k = 0; k < 4; ++k) damaged.Real10(k);
    damaged.U8(0);
    // A byte count of 1000 with no bytes after it claims more than the data holds.
    damaged.I32(1000);
    BinaryReader d(damaged.bytes());
    // kept starts with one entry to show that a failed read leaves the list as it was.
    std::vector<PastedPicture> kept(1);
    EXPECT_NE(ReadPictures(d, kept), err::kOk);
    EXPECT_EQ(kept.size(), 1u) << "the list is left as it was";
}

TEST(PastedPictureList, CentimetresAndWorldSizeConvertBothWays) {
    // 96 pixels at 96 per inch is one inch.
    EXPECT_NEAR(static_cast<double>(PixelsToCentimetres(96, 96)), 2.54, 1e-12);
    // 2.54 cm at 96 pixels per inch is 96 pixels of 0.05 units.
    EXPECT_NEAR(static_cast<double>(CentimetresToWorld(2.54L, 0.05L, 96)), 4.8, 1e-12);
}

}  // namespace
