// The stored item record: every offset and default, the polynomial points,
// the repairs of a damaged record, and the small records an item owns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "plot2d/PlotItem.h"

namespace zv {
namespace {

// A record image built from offsets alone, independent of the item code.
struct RecordImage {
    // A zeroed buffer of record size. I16 writes the low byte first, so -1 becomes ff ff. R keeps
    // only the first ten bytes of a Real, which is why the real offsets step by 10.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kPlotItemBytes, 0);
    void I16(std::size_t off, int16_t v) {
        bytes[off] = static_cast<uint8_t>(v & 0xff);
        bytes[off + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xff);
    }
    void U8(std::size_t off, uint8_t v) { bytes[off] = v; }
    void R(std::size_t off, Real v) {
        uint8_t raw[sizeof(Real)] = {};
        std::memcpy(raw, &v, sizeof(Real));
        std::memcpy(&bytes[off], raw, 10);
    }
};

// The defaults of a new record of the kind, offset by offset.
RecordImage DefaultImage(int16_t kind) {
    // The box corners sit at 161 + 30·b, so the ones at 191 and 251 are the upper box and the
    // saved upper box, each (1, 1, 1). Offset 26 depends on kinds above 400, and offsets 28 and 34
    // on kind 201.
    RecordImage r;
    r.I16(0, kind);
    r.I16(4, -1);
    r.I16(6, -1);
    r.I16(12, 1);
    r.I16(14, 20);
    r.I16(16, 1);
    r.I16(18, 15);
    r.I16(20, 5);
    r.I16(22, 22);
    r.I16(26, kind > 400 ? 4 : 0);
    r.I16(28, kind == 201 ? 50 : 0);
    r.I16(34, kind == 201 ? 10 : 0);
    r.I16(40, 1);
    r.I16(42, 20);
    r.I16(44, 50);
    r.U8(48, 1);
    r.U8(52, 1);
    r.U8(53, 1);
    r.U8(54, 1);
    r.R(61, 0.1L);
    r.R(71, 0);
    r.R(81, 1);
    r.R(91, -5);
    r.R(101, 5);
    for (std::size_t off : {111, 113, 115}) r.I16(off, 36);
    r.I16(117, 150);
    r.I16(119, 150);
    r.R(141, 1);
    r.R(151, 1);
    for (std::size_t k = 0; k < 3; ++k) {
        r.R(191 + 10 * k, 1);
        r.R(251 + 10 * k, 1);
    }
    r.I16(463, 1);
    return r;
}

struct KindRow {
    const char* name;
    int16_t kind;
};

class DefaultRecord : public ::testing::TestWithParam<KindRow> {};

TEST_P(DefaultRecord, PacksToTheTableDefaults) {
    BinaryWriter w;
    PackPlotItem(MakeDefaultItem(GetParam().kind), w);
    ASSERT_EQ(w.size(), kPlotItemBytes);
    const std::vector<uint8_t> expected = DefaultImage(GetParam().kind).bytes;
    // The ASSERT stops at the first differing byte and names its offset.
    for (std::size_t i = 0; i < kPlotItemBytes; ++i) ASSERT_EQ(w.bytes()[i], expected[i]) << "offset " << i;
}

TEST_P(DefaultRecord, ReadsBackToTheSameBytes) {
    BinaryWriter w;
    PackPlotItem(MakeDefaultItem(GetParam().kind), w);
    BinaryReader r(w.bytes());
    PlotItem back;
    ASSERT_EQ(UnpackPlotItem(r, back), err::kOk);
    // Unpacking must use exactly one record, and packing it again must give the same bytes.
    EXPECT_EQ(r.position(), kPlotItemBytes);
    BinaryWriter again;
    PackPlotItem(back, again);
    EXPECT_EQ(again.bytes(), w.bytes());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultRecord,
                         ::testing::Values(KindRow{"Explicit", 201}, KindRow{"Parametric", 203},
                                           KindRow{"Segment", 205}, KindRow{"Series", 218},
                                           KindRow{"Surface", 301}, KindRow{"Mapping", 402}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every field set to a value unlike its default lands on its own offset.
TEST(PlotItemRecord, EveryFieldAtItsOffset) {
    PlotItem p = MakeDefaultItem(203);
    RecordImage r;
    int16_t w = 100;
    // Each word gets the next counter value (101, 102, …), so a field written to another field's
    // offset shows up as a wrong number there.
    auto word = [&](int16_t& field, std::size_t off) {
        field = ++w;
        r.I16(off, field);
    };
    word(p.kind, 0);
    // The kind takes a counter value and is then set back to 203, so the next field still gets a
    // fresh value.
    p.kind = 203;
    r.I16(0, 203);
    word(p.derivation, 2), word(p.source, 4), word(p.raw.at6, 6), word(p.taylorDegree, 8), word(p.raw.at10, 10);
    word(p.density, 12), word(p.raw.at14, 14), word(p.raw.at16, 16), word(p.fieldLength, 18);
    word(p.colour2, 20), word(p.colour3, 22), word(p.raw.at24, 24), word(p.mappingValue, 26);
    word(p.familyDelay, 28), word(p.arrowSizeLess10, 30), word(p.raw.at32, 32), word(p.webSteps, 34);
    word(p.raw.at36, 36), word(p.raw.at38, 38);
    p.familyParameter = 7, r.I16(40, 7);
    p.familySteps = -30, r.I16(42, -30);
    word(p.tableRows, 44);
    uint8_t* flags[] = {&p.isFamily, &p.lockedInterval, &p.visible, &p.densityAt, &p.raw.at50, &p.raw.at51,
                        &p.windowLimit, &p.fieldTimeFree, &p.raw.at54, &p.raw.at55, &p.raw.at56, &p.raw.at57,
                        &p.raw.at58, &p.raw.at59, &p.raw.at60};
    // The fifteen flags at offsets 46 to 60 alternate 0 and 1, starting with 0 for isFamily.
    for (std::size_t k = 0; k < 15; ++k) {
        *flags[k] = static_cast<uint8_t>((k % 2) ? 1 : 0);
        r.U8(46 + k, *flags[k]);
    }
    // Each real adds 1.125 first, giving 1.375, 2.5, 3.625 and so on; all are exact in binary, so
    // the bytes compare exactly.
    Real v = 0.25L;
    auto real = [&](Real& field, std::size_t off) {
        field = (v += 1.125L);
        r.R(off, field);
    };
    real(p.raw.at61, 61), real(p.familyMin, 71), real(p.familyMax, 81), real(p.tableStart, 91);
    real(p.tableEnd, 101);
    word(p.raw.at111, 111), word(p.raw.at113, 113), word(p.raw.at115, 115), word(p.resolution1, 117);
    word(p.resolution2, 119);
    real(p.lower, 121), real(p.lower2, 131), real(p.upper, 141), real(p.upper2, 151);
    Vec3* boxes[] = {&p.boxLo, &p.boxHi, &p.savedBoxLo, &p.savedBoxHi};
    for (std::size_t b = 0; b < 4; ++b) {
        real(boxes[b]->x, 161 + 30 * b);
        real(boxes[b]->y, 171 + 30 * b);
        real(boxes[b]->z, 181 + 30 * b);
    }
    real(p.raw.at281, 281), real(p.raw.at291, 291), real(p.raw.at301, 301), real(p.raw.at311, 311);
    real(p.raw.at321, 321), real(p.raw.at331, 331), real(p.raw.at341, 341), real(p.raw.at351, 351);
    real(p.raw.at361, 361), real(p.arrowT, 371);
    // Five reals in a row at 381, 391, 401, 411 and 421.
    for (std::size_t k = 0; k < 5; ++k) real(p.raw.at381[k], 381 + 10 * k);
    real(p.raw.at431, 431), real(p.raw.at441, 441), real(p.raw.at451, 451);
    word(p.colour, 461);
    p.penWidth = 30, r.I16(463, 30);
    p.lineStyle = 2, r.I16(465, 2);

    BinaryWriter out;
    PackPlotItem(p, out);
    ASSERT_EQ(out.size(), kPlotItemBytes);
    for (std::size_t i = 0; i < kPlotItemBytes; ++i) ASSERT_EQ(out.bytes()[i], r.bytes[i]) << "offset " << i;
}

TEST(PlotItemRecord, PolynomialPointsOccupyTheMarkerFieldsOnlyOnFile) {
    PlotItem p = MakeDefaultItem(201);
    p.InterpolatingPolynomial() = 1;
    AllocateItemBuffers(p);
    ASSERT_EQ(p.points.size(), 9u);
    // Point k is (k − 4, k²/3); point 3, for example, is (-1, 3).
    for (int k = 0; k < 9; ++k) p.points[k] = {Real(k) - 4, Real(k * k) / 3, 0};
    p.raw.at431 = 7;  // a value the record has no room for while the points are there
    BinaryWriter out;
    PackPlotItem(p, out);
    RecordImage expected;
    // Point k goes to x at 281 + 20·k and y at 291 + 20·k, so the nine points fill bytes 281 to
    // 460 and z is not stored.
    for (std::size_t k = 0; k < 9; ++k) {
        expected.R(281 + 20 * k, p.points[k].x);
        expected.R(291 + 20 * k, p.points[k].y);
    }
    for (std::size_t i = 281; i < 461; ++i) ASSERT_EQ(out.bytes()[i], expected.bytes[i]) << "offset " << i;

    BinaryReader in(out.bytes());
    PlotItem back;
    ASSERT_EQ(UnpackPlotItem(in, back), err::kOk);
    ASSERT_EQ(back.points.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(back.points[k].x, p.points[k].x);
        EXPECT_EQ(back.points[k].y, p.points[k].y);
    }
    // The bytes at 351 hold point 3's y, which is 3, yet raw.at351 reads back 0. While points are
    // present those raw fields are cleared rather than read.
    EXPECT_EQ(back.raw.at431, 0);
    EXPECT_EQ(back.raw.at351, 0);
}

TEST(PlotItemRecord, ShortRecordIsDamage) {
    BinaryWriter w;
    PackPlotItem(MakeDefaultItem(201), w);
    // One byte short must be refused, and out keeps kind 209.
    std::vector<uint8_t> cut(w.bytes().begin(), w.bytes().end() - 1);
    BinaryReader r(cut);
    PlotItem out = MakeDefaultItem(209);
    EXPECT_NE(UnpackPlotItem(r, out), err::kOk);
    EXPECT_EQ(out.kind, 209);
}

TEST(PlotItemRecord, UnknownKindIsDamage) {
    // PackPlotItem writes these kinds anyway; it is the read that refuses each of them.
    for (int16_t kind : {0, 200, 220, 300, 318, 404, -201}) {
        PlotItem p = MakeDefaultItem(201);
        p.kind = kind;
        BinaryWriter w;
        PackPlotItem(p, w);
        BinaryReader r(w.bytes());
        PlotItem out;
        EXPECT_EQ(UnpackPlotItem(r, out), err::kNoSePuedeAbrir) << kind;
    }
}

// Values a dialog refuses come back as the kind's defaults.
struct RepairRow {
    const char* name;
    void (*damage)(PlotItem&);
    bool (*repaired)(const PlotItem&);
};

// Density 0 and 10001 become 1, but -10000 is kept. A pen width of 31 becomes 1, family letter 18
// becomes 1 and a delay of 32751 becomes 50. Flag 2 becomes 1. A NaN bound resets both bounds to 0
// and 1, upper below lower gets lower + 1 (3 gives 4), and an infinite marker becomes 0.
const RepairRow kRepairs[] = {
    {"DensityZero", [](PlotItem& p) { p.density = 0; }, [](const PlotItem& p) { return p.density == 1; }},
    {"DensityTooLarge", [](PlotItem& p) { p.density = 10001; }, [](const PlotItem& p) { return p.density == 1; }},
    {"DensityNegativeKept", [](PlotItem& p) { p.density = -10000; },
     [](const PlotItem& p) { return p.density == -10000; }},
    {"PenWidth", [](PlotItem& p) { p.penWidth = 31; }, [](const PlotItem& p) { return p.penWidth == 1; }},
    {"FamilyLetterR", [](PlotItem& p) { p.familyParameter = 18; },
     [](const PlotItem& p) { return p.familyParameter == 1; }},
    {"FamilyDelay", [](PlotItem& p) { p.familyDelay = 32751; },
     [](const PlotItem& p) { return p.familyDelay == 50; }},
    {"FlagTwo", [](PlotItem& p) { p.visible = 2; }, [](const PlotItem& p) { return p.visible == 1; }},
    {"BoundNaN", [](PlotItem& p) { p.lower = NAN; },
     [](const PlotItem& p) { return p.lower == 0 && p.upper == 1; }},
    {"UpperBelowLower", [](PlotItem& p) { p.lower = 3, p.upper = 2; },
     [](const PlotItem& p) { return p.lower == 3 && p.upper == 4; }},
    {"InfiniteMarker", [](PlotItem& p) { p.UpperEndCircle() = INFINITY; },
     [](const PlotItem& p) { return p.UpperEndCircle() == 0; }},
};

class RepairOnRead : public ::testing::TestWithParam<RepairRow> {};

TEST_P(RepairOnRead, GivesTheDefaultBack) {
    PlotItem p = MakeDefaultItem(201);
    // The damage survives packing; the repair happens only in UnpackPlotItem.
    GetParam().damage(p);
    BinaryWriter w;
    PackPlotItem(p, w);
    BinaryReader r(w.bytes());
    PlotItem out;
    ASSERT_EQ(UnpackPlotItem(r, out), err::kOk);
    EXPECT_TRUE(GetParam().repaired(out));
}

INSTANTIATE_TEST_SUITE_P(Fields, RepairOnRead, ::testing::ValuesIn(kRepairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemResults, RecordIs78BytesAndRoundTrips) {
    ItemResult res{7, {1.5L, -2, 3, 4}, "cero", 2};
    BinaryWriter w;
    PackItemResult(res, w);
    ASSERT_EQ(w.size(), kItemResultBytes);
    // A 2-byte key plus four ten-byte reals put the label at 42, and 30 label bytes put the count
    // at 72.
    EXPECT_EQ(w.bytes()[42], 'c');  // label after the key and four reals
    EXPECT_EQ(w.bytes()[72], 2);    // count after the 30 label bytes
    BinaryReader r(w.bytes());
    ItemResult back;
    ASSERT_EQ(UnpackItemResult(r, back), err::kOk);
    EXPECT_EQ(back.key, 7);
    EXPECT_EQ(back.values[0], 1.5L);
    EXPECT_EQ(back.label, "cero");
    EXPECT_EQ(back.count, 2);
}

TEST(ItemResults, EqualResultIsNotAddedTwice) {
    PlotItem p = MakeDefaultItem(201);
    EXPECT_TRUE(AddItemResult(p, {1, {2, 5, 0, 0}, "a", 1}));
    // With count 1 only the first value is compared, and 2 + 1e-14 counts as equal to 2. The entry
    // is refused even though its second value and label differ.
    EXPECT_FALSE(AddItemResult(p, {1, {2 + 1e-14L, 9, 0, 0}, "b", 1}));  // only one value counts
    // Count 2 also compares the second value, 9 against 5, so this one is added.
    EXPECT_TRUE(AddItemResult(p, {1, {2, 9, 0, 0}, "c", 2}));
    // A different key is a new result even with the same values.
    EXPECT_TRUE(AddItemResult(p, {3, {2, 5, 0, 0}, "d", 1}));
    ASSERT_EQ(p.results.size(), 3u);
    EXPECT_EQ(p.results.front().label, "d");  // newest first
}

TEST(ItemAttachments, RecordIs95BytesAndFormulasFollowAbove1000) {
    ItemAttachment a;
    a.start = {1, 2, 3};
    a.type = 1001;
    a.serial = 9;
    a.velocityTrees = {0, 8, -1};
    a.formulas = {"x", "y", "t", ""};
    BinaryWriter w;
    PackItemAttachment(a, w);
    // 1001 is 0x03E9, written low byte first.
    EXPECT_EQ(w.bytes()[30], 0xE9);  // 1001 at offset 30
    EXPECT_EQ(w.bytes()[77], 9);     // serial
    EXPECT_EQ(w.bytes()[87], 8);     // second velocity selector
    // Type 1001 is above 1000, so its four formulas follow the record. Three one-letter formulas
    // and one empty one add 15 bytes.
    EXPECT_EQ(w.size(), kItemAttachmentBytes + 3 * 4 + 3);
    BinaryReader r(w.bytes());
    ItemAttachment back;
    ASSERT_EQ(UnpackItemAttachment(r, back), err::kOk);
    EXPECT_EQ(back.formulas[2], "t");
    EXPECT_EQ(back.start.z, 3);
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Reserved fields are not repaired, not even infinity or 1e300, and repacking gives the same
// bytes.
TEST(PlotItemRecord, ReservedFieldsComeBackUnchanged) {
    PlotItem p = MakeDefaultItem(201);
    p.raw.at10 = -7;
    p.raw.at54 = 9;
    p.raw.at61 = 123.5L;
    p.raw.at115 = -1;
    p.raw.at331 = std::numeric_limits<Real>::infinity();
    p.raw.at361 = -0.25L;
    p.raw.at451 = 1e300L;
    BinaryWriter w;
    PackPlotItem(p, w);
    BinaryReader r(w.bytes());
    PlotItem back;
    ASSERT_EQ(UnpackPlotItem(r, back), err::kOk);
    BinaryWriter again;
    PackPlotItem(back, again);
    EXPECT_EQ(again.bytes(), w.bytes());
}

// A segment with equal bounds passes the read unchanged, while upper below lower on a 201 item is
// moved to lower + 1.
TEST(PlotItemRecord, FlatSegmentBoxIsKept) {
    PlotItem p = MakeDefaultItem(205);
    p.lower = p.upper = 2;  // a vertical segment's box
    BinaryWriter w;
    PackPlotItem(p, w);
    BinaryReader r(w.bytes());
    PlotItem back;
    ASSERT_EQ(UnpackPlotItem(r, back), err::kOk);
    EXPECT_EQ(back.upper, 2);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(ItemKinds, DialogTemplates) {
    EXPECT_EQ(DialogTemplate(201, false), "EQUA201");
    // The polynomial flag moves kind 201 to its own template, and kind 214 has no template, so the
    // result is empty.
    EXPECT_EQ(DialogTemplate(201, true), "EQUA213");
    EXPECT_EQ(DialogTemplate(209, false), "EQUA309");
    EXPECT_EQ(DialogTemplate(212, false), "EQUA212");
    EXPECT_EQ(DialogTemplate(214, false), "");
}

}  // namespace
}  // namespace zv
