/*
 * Tests the frame state record: the random first placement, the 19-byte little-endian packing and
 * the checks on its flag bytes. It also covers reading and writing the state file, where every
 * failure comes back as false and leaves the state untouched, the repair of bad rectangles and the
 * two launch-option toggles. Tests that draw random numbers run a twin RandomSource with the same
 * seed to predict each draw.
 */
#include "app/FrameState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class FrameStateFile : public ::testing::Test {
protected:
    // Each test gets its own directory, and path_ names the state file inside it, which no test
    // creates until it writes it.
    void SetUp() override {
        tmp_.emplace("zv-framestate");
        dir_ = tmp_->Path();
        path_ = (dir_ / kFrameStateFileName).string();
    }
    // Resetting the optional destroys the TempDir, which removes the directory after each test.
    void TearDown() override { tmp_.reset(); }
    void WriteBytes(const std::vector<uint8_t>& bytes) {
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> ReadBytes() {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // x 150, y 60, 640 by 480, maximised, openLast on and useDefaults off.
    static FrameState Sample() { return {{150, 60, 640, 480, 1}, {true, false}}; }

    std::optional<zv::testsupport::TempDir> tmp_;
    fs::path dir_;
    std::string path_;
};

TEST(FrameStateRecord, InitialStateIsSmallNearTopLeftWithUseDefaults) {
    // The twin replays the two draws: x = 100 + r1 % 200, y = 20 + r2 % 40, with a fixed size of
    // 200 by 120 and not maximised.
    RandomSource source(3);
    RandomSource twin(3);
    const FrameState s = InitialFrameState(source);
    const int32_t r1 = twin.Next();
    const int32_t r2 = twin.Next();
    EXPECT_EQ(s.rect, (FrameRect{100 + r1 % 200, 20 + r2 % 40, 200, 120, 0}));
    EXPECT_FALSE(s.options.openLast);
    EXPECT_TRUE(s.options.useDefaults);
}

TEST(FrameStateRecord, PackedLayoutIsLittleEndianNineteenBytes) {
    // Four int32 fields are stored low byte first, then three flag bytes. 0x01020304 gives 04 03
    // 02 01, -2 gives FE FF FF FF, 640 = 0x280 gives 80 02 00 00 and 480 = 0x1E0 gives E0 01 00
    // 00. The flags follow as 1, 1, 0.
    const FrameState s{{0x01020304, -2, 640, 480, 1}, {true, false}};
    const FrameStateBytes b = PackFrameState(s);
    const FrameStateBytes expected{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x80, 0x02,
                                   0x00, 0x00, 0xE0, 0x01, 0x00, 0x00, 1,    1,    0};
    EXPECT_EQ(b, expected);
}

struct UnpackCase {
    std::string name;
    uint8_t maximised, openLast, useDefaults;
    bool accepted;
    LaunchOptions options;  // when accepted
};

class FrameStateFlags : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(FrameStateFlags, FlagBytesAreCheckedAndOptionsExcludeEachOther) {
    const UnpackCase& c = GetParam();
    // A valid record is packed and its flag bytes 16–18 are overwritten directly, to reach values
    // that PackFrameState never writes.
    FrameStateBytes b = PackFrameState({{10, 20, 300, 200, 0}, {false, false}});
    b[16] = c.maximised;
    b[17] = c.openLast;
    b[18] = c.useDefaults;
    const FrameState before{{1, 2, 3, 4, 0}, {false, true}};
    FrameState s = before;
    // A rejected record must leave s exactly as before, with no field half-written.
    EXPECT_EQ(UnpackFrameState(b, s), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(s.rect, (FrameRect{10, 20, 300, 200, c.maximised}));
        EXPECT_EQ(s.options, c.options);
    } else {
        EXPECT_EQ(s, before);
    }
}

// Flag bytes are accepted only as 0 or 1, and the maximised byte passes through to the rectangle.
// When both options are set, useDefaults is kept and openLast is cleared.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameStateFlags,
    ::testing::Values(UnpackCase{"Neither", 0, 0, 0, true, {false, false}},
                      UnpackCase{"OpenLast", 0, 1, 0, true, {true, false}},
                      UnpackCase{"UseDefaultsMaximised", 1, 0, 1, true, {false, true}},
                      UnpackCase{"BothSetKeepsUseDefaults", 0, 1, 1, true, {false, true}},
                      UnpackCase{"BadMaximised", 2, 0, 1, false, {}},
                      UnpackCase{"BadOpenLast", 0, 7, 0, false, {}},
                      UnpackCase{"BadUseDefaults", 0, 0, 255, false, {}}),
    [](const ::testing::TestParamInfo<UnpackCase>& info) { return info.param.name; });

TEST_F(FrameStateFile, RoundTripThroughTheFile) {
    ASSERT_TRUE(WriteFrameStateFile(path_, Sample()));
    EXPECT_EQ(fs::file_size(path_), 19u);
    // Starting from values unlike Sample proves that every field was taken from the file.
    FrameState read{{0, 0, 0, 0, 0}, {false, true}};
    ASSERT_TRUE(ReadFrameStateFile(path_, read));
    EXPECT_EQ(read, Sample());
}

TEST_F(FrameStateFile, WritingOverwritesALongerFile) {
    // A 40-byte file ends up holding only the 19 packed bytes, so writing truncates instead of
    // overwriting in place.
    WriteBytes(std::vector<uint8_t>(40, 0));
    ASSERT_TRUE(WriteFrameStateFile(path_, Sample()));
    const std::vector<uint8_t> bytes = ReadBytes();
    const FrameStateBytes packed = PackFrameState(Sample());
    EXPECT_EQ(bytes, std::vector<uint8_t>(packed.begin(), packed.end()));
}

