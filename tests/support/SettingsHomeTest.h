#pragma once
// A window test's own world: the application, a settings directory of its
// own in a temporary home (removed afterwards) and a 1024 x 768 screen.
// Windows draw aliased there, so that tests can check exact pixels; a test
// of smooth drawing turns it on with UseSmoothDrawing().
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "layers/SmoothDrawing.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/TestScript.h"
#include "support/ScopedHome.h"

namespace zv::testsupport {

class SettingsHomeTest : public ::testing::Test {
protected:
    // `prefix` names the settings directories of one test suite.
    explicit SettingsHomeTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        platform::EnsureApplication();
        settingsHome_.emplace(prefix_ + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        home_ = settingsHome_->Config();
        UseSmoothDrawing(false);
        script_.SetScreenSize(1024, 768);
    }
    // The choice the next window starts with.
    static void UseSmoothDrawing(bool on) { WriteSmoothDrawing(platform::SettingsDirectory(), on); }
    void TearDown() override { settingsHome_.reset(); }

    std::filesystem::path home_;
    platform::TestScript script_;

private:
    std::string prefix_;
    std::optional<ScopedHome> settingsHome_;
};

}  // namespace zv::testsupport
