#pragma once
// 3D windows made for one test, in a settings home of its own, and destroyed
// with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layers/windows/LaunchValues.h"
#include "platform/Image.h"
#include "platform/TestScript.h"
#include "plot3d/windows/TPlot3Win.h"
#include "support/SettingsHomeTest.h"

namespace zv::testsupport {

class Plot3WindowFixture : public SettingsHomeTest {
protected:
    explicit Plot3WindowFixture(std::string homePrefix) : SettingsHomeTest(std::move(homePrefix)) {}

    void TearDown() override {
        for (TPlot3Win* w : windows_) w->Destroy();
        SettingsHomeTest::TearDown();
    }

    // A new window "sinnombre1.zv3" of 420 x 380, shown.
    TPlot3Win& Make(bool useDefaults = false) {
        LaunchValues v;
        v.title = "sinnombre1.zv3";
        v.useDefaultsFile = useDefaults;
        auto* w = new TPlot3Win(v);
        EXPECT_TRUE(w->Create());
        w->MoveWindow(10, 10, 420, 380);
        w->Show();
        windows_.push_back(w);
        return *w;
    }

    static const platform::Image& Painted(platform::Window& w) {
        w.Invalidate();
        w.UpdateWindow();
        return w.ClientImage();
    }

    // "Guardar como" to `path`, answering yes to replacing it; true when the
    // window is then named after it and unchanged.
    static bool SaveAs(TPlot3Win& w, const std::filesystem::path& path) {
        constexpr int kCmdSaveAs = 58;
        constexpr int kIdYes = 6;
        platform::TestScript script;
        script.AnswerFileDialog(path.string());
        if (std::filesystem::exists(path)) script.AnswerMessageBox(kIdYes);
        w.Command(kCmdSaveAs);
        return w.IsNamed() && w.Path() == path.string() && !w.IsChanged();
    }

    static int CountColour(const platform::Image& img, platform::ColorRef c) {
        int n = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) n += img.Pixel(x, y) == c;
        return n;
    }

    std::vector<TPlot3Win*> windows_;
};

}  // namespace zv::testsupport
