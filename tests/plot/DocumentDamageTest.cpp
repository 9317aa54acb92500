// A short, foreign or damaged document is refused as a whole: the reader
// answers with its code and the window's state stays exactly as it was.
#include <gtest/gtest.h>

#include <functional>

#include "plot/DocumentTestSupport.h"

namespace zv::test {
namespace {

// The window that tries to open the damaged file: it must come out unchanged.
class DamagedDocument : public testing::Test {
protected:
    // The window starts with the rich document, and before is the byte image every refused read
    // must leave intact.
    DocumentState window = MakeRichDocument();
    const std::vector<uint8_t> before = Bytes(window);

    // Reads into the window itself, so any partial update by a failed read would show up as
    // changed bytes.
    void ExpectRefused(const std::vector<uint8_t>& bytes, int32_t ownKind, ErrorCode expected) {
        EXPECT_EQ(Read(bytes, ownKind, window), expected);
        EXPECT_EQ(Bytes(window), before);
    }
};

// Every proper prefix is tried, from 0 bytes up to one short of the whole file. ASSERT stops at
// the first accepted cut and reports its length, and the window must be unchanged after all the
// failed reads.
TEST_F(DamagedDocument, EveryShortenedFileIsRefused) {
    const std::vector<uint8_t> whole = Bytes(MakeRichDocument());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        ASSERT_EQ(Read(cut, kPlot2Kind, window), err::kNoSePuedeAbrir) << "cut at " << n << " of " << whole.size();
    }
    EXPECT_EQ(Bytes(window), before);
}

TEST_F(DamagedDocument, EmptyFileIsRefused) { ExpectRefused({}, kPlot2Kind, err::kNoSePuedeAbrir); }

// A case overwrites the stored kind at byte 0 and the version at byte 4, both as 32-bit values,
// then opens the bytes in a window of windowKind.
struct ForeignCase {
    const char* name;
    int32_t storedKind;
    int32_t storedVersion;
    int32_t windowKind;
    ErrorCode expected;
};

// A kind mismatch gives kNoSePuedeAbrir. With the right kind, versions 20, 0 and -19 give
// kVersiones. The last row pairs a wrong kind with version 20 and still expects kNoSePuedeAbrir,
// so the kind decides first.
const ForeignCase kForeignCases[] = {
    {"Plot2DInto3DWindow", kPlot2Kind, 19, kPlot3Kind, err::kNoSePuedeAbrir},
    {"Plot3DInto2DWindow", kPlot3Kind, 19, kPlot2Kind, err::kNoSePuedeAbrir},
    {"PlanetsInto2DWindow", kPlanetsKind, 19, kPlot2Kind, err::kNoSePuedeAbrir},
    {"DefaultsOfTimeWindow", kTimeKind, 19, kPlot2Kind, err::kNoSePuedeAbrir},
    {"NewerVersion", kPlot2Kind, 20, kPlot2Kind, err::kVersiones},
    {"VersionZero", kPlot2Kind, 0, kPlot2Kind, err::kVersiones},
    {"NegativeVersion", kPlot2Kind, -19, kPlot2Kind, err::kVersiones},
    {"ForeignKindNewerVersion", kPlot3Kind, 20, kPlot2Kind, err::kNoSePuedeAbrir},
};

class ForeignDocument : public DamagedDocument, public testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignDocument, IsRefusedWithItsCode) {
    const ForeignCase& c = GetParam();
    std::vector<uint8_t> bytes = Bytes(MakeRichDocument());
    PutI32(bytes, 0, c.storedKind);
    PutI32(bytes, 4, c.storedVersion);
    ExpectRefused(bytes, c.windowKind, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForeignDocument, testing::ValuesIn(kForeignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A document with one plain item and one picture, whose offsets the cases
// below patch: the item's lists follow its record, its texts follow them.
DocumentState OneItemOnePicture() {
    // One explicit item "x" named "f", one picture with a four-byte metafile, and the notebook
    // "n", which is the last thing in the file.
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    PlotItem p = MakeDefaultItem(201);
    p.texts[1] = "x";
    s.items.push_back({std::move(p), "f"});
    PastedPicture picture;
    picture.metafile = {1, 2, 3, 4};
    s.pictures.push_back(picture);
    s.hasNotebook = true;
    s.notebook = "n";
    return s;
}

// Each offset is counted from the one before it. A 16-bit count or length takes two bytes, and the
// first text, which is empty, takes three bytes before the second text begins.
constexpr std::size_t kAttachmentsAt = kItemsAt + kPlotItemBytes;
constexpr std::size_t kResultsAt = kAttachmentsAt + 2;
constexpr std::size_t kFirstTextAt = kResultsAt + 2;
constexpr std::size_t kSecondTextAt = kFirstTextAt + 3;
constexpr std::size_t kAxisNamesAt = kFirstTextAt + 3 + 4 + 5 * 3 + 21;
constexpr std::size_t kUserFunctionsAt = kAxisNamesAt + 3 * 4 + 3 * 270 + 51;
constexpr std::size_t kAnnotationsAt = kUserFunctionsAt + 2;
constexpr std::size_t kPicturesAt = kAnnotationsAt + 2;
// The picture's 32-bit size comes after its other fields. The labels follow 4 + 4 bytes later: the
// size itself and the four metafile bytes.
constexpr std::size_t kPictureSizeAt = kPicturesAt + 2 + 40 + 1 + 40;
constexpr std::size_t kLabelsAt = kPictureSizeAt + 4 + 4;
constexpr std::size_t kRegionsAt = kLabelsAt + 2;
constexpr std::size_t kNotebookAt = kRegionsAt + 2;

struct PatchCase {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> patch;
};

// Each patch writes one count, length or flag that disagrees with the bytes that follow. Every
// case must be refused with the window unchanged.
const PatchCase kPatchCases[] = {
    {"TopBeyondTheFile", [](auto& b) { PutI16(b, kBlockAAt + 18, 30000); }},
    {"TopBelowMinusOne", [](auto& b) { PutI16(b, kBlockAAt + 18, -2); }},
    {"TopOneTooMany", [](auto& b) { PutI16(b, kBlockAAt + 18, 1); }},
    {"NegativeNameLength", [](auto& b) { PutI16(b, kBlockAAt + 82, -1); }},
    {"HugeNameLength", [](auto& b) { PutI16(b, kBlockAAt + 82, 30000); }},
    {"ItemKindUnknown", [](auto& b) { PutI16(b, kItemsAt, 0); }},
    {"NegativeAttachmentCount", [](auto& b) { PutI16(b, kAttachmentsAt, -1); }},
    {"HugeAttachmentCount", [](auto& b) { PutI16(b, kAttachmentsAt, 32767); }},
    {"HugeResultCount", [](auto& b) { PutI16(b, kResultsAt, 32767); }},
    {"NegativeTextLength", [](auto& b) { PutI16(b, kSecondTextAt, -5); }},
    {"TextLongerThanTheFile", [](auto& b) { PutI16(b, kSecondTextAt, 32767); }},
    {"AxisNameLongerThanTheFile", [](auto& b) { PutI16(b, kAxisNamesAt, 30000); }},
    {"ProtectionWithoutItsBlock", [](auto& b) { PutI16(b, kBlockAAt + 84, 1); }},
    {"ComplexTablesBeyondTheFile", [](auto& b) { b[kBlockBAt + 12] = 0; }},
    {"HugeUserFunctionCount", [](auto& b) { PutI16(b, kUserFunctionsAt, 32767); }},
    {"NegativeUserFunctionCount", [](auto& b) { PutI16(b, kUserFunctionsAt, -3); }},
    {"HugeAnnotationCount", [](auto& b) { PutI16(b, kAnnotationsAt, 20000); }},
    {"EvaluatedTextsAnnouncedButAbsent", [](auto& b) { PutI16(b, kBlockAAt + 90, 1945); }},
    {"MostNegativePictureCount", [](auto& b) { PutI16(b, kPicturesAt, -32768); }},
    {"NegativeMetafileSize", [](auto& b) { PutI32(b, kPictureSizeAt, -1); }},
    {"MetafileBeyondTheFile", [](auto& b) { PutI32(b, kPictureSizeAt, 0x7FFFFFFF); }},
    {"HugeLabelCount", [](auto& b) { PutI16(b, kLabelsAt, 32767); }},
    {"HugeRegionCount", [](auto& b) { PutI16(b, kRegionsAt, 32767); }},
    {"NegativeNotebookLength", [](auto& b) { PutI16(b, kNotebookAt, -2); }},
    {"NotebookLongerThanTheFile", [](auto& b) { PutI16(b, kNotebookAt, 32000); }},
    {"BitmapPathAnnouncedButAbsent", [](auto& b) { PutI16(b, kBlockAAt + 58, 137); }},
};

class AbsurdDocument : public DamagedDocument, public testing::WithParamInterface<PatchCase> {};

// Each case starts from fresh bytes of OneItemOnePicture, so only one field differs from a valid
// file.
TEST_P(AbsurdDocument, IsRefusedAsUnreadable) {
    std::vector<uint8_t> bytes = Bytes(OneItemOnePicture());
    GetParam().patch(bytes);
    ExpectRefused(bytes, kPlot2Kind, err::kNoSePuedeAbrir);
}

INSTANTIATE_TEST_SUITE_P(Counts, AbsurdDocument, testing::ValuesIn(kPatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The offsets the table patches are where the writer put those fields.
TEST(AbsurdDocumentOffsets, PatchedFieldsHoldWhatTheWriterPutThere) {
    // These values show the patched offsets land on the intended fields. "x" and "n" are stored
    // with length 2, and the picture size holds the four metafile bytes. The file ends four bytes
    // after kNotebookAt: a two-byte length and the notebook's two bytes.
    const std::vector<uint8_t> b = Bytes(OneItemOnePicture());
    EXPECT_EQ(GetI16(b, kSecondTextAt), 2);       // "x"
    EXPECT_EQ(GetI16(b, kAxisNamesAt), 2);        // "x"
    EXPECT_EQ(GetI16(b, kPicturesAt), -1);
    EXPECT_EQ(GetI16(b, kPictureSizeAt), 4);
    EXPECT_EQ(GetI16(b, kNotebookAt), 2);         // "n"
    EXPECT_EQ(b.size(), kNotebookAt + 4);
}

}  // namespace
}  // namespace zv::test