TEST_F(FrameStateFile, FirstStartWithoutFileKeepsConstructorValues) {
    RandomSource source(11);
    const FrameState initial = InitialFrameState(source);
    FrameState s = initial;
    EXPECT_FALSE(ReadFrameStateFile(path_, s));
    EXPECT_EQ(s, initial);
    EXPECT_TRUE(s.options.useDefaults);
    EXPECT_FALSE(s.options.openLast);
}

TEST_F(FrameStateFile, ShortFileKeepsConstructorValues) {
    const FrameStateBytes full = PackFrameState(Sample());
    // Every length under 19, down to one byte short, is rejected and the state kept.
    for (size_t size : {size_t{0}, size_t{4}, size_t{17}, size_t{18}}) {
        WriteBytes(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(size)));
        const FrameState before{{7, 8, 200, 120, 0}, {false, true}};
        FrameState s = before;
        EXPECT_FALSE(ReadFrameStateFile(path_, s)) << size << " bytes";
        EXPECT_EQ(s, before) << size << " bytes";
    }
}

TEST_F(FrameStateFile, DirectoryInItsPlaceIsNeitherReadNorWritten) {
    fs::create_directory(path_);
    const FrameState before{{7, 8, 200, 120, 0}, {false, true}};
    FrameState s = before;
    EXPECT_FALSE(ReadFrameStateFile(path_, s));
    EXPECT_EQ(s, before);
    EXPECT_FALSE(WriteFrameStateFile(path_, Sample()));
    EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(FrameStateFile, MissingDirectoryIsReportedNotThrown) {
    // The writer does not create missing parent directories.
    EXPECT_FALSE(WriteFrameStateFile((dir_ / "missing" / "zv.ini").string(), Sample()));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(FrameStateFile, ReadOnlyDirectoryIsReportedNotThrown) {
    // The directory is made read-only. If a probe file can still be created there, the failure
    // cannot be shown, so the test skips.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (std::ofstream(dir_ / "probe")) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_FALSE(WriteFrameStateFile(path_, Sample()));
}

struct RepairCase {
    std::string name;
    FrameRect rect;
    bool repaired;
};

class FrameRectRepair : public ::testing::TestWithParam<RepairCase> {};

// On a 1024 by 768 screen, a good rectangle stays as it is and draws no random number. A bad one
// becomes 120 by 72 at (r1 % 30, r2 % 30) and is no longer maximised.
TEST_P(FrameRectRepair, OutOfScreenOrTooSmallBecomesMinimalNearTopLeft) {
    const RepairCase& c = GetParam();
    RandomSource source(17);
    RandomSource twin(17);
    FrameRect r = c.rect;
    EXPECT_EQ(RepairFrameRect(r, 1024, 768, source), c.repaired);
    if (c.repaired) {
        const int32_t r1 = twin.Next();
        const int32_t r2 = twin.Next();
        EXPECT_EQ(r, (FrameRect{r1 % 30, r2 % 30, 120, 72, 0}));
        EXPECT_LT(r.x, 30);
        EXPECT_LT(r.y, 30);
    } else {
        EXPECT_EQ(r, c.rect);
        EXPECT_EQ(source.Next(), twin.Next()) << "a good rectangle draws nothing";
    }
}

// 120 by 72 is the smallest size kept, so width 119 or height 71 is repaired. 400 + 625 = 1025 >
// 1024 and 300 + 469 = 769 > 768 both count as off screen. Huge values whose sums would overflow
// int32 are still repaired.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRectRepair,
    ::testing::Values(RepairCase{"Fits", {100, 50, 640, 480, 0}, false},
                      RepairCase{"FitsMaximisedFlagKept", {0, 0, 1024, 768, 1}, false},
                      RepairCase{"SmallestAllowed", {0, 0, 120, 72, 0}, false},
                      RepairCase{"Width119", {100, 50, 119, 480, 0}, true},
                      RepairCase{"Height71", {100, 50, 640, 71, 0}, true},
                      RepairCase{"NegativeX", {-1, 50, 640, 480, 0}, true},
                      RepairCase{"NegativeY", {100, -1, 640, 480, 0}, true},
                      RepairCase{"PastRightEdge", {400, 50, 625, 480, 0}, true},
                      RepairCase{"PastBottomEdge", {100, 300, 640, 469, 1}, true},
                      RepairCase{"HugeValuesDoNotOverflow", {2147483000, 0, 2147483000, 100, 0}, true}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return info.param.name; });

TEST(LaunchOptionToggles, NeverBothOn) {
    struct Step {
        int command;
        LaunchOptions after;
    };
    // Command 48 toggles openLast and 49 toggles useDefaults. Turning one on clears the other,
    // while turning one off leaves the other as it is.
    LaunchOptions o{false, true};
    const Step steps[] = {
        {48, {true, false}},   // open last on: use defaults off
        {48, {false, false}},  // open last off: use defaults stays off
        {49, {false, true}},   // use defaults on
        {48, {true, false}},
        {49, {false, true}},   // use defaults on: open last off
        {49, {false, false}},
    };
    for (const Step& s : steps) {
        if (s.command == 48) ToggleOpenLast(o);
        else ToggleUseDefaults(o);
        EXPECT_EQ(o, s.after) << "after command " << s.command;
        EXPECT_FALSE(o.openLast && o.useDefaults);
    }
}

}  // namespace
