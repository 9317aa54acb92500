// Values a dialog would never accept are mended when a document is read;
// words that older versions do not store keep the window's own value.
#include <gtest/gtest.h>

#include <limits>

#include "plot2d/DocumentTestSupport.h"

namespace zv::test {
namespace {

struct WordRepairCase {
    const char* name;
    // An index into block A, used both as the byte offset in the file and as the key into the read
    // state.
    AWord word;
    int16_t stored;
    int16_t expected;
};

// Most mended values are paired with a neighbour that stays, to pin the bounds: FillMode accepts
// 891..893 but not 890 or 894, and TableRows accepts 1..1000 but not 0 or 1001.
const WordRepairCase kWordCases[] = {
    {"HideSegmentsNonZeroIsOne", AWord::HideSegments3D, 7, 1},
    {"HideSegmentsZeroStays", AWord::HideSegments3D, 0, 0},
    {"AxesFlagNegativeIsOne", AWord::AxesFlag30, -3, 1},
    {"Setting52NegativeIsZero", AWord::Setting3D52, -1, 0},
    {"Setting52PositiveStays", AWord::Setting3D52, 4, 4},
    {"PrinterPen3DZeroIsOne", AWord::PrinterPen3D, 0, 1},
    {"PrinterPen3DTwoStays", AWord::PrinterPen3D, 2, 2},
    {"AxisPenScreenNegativeIsOne", AWord::AxisPenScreen, -5, 1},
    {"PiCharacterBelow32Is112", AWord::PiCharacter, 31, 112},
    {"PiCharacter32Stays", AWord::PiCharacter, 32, 32},
    {"PolarSectorsOneIsEight", AWord::PolarSectors, 1, 8},
    {"PolarSectorsTwoStays", AWord::PolarSectors, 2, 2},
    {"FillInequalitiesNonZeroIsOne", AWord::FillInequalities, 9, 1},
    {"FillModeBelowIsOpaque", AWord::FillMode, 890, 891},
    {"FillModeAboveIsOpaque", AWord::FillMode, 894, 891},
    {"FillModeXorStays", AWord::FillMode, 893, 893},
    {"TableRowsZeroIsFifty", AWord::TableRows, 0, 50},
    {"TableRowsAboveIsFifty", AWord::TableRows, 1001, 50},
    {"TableRowsThousandStays", AWord::TableRows, 1000, 1000},
};

class BlockARepair : public testing::TestWithParam<WordRepairCase> {};

TEST_P(BlockARepair, StoredWordIsMended) {
    const WordRepairCase& c = GetParam();
    // The bytes of a default document are patched in one word, so only that stored value differs
    // from a valid file.
    std::vector<uint8_t> bytes = Bytes(MakeDefaultDocument(kPlot2Kind));
    PutI16(bytes, kBlockAAt + static_cast<std::size_t>(c.word), c.stored);
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(bytes, kPlot2Kind, read), err::kOk);
    EXPECT_EQ(read.a[c.word], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Words, BlockARepair, testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

struct RealRepairCase {
    const char* name;
    // Several reals can be stored together, because some rules compare one bound with another.
    std::vector<std::pair<CReal, Real>> stored;
    CReal checked;
    Real expected;
};

// When an upper bound is not above its lower bound or is NaN, it becomes lower + 1: low 2 and high
// 1 give 3, low -1 and high -4 give 0, and low 5 and high NaN give 6. Step counts below 2 become
// 1000 or 100.
const RealRepairCase kRealCases[] = {
    {"ZoomFactorZeroIs101", {{CReal::ZoomFactor, 0}}, CReal::ZoomFactor, 1.01L},
    {"ZoomFactorNaNIs101", {{CReal::ZoomFactor, kNaN}}, CReal::ZoomFactor, 1.01L},
    {"ZoomFactorTwoStays", {{CReal::ZoomFactor, 2}}, CReal::ZoomFactor, 2},
    {"ScaleRatioNegativeIsOne", {{CReal::ScaleRatio, -2}}, CReal::ScaleRatio, 1},
    {"SliderUnitsTwoIsHundred", {{CReal::SliderUnits, 2}}, CReal::SliderUnits, 100},
    {"SliderUnitsThreeStays", {{CReal::SliderUnits, 3}}, CReal::SliderUnits, 3},
    {"SliderPageHalfIsTen", {{CReal::SliderPage, 0.5L}}, CReal::SliderPage, 10},
    {"LineIntegralUpperBelowLower",
     {{CReal::LineIntegralLow, 2}, {CReal::LineIntegralHigh, 1}},
     CReal::LineIntegralHigh,
     3},
    {"LineIntegralUpperEqualLower",
     {{CReal::LineIntegralLow, 2}, {CReal::LineIntegralHigh, 2}},
     CReal::LineIntegralHigh,
     3},
    {"LineIntegralStepsOneIs1000", {{CReal::LineIntegralSteps, 1}}, CReal::LineIntegralSteps, 1000},
    {"LineIntegralStepsTwoStays", {{CReal::LineIntegralSteps, 2}}, CReal::LineIntegralSteps, 2},
    {"Flux1UpperBelowLower", {{CReal::Flux1Low, -1}, {CReal::Flux1High, -4}}, CReal::Flux1High, 0},
    {"Flux1StepsZeroIs100", {{CReal::Flux1Steps, 0}}, CReal::Flux1Steps, 100},
    {"Flux2UpperNaN", {{CReal::Flux2Low, 5}, {CReal::Flux2High, kNaN}}, CReal::Flux2High, 6},
    {"Flux2StepsNegativeIs100", {{CReal::Flux2Steps, -7}}, CReal::Flux2Steps, 100},
};

class BlockCRepair : public testing::TestWithParam<RealRepairCase> {};

TEST_P(BlockCRepair, StoredRealIsMended) {
    const RealRepairCase& c = GetParam();
    std::vector<uint8_t> bytes = Bytes(MakeDefaultDocument(kPlot2Kind));
    // The CReal value is the byte offset within block C.
    for (const auto& [real, value] : c.stored) PutReal(bytes, kBlockCAt + static_cast<std::size_t>(real), value);
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(bytes, kPlot2Kind, read), err::kOk);
    EXPECT_EQ(read.c[c.checked], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Reals, BlockCRepair, testing::ValuesIn(kRealCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A window whose own values differ from everything a file stores, so that
// a value taken from the window is told apart from a stored one.
DocumentState WindowWithOwnValues() {
    // Negative or odd values that StoredWithVersion never writes, so a field that reads back with
    // these values was not taken from the file.
    DocumentState own = MakeDefaultDocument(kPlot2Kind);
    own.a[AWord::Setting46] = -46;
    own.a[AWord::AxisLabelSuffix] = -96;
    own.b[BFlag::OriginMark] = 77;
    own.c[CReal::Mapping590] = -590;
    return own;
}

std::vector<uint8_t> StoredWithVersion(int32_t version) {
    DocumentState s = MakeRichDocument();
    s.a[AWord::Setting6] = 5;
    s.a[AWord::Setting46] = 46;
    s.a[AWord::AxisLabelSuffix] = 96;
    s.b[BFlag::OriginMark] = 1;
    s.c[CReal::Mapping590] = 590;
    std::vector<uint8_t> bytes = Bytes(s);
    // The version integer sits at byte 4 and overwrites the current version in the rich document's
    // bytes.
    PutI32(bytes, 4, version);
    return bytes;
}

struct VersionCase {
    const char* name;
    int32_t version;
    int16_t setting6;
    int16_t setting46;
    int16_t suffix;
    uint8_t originMark;
    Real mapping;
};

// Each field starts being read at its own version: Setting6 and Setting46 from 13, OriginMark from
// 16, the suffix from 18 and Mapping590 from 19. Before Setting6 is read, it shows 1, the default
// document's value, since the window does not change it.
const VersionCase kVersionCases[] = {
    {"Version8", 8, 1, -46, -96, 77, -590},
    {"Version12", 12, 1, -46, -96, 77, -590},
    {"Version13", 13, 5, 46, -96, 77, -590},
    {"Version16", 16, 5, 46, -96, 1, -590},
    {"Version18", 18, 5, 46, 96, 1, -590},
    {"Version19", 19, 5, 46, 96, 1, 590},
};

class DocumentVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(DocumentVersion, OlderFilesKeepTheWindowsOwnValues) {
    const VersionCase& c = GetParam();
    DocumentState read = WindowWithOwnValues();
    ASSERT_EQ(Read(StoredWithVersion(c.version), kPlot2Kind, read), err::kOk);
    EXPECT_EQ(read.version, c.version);
    EXPECT_EQ(read.a[AWord::Setting6], c.setting6);
    EXPECT_EQ(read.a[AWord::Setting46], c.setting46);
    EXPECT_EQ(read.a[AWord::AxisLabelSuffix], c.suffix);
    EXPECT_EQ(read.b[BFlag::OriginMark], c.originMark);
    EXPECT_EQ(read.c[CReal::Mapping590], c.mapping);
    // All five items of the rich document are read whatever the version.
    EXPECT_EQ(read.items.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Versions, DocumentVersion, testing::ValuesIn(kVersionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentVersion, OlderFilesClearTheImplicitRestrictionAndReduceShadingPatterns) {
    const std::vector<uint8_t> v10 = StoredWithVersion(10);
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(v10, kPlot2Kind, read), err::kOk);
    // Version 10 clears the restriction on the third item, which is stored with it on; version 11
    // keeps it.
    EXPECT_EQ(read.items[2].item.RestrictionActive(), 0);       // the implicit item
    EXPECT_EQ(read.regions.at(0).code, 21);          // 3 + 9 * 2 kept from version 9 on

    ASSERT_EQ(Read(StoredWithVersion(8), kPlot2Kind, read), err::kOk);
    // Before version 9, the 9 × 2 part of the code is dropped and 3 is left. The same state is
    // reused, so each Read must replace what the previous one left.
    EXPECT_EQ(read.regions.at(0).code, 3);

    ASSERT_EQ(Read(StoredWithVersion(11), kPlot2Kind, read), err::kOk);
    EXPECT_EQ(read.items[2].item.RestrictionActive(), 1);
}

TEST(DocumentVersion, OlderDocumentWritesBackInTheCurrentVersion) {
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(StoredWithVersion(12), kPlot2Kind, read), err::kOk);
    const std::vector<uint8_t> written = Bytes(read);
    // Only the first byte of the version integer is compared.
    EXPECT_EQ(written[4], kDocumentVersion);
}

// The presence of the protection block follows the password: an empty
// stored password leaves the document unprotected.
TEST(DocumentProtectionBlock, EmptyPasswordClearsProtection) {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    std::vector<uint8_t> bytes = Bytes(s);
    // Splice in a protection block with an empty password after the axis names.
    const std::size_t at = kItemsAt + 3 * 4;
    const std::vector<uint8_t> block = {1, 0, 0, 2, 0, 'A', 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    PutI16(bytes, kBlockAAt + 84, 3);
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(bytes, kPlot2Kind, read), err::kOk);
    EXPECT_EQ(read.protection.mask, 0);
    EXPECT_EQ(read.a[AWord::Permission], 0);
    // Writing the result back gives exactly the unprotected document's bytes, so the spliced block
    // is dropped entirely.
    EXPECT_EQ(Bytes(read), Bytes(s));
}

TEST(DocumentReading, AnnotationsAreNumberedAndShownAgain) {
    DocumentState s = MakeRichDocument();
    s.annotations[0].number = 9;
    s.annotations[1].visible = 0;
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(Bytes(s), kPlot2Kind, read), err::kOk);
    // Numbers are reassigned by position, ignoring the stored 9, and hidden annotations come back
    // visible.
    EXPECT_EQ(read.annotations[0].number, 0);
    EXPECT_EQ(read.annotations[1].number, 1);
    EXPECT_EQ(read.annotations[1].visible, 1);
}

TEST(DocumentReading, UserFunctionOfUnknownKindIsAFunctionOfX) {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    s.userFunctions = {{"X+1", "F", 7}};
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(Bytes(s), kPlot2Kind, read), err::kOk);
    // The unknown kind 7 is read as kind 1.
    EXPECT_EQ(read.userFunctions.at(0).kind, 1);
}

TEST(DocumentReading, PicturesOfOlderFilesHaveNoAnchorBlock) {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    std::vector<uint8_t> bytes = Bytes(s);
    // The picture count follows user functions and annotations (both empty).
    const std::size_t at = kItemsAt + 3 * 4 + 3 * 270 + 51 + 2 + 2;
    ASSERT_EQ(GetI16(bytes, at), 0);
    std::vector<uint8_t> picture(40, 0);
    picture.push_back(0);                                // opaque
    for (uint8_t b : {3, 0, 0, 0, 7, 8, 9}) picture.push_back(b);  // size 3, then the bytes
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at + 2), picture.begin(), picture.end());
    PutI16(bytes, at, 1);
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(bytes, kPlot2Kind, read), err::kOk);
    ASSERT_EQ(read.pictures.size(), 1u);
    // With no anchor block in the picture, it gets anchor -1.
    EXPECT_EQ(read.pictures[0].anchor, -1);
    EXPECT_EQ(read.pictures[0].transparent, 0);
    EXPECT_EQ(read.pictures[0].metafile, (std::vector<uint8_t>{7, 8, 9}));
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// Words and reals that carry nothing are written as zeros and ignored when read.
TEST(DocumentUnusedFields, AreWrittenAsZerosAndIgnoredWhenRead) {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    s.a[AWord::Zero48] = 5;
    // Indexes are byte offsets divided by the field size: words are 2 bytes, and reals are 10
    // bytes.
    s.a.words[64 / 2] = 6;
    s.c.reals[300 / 10] = 7;
    s.c.reals[700 / 10] = 8;
    std::vector<uint8_t> bytes = Bytes(s);
    // None of these four values reaches the bytes, which match a plain default document.
    EXPECT_EQ(bytes, Bytes(MakeDefaultDocument(kPlot2Kind)));

    PutI16(bytes, kBlockAAt + 98, 9);
    PutReal(bytes, kBlockCAt + 400, 10);
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(bytes, kPlot2Kind, read), err::kOk);
    EXPECT_EQ(read.a[AWord::Zero98], 0);
    // Nonzero bytes placed in unused fields read back as zero.
    EXPECT_EQ(read.c.reals[40], 0);
}

}  // namespace
}  // namespace zv::test
