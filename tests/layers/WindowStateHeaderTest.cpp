/*
 * Tests write a WindowState header with WriteWindowStateHeader, read it back with
 * ReadWindowStateHeader, and check both the byte layout and the reader's rules. The layout starts
 * with a run of 32-bit little-endian fields. Per-font sizes, 60-byte font records and font colours
 * follow, then 68 reserved bytes, 16-bit colour-role indices and the colour table. The reader
 * returns the stored version and applies the state only when the kind, version and counts are
 * acceptable; otherwise it returns 0 or the version and leaves the state as it was. The tests
 * patch single fields of the written bytes with PutInt32 to trigger each rule.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "layers/WindowStateHeader.h"
#include "support/Concat.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Assembles four bytes, low byte first, so the header is checked as little-endian; at() throws if
// the offset runs past the end.
int32_t Int32At(const Bytes& b, std::size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b.at(offset + static_cast<std::size_t>(i));
    return static_cast<int32_t>(v);
}

// Writes the value low byte first, overwriting four existing bytes.
void PutInt32(Bytes& b, std::size_t offset, int32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        b.at(offset + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Combines two bytes, low byte first, and keeps the sign, so 0xFF 0xFF reads as -1.
int16_t Int16At(const Bytes& b, std::size_t offset) {
    return static_cast<int16_t>(b.at(offset) | (b.at(offset + 1) << 8));
}

Bytes HeaderBytes(int32_t kind, const zv::WindowState& state) {
    zv::BinaryWriter w;
    zv::WriteWindowStateHeader(w, kind, state);
    return w.bytes();
}

// A window whose every header field differs from the built-in one.
zv::WindowState VariedState() {
    zv::WindowState s;
    s.placement = {17, -4, 640, 480, true};
    s.colourEdit = false;
    s.print.width = -2.5L;
    s.print.left = 0.75L;
    s.print.top = 1.25L;
    s.print.scale = 0.39L;
    s.print.frame = true;
    s.print.colourPrinter = true;
    for (int i = 0; i < zv::kFontRoleCount; ++i) {
        zv::FontRole& f = s.fonts[static_cast<std::size_t>(i)];
        f.points = 7 + i;
        f.colour = zv::Rgb(i, 2 * i, 3 * i);
        f.record.height = -20 - i;
        f.record.weight = 700;
        f.record.italic = 1;
        f.record.SetFaceName("Face" + std::to_string(i));
    }
    for (int r = 0; r < zv::kColourRoleCount; ++r)
        s.roles.index[static_cast<std::size_t>(r)] = static_cast<int16_t>(40 + r);
    // Moves colour 30 away from its built-in value, which shows whether the colour table was read.
    EXPECT_EQ(s.colours.Edit(30, 1, 2, 3), zv::err::kOk);
    return s;
}

// Comparing the written bytes covers every header field at once, so equality with a default state
// means the reader applied nothing.
bool SameHeader(const zv::WindowState& a, const zv::WindowState& b) {
    return HeaderBytes(zv::kPlot2Kind, a) == HeaderBytes(zv::kPlot2Kind, b);
}

TEST(WindowStateHeader, FieldsLieAtTheirOffsets) {
    const Bytes b = HeaderBytes(zv::kPlot3Kind, zv::WindowState{});
    ASSERT_EQ(b.size(), zv::kWindowStateHeaderBytes);
    struct Case {
        const char* name;
        std::size_t offset;
        int32_t value;
    };
    const Case cases[] = {
        {"kind code", 0, 961},
        {"format version", 4, 19},
        {"maximised", 24, 0},
        {"colour-edit flag", 28, 1},
        {"colour count", 32, 61},
        {"print scale, 1 cm per unit, negated", 36, -39},
        {"print width in hundredths", 40, 300},
        {"left offset", 44, 100},
        {"top offset", 48, 100},
        {"frame", 52, 0},
        {"colour printer", 56, 0},
        {"font count", 60, 10},
        {"role count", 64, 15},
        {"stamp 1", 68, 19451947},
        {"stamp 2", 72, 19471945},
        {"zero", 76, 0},
        {"size of font 0", 80, 12},
        {"size of font 9", 116, 10},
        {"height of font 0", 120, -16},
        {"weight of font 0", 136, 400},
        {"height of font 9", 660, -13},
        {"colour of font 0", 720, 0},
        {"colour 0", 858, 0},
        {"colour 1, white", 862, 0x00FFFFFF},
        {"colour 4, red", 874, 0x000000FF},
        {"colour 60", 1098, 0x00146414},
    };
    // The fields up to offset 79 are 32-bit. Font sizes follow at 80, so font 9's size is at 80 +
    // 36 = 116. Font records start at 120, font colours at 720 and colours at 858, four bytes
    // each, so colour 60 starts at 858 + 240 = 1098.
    for (const Case& c : cases) EXPECT_EQ(Int32At(b, c.offset), c.value) << c.name;
    // Each font record is 60 bytes, so font 1 starts at 180; its face name begins 28 bytes in and
    // is read as a zero-terminated string.
    EXPECT_EQ(b[120 + 27], 49) << "pitch and family of font 0";
    EXPECT_EQ(b[180 + 23], 2) << "character set of font 1";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[180 + 28])), "Symbol");
    // The 68 bytes between the font colours and the role indices are written as zero.
    for (std::size_t i = 760; i < 828; ++i) EXPECT_EQ(b[i], 0) << "reserved byte " << i;
    // Each of the 15 roles defaults to colour index 19.
    for (std::size_t r = 0; r < 15; ++r) EXPECT_EQ(Int16At(b, 828 + 2 * r), 19) << "role " << r;
}

TEST(WindowStateHeader, RoundTripsByteForByte) {
    const zv::WindowState varied = VariedState();
    const Bytes first = HeaderBytes(zv::kPlot2Kind, varied);
    zv::WindowState back;
    zv::BinaryReader r(first);
    // The return value is the stored version, and the reader stops exactly at the end of the
    // header.
    EXPECT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, back), 19);
    EXPECT_EQ(r.position(), zv::kWindowStateHeaderBytes);
    // Writing the read state again reproduces every byte, which also covers the fields the checks
    // below skip.
    EXPECT_EQ(HeaderBytes(zv::kPlot2Kind, back), first);
    EXPECT_EQ(back.placement, varied.placement);
    EXPECT_FALSE(back.colourEdit);
    EXPECT_EQ(back.print.scale, 0.39L);
    EXPECT_EQ(back.print.width, -2.5L);
    EXPECT_TRUE(back.print.frame);
    EXPECT_TRUE(back.print.colourPrinter);
    EXPECT_EQ(back.fonts[3].record, varied.fonts[3].record);
    EXPECT_EQ(back.colours.Entry(30), zv::Rgb(1, 2, 3));
    EXPECT_EQ(back.roles.index[14], 54);
}

TEST(WindowStateHeader, KindCodeBelowOneMeansTheWindowsOwn) {
    // A stored kind below 1 stands for the reading window's own kind; any other value is kept as
    // it is.
    EXPECT_EQ(zv::HeaderKindCode(0, zv::kPlot3Kind), zv::kPlot3Kind);
    EXPECT_EQ(zv::HeaderKindCode(-1, zv::kPlot2Kind), zv::kPlot2Kind);
    EXPECT_EQ(zv::HeaderKindCode(zv::kPlanetsKind, zv::kPlot2Kind), zv::kPlanetsKind);
}

TEST(WindowStateHeader, AnotherKindIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        int32_t stored, own;
    };
    const Case cases[] = {
        {"2D file in a 3D window", zv::kPlot2Kind, zv::kPlot3Kind},
        {"planets file in a 2D window", zv::kPlanetsKind, zv::kPlot2Kind},
        {"2D file in the planets window", zv::kPlot2Kind, zv::kPlanetsKind},
        {"3D file in a time window", zv::kPlot3Kind, zv::kTimeKind},
    };
    for (const Case& c : cases) {
        const Bytes b = HeaderBytes(c.stored, VariedState());
        zv::WindowState state;
        zv::BinaryReader r(b);
        // A header of another kind returns 0 and leaves every field of the state at its default.
        EXPECT_EQ(zv::ReadWindowStateHeader(r, c.own, state), 0) << c.name;
        EXPECT_TRUE(SameHeader(state, zv::WindowState{})) << c.name;
    }
}

TEST(WindowStateHeader, NonPositiveVersionIsReturnedButNotApplied) {
    for (int32_t version : {0, -3}) {
        Bytes b = HeaderBytes(zv::kPlot2Kind, VariedState());
        PutInt32(b, 4, version);
        zv::WindowState state;
        zv::BinaryReader r(b);
        // A version of 0 or below is returned as read, but none of the header is applied.
        EXPECT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), version);
        EXPECT_TRUE(SameHeader(state, zv::WindowState{})) << version;
    }
}

TEST(WindowStateHeader, StoredPrintScaleZeroMeansOneCentimetrePerUnit) {
    Bytes b = HeaderBytes(zv::kPlot2Kind, VariedState());
    PutInt32(b, 36, 0);
    zv::WindowState state;
    zv::BinaryReader r(b);
    ASSERT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), 19);
    // A stored scale of 0 is read as -1 / 2.54, while the width at offset 40 keeps its stored
    // value.
    EXPECT_EQ(state.print.scale, -1 / 2.54L);
    EXPECT_EQ(state.print.width, -2.5L) << "the width stays as stored";
}

TEST(WindowStateHeader, WrongStampsKeepTheColourTableButTakeFontsAndRoles) {
    for (std::size_t stampOffset : {68u, 72u}) {
        Bytes b = HeaderBytes(zv::kPlot2Kind, VariedState());
        // Writing 1 over either stamp makes the reader ignore the colour table: colour 30 keeps
        // its built-in value while face names and role indices are still taken.
        PutInt32(b, stampOffset, 1);
        zv::WindowState state;
        zv::BinaryReader r(b);
        ASSERT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), 19);
        EXPECT_EQ(state.colours.Entry(30), zv::ColourTable::BuiltIn()[30]) << stampOffset;
        EXPECT_EQ(state.fonts[2].record.FaceName(), "Face2") << stampOffset;
        EXPECT_EQ(state.roles.index[0], 40) << stampOffset;
        // The ignored colours are still read past, so the reader ends at the header's full length.
        EXPECT_EQ(r.position(), zv::kWindowStateHeaderBytes) << "the colours are still passed over";
    }
}

TEST(WindowStateHeader, TruncatedHeaderIsRefusedWhole) {
    const Bytes whole = HeaderBytes(zv::kPlot2Kind, VariedState());
    for (std::size_t cut : {0u, 3u, 8u, 79u, 80u, 500u, 760u, 830u, 1101u}) {
        // The cuts fall inside the fixed fields, the font data, the reserved bytes, the roles and
        // the last colour.
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        zv::WindowState state;
        zv::BinaryReader r(part);
        EXPECT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), 0) << "cut at " << cut;
        EXPECT_TRUE(SameHeader(state, zv::WindowState{})) << "cut at " << cut;
        // The reader may have consumed part of the input, but never more than was there.
        EXPECT_LE(r.position(), cut);
    }
}

TEST(WindowStateHeader, RoleOutsideTheTableKeepsItsIndex) {
    Bytes b = HeaderBytes(zv::kPlot2Kind, VariedState());
    // Role 3 becomes 61, one past the last index of the 61-colour table, and role 4 becomes -1.
    b[828 + 2 * 3] = 61;
    b[828 + 2 * 4] = 0xFF;
    b[828 + 2 * 4 + 1] = 0xFF;  // -1
    zv::WindowState state;
    state.roles.index[3] = 5;
    zv::BinaryReader r(b);
    ASSERT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), 19);
    // Out-of-range roles keep the index already in the state, so the preset 5 and the default 19
    // remain, while role 5 takes the stored 45.
    EXPECT_EQ(state.roles.index[3], 5);
    EXPECT_EQ(state.roles.index[4], 19);
    EXPECT_EQ(state.roles.index[5], 45);
}

// A header as another program might write it, with its own counts, followed
// by a marker that shows whether the reader stopped where the header ends.
Bytes CustomHeader(int32_t fonts, int32_t roles, int32_t colours, int entriesWritten = -1) {
    zv::BinaryWriter w;
    // These are the twenty fixed fields in header order: kind, version, four placement values,
    // maximised, colour edit, colour count, scale 100, width -300, two offsets, frame, colour
    // printer, the font and role counts, both stamps and a zero.
    for (int32_t v :
         {zv::kPlot2Kind,    19, 1, 2, 3, 4, 0, 1, colours, 100, -300, 100, 100, 0, 0, fonts, roles, zv::kColourStamp1,
          zv::kColourStamp2, 0})
        w.I32(v);
    // When entriesWritten is given, the counts in the fixed fields disagree with the data that
    // follows, so a test can claim more entries than the bytes hold.
    const int f = entriesWritten >= 0 ? entriesWritten : fonts;
    for (int i = 0; i < f; ++i) w.I32(20 + i);
    for (int i = 0; i < f; ++i) {
        zv::LogFont font;
        font.height = -1 - i;
        font.SetFaceName(zv::test::Concat("F", std::to_string(i)));
        zv::WriteLogFont(w, font);
    }
    // Font colours run i, i, i, which lets the test tell taken fonts from the colour-0 default.
    for (int i = 0; i < f; ++i) w.U32(zv::Rgb(i, i, i));
    w.Zeros(68);
    for (int i = 0; i < (entriesWritten >= 0 ? entriesWritten : roles); ++i) w.I16(static_cast<int16_t>(30 + i % 20));
    for (int i = 0; i < (entriesWritten >= 0 ? entriesWritten : colours); ++i) w.U32(zv::Rgb(i, 0, 0));
    // A marker after the last colour; reading it back proves the reader consumed exactly the
    // header.
    w.U32(0x5A5A5A5A);
    return w.bytes();
}

TEST(WindowStateHeader, CountsDecideWhatIsTakenAndTheExcessIsDropped) {
    struct Case {
        const char* name;
        int32_t fonts, roles, colours;
        int fontsTaken, rolesTaken, coloursTaken;
    };
    // Counts above the reader's own 10 fonts, 15 roles or 61 colours are read past and the extra
    // entries dropped; smaller counts fill only the leading entries, and negative counts take
    // nothing.
    const Case cases[] = {
        {"as written by us", 10, 15, 61, 10, 15, 61},
        {"more fonts than roles of ours", 12, 15, 61, 10, 15, 61},
        {"more colour roles than ours", 10, 20, 61, 10, 15, 61},
        {"a longer colour table", 10, 15, 70, 10, 15, 61},
        {"fewer of each", 3, 4, 30, 3, 4, 30},
        {"none at all", 0, 0, 0, 0, 0, 0},
        {"negative counts hold nothing", -5, -1, -7, 0, 0, 0},
    };
    const zv::WindowState builtIn;
    for (const Case& c : cases) {
        const Bytes b = CustomHeader(c.fonts, c.roles, c.colours);
        zv::WindowState state;
        zv::BinaryReader r(b);
        ASSERT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), 19) << c.name;
        EXPECT_EQ(r.U32(), 0x5A5A5A5Au) << c.name << ": the reader stays in step";
        for (int i = 0; i < zv::kFontRoleCount; ++i) {
            const bool taken = i < c.fontsTaken;
            const zv::FontRole& f = state.fonts[static_cast<std::size_t>(i)];
            EXPECT_EQ(f.points, taken ? 20 + i : builtIn.fonts[static_cast<std::size_t>(i)].points) << c.name << i;
            EXPECT_EQ(f.record.FaceName(),
                      taken ? zv::test::Concat("F", std::to_string(i)) : builtIn.fonts[static_cast<std::size_t>(i)].record.FaceName())
                << c.name << i;
            // Fonts that were not taken keep colour 0.
            EXPECT_EQ(f.colour, taken ? zv::Rgb(i, i, i) : 0u) << c.name << i;
        }
        for (int i = 0; i < zv::kColourRoleCount; ++i)
            EXPECT_EQ(state.roles.index[static_cast<std::size_t>(i)], i < c.rolesTaken ? 30 + i % 20 : 19)
                << c.name << i;
        for (int i = 0; i < zv::kColourCount; ++i)
            EXPECT_EQ(state.colours.Entry(i), i < c.coloursTaken ? zv::Rgb(i, 0, 0) : zv::ColourTable::BuiltIn()[i])
                << c.name << i;
        // The stored width of -300 hundredths is read as -3.
        EXPECT_EQ(state.print.width, -3.0L) << c.name;
    }
}

TEST(WindowStateHeader, CountsBeyondTheInputAreRefusedAtOnce) {
    struct Case {
        const char* name;
        int32_t fonts, roles, colours;
    };
    const Case cases[] = {
        {"absurd font count", 2147483647, 15, 61},
        {"absurd role count", 10, 2000000000, 61},
        {"absurd colour count", 10, 15, 1000000000},
        {"a few fonts more than stored", 11, 15, 61},
    };
    for (const Case& c : cases) {
        // Only ten of each entry are written, so any count needing more bytes than remain is
        // refused before anything is applied.
        const Bytes b = CustomHeader(c.fonts, c.roles, c.colours, 10);
        zv::WindowState state;
        zv::BinaryReader r(b);
        EXPECT_EQ(zv::ReadWindowStateHeader(r, zv::kPlot2Kind, state), 0) << c.name;
        EXPECT_TRUE(SameHeader(state, zv::WindowState{})) << c.name;
    }
}

}  // namespace
