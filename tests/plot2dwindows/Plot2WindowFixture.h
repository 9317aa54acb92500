#pragma once
// What the 2D window tests share: each test gets its own settings directory
// in a temporary place and a 1024 x 768 screen, and makes shown 2D windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ErrorCodes.h"
#include "dialogs/ErrorText.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/TestScript.h"
#include "plot2d/windows/TPlot2Win.h"
#include "resources/Resources.h"

namespace zv::p2test {

class WindowTest : public ::testing::Test {
protected:
    // `prefix` names the settings directories of one test suite.
    explicit WindowTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        platform::EnsureApplication();
        home_ = std::filesystem::temp_directory_path() /
                (prefix_ + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        script_.SetScreenSize(1024, 768);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    // A shown 2D window of that size that reads no defaults file unless asked;
    // the test destroys it.
    static TPlot2Win* NewWindow(bool useDefaults = false, int width = 500, int height = 460,
                                const std::string& title = "sinnombre1.zv2") {
        LaunchValues v;
        v.title = title;
        v.useDefaultsFile = useDefaults;
        auto* w = new TPlot2Win(v);
        EXPECT_TRUE(w->Create());
        w->MoveWindow(10, 10, width, height);
        w->Show();
        return w;
    }

    // What the client area shows after a paint.
    static const platform::Image& Painted(platform::Window& w) {
        w.Invalidate();
        w.UpdateWindow();
        return w.ClientImage();
    }

    static std::string Message(ErrorCode code) { return res::String(ErrorStringNumber(code)); }

    std::filesystem::path home_;
    platform::TestScript script_;

private:
    std::string prefix_;
};

}  // namespace zv::p2test
