#pragma once
// What the text window tests share: a settings home, a screen, and 2D
// windows (with a notebook when asked) whose items the tests add directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "layers/windows/LaunchValues.h"
#include "platform/TestScript.h"
#include "plot/CompileItem.h"
#include "plot2d/windows/TPlot2Win.h"
#include "support/SettingsHomeTest.h"

namespace zv::twtest {

class TextWindowTest : public testsupport::SettingsHomeTest {
protected:
    TextWindowTest() : SettingsHomeTest("zv-textwindows-") {}

    void TearDown() override {
        for (TPlot2Win* w : windows_) w->Destroy();
        SettingsHomeTest::TearDown();
    }

    TPlot2Win& Make(bool notebook = false) {
        LaunchValues v;
        v.title = "sinnombre1.zv2";
        v.hasNotebook = notebook;
        auto* w = new TPlot2Win(v);
        EXPECT_TRUE(w->Create());
        w->MoveWindow(10, 10, 500, 460);
        w->Show();
        windows_.push_back(w);
        return *w;
    }

    // An item of the kind with its texts, compiled as the equation dialog leaves it.
    static int Add(TPlot2Win& w, int16_t kind, std::vector<std::string_view> texts, std::string description) {
        int index = -1;
        EXPECT_EQ(w.Items().AddItem(kind, -5, 5, texts, index), err::kOk);
        PlotItem& item = w.Items().Item(index);
        EXPECT_EQ(CompileItem(item, w.Translator()), err::kOk);
        item.texts[4] = std::move(description);
        w.ItemListChanged();
        return index;
    }

    static std::string FileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<TPlot2Win*> windows_;
};

}  // namespace zv::twtest
