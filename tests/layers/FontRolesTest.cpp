/*
 * Tests the 60-byte font record and the built-in font roles. WriteLogFont lays out a LogFont
 * through BinaryWriter, and ReadLogFont reads it back through BinaryReader, whose ok flag reports
 * short input. SetFaceName and FaceName keep the face name inside its fixed field.
 * DefaultFontRoles builds the ten roles for a given pixels-per-inch value, with heights from
 * FontHeightForPoints.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layers/FontRoles.h"

namespace {

// Every field gets a distinct non-zero value, so a field written in the wrong place or with the
// wrong width shows up both in the byte layout and in the round trip.
zv::LogFont SampleFont() {
    zv::LogFont f;
    f.height = -17;
    f.width = 3;
    f.escapement = 900;
    f.orientation = -900;
    f.weight = 700;
    f.italic = 1;
    f.underline = 1;
    f.strikeOut = 1;
    f.charSet = 2;
    f.outPrecision = 3;
    f.clipPrecision = 4;
    f.quality = 5;
    f.pitchAndFamily = 34;
    f.SetFaceName("Arial");
    return f;
}

TEST(LogFontRecord, SixtyBytesFieldByField) {
    zv::BinaryWriter w;
    zv::WriteLogFont(w, SampleFont());
    const std::vector<uint8_t>& b = w.bytes();
    ASSERT_EQ(b.size(), zv::kLogFontBytes);
    const std::vector<uint8_t> head(b.begin(), b.begin() + 28);
    // Five little-endian 32-bit fields come first, then eight single bytes: -17 is EF FF FF FF,
    // 900 is 0x0384, -900 is 0xFFFFFC7C and 700 is 0x02BC.
    const std::vector<uint8_t> expected = {0xEF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0x84, 0x03, 0, 0, 0x7C, 0xFC,
                                           0xFF, 0xFF, 0xBC, 0x02, 0, 0, 1, 1, 1,    2,    3, 4, 5,    34};
    EXPECT_EQ(head, expected);
    // The face name fills the 32 bytes from offset 28 to 59: "Arial" ends with a zero at 33, and
    // the field's last byte is zero.
    EXPECT_EQ(b[28], 'A');
    EXPECT_EQ(b[32], 'l');
    EXPECT_EQ(b[33], 0);
    EXPECT_EQ(b[59], 0);
}

TEST(LogFontRecord, RoundTrips) {
    zv::BinaryWriter w;
    zv::WriteLogFont(w, SampleFont());
    zv::BinaryReader r(w.bytes());
    // The reader must consume exactly the 60 bytes and stay ok.
    EXPECT_EQ(zv::ReadLogFont(r), SampleFont());
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(LogFontRecord, FaceNameAlwaysEndsInsideItsField) {
    std::vector<uint8_t> bytes(zv::kLogFontBytes, 'x');
    zv::BinaryReader r(bytes);
    const zv::LogFont f = zv::ReadLogFont(r);
    // With no zero in the field, only 31 of its 32 bytes become the name; a longer name set by
    // SetFaceName is cut to the same 31.
    EXPECT_EQ(f.FaceName(), std::string(31, 'x'));

    zv::LogFont g;
    g.SetFaceName(std::string(40, 'y'));
    EXPECT_EQ(g.FaceName(), std::string(31, 'y'));
}

TEST(LogFontRecord, ShortInputIsDamaged) {
    // One byte short of a full record.
    std::vector<uint8_t> bytes(59, 0);
    zv::BinaryReader r(bytes);
    zv::ReadLogFont(r);
    EXPECT_FALSE(r.ok());
}

TEST(FontRoles, BuiltInFonts) {
    struct Case {
        const char* name;
        int role;
        const char* face;
        int points;
        int height96;
        int charSet;
        int pitchAndFamily;
    };
    const Case cases[] = {
        {"general", 0, "Courier New", 12, -16, 0, 49},
        {"axis numbers in the symbol font", 1, "Symbol", 10, -13, 2, 49},
        {"equations", 2, "Courier New", 10, -13, 0, 49},
        {"small", 3, "Courier New", 8, -11, 0, 49},
        {"large text", 4, "Times New Roman", 12, -16, 0, 2},
        {"axis names", 5, "Times New Roman", 10, -13, 0, 2},
        {"tables", 6, "Courier New", 10, -13, 0, 49},
        {"inventory", 7, "Courier New", 10, -13, 0, 49},
        {"coordinates", 8, "Courier New", 10, -13, 0, 49},
        {"last", 9, "Courier New", 10, -13, 0, 49},
    };
    // At 96 pixels per inch, 12 pt gives -16, 10 pt gives -13 and 8 pt gives -11, as
    // FontHeightForPoints computes.
    const zv::FontRoles roles = zv::DefaultFontRoles(96);
    for (const Case& c : cases) {
        const zv::FontRole& f = roles[static_cast<std::size_t>(c.role)];
        EXPECT_EQ(f.record.FaceName(), c.face) << c.name;
        EXPECT_EQ(f.points, c.points) << c.name;
        EXPECT_EQ(f.record.height, c.height96) << c.name;
        EXPECT_EQ(f.record.charSet, c.charSet) << c.name;
        EXPECT_EQ(f.record.pitchAndFamily, c.pitchAndFamily) << c.name;
        EXPECT_EQ(f.record.weight, 400) << c.name;
        EXPECT_EQ(f.record.italic + f.record.underline + f.record.strikeOut, 0) << c.name;
        EXPECT_EQ(f.record.outPrecision, 8) << c.name;
        EXPECT_EQ(f.record.clipPrecision, 2) << c.name;
        EXPECT_EQ(f.record.quality, 1) << c.name;
        EXPECT_EQ(f.colour, zv::Rgb(0, 0, 0)) << c.name;
        EXPECT_FALSE(f.effectsAllowed) << c.name;
        EXPECT_EQ(f.titleString, 63) << c.name;
    }
}

TEST(FontRoles, HeightFromPointsRoundsLikeTheDevice) {
    struct Case {
        int points, ppi, height;
    };
    // The height is minus points × ppi / 72, rounded to nearest: 10 × 96 / 72 = 13.33 gives -13,
    // and 8 × 96 / 72 = 10.67 gives -11. A negative point size gives a positive height.
    const Case cases[] = {{12, 96, -16}, {10, 96, -13}, {8, 96, -11}, {12, 600, -100}, {9, 96, -12}, {-10, 96, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(zv::FontHeightForPoints(c.points, c.ppi), c.height) << c.points << " pt at " << c.ppi;
}

}  // namespace
