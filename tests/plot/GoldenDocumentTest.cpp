// Documents kept as files under tests/data: the reader must open them as they
// were written and write them back byte for byte, so any change of the file
// format shows here. ZV_REGENERATE_GOLDEN=1 writes them anew (only when the
// format is meant to change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "plot/DocumentTestSupport.h"
#include "support/FileBytes.h"

namespace zv {
namespace {

struct Golden {
    const char* file;
    int32_t kind;
    DocumentState (*make)(int32_t kind);
};

DocumentState Empty(int32_t kind) { return MakeDefaultDocument(kind); }

const Golden kGolden[] = {
    {"empty.zv2", kPlot2Kind, Empty},
    {"rich.zv2", kPlot2Kind, test::MakeRichDocument},
    {"rich.zv3", kPlot3Kind, test::MakeRichDocument},
};

using testsupport::FileBytes;

class GoldenDocument : public testing::TestWithParam<Golden> {};

TEST_P(GoldenDocument, OpensAndWritesBackTheSameBytes) {
    const Golden& g = GetParam();
    const std::filesystem::path path = std::filesystem::path(ZV_TEST_DATA_DIR) / g.file;
    const DocumentState made = g.make(g.kind);
    if (const char* regen = std::getenv("ZV_REGENERATE_GOLDEN"); regen && std::string(regen) == "1") {
        ASSERT_EQ(SaveDocumentFile(path, made), err::kOk);
    }
    const std::vector<uint8_t> stored = FileBytes(path);
    ASSERT_FALSE(stored.empty()) << path;
    DocumentState read = MakeDefaultDocument(g.kind);
    ASSERT_EQ(LoadDocumentFile(path, g.kind, read), err::kOk);
    EXPECT_EQ(read.items.size(), made.items.size());
    EXPECT_EQ(test::Bytes(read), stored);
    // What the program builds today is still what the file holds.
    EXPECT_EQ(test::Bytes(made), stored);
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenDocument, testing::ValuesIn(kGolden),
                         [](const testing::TestParamInfo<Golden>& info) {
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

TEST(GoldenDocument, OtherKindIsRefusedAndLeavesTheWindowAlone) {
    const std::filesystem::path path = std::filesystem::path(ZV_TEST_DATA_DIR) / "rich.zv3";
    DocumentState own = test::MakeRichDocument(kPlot2Kind);
    const std::vector<uint8_t> before = test::Bytes(own);
    EXPECT_NE(LoadDocumentFile(path, kPlot2Kind, own), err::kOk);
    EXPECT_EQ(test::Bytes(own), before);
}

}  // namespace
}  // namespace zv
