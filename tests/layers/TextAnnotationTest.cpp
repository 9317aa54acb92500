/*
 * Tests text annotations. PackAnnotation writes a fixed-size binary record and UnpackAnnotation
 * reads it back; degrees and the escapement in tenths are converted both ways. The tests also
 * cover replacing hyphens with a character code, hit testing of plain and turned text boxes, and
 * operations on whole annotation lists. The record test checks chosen bytes at fixed offsets, with
 * multi-byte values low byte first, then packs the unpacked record again to show nothing is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/TextAnnotation.h"
#include "support/RealNear.h"

namespace {

using namespace zv;
using zv::test::NearReal;

// Every field gets a distinct value so each byte check can only match its own field.
TEST(AnnotationRecord, FieldsSitAtTheirOffsetsAndComeBackWhole) {
    TextAnnotation a;
    a.number = 3;
    a.transparent = 1;
    a.text = "f(x) = x-1";
    a.colour = 0x00112233;
    a.leftX = -1.25L;
    a.rightX = 2.5L;
    a.bottomY = -0.75L;
    a.topY = 4;
    a.font.escapement = 300;
    a.font.SetFaceName("Arial");
    a.pointSize = 14;
    a.anchor = 7;
    a.visible = 0;
    a.definition = 1004;
    BinaryWriter w;
    PackAnnotation(a, w);
    const std::vector<uint8_t>& b = w.bytes();
    ASSERT_EQ(b.size(), kAnnotationBytes);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3], 'f');
    EXPECT_EQ(b[63], 0);  // the text's last byte is always its end
    // The colour's low byte 0x33 comes first at offset 64, so the value is stored little-endian.
    EXPECT_EQ(b[64], 0x33);
    EXPECT_EQ(b[108 + 8], 0x2C);  // escapement 300 = 0x12C
    EXPECT_EQ(b[168], 14);
    // These four bytes are zero however the annotation is filled.
    for (std::size_t k = 170; k < 174; ++k) EXPECT_EQ(b[k], 0) << "link byte " << k;
    EXPECT_EQ(b[174], 7);
    EXPECT_EQ(b[176], 0);
    // The definition is two bytes, low byte first: 1004 is 0xEC then 0x03.
    EXPECT_EQ(b[177] | (b[178] << 8), 1004);

    BinaryReader r(b);
    TextAnnotation back;
    ASSERT_EQ(UnpackAnnotation(r, back), err::kOk);
    BinaryWriter again;
    PackAnnotation(back, again);
    EXPECT_EQ(again.bytes(), b);
}

// The text starts at byte 3 and byte 63 is always its end, which leaves 60 bytes for characters,
// so 75 characters come back as 60.
TEST(AnnotationRecord, ALongTextIsCutToSixtyCharacters) {
    TextAnnotation a;
    a.text = std::string(75, 'a');
    BinaryWriter w;
    PackAnnotation(a, w);
    BinaryReader r(w.bytes());
    TextAnnotation back;
    ASSERT_EQ(UnpackAnnotation(r, back), err::kOk);
    EXPECT_EQ(back.text, std::string(60, 'a'));
}

// One byte short of kAnnotationBytes is refused rather than read in part.
TEST(AnnotationRecord, AShortRecordIsRefused) {
    std::vector<uint8_t> bytes(kAnnotationBytes - 1, 0);
    BinaryReader r(bytes);
    TextAnnotation back;
    EXPECT_NE(UnpackAnnotation(r, back), err::kOk);
}

// The degrees are taken modulo 360 with the sign kept, then times ten: -370 gives -10 degrees,
// which is -100 tenths.
TEST(AnnotationAngle, DegreesBecomeTenthsModuloAFullTurn) {
    const struct {
        const char* name;
        int32_t degrees;
        int32_t tenths;
    } cases[] = {
        {"a plain angle", 30, 300},
        {"past a full turn", 370, 100},
        {"a negative angle keeps its sign", -30, -300},
        {"a full turn is none", 360, 0},
        {"below minus a full turn", -370, -100},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapementOfDegrees(c.degrees), c.tenths) << c.name;
    EXPECT_EQ(DegreesOfEscapement(-300), -30);
    EXPECT_EQ(DegreesOfEscapement(455), 45);  // halves go toward zero
}

// Every hyphen is replaced, but only by codes 1 to 255; 0, 256 and negative codes leave the text
// as it is.
TEST(AnnotationHyphens, OnlyACodeWithinOneTo255ReplacesThem) {
    const struct {
        const char* name;
        int32_t code;
        std::string expected;
    } cases[] = {
        {"ASCII 150, the long dash", 150, "a\x96" "b\x96" "c"},
        {"the lowest code", 1, "a\x01" "b\x01" "c"},
        {"the highest code", 255, "a\xFF" "b\xFF" "c"},
        {"0 leaves the text", 0, "a-b-c"},
        {"256 leaves the text", 256, "a-b-c"},
        {"a negative code leaves the text", -45, "a-b-c"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceHyphens("a-b-c", c.code), c.expected) << c.name;
}

// The box is 40 by 12 pixels, unturned. Points on its left, right and bottom edges miss, while
// (39,11) is the farthest point that still hits.
TEST(AnnotationHitTest, AnUnturnedBoxExcludesItsEdges) {
    const struct {
        const char* name;
        int x, y;
        bool hit;
    } cases[] = {
        {"inside", 10, 5, true},
        {"on the left edge", 0, 5, false},
        {"on the right edge", 40, 5, false},
        {"just inside the far corner", 39, 11, true},
        {"on the bottom edge", 10, 12, false},
        {"left of the box", -3, 5, false},
    };
    for (const auto& c : cases) EXPECT_EQ(BoxContains(c.x, c.y, 40, 12, 0), c.hit) << c.name;
}

TEST(AnnotationHitTest, ATurnedBoxIsHitInsideItsTurnedShapeOnly) {
    // 60 x 12 pixels turned by 30 degrees: the baseline rises to the right.
    const BoxSides s = RotatedSides(60, 12, 300);
    EXPECT_EQ(s.ux, 52);
    EXPECT_EQ(s.uy, -30);
    EXPECT_EQ(s.vx, 6);
    EXPECT_EQ(s.vy, 10);
    const struct {
        const char* name;
        int x, y;
        bool hit;
    } cases[] = {
        {"along the turned baseline", 40, -18, true},
        {"where the unturned box would be", 40, 6, false},
        {"beyond the turned box's end", 56, -28, false},
        {"just below the corner, inside", 4, 4, true},
    };
    for (const auto& c : cases) EXPECT_EQ(BoxContains(c.x, c.y, 60, 12, 300), c.hit) << c.name;
}

// Only texts anchored with kAnchorFrame move. With these four sizes, x doubles (2 to 4) and y
// halves (-1 to -0.5).
TEST(AnnotationLists, FrameTextsScaleWithTheViewAndOthersStay) {
    std::vector<TextAnnotation> list(3);
    list[0].anchor = kAnchorFrame;
    list[0].leftX = 2;
    list[0].topY = -1;
    list[1].anchor = kAnchorFigure;
    list[1].leftX = 2;
    list[2].anchor = 0;
    list[2].leftX = 2;
    RescaleFrameTexts(list, 10, 2.5L, 5, 5);
    EXPECT_TRUE(NearReal(list[0].leftX, 4, 1e-18L));
    EXPECT_TRUE(NearReal(list[0].topY, -0.5L, 1e-18L));
    EXPECT_EQ(list[1].leftX, 2);
    EXPECT_EQ(list[2].leftX, 2);
    // A view without size gives no ratio: nothing moves.
    RescaleFrameTexts(list, 10, 10, 0, 5);
    EXPECT_TRUE(NearReal(list[0].leftX, 4, 1e-18L));
}

// The first text is hidden, so the first toggle shows all three, even one already shown. The
// second hides them all. An empty list returns false.
TEST(AnnotationLists, ShowingAndHidingFollowsTheFirstText) {
    std::vector<TextAnnotation> list(3);
    list[0].visible = 0;
    list[2].visible = 0;
    ASSERT_TRUE(ToggleVisibility(list));
    for (const TextAnnotation& a : list) EXPECT_EQ(a.visible, 1);
    ASSERT_TRUE(ToggleVisibility(list));
    for (const TextAnnotation& a : list) EXPECT_EQ(a.visible, 0);
    std::vector<TextAnnotation> none;
    EXPECT_FALSE(ToggleVisibility(none));
}

}  // namespace
