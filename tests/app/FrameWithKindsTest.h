#pragma once
// A test around the real main frame with every window kind registered, as
// the program starts it.
#include <vector>

#include "app/TPlotFrame.h"
#include "app/WindowFactories.h"
#include "plot2d/windows/TPlot2Win.h"
#include "support/SettingsHomeTest.h"

namespace zv::testsupport {

class FrameWithKindsTest : public SettingsHomeTest {
protected:
    using SettingsHomeTest::SettingsHomeTest;

    void SetUp() override {
        SettingsHomeTest::SetUp();
        frame_ = new TPlotFrame();
        RegisterWindowKinds(frame_->Launcher());
        ASSERT_TRUE(frame_->Create());
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
        SettingsHomeTest::TearDown();
    }

    // The 2D windows the frame owns, in the order they were made.
    std::vector<TPlot2Win*> Plot2Windows() const {
        std::vector<TPlot2Win*> found;
        for (platform::Window* w : frame_->OwnedWindows())
            if (auto* p = dynamic_cast<TPlot2Win*>(w)) found.push_back(p);
        return found;
    }

    TPlotFrame* frame_ = nullptr;
};

}  // namespace zv::testsupport
