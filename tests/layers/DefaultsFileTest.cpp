/*
 * Covers each window kind's defaults file: a fixed 2303-byte record written when a window closes
 * and read when a new one opens. The record holds a window-state header, then the slot arrays,
 * then the last document's path. The fixture gives each test a fresh temporary directory. Close
 * and Open wrap WriteDefaults and ReadDefaults with the file name and kind code that belong to the
 * window kind. The tests cover the byte layout, round trips, refusing another kind's file, and
 * truncated or damaged input, including names and directories that get in the way. A refused read
 * leaves the contents equal to built-in settings and the item colours untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "layers/DefaultsFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Every part of the record gets a distinct value: negative ints, thirds, huge and very tiny long
// doubles (1e-4000L needs long double range), and bytes equal to their index. A misplaced or
// truncated field therefore shows up in a byte comparison.
zv::DefaultsContents VariedContents() {
    zv::DefaultsContents c;
    c.state.placement = {5, 6, 700, 500, false};
    c.state.print.scale = 1.5L;
    c.state.print.width = -4.0L;
    c.state.fonts[6].points = 14;
    c.state.fonts[6].record.SetFaceName("Lucida Console");
    c.state.roles.index[10] = 21;
    EXPECT_EQ(c.state.colours.Edit(52, 9, 8, 7), zv::err::kOk);
    for (int i = 0; i < zv::kSlotCount; ++i) {
        c.slots.B[i] = -i;
        c.slots.C[i] = 1000 * i;
        c.slots.D[i] = i / 3.0L;
        c.slots.E[i] = -1e300L * i;
        c.slots.F[i] = 1e-4000L;
        c.slots.G[i] = static_cast<uint8_t>(i & 1);
        c.slots.H[i] = 1;
        c.slots.I[i] = static_cast<uint8_t>(i);
    }
    c.lastDocument = "/home/ana/curvas/cardioide.zv2";
    return c;
}

Bytes FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class DefaultsFile : public ::testing::Test {
protected:
    // The TempDir lives in an optional so that SetUp builds a new directory per test and TearDown
    // destroys it, removing the directory, before the next test.
    void SetUp() override {
        tmp_.emplace("zv-defaults");
        dir_ = tmp_->Path();
    }
    void TearDown() override { tmp_.reset(); }

    // A window of that kind closing with those settings.
    zv::ErrorCode Close(zv::WindowKind kind, zv::DefaultsContents contents, const zv::ItemColourSlots& colours = {}) {
        zv::DefaultsFileFlags flags;
        flags.fileName = std::string(zv::DefaultsFileName(kind));
        return zv::WriteDefaults(dir_, zv::KindCode(kind), flags, contents, colours);
    }
    // A new window of that kind reading its file; false when it keeps its built-in settings.
    bool Open(zv::WindowKind kind, zv::DefaultsContents& contents, zv::ItemColourSlots& colours) {
        zv::DefaultsFileFlags flags;
        flags.fileName = std::string(zv::DefaultsFileName(kind));
        const bool read = zv::ReadDefaults(dir_, zv::KindCode(kind), flags, contents, colours);
        // ReadDefaults reports success both through its return value and through flags.read. Every
        // Open checks that the two agree.
        EXPECT_EQ(flags.read, read);
        return read;
    }
    bool Open(zv::WindowKind kind, zv::DefaultsContents& contents) {
        zv::ItemColourSlots colours;
        return Open(kind, contents, colours);
    }

    std::optional<zv::testsupport::TempDir> tmp_;
    fs::path dir_;
};

// Packing with one fixed kind turns whole contents into a byte image, so two contents can be
// compared with a single equality.
Bytes Packed(const zv::DefaultsContents& c) { return zv::PackDefaults(zv::kPlot2Kind, c); }

// The contents as a closing window with built-in item colours writes them.
zv::DefaultsContents AsWritten(zv::DefaultsContents c) {
    // The slot A entries are left at their defaults, and writing overwrites them with the item
    // colours. An expected value for a read-back must therefore include the built-in item colours
    // packed the same way.
    zv::PackItemColourSlots(zv::ItemColourSlots{}, c.slots);
    return c;
}

TEST(DefaultsLayout, FileIs2303BytesWithTheSlotsAfterTheHeader) {
    const zv::DefaultsContents c = VariedContents();
    const Bytes b = Packed(c);
    ASSERT_EQ(b.size(), 2303u);
    EXPECT_EQ(zv::kDefaultsFileBytes, 2303u);
    zv::BinaryWriter header;
    zv::WriteWindowStateHeader(header, zv::kPlot2Kind, c.state);
    EXPECT_TRUE(std::equal(header.bytes().begin(), header.bytes().end(), b.begin()));
    EXPECT_EQ(b[1102 + 84], 0) << "B[0]";
    EXPECT_EQ(b[1102 + 88], 0xFF) << "B[1] = -1";
    EXPECT_EQ(b[1102 + 3 * 84 + 10 + 8], 0xFD) << "D[1] = 1/3: exponent byte";
    EXPECT_EQ(b[1102 + 3 * 84 + 3 * 210 + 1], 1) << "G[1]";
    EXPECT_EQ(b[1102 + 3 * 84 + 3 * 210 + 3 * 21 - 1], 20) << "I[20]";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2047])), c.lastDocument);
    EXPECT_EQ(b[2302], 0);
}

TEST(DefaultsLayout, KindsAndFileNames) {
    struct Case {
        zv::WindowKind kind;
        const char* file;
        int32_t code;
    };
    // Several kinds share a code: the guess and map windows write 841 like the 2D plot, and level
    // curves and stereograms write 961 like the 3D plot. Both time windows use kTimeKind, which is
    // none of 841, 842 or 961.
    const Case cases[] = {
        {zv::WindowKind::Plot2, "zv2.ini", 841},
        {zv::WindowKind::Planets, "zv2.ini", 842},
        {zv::WindowKind::Plot3, "zv3.ini", 961},
        {zv::WindowKind::Guess, "guess.ini", 841},
        {zv::WindowKind::LevelCurves, "lev.ini", 961},
        {zv::WindowKind::Stereogram, "rds.ini", 961},
        {zv::WindowKind::MapDomain, "dom2.ini", 841},
        {zv::WindowKind::MapRange, "ran2.ini", 841},
        {zv::WindowKind::Time0, "time0.ini", zv::kTimeKind},
        {zv::WindowKind::Time3, "time3.ini", zv::kTimeKind},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zv::DefaultsFileName(c.kind), c.file) << c.file;
        EXPECT_EQ(zv::KindCode(c.kind), c.code) << c.file;
        EXPECT_LE(zv::DefaultsFileName(c.kind).size(), zv::kDefaultsFileNameLength);
    }
    for (int32_t other : {841, 842, 961}) EXPECT_NE(zv::kTimeKind, other);
}

TEST_F(DefaultsFile, RoundTripsByteForByteThroughTheFile) {
    // Writing, reading back and writing again must give identical bytes, and no zv2.ini.tmp may be
    // left beside the file.
    ASSERT_EQ(Close(zv::WindowKind::Plot2, VariedContents()), zv::err::kOk);
    const Bytes written = FileBytes(dir_ / "zv2.ini");
    ASSERT_EQ(written.size(), 2303u);

    zv::DefaultsContents back;
    ASSERT_TRUE(Open(zv::WindowKind::Plot2, back));
    EXPECT_EQ(back.lastDocument, "/home/ana/curvas/cardioide.zv2");
    EXPECT_EQ(back.slots.D[7], 7 / 3.0L);
    EXPECT_EQ(back.slots.F[0], 1e-4000L);
    ASSERT_EQ(Close(zv::WindowKind::Plot2, back), zv::err::kOk);
    EXPECT_EQ(FileBytes(dir_ / "zv2.ini"), written);
    EXPECT_FALSE(fs::exists(dir_ / "zv2.ini.tmp"));
}

TEST_F(DefaultsFile, OnlyTheSameKindCodeIsTaken) {
    struct Case {
        const char* name;
        zv::WindowKind writer;
        zv::WindowKind reader;
        bool taken;
    };
    // The 2D and planet windows share zv2.ini but write different codes, so each refuses the
    // other's file. An accepted read equals what was written, with built-in item colours in the A
    // slots; a refused one stays at built-in settings.
    const Case cases[] = {
        {"2D after 2D", zv::WindowKind::Plot2, zv::WindowKind::Plot2, true},
        {"2D after planets", zv::WindowKind::Planets, zv::WindowKind::Plot2, false},
        {"planets after 2D", zv::WindowKind::Plot2, zv::WindowKind::Planets, false},
        {"planets after planets", zv::WindowKind::Planets, zv::WindowKind::Planets, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Close(c.writer, VariedContents()), zv::err::kOk) << c.name;
        zv::DefaultsContents contents;
        EXPECT_EQ(Open(c.reader, contents), c.taken) << c.name;
        EXPECT_EQ(Packed(contents), Packed(c.taken ? AsWritten(VariedContents()) : zv::DefaultsContents{})) << c.name;
    }
}

TEST_F(DefaultsFile, A2DFileCopiedOverThe3DFileIsIgnored) {
    ASSERT_EQ(Close(zv::WindowKind::Plot2, VariedContents()), zv::err::kOk);
    // The copy keeps the 2D code inside, so the 3D reader refuses it even though the file has the
    // 3D file's name.
    fs::copy_file(dir_ / "zv2.ini", dir_ / "zv3.ini");
    zv::DefaultsContents contents;
    EXPECT_FALSE(Open(zv::WindowKind::Plot3, contents));
    EXPECT_EQ(Packed(contents), Packed(zv::DefaultsContents{}));
}

TEST_F(DefaultsFile, TheLastWindowToCloseWins) {
    zv::DefaultsContents first = VariedContents();
    zv::DefaultsContents second = VariedContents();
    second.state.placement.x = 321;
    second.lastDocument = "segunda.zv2";
    // Each close replaces the whole file, so only the second window's placement and path remain.
    ASSERT_EQ(Close(zv::WindowKind::Plot2, first), zv::err::kOk);
    ASSERT_EQ(Close(zv::WindowKind::Plot2, second), zv::err::kOk);
    zv::DefaultsContents contents;
    ASSERT_TRUE(Open(zv::WindowKind::Plot2, contents));
    EXPECT_EQ(contents.state.placement.x, 321);
    EXPECT_EQ(contents.lastDocument, "segunda.zv2");
}

TEST_F(DefaultsFile, BuiltInSettingsWhenAskedStillWrittenOnClose) {
    ASSERT_EQ(Close(zv::WindowKind::Plot2, VariedContents()), zv::err::kOk);
    zv::DefaultsFileFlags flags;
    flags.fileName = "zv2.ini";
    // With useFile off, ReadDefaults ignores an existing valid file and returns false, yet
    // WriteDefaults still writes on close. Turning useFile back on reads what was just written.
    flags.useFile = false;
    zv::DefaultsContents contents;
    zv::ItemColourSlots colours;
    EXPECT_FALSE(zv::ReadDefaults(dir_, zv::kPlot2Kind, flags, contents, colours));
    EXPECT_FALSE(flags.read);
    EXPECT_EQ(Packed(contents), Packed(zv::DefaultsContents{}));

    contents.lastDocument = "nueva.zv2";
    ASSERT_EQ(zv::WriteDefaults(dir_, zv::kPlot2Kind, flags, contents, colours), zv::err::kOk);
    flags.useFile = true;
    zv::DefaultsContents again;
    ASSERT_TRUE(zv::ReadDefaults(dir_, zv::kPlot2Kind, flags, again, colours));
    EXPECT_EQ(again.lastDocument, "nueva.zv2");
}

TEST_F(DefaultsFile, NoSaveFlagWritesNothing) {
    zv::DefaultsFileFlags flags;
    flags.fileName = "zv2.ini";
    // With saveFile off, WriteDefaults returns kOk without creating the file.
    flags.saveFile = false;
    zv::DefaultsContents contents;
    EXPECT_EQ(zv::WriteDefaults(dir_, zv::kPlot2Kind, flags, contents, {}), zv::err::kOk);
    EXPECT_FALSE(fs::exists(dir_ / "zv2.ini"));
}

TEST_F(DefaultsFile, TruncatedFilesAreTakenAsAbsent) {
    const Bytes whole = Packed(VariedContents());
    // The cuts fall in every region: nothing at all, inside the header, exactly at the header's
    // end (1102), inside the slots, at the path's start (2047) and one byte short (2302). Every
    // short file must be refused, and the item colour preset of 77 must survive.
    for (std::size_t cut : {0u, 40u, 80u, 719u, 1101u, 1102u, 1200u, 2046u, 2047u, 2302u}) {
        WriteBytes(dir_ / "zv2.ini", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        zv::DefaultsContents contents;
        zv::ItemColourSlots colours;
        colours.animationDelay = 77;
        EXPECT_FALSE(Open(zv::WindowKind::Plot2, contents, colours)) << "cut at " << cut;
        EXPECT_EQ(Packed(contents), Packed(zv::DefaultsContents{})) << "cut at " << cut;
        EXPECT_EQ(colours.animationDelay, 77) << "cut at " << cut;
    }
}

TEST_F(DefaultsFile, TrailingBytesAreIgnored) {
    Bytes longer = Packed(VariedContents());
    // Bytes after the first 2303 are not read, so 50 extra bytes still give the original contents.
    longer.insert(longer.end(), 50, 0xAB);
    WriteBytes(dir_ / "zv2.ini", longer);
    zv::DefaultsContents contents;
    ASSERT_TRUE(Open(zv::WindowKind::Plot2, contents));
    EXPECT_EQ(Packed(contents), Packed(VariedContents()));
}

TEST_F(DefaultsFile, NonPositiveVersionKeepsTheBuiltInSettings) {
    Bytes b = Packed(VariedContents());
    // Zeroing byte 4 alone is enough for the whole file to be refused.
    b[4] = 0;
    WriteBytes(dir_ / "zv2.ini", b);
    zv::DefaultsContents contents;
    EXPECT_FALSE(Open(zv::WindowKind::Plot2, contents));
    EXPECT_EQ(Packed(contents), Packed(zv::DefaultsContents{}));
}

TEST_F(DefaultsFile, ADirectoryInItsPlaceIsSkippedAndLeftAlone) {
    // A directory with the file's name makes reading fail and writing return an error. The
    // directory and its contents must survive, and no temporary file may remain.
    fs::create_directories(dir_ / "zv2.ini" / "inside");
    zv::DefaultsContents contents;
    EXPECT_FALSE(Open(zv::WindowKind::Plot2, contents));
    EXPECT_NE(Close(zv::WindowKind::Plot2, VariedContents()), zv::err::kOk);
    EXPECT_TRUE(fs::is_directory(dir_ / "zv2.ini" / "inside"));
    EXPECT_FALSE(fs::exists(dir_ / "zv2.ini.tmp"));
}

TEST_F(DefaultsFile, AMissingSettingsDirectoryIsSkipped) {
    const fs::path missing = dir_ / "not" / "there";
    zv::DefaultsFileFlags flags;
    flags.fileName = "zv2.ini";
    zv::DefaultsContents contents;
    zv::ItemColourSlots colours;
    EXPECT_FALSE(zv::ReadDefaults(missing, zv::kPlot2Kind, flags, contents, colours));
    EXPECT_NE(zv::WriteDefaults(missing, zv::kPlot2Kind, flags, contents, colours), zv::err::kOk);
}

TEST_F(DefaultsFile, NamesMatchWithoutRegardToCase) {
    // Names match without regard to case: ZV2.INI is found for zv2.ini. Closing then rewrites that
    // existing file under its stored name rather than creating a lowercase one.
    WriteBytes(dir_ / "ZV2.INI", Packed(VariedContents()));
    zv::DefaultsContents contents;
    ASSERT_TRUE(Open(zv::WindowKind::Plot2, contents));
    ASSERT_EQ(Close(zv::WindowKind::Plot2, zv::DefaultsContents{}), zv::err::kOk);
    EXPECT_FALSE(fs::exists(dir_ / "zv2.ini")) << "the existing file is the one replaced";
    EXPECT_EQ(FileBytes(dir_ / "ZV2.INI"), Packed(AsWritten(zv::DefaultsContents{})));
}

TEST_F(DefaultsFile, PathsThatDoNotFitAreStoredEmpty) {
    struct Case {
        const char* name;
        std::size_t length;
        bool kept;
    };
    // The path field is 256 bytes including the terminating zero, so 255 characters fit. A longer
    // path is stored as empty, and the file stays 2303 bytes.
    const Case cases[] = {
        {"255 characters fit with the zero", 255, true}, {"256 do not", 256, false}, {"longer", 900, false}};
    for (const Case& c : cases) {
        zv::DefaultsContents contents;
        contents.lastDocument = std::string(c.length, 'p');
        ASSERT_EQ(Close(zv::WindowKind::Plot2, contents), zv::err::kOk) << c.name;
        EXPECT_EQ(fs::file_size(dir_ / "zv2.ini"), 2303u) << c.name;
        zv::DefaultsContents back;
        ASSERT_TRUE(Open(zv::WindowKind::Plot2, back)) << c.name;
        EXPECT_EQ(back.lastDocument, c.kept ? contents.lastDocument : "") << c.name;
    }
}

TEST_F(DefaultsFile, StoredPathWithoutItsZeroIsCutToTheField) {
    Bytes b = Packed(zv::DefaultsContents{});
    // The field is filled with 'q' to the end of the file, with no zero anywhere. The reader still
    // stops inside the field and takes at most 255 characters.
    std::fill(b.begin() + 2047, b.end(), 'q');
    WriteBytes(dir_ / "zv2.ini", b);
    zv::DefaultsContents contents;
    ASSERT_TRUE(Open(zv::WindowKind::Plot2, contents));
    EXPECT_EQ(contents.lastDocument, std::string(255, 'q'));
}

TEST_F(DefaultsFile, AnimationDelayAndItemColoursTravelInTheFirstSlots) {
    zv::ItemColourSlots mine;
    mine.animationDelay = 250;
    mine.itemColours = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_EQ(Close(zv::WindowKind::Plot3, zv::DefaultsContents{}, mine), zv::err::kOk);
    const Bytes b = FileBytes(dir_ / "zv3.ini");
    // A[0] at byte 1102 holds the delay and A[1] at 1106 holds the count of ten. A[2] to A[11]
    // follow from 1110, so the tenth colour sits at 1110 + 4 * 9 = 1146.
    EXPECT_EQ(b[1102], 250);
    EXPECT_EQ(b[1106], 10);
    EXPECT_EQ(b[1110], 1);
    EXPECT_EQ(b[1146], 10);

    zv::DefaultsContents contents;
    zv::ItemColourSlots theirs;
    ASSERT_TRUE(Open(zv::WindowKind::Plot3, contents, theirs));
    EXPECT_EQ(theirs, mine);
}

TEST(DefaultsLayout, DamagedBytesAreReadOrRefusedNeverOverrun) {
    const Bytes whole = Packed(VariedContents());
    // A fixed seed makes the 400 damaged files the same on every run.
    zv::RandomSource random(12345);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes b = whole;
        const int flips = 1 + random.Next() % 8;
        for (int i = 0; i < flips; ++i) {
            // Mostly the counts and stamps of the header, sometimes anywhere.
            const std::size_t at = random.Next() % 2 ? 32 + random.Next() % 48 : random.Next() % b.size();
            b[at] = static_cast<uint8_t>(random.Next());
        }
        if (random.Next() % 4 == 0) b.resize(random.Next() % b.size());
        zv::DefaultsContents contents;
        // Damaged input must never be half-read. When it is accepted, every role index must be
        // valid and the contents must repack to a full record. When it is refused, the contents
        // stay built-in, and across all rounds at least one file must be refused.
        if (zv::UnpackDefaults(b, zv::kPlot2Kind, contents)) {
            for (int16_t role : contents.state.roles.index) EXPECT_TRUE(zv::ColourTable::ValidIndex(role));
            EXPECT_EQ(Packed(contents).size(), 2303u);
        } else {
            ++refused;
            EXPECT_EQ(Packed(contents), Packed(zv::DefaultsContents{}));
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(BuiltInPlacement, StaysNearTheTopLeftWithHalfTheScreenWidth) {
    zv::RandomSource random(7);
    bool someX = false, someY = false;
    for (int i = 0; i < 200; ++i) {
        // For a 1600-pixel screen whose top is 40, x lies in 0..79 and y in 40..69. Width and
        // height are both half the screen width, 800. The check for x above 40 and y above 55
        // shows that the random offsets actually vary.
        const zv::WindowPlacement p = zv::BuiltInPlacement(random, 1600, 40);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 79);
        EXPECT_GE(p.y, 40);
        EXPECT_LE(p.y, 69);
        EXPECT_EQ(p.width, 800);
        EXPECT_EQ(p.height, 800);
        EXPECT_FALSE(p.maximised);
        someX = someX || p.x > 40;
        someY = someY || p.y > 55;
    }
    EXPECT_TRUE(someX && someY) << "the offsets vary";
}

TEST(ItemColourSlots, UnpackingRepairsWhatTheWindowCannotUse) {
    struct Case {
        const char* name;
        int32_t delay, count;
        std::vector<int32_t> colours;  // A[2] onwards
        int32_t expectedDelay;
        std::array<int32_t, 10> expected;
    };
    const std::array<int32_t, 10> builtIn = {24, 6, 7, 0, 10, 8, 13, 2, 14, 17};
    // A[0] is the delay, A[1] the count and A[2] onward the colours. A count above ten takes all
    // ten and a negative count takes none, and only the first count colours are replaced. Indices
    // outside 0..60, such as 61 or -1, keep the old colour, while 60 is accepted. A delay outside
    // 0..32750 keeps the previous 40.
    const Case cases[] = {
        {"all ten", 100, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"count of three", 0, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, {1, 2, 3, 0, 10, 8, 13, 2, 14, 17}},
        {"count above ten", 0, 50, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"negative count", 0, -4, {1, 2, 3}, 0, builtIn},
        {"colours outside the table keep theirs", 0, 3, {61, -1, 60}, 0, {24, 6, 60, 0, 10, 8, 13, 2, 14, 17}},
        {"negative delay keeps the old", -5, 0, {}, 40, builtIn},
        {"delay beyond 32750 keeps the old", 40000, 0, {}, 40, builtIn},
    };
    for (const Case& c : cases) {
        zv::SlotArrays slots;
        slots.A[0] = c.delay;
        slots.A[1] = c.count;
        for (std::size_t i = 0; i < c.colours.size(); ++i) slots.A[2 + i] = c.colours[i];
        zv::ItemColourSlots settings;
        settings.animationDelay = 40;
        zv::UnpackItemColourSlots(slots, settings);
        EXPECT_EQ(settings.animationDelay, c.delay >= 0 && c.delay <= 32750 ? c.delay : c.expectedDelay) << c.name;
        EXPECT_EQ(settings.itemColours, c.expected) << c.name;
    }
}

}  // namespace
