/*
 * Pins down the byte formats of zv::BinaryWriter and zv::BinaryReader and the file helpers
 * WriteFileBytes and ReadFileBytes. The writer appends to a byte vector: little-endian integers,
 * ten-byte extended reals, fixed-width zero-padded text, and strings led by a 16-bit count. The
 * reader walks the same layout from a position. On its first short or damaged read it records an
 * error, consumes nothing and from then on returns zero or empty, so a whole record can be read
 * and ok() checked once at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(BinaryWriter, IntegersAreLittleEndianTwosComplement) {
    zv::BinaryWriter w;
    w.I8(-2);
    w.I16(-2);
    w.U16(0x1234);
    w.I32(-2);
    w.U32(0x01020304);
    // The bytes split as FE | FE FF | 34 12 | FE FF FF FF | 04 03 02 01, which is 13 bytes, low
    // byte first.
    EXPECT_EQ(w.bytes(), (Bytes{0xFE, 0xFE, 0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));
}

// The layout is the 80-bit extended format: an eight-byte mantissa with an explicit top bit, then
// sign and exponent. For 1.0 that is mantissa 0x8000000000000000 with exponent 0x3FFF (bias
// 16383). For -2.0 the exponent is 0x4000 with the sign bit set, giving 00 C0.
TEST(BinaryWriter, RealsTakeTenBytesOfTheExtendedFormat) {
    struct Case {
        const char* name;
        zv::Real value;
        Bytes bytes;
    };
    const Case cases[] = {
        {"one", 1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {"minus two", -2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
        {"zero", 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        zv::BinaryWriter w;
        w.Real10(c.value);
        EXPECT_EQ(w.bytes(), c.bytes) << c.name;
        zv::BinaryReader r(w.bytes());
        EXPECT_EQ(r.Real10(), c.value) << c.name;
        EXPECT_TRUE(r.ok()) << c.name;
    }
}

TEST(BinaryIO, EveryFieldRoundTrips) {
    zv::BinaryWriter w;
    w.I8(-128);
    w.U8(255);
    w.I16(-32768);
    w.U16(65535);
    w.I32(-2147483647 - 1);
    w.U32(4000000000u);
    w.Real10(3.14159265358979323846L);
    w.FixedText("abc", 8);
    w.CountedString("hola");
    zv::BinaryReader r(w.bytes());
    EXPECT_EQ(r.I8(), -128);
    EXPECT_EQ(r.U8(), 255);
    EXPECT_EQ(r.I16(), -32768);
    EXPECT_EQ(r.U16(), 65535);
    EXPECT_EQ(r.I32(), -2147483647 - 1);
    EXPECT_EQ(r.U32(), 4000000000u);
    EXPECT_EQ(r.Real10(), 3.14159265358979323846L);
    EXPECT_EQ(r.FixedText(8), "abc");
    EXPECT_EQ(r.CountedString(256), "hola");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// The count covers the terminating zero: "ab" becomes 3, 0, a, b, 0, and the empty string still
// takes 1, 0, 0.
TEST(BinaryWriter, CountedStringCountsItsTerminatingZero) {
    zv::BinaryWriter w;
    w.CountedString("ab");
    w.CountedString("");
    EXPECT_EQ(w.bytes(), (Bytes{3, 0, 'a', 'b', 0, 1, 0, 0}));
}

// A field of width 4 holds at most 3 characters plus the zero. "abcd" therefore becomes four zero
// bytes, while "abc" fits.
TEST(BinaryWriter, FixedTextWithoutRoomForItsZeroIsWrittenEmpty) {
    zv::BinaryWriter w;
    w.FixedText("abcd", 4);
    w.FixedText("abc", 4);
    EXPECT_EQ(w.bytes(), (Bytes{0, 0, 0, 0, 'a', 'b', 'c', 0}));
}

TEST(BinaryReader, ShortInputFailsOnceAndStaysFailed) {
    const Bytes data{1, 2, 3};
    zv::BinaryReader r(data);
    EXPECT_EQ(r.U16(), 0x0201);
    EXPECT_EQ(r.I32(), 0);  // only one byte left
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error(), zv::err::kOk);
    // The failure is sticky. The I32 that found one byte left did not advance the position, and
    // the U8 after it yields 0 although a byte remains.
    EXPECT_EQ(r.position(), 2u);  // the failed read consumed nothing
    EXPECT_EQ(r.U8(), 0);         // and later reads yield zero even where bytes remain
    EXPECT_EQ(r.position(), 2u);
}

TEST(BinaryReader, DamagedInputIsReportedNeverReadPastItsEnd) {
    struct Case {
        const char* name;
        Bytes data;
        bool ok;
        std::string text;
    };
    const Case cases[] = {
        {"whole string", {3, 0, 'a', 'b', 0}, true, "ab"},
        {"length beyond the input", {9, 0, 'a', 'b', 0}, false, ""},
        {"negative length", {0xFF, 0xFF, 'a'}, false, ""},
        {"length cut off", {3}, false, ""},
        {"zero length reads as empty", {0, 0}, true, ""},
        {"text cut to its buffer", {7, 0, 'a', 'b', 'c', 'd', 'e', 'f', 0}, true, "abc"},
        {"missing terminator kept inside the stored length", {2, 0, 'x', 'y'}, true, "xy"},
    };
    for (const Case& c : cases) {
        zv::BinaryReader r(c.data);
        // The argument is the buffer size, 4, so at most 3 characters come back. With length 7 the
        // whole record is accepted but cut to abc. 0xFFFF counts as a negative length, and a
        // length of 9 over three remaining bytes fails.
        const std::string text = r.CountedString(4);
        EXPECT_EQ(r.ok(), c.ok) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_LE(r.position(), c.data.size()) << c.name;
    }
}

TEST(BinaryReader, FixedTextWithoutZeroIsCutToItsField) {
    const Bytes data{'a', 'b', 'c', 'd', 'e', 0};
    zv::BinaryReader r(data);
    // The four bytes abcd are consumed but cut to abc to leave room for the zero. The next field
    // of 2 reads e and its zero, and a third field finds no bytes and fails.
    EXPECT_EQ(r.FixedText(4), "abc");
    EXPECT_EQ(r.FixedText(2), "e");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.FixedText(1), "");
    EXPECT_FALSE(r.ok());
}

TEST(BinaryReader, BytesAndSkipCheckTheirLength) {
    const Bytes data{1, 2, 3, 4};
    zv::BinaryReader r(data);
    uint8_t two[2] = {9, 9};
    EXPECT_TRUE(r.Bytes(two));
    EXPECT_EQ(two[1], 2);
    EXPECT_FALSE(r.Skip(3));
    uint8_t one[1] = {9};
    EXPECT_FALSE(r.Bytes(one));
    // Skip(3) with two bytes left fails, so the later Bytes also fails and clears its buffer to 0
    // instead of leaving the old 9.
    EXPECT_EQ(one[0], 0);
}

class FileBytes : public ::testing::Test {
protected:
    // The TempDir is held in an optional so that SetUp creates it and TearDown removes it through
    // reset().
    void SetUp() override {
        tmp_.emplace("zv-binaryio");
        dir_ = tmp_->Path();
    }
    void TearDown() override { tmp_.reset(); }
    std::optional<zv::testsupport::TempDir> tmp_;
    std::filesystem::path dir_;
};

TEST_F(FileBytes, WrittenFileReadsBackUpToTheLimit) {
    const Bytes data{1, 2, 3, 4, 5};
    ASSERT_EQ(zv::WriteFileBytes(dir_ / "f.bin", data), zv::err::kOk);
    Bytes back;
    ASSERT_EQ(zv::ReadFileBytes(dir_ / "f.bin", 100, back), zv::err::kOk);
    EXPECT_EQ(back, data);
    // A limit smaller than the file is not an error: the first 3 bytes come back and the result is
    // still kOk.
    ASSERT_EQ(zv::ReadFileBytes(dir_ / "f.bin", 3, back), zv::err::kOk);
    EXPECT_EQ(back, (Bytes{1, 2, 3}));
}

TEST_F(FileBytes, MissingFilesAndDirectoriesAreNotFiles) {
    Bytes back{7};
    // A failed read leaves the output empty, even though it held 7 before. Directories fail for
    // both read and write, and a write does not create missing folders.
    EXPECT_NE(zv::ReadFileBytes(dir_ / "none.bin", 100, back), zv::err::kOk);
    EXPECT_TRUE(back.empty());
    std::filesystem::create_directories(dir_ / "sub");
    EXPECT_NE(zv::ReadFileBytes(dir_ / "sub", 100, back), zv::err::kOk);
    const Bytes data{1};
    EXPECT_NE(zv::WriteFileBytes(dir_ / "sub", data), zv::err::kOk);
    EXPECT_NE(zv::WriteFileBytes(dir_ / "no" / "such" / "dir.bin", data), zv::err::kOk);
}

}  // namespace
