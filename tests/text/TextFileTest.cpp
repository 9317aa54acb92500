// Text files of the text windows and the hyphen replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/ErrorCodes.h"
#include "support/TempDir.h"
#include "text/TextFile.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory, removed with its files afterwards.
class TextFiles : public ::testing::Test {
protected:
    testsupport::TempDir dir_{"zv-textfile"};
    std::string Path(const char* name) const { return (dir_.Path() / name).string(); }
    // Binary streams keep CR LF and zero bytes exactly as given, in both directions.
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TextFiles, LongFileOpensWithItsFirst64000Characters) {
    // The file is larger than the limit, so reading reports it as too large but still fills the
    // text. The 'z' at index 63999 ends up as the last character and the 'q' after it is dropped,
    // which places the cut exactly at kTextLimit.
    std::string bytes(70000, 'a');
    bytes[63999] = 'z';
    bytes[64000] = 'q';
    Write(Path("long.txt"), bytes);
    std::string text;
    EXPECT_EQ(ReadTextFile(Path("long.txt"), text), err::kDemasiadoGrande);
    ASSERT_EQ(text.size(), kTextLimit);
    EXPECT_EQ(text.back(), 'z');
}

TEST_F(TextFiles, FileOfExactlyTheLimitIsWhole) {
    Write(Path("full.txt"), std::string(kTextLimit, 'b'));
    std::string text;
    EXPECT_EQ(ReadTextFile(Path("full.txt"), text), err::kOk);
    EXPECT_EQ(text.size(), kTextLimit);
}

TEST_F(TextFiles, ZeroByteEndsTheText) {
    // The 12 bytes include a zero after "dos". Reading stops there, and the zero does not count as
    // an error.
    Write(Path("zero.txt"), std::string("uno\r\ndos\0tres", 12));
    std::string text;
    EXPECT_EQ(ReadTextFile(Path("zero.txt"), text), err::kOk);
    EXPECT_EQ(text, "uno\r\ndos");
}

TEST_F(TextFiles, MissingFileCannotBeOpenedAndTextIsKept) {
    // A file that cannot be opened leaves the caller's text as it was.
    std::string text = "antes";
    EXPECT_EQ(ReadTextFile(Path("nada.txt"), text), err::kNoSePuedeAbrir);
    EXPECT_EQ(text, "antes");
}

TEST_F(TextFiles, SavedTextEndsWithOneZeroByte) {
    ASSERT_EQ(WriteTextFile(Path("out.txt"), "x = 1\r\ny = 2"), err::kOk);
    // The zero byte written after the text is what reading then drops, so the round trip gives
    // back the text unchanged.
    EXPECT_EQ(Read(Path("out.txt")), std::string("x = 1\r\ny = 2\0", 13));
    std::string back;
    EXPECT_EQ(ReadTextFile(Path("out.txt"), back), err::kOk);
    EXPECT_EQ(back, "x = 1\r\ny = 2");
}

TEST_F(TextFiles, WritingWhereNoFileCanBeGivesTwelve) {
    // A path naming a directory cannot be written as a file.
    fs::create_directories(dir_.Path() / "carpeta");
    EXPECT_EQ(WriteTextFile(Path("carpeta"), "x"), err::kNoSePuedeGuardar);
}

TEST(HyphenReplacement, CodesOutsideTwoTo255AreRefusedAndChangeNothing) {
    // Each refused code returns an error before any hyphen is touched.
    for (const int code : {1, 256, 0, -45}) {
        std::string text = "a-b-c";
        EXPECT_EQ(ReplaceHyphens(text, code), err::kNoEntiendo) << code;
        EXPECT_EQ(text, "a-b-c") << code;
    }
}

TEST(HyphenReplacement, CodesAtTheLimitsReplaceEveryHyphen) {
    // The code is written as that byte value: 255 becomes \xFF, 2 becomes \x02 and 150 becomes
    // \x96.
    std::string text = "-x - 1";
    EXPECT_EQ(ReplaceHyphens(text, 255), err::kOk);
    EXPECT_EQ(text, "\xFFx \xFF 1");
    text = "-1";
    EXPECT_EQ(ReplaceHyphens(text, 2), err::kOk);
    EXPECT_EQ(text, "\x02" "1");
    text = "2-3";
    EXPECT_EQ(ReplaceHyphens(text, 150), err::kOk);
    EXPECT_EQ(text, "2\x96" "3");
}

}  // namespace
}  // namespace zv
