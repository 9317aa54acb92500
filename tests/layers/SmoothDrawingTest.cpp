/*
 * Tests the smooth-drawing setting, which lives in a small key file inside a directory.
 * ReadSmoothDrawing gives true unless the file holds antialias=0, and WriteSmoothDrawing reports
 * whether the write succeeded. Each test gets a fresh temporary directory in SetUp and drops it in
 * TearDown. Dir() passes that directory with a trailing slash, so the functions under test receive
 * a path prefix.
 */
#include "layers/SmoothDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "support/TempDir.h"

namespace zv {
namespace {

class SmoothDrawingSetting : public ::testing::Test {
protected:
    void SetUp() override {
        // TempDir sits in an optional so it can be built here and destroyed explicitly in
        // TearDown.
        tmp_.emplace("zv-smooth");
        dir_ = tmp_->Path();
    }
    void TearDown() override { tmp_.reset(); }
    std::string Dir() const { return dir_.string() + "/"; }
    // Writes bytes exactly as given, keeping the CR LF case intact, without going through
    // WriteSmoothDrawing; the temporary stream closes at the end of the statement.
    void WriteRaw(const std::string& text) const {
        std::ofstream(dir_ / kSmoothDrawingFileName, std::ios::binary) << text;
    }

    std::optional<zv::testsupport::TempDir> tmp_;
    std::filesystem::path dir_;
};

TEST_F(SmoothDrawingSetting, IsOnUntilTheUserTurnsItOff) {
    // No file exists yet, so the setting reads as on.
    EXPECT_TRUE(ReadSmoothDrawing(Dir()));
    ASSERT_TRUE(WriteSmoothDrawing(Dir(), false));
    EXPECT_FALSE(ReadSmoothDrawing(Dir()));
    ASSERT_TRUE(WriteSmoothDrawing(Dir(), true));
    EXPECT_TRUE(ReadSmoothDrawing(Dir()));
}

TEST_F(SmoothDrawingSetting, AnUnreadableFileCountsAsOn) {
    struct Case {
        const char* name;
        const char* text;
        bool on;
    };
    // An empty file or an unknown key leaves the setting on; a trailing CR after the value still
    // reads as off.
    const Case cases[] = {
        {"empty", "", true},
        {"another key", "colour=0\n", true},
        {"off with a CR LF ending", "antialias=0\r\n", false},
        {"on", "antialias=1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.text);
        EXPECT_EQ(ReadSmoothDrawing(Dir()), c.on);
    }
}

TEST_F(SmoothDrawingSetting, AMissingDirectoryIsAFailedWrite) {
    // Missing subdirectories are not created, so the write fails and returns false.
    EXPECT_FALSE(WriteSmoothDrawing(Dir() + "no/such/place/", false));
}

}  // namespace
}  // namespace zv
