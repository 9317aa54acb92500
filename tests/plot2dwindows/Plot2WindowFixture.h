#pragma once
// What the 2D window tests share: their own settings directory and screen,
// and shown 2D windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ErrorCodes.h"
#include "dialogs/ErrorText.h"
#include "layers/ColourTable.h"
#include "layers/WorldMap.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/TestScript.h"
#include "support/SettingsHomeTest.h"
#include "plot2d/windows/TPlot2Win.h"
#include "resources/Resources.h"

namespace zv::p2test {

// The colour of an index of the built-in colour table, as pixels show it.
inline platform::ColorRef TableColour(int index) {
    return static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(index)]);
}

// True when a pixel of the colour lies within `radius` pixels of the world point.
inline bool ColourNear(const platform::Image& img, const WorldMap& map, Real x, Real y, platform::ColorRef colour,
                       int radius = 2) {
    const int cx = map.PixelX(x).pixel;
    const int cy = map.PixelY(y).pixel;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px >= 0 && py >= 0 && px < img.Width() && py < img.Height() && img.Pixel(px, py) == colour)
                return true;
        }
    return false;
}

class WindowTest : public testsupport::SettingsHomeTest {
protected:
    using SettingsHomeTest::SettingsHomeTest;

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
};

// A test around one 2D window, made by Make() and destroyed at the end
// unless the test closed it (and set win_ to null).
class OneWindowTest : public WindowTest {
protected:
    using WindowTest::WindowTest;

    void TearDown() override {
        if (win_) win_->Destroy();
        WindowTest::TearDown();
    }

    TPlot2Win& Make(bool useDefaults = false) {
        win_ = NewWindow(useDefaults);
        return *win_;
    }

    TPlot2Win* win_ = nullptr;
};

}  // namespace zv::p2test
