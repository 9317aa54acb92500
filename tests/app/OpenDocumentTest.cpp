// Documents reaching the main frame: named on the command line, dropped on
// it, or handed over by a second start of the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/TPlotFrame.h"
#include "app/WindowFactories.h"
#include "base/Cp1252.h"
#include "platform/Application.h"
#include "platform/TestScript.h"
#include "FrameWithKindsTest.h"
#include "plot/Document.h"
#include "plot2d/windows/TPlot2Win.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

// The tests here use frame_, home_ and Plot2Windows() from FrameWithKindsTest, and Curve saves
// each document under home_.
class OpenDocument : public testsupport::FrameWithKindsTest {
protected:
    OpenDocument() : FrameWithKindsTest("zv-opendoc-") {}

    // A 2D document with one explicit curve.
    fs::path Curve(const std::string& name) {
        DocumentState doc = MakeDefaultDocument(kPlot2Kind);
        doc.window.placement = {20, 40, 400, 300, false};
        PlotItem item = MakeDefaultItem(201);
        // The formula sits in texts[1] and the item is named seno. The arrival test expects the
        // opened window to keep that name and to have trees[1] filled.
        item.texts[1] = "sin(x)";
        doc.items.emplace_back(std::move(item), "seno");
        const fs::path path = home_ / name;
        // EXPECT is used rather than ASSERT because a gtest fatal assertion cannot be used in a
        // function that returns a path.
        EXPECT_EQ(SaveDocumentFile(path, doc), err::kOk);
        return path;
    }

};

// Each entry is one way a path reaches the frame. Its name becomes the gtest suffix, so it may
// hold only letters, digits and underscores.
struct Arrival {
    const char* name;
    std::function<void(TPlotFrame&, const std::string&)> deliver;
};

class DocumentArrival : public OpenDocument, public ::testing::WithParamInterface<Arrival> {};

TEST_P(DocumentArrival, ADocumentOpensInANew2DWindow) {
    const fs::path path = Curve("curva.zv2");
    GetParam().deliver(*frame_, path.string());
    const std::vector<TPlot2Win*> windows = Plot2Windows();
    // Whichever way the path arrives, exactly one 2D window must open. It is captioned with the
    // bare file name, marked as named, and keeps the full path as its last document.
    ASSERT_EQ(windows.size(), 1u);
    TPlot2Win& w = *windows.front();
    EXPECT_EQ(Cp1252ToUtf8(w.Caption()), "curva.zv2");
    EXPECT_TRUE(w.IsNamed());
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_EQ(w.Items().Name(0), "seno");
    EXPECT_TRUE(w.Items().Item(0).trees[1]);
    EXPECT_EQ(w.LastDocument(), path.string());
}

// CommandLine only stores the path and then forces a paint, because the startup document opens at
// the first paint. Dropped adds a text file that must open nothing, so one window still results.
const Arrival kArrivals[] = {
    {"CommandLine",
     [](TPlotFrame& f, const std::string& p) {
         f.SetStartupDocument(p);
         f.Invalidate();
         f.UpdateWindow();
     }},
    {"Dropped", [](TPlotFrame& f, const std::string& p) { f.DropFiles({p, "/tmp/notas.txt"}); }},
    {"HandedOver", [](TPlotFrame& f, const std::string& p) { f.HandleInstanceMessage(p); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, DocumentArrival, ::testing::ValuesIn(kArrivals),
                         [](const ::testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

// The file holds plain text rather than a document. The drop must raise one message containing no
// se puede abrir, and a 2D window is still left behind, empty, unnamed and captioned
// sinnombre1.zv2.
TEST_F(OpenDocument, ADroppedDocumentThatCannotBeReadShowsItsErrorAndTheWindowGoesOnEmpty) {
    const fs::path bad = home_ / "roto.zv2";
    std::ofstream(bad, std::ios::binary) << "no es un documento";
    platform::TestScript script;
    // The answer is queued before the drop so that the error box met during DropFiles can be
    // dismissed.
    script.AnswerMessageBox(1);
    frame_->DropFiles({bad.string()});
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.Messages()[0].text.find("no se puede abrir"), std::string::npos);
    const std::vector<TPlot2Win*> windows = Plot2Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front()->Items().Count(), 0);
    EXPECT_FALSE(windows.front()->IsNamed());
    EXPECT_EQ(Cp1252ToUtf8(windows.front()->Caption()), "sinnombre1.zv2");
}

TEST_F(OpenDocument, SeveralDroppedDocumentsOpenOneWindowEach) {
    frame_->DropFiles({Curve("uno.zv2").string(), Curve("dos.zv2").string()});
    std::vector<std::string> captions;
    for (TPlot2Win* w : Plot2Windows()) captions.push_back(Cp1252ToUtf8(w->Caption()));
    // The windows come back in drop order, one for each document.
    EXPECT_EQ(captions, (std::vector<std::string>{"uno.zv2", "dos.zv2"}));
}

}  // namespace
