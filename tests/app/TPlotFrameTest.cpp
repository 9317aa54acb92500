/*
 * Drives a TPlotFrame, in its own settings directory, through its menu, its state file, its launch
 * commands and the ways documents reach it. MakeFrame builds the frame and can first register
 * recording handlers for 402, 403, 405 and 407. Each test can then read back, in order, the
 * command and LaunchRequest of every successful launch. CloseFrame destroys the frame so that its
 * state file is written and can be checked with ReadFrameStateFile. A state file the test needs is
 * written with WriteIni before MakeFrame, because the frame has already taken its values by the
 * time MakeFrame returns.
 */
#include "app/TPlotFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AboutText.h"
#include "base/Cp1252.h"
#include "dialogs/HelpText.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/TestScript.h"
#include "support/SettingsHomeTest.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

// Each test gets its own settings directory and a 1024 x 768 screen.
class FrameTest : public testsupport::SettingsHomeTest {
protected:
    FrameTest() : SettingsHomeTest("zv-frame-") {}

    // CloseFrame sets frame_ to null, so only a frame the test left open is destroyed here, and it
    // goes before the base fixture's own teardown.
    void TearDown() override {
        if (frame_) frame_->Destroy();
        SettingsHomeTest::TearDown();
    }

    // The path comes from the frame class itself, so the tests read and write the same file the
    // frame uses.
    std::string IniPath() const { return TPlotFrame::StateFilePath(); }

    // ASSERT in a void helper leaves only the helper, so a failed write is reported but the
    // calling test keeps running.
    void WriteIni(const FrameState& state) { ASSERT_TRUE(WriteFrameStateFile(IniPath(), state)); }

    // A frame whose 2D and 3D commands make plain windows and record what they got.
    TPlotFrame* MakeFrame(bool registerKinds = true) {
        // With registerKinds false no launch command has a handler, and the menu and help tests
        // depend on that.
        frame_ = new TPlotFrame();
        if (registerKinds) {
            for (int command : {402, 403, 405, 407}) {
                // Each handler opens a plain window owned by the frame and titled from the
                // request. It records the launch only after Create succeeds, so launched_ holds
                // the successful launches in call order.
                frame_->Launcher().Register(command, [this, command](const LaunchRequest& r) {
                    auto* w = new platform::Window(frame_, r.main.title);
                    if (!w->Create()) {
                        delete w;
                        return false;
                    }
                    launched_.push_back({command, r});
                    return true;
                });
            }
        }
        EXPECT_TRUE(frame_->Create());
        return frame_;
    }

    // Destroys the frame as the exit does (its state file is written).
    void CloseFrame() {
        frame_->Destroy();
        frame_ = nullptr;
    }

    struct Launched {
        int command;
        LaunchRequest request;
    };

    TPlotFrame* frame_ = nullptr;
    std::vector<Launched> launched_;
};

// Only the top-level entries of the bar are searched. The first popup whose text matches exactly,
// ampersand included, is returned, or nullptr if none matches.
const platform::MenuNode* FindPopup(const std::vector<platform::MenuNode>& bar, const std::string& text) {
    for (const auto& node : bar)
        if (node.kind == platform::MenuNode::Kind::Popup && node.text == text) return &node;
    return nullptr;
}

// Depth-first in menu order: an Item's command is appended before anything under it, and popups
// add no command of their own.
void CollectCommands(const platform::MenuNode& node, std::vector<int>& out) {
    if (node.kind == platform::MenuNode::Kind::Item) out.push_back(node.command);
    for (const auto& child : node.children) CollectCommands(child, out);
}

TEST_F(FrameTest, TitleMenuAndBackground) {
    TPlotFrame* f = MakeFrame(false);
    EXPECT_EQ(f->Caption(), "Zentavo");
    EXPECT_EQ(f->Background(), platform::Rgb(64, 128, 128));
    const auto bar = f->MenuBar();
    const platform::MenuNode* ventana = FindPopup(bar, "&Ventana");
    const platform::MenuNode* ayuda = FindPopup(bar, "&Ayuda");
    ASSERT_NE(ventana, nullptr);
    ASSERT_NE(ayuda, nullptr);
    std::vector<int> commands;
    CollectCommands(*ventana, commands);
    // The Ventana popup lists 402 to 409 first, then 48, 49 and 24310. 404 and 409 appear even
    // though MakeFrame never registers them.
    EXPECT_EQ(commands, (std::vector<int>{402, 403, 404, 405, 407, 409, 48, 49, 24310}));
    commands.clear();
    CollectCommands(*ayuda, commands);
    EXPECT_EQ(commands, (std::vector<int>{354, 355}));
}

TEST_F(FrameTest, LaunchCommandsAreDisabledUntilAKindIsRegistered) {
    TPlotFrame* f = MakeFrame(false);
    f->RefreshMenu();
    // Launch commands stay disabled while they have no handler, and Command on such an item
    // returns false. Items that launch nothing are enabled regardless.
    for (int command : {402, 403, 404, 405, 407, 409}) EXPECT_FALSE(f->IsMenuItemEnabled(command)) << command;
    for (int command : {48, 49, 354, 355, 24310}) EXPECT_TRUE(f->IsMenuItemEnabled(command)) << command;
    EXPECT_FALSE(f->Command(402));

    // Registering 402 enables only 402, and only once RefreshMenu has run.
    f->Launcher().Register(402, [](const LaunchRequest&) { return true; });
    f->RefreshMenu();
    EXPECT_TRUE(f->IsMenuItemEnabled(402));
    EXPECT_FALSE(f->IsMenuItemEnabled(403));
}

TEST_F(FrameTest, FirstStartWithoutStateFile) {
    ASSERT_FALSE(fs::exists(IniPath()));
    TPlotFrame* f = MakeFrame();
    // With no state file the constructor values hold: 49 on, 48 off, no pending maximise, and a
    // 200 x 120 frame whose corner falls inside the ranges checked below.
    EXPECT_TRUE(f->IsMenuItemChecked(49)) << "Valores predeterminados";
    EXPECT_FALSE(f->IsMenuItemChecked(48)) << "Abrir último";
    EXPECT_FALSE(f->MaximisePending());
    const platform::Placement p = f->NormalPlacement();
    EXPECT_EQ(p.width, 200);
    EXPECT_EQ(p.height, 120);
    EXPECT_GE(p.x, 100);
    EXPECT_LT(p.x, 300);
    EXPECT_GE(p.y, 20);
    EXPECT_LT(p.y, 60);
}

TEST_F(FrameTest, StateFileRoundTrip) {
    // The rectangle is {x, y, width, height, maximised}. The option pair maps to menu items 48 and
    // 49 in that order, as the checks below show.
    WriteIni({{150, 60, 500, 300, 0}, {true, false}});
    TPlotFrame* f = MakeFrame();
    EXPECT_EQ(f->NormalPlacement(), (platform::Placement{150, 60, 500, 300, false}));
    // Shown, the frame with its edges keeps the stored size: it does not grow at each start.
    f->Show();
    EXPECT_EQ(f->NormalPlacement(), (platform::Placement{150, 60, 500, 300, false}));
    EXPECT_TRUE(f->IsMenuItemChecked(48));
    EXPECT_FALSE(f->IsMenuItemChecked(49));
    f->MoveWindow(170, 80, 520, 310);
    // Command(49) checks 49 and clears 48. The file written at close therefore holds {false, true}
    // together with the moved rectangle.
    f->Command(49);
    CloseFrame();

    // Filling with zeros first means a match can only come from the file.
    FrameState read{{0, 0, 0, 0, 0}, {false, false}};
    ASSERT_TRUE(ReadFrameStateFile(IniPath(), read));
    EXPECT_EQ(read, (FrameState{{170, 80, 520, 310, 0}, {false, true}}));
    // The state file is exactly 19 bytes, so any change to its layout fails here.
    EXPECT_EQ(fs::file_size(IniPath()), 19u);
}

struct TooSmallCase {
    std::string name;
    FrameRect rect;
};

class FrameRepair : public FrameTest, public ::testing::WithParamInterface<TooSmallCase> {};

// Every case is replaced by a 120 x 72 frame near the top-left corner. Width119 and Height71 fall
// one pixel short of that size, and OffRightEdge ends at 900 + 300 = 1200, past the 1024-pixel
// screen.
TEST_P(FrameRepair, SavedFrameTooSmallOrOffScreenIsReplaced) {
    WriteIni({GetParam().rect, {false, false}});
    TPlotFrame* f = MakeFrame();
    const platform::Placement p = f->NormalPlacement();
    EXPECT_EQ(p.width, 120);
    EXPECT_EQ(p.height, 72);
    EXPECT_GE(p.x, 0);
    EXPECT_LT(p.x, 30);
    EXPECT_GE(p.y, 0);
    EXPECT_LT(p.y, 30);
    // The options of the file still count.
    EXPECT_FALSE(f->IsMenuItemChecked(49));
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameRepair,
                         ::testing::Values(TooSmallCase{"Width119", {100, 100, 119, 300, 0}},
                                           TooSmallCase{"Height71", {100, 100, 300, 71, 0}},
                                           TooSmallCase{"OffRightEdge", {900, 100, 300, 200, 0}}),
                         [](const ::testing::TestParamInfo<TooSmallCase>& info) { return info.param.name; });

// Three bytes cannot hold a state, so nothing is taken from the file and the constructor values
// stay: 49 checked, width 200.
TEST_F(FrameTest, ShortStateFileKeepsConstructorValues) {
    std::ofstream(IniPath(), std::ios::binary) << "abc";
    TPlotFrame* f = MakeFrame();
    EXPECT_TRUE(f->IsMenuItemChecked(49));
    EXPECT_EQ(f->NormalPlacement().width, 200);
}

// A directory at the state file path is neither read nor replaced. The frame starts with its
// defaults, and closing leaves the directory in place.
TEST_F(FrameTest, DirectoryInPlaceOfStateFileIsHarmless) {
    fs::create_directories(IniPath());
    TPlotFrame* f = MakeFrame();
    EXPECT_TRUE(f->IsMenuItemChecked(49));
    CloseFrame();
    EXPECT_TRUE(fs::is_directory(IniPath()));
}

TEST_F(FrameTest, ClosedMaximisedReopensNormalThenMaximisesAtFirstPaint) {
    WriteIni({{150, 60, 500, 300, 1}, {false, true}});
    TPlotFrame* f = MakeFrame();
    // A stored maximised flag is not applied at creation. The frame opens at its normal 500 width
    // with the maximise pending, and the first paint maximises it and clears the flag.
    EXPECT_TRUE(f->MaximisePending());
    EXPECT_FALSE(f->IsMaximised());
    EXPECT_EQ(f->NormalPlacement().width, 500);
    f->Show();
    f->Invalidate();
    f->UpdateWindow();
    EXPECT_FALSE(f->MaximisePending());
    EXPECT_TRUE(f->IsMaximised());
}

TEST_F(FrameTest, TogglesNeverBothOn) {
    TPlotFrame* f = MakeFrame();
    // Starting from the defaults (49 on), turning 48 on clears 49, and then turning 49 on clears
    // 48.
    f->Command(48);
    EXPECT_TRUE(f->IsMenuItemChecked(48));
    EXPECT_FALSE(f->IsMenuItemChecked(49));
    f->Command(49);
    EXPECT_FALSE(f->IsMenuItemChecked(48));
    EXPECT_TRUE(f->IsMenuItemChecked(49));
    // Choosing 49 again while it is checked just unchecks it without restoring 48. Both may end up
    // off, but never both on.
    f->Command(49);
    EXPECT_FALSE(f->IsMenuItemChecked(48));
    EXPECT_FALSE(f->IsMenuItemChecked(49));
}

// Each 402 launch takes the next number, sinnombre1 to sinnombre3, and every window is owned by
// the frame.
TEST_F(FrameTest, ThreePlotWindowsAreTitledInTurnAndOwnedByTheFrame) {
    TPlotFrame* f = MakeFrame();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f->Command(402));
    ASSERT_EQ(launched_.size(), 3u);
    EXPECT_EQ(Cp1252ToUtf8(launched_[0].request.main.title), "sinnombre1.zv2");
    EXPECT_EQ(Cp1252ToUtf8(launched_[1].request.main.title), "sinnombre2.zv2");
    EXPECT_EQ(Cp1252ToUtf8(launched_[2].request.main.title), "sinnombre3.zv2");
    EXPECT_EQ(launched_[0].request.main.owner, f);
    EXPECT_EQ(f->OwnedWindows().size(), 3u);
}

// The two mapping kinds share one counter: 407 takes dominio1.maz, so the 405 after it gets
// dominio2.ma2.
TEST_F(FrameTest, XyMappingAfterZMappingGetsTwo) {
    TPlotFrame* f = MakeFrame();
    f->Command(407);
    f->Command(405);
    ASSERT_EQ(launched_.size(), 2u);
    EXPECT_EQ(Cp1252ToUtf8(launched_[0].request.main.title), "dominio1.maz");
    EXPECT_EQ(Cp1252ToUtf8(launched_[1].request.main.title), "dominio2.ma2");
}

TEST_F(FrameTest, LaunchValuesFollowTheOptions) {
    TPlotFrame* f = MakeFrame();
    f->Command(48);  // open last on, use defaults off
    f->Command(402);
    ASSERT_EQ(launched_.size(), 1u);
    const LaunchValues& v = launched_[0].request.main;
    EXPECT_TRUE(v.hasNotebook);
    EXPECT_TRUE(v.openLast);
    // useDefaultsFile is expected true even though item 49 is now unchecked. A plain menu launch
    // carries childDefaults false and no startup document.
    EXPECT_TRUE(v.useDefaultsFile);
    EXPECT_FALSE(v.childDefaults);
    EXPECT_EQ(v.startupDocument, "");
}

// commands lists the expected launch commands in drop order. A path with no registered kind adds
// none.
struct DropCase {
    std::string name;
    std::vector<std::string> paths;
    std::vector<int> commands;
};

class FrameDrop : public FrameTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FrameDrop, DroppedFilesOpenByExtension) {
    TPlotFrame* f = MakeFrame();
    f->DropFiles(GetParam().paths);
    std::vector<int> commands;
    for (const Launched& l : launched_) commands.push_back(l.command);
    EXPECT_EQ(commands, GetParam().commands);
    // Every launch that comes from a drop carries the dropped path as its startup document.
    for (size_t i = 0; i < launched_.size(); ++i)
        EXPECT_FALSE(launched_[i].request.main.startupDocument.empty());
}

// In SeveralInOrder the text file is skipped, and the other three launch in the order they were
// dropped: 403, 407, 402.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDrop,
    ::testing::Values(DropCase{"Plot2D", {R"(C:\datos\curva.zv2)"}, {402}},
                      DropCase{"DotInFolder", {R"(C:\mis.datos\curva.zv2)"}, {402}},
                      DropCase{"UpperCase3D", {"/tmp/SUPERFICIE.ZV3"}, {403}},
                      DropCase{"TextFile", {"/tmp/notas.txt"}, {}},
                      DropCase{"SeveralInOrder", {"/tmp/a.zv3", "/tmp/b.txt", "/tmp/c.maz", "/tmp/d.zv2"},
                               {403, 407, 402}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(FrameTest, DroppedDocumentReachesTheWindow) {
    TPlotFrame* f = MakeFrame();
    f->DropFiles({R"(C:\datos\curva.zv2)"});
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0].request.main.startupDocument, R"(C:\datos\curva.zv2)");
}

TEST_F(FrameTest, StartupDocumentOpensOnceAtFirstPaint) {
    TPlotFrame* f = MakeFrame();
    f->SetStartupDocument("/tmp/inicio.zv3");
    // Setting the startup document launches nothing. The first paint after Show launches it by its
    // extension and clears it, so later paints launch nothing more.
    EXPECT_TRUE(launched_.empty());
    f->Show();
    f->Invalidate();
    f->UpdateWindow();
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0].command, 403);
    EXPECT_EQ(launched_[0].request.main.startupDocument, "/tmp/inicio.zv3");
    EXPECT_TRUE(f->StartupDocument().empty());
    f->Invalidate();
    f->UpdateWindow();
    EXPECT_EQ(launched_.size(), 1u);
}

TEST_F(FrameTest, HandedOverPathOpensAndEmptyOneChangesNothing) {
    TPlotFrame* f = MakeFrame();
    // An empty path and a path with no extension both launch nothing.
    f->HandleInstanceMessage("");
    f->HandleInstanceMessage("x");
    EXPECT_TRUE(launched_.empty());
    f->Minimise();
    // A handed-over document launches by its extension and also brings the minimised frame back.
    f->HandleInstanceMessage("/home/ana/curva.zv2");
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0].command, 402);
    EXPECT_FALSE(f->IsMinimised());
}

TEST_F(FrameTest, MarksItselfAsTheRunningInstance) {
    TPlotFrame* f = MakeFrame();
    // Once created, the frame carries the window property zvspprev set to 1.
    EXPECT_EQ(f->Property("zvspprev"), 1);
}

TEST_F(FrameTest, HelpShowsTheGeneralHelpTextInAReadOnlyTextWindow) {
    // Help needs no launch kinds, so the frame is made without them.
    TPlotFrame* f = MakeFrame(false);
    EXPECT_EQ(f->HelpWindow(), nullptr);
    EXPECT_TRUE(f->Command(354));
    platform::Window* help = f->HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Cp1252ToUtf8(help->Caption()), "ayuda zentavo");
    EXPECT_EQ(help->Owner(), f);
    ASSERT_TRUE(help->HasTextClient());
    std::string expected;
    ASSERT_EQ(LoadHelpText("PROGHELP", expected), 0);
    EXPECT_EQ(help->ClientText(), expected);
    EXPECT_EQ(help->ClientText().find("???"), std::string::npos);
    EXPECT_TRUE(script_.Messages().empty());

    // Asked again, the same window comes back.
    EXPECT_TRUE(f->Command(354));
    EXPECT_EQ(f->HelpWindow(), help);
    EXPECT_EQ(f->OwnedWindows().size(), 1u);

    // Closed, it is forgotten; the next request makes a new one.
    help->Destroy();
    // The frame forgets the help window once it is destroyed, so the next request builds a new
    // window.
    EXPECT_EQ(f->HelpWindow(), nullptr);
    EXPECT_TRUE(f->Command(354));
    EXPECT_NE(f->HelpWindow(), nullptr);
}

TEST_F(FrameTest, AboutShowsTheAboutTextTitledAcercaDe) {
    TPlotFrame* f = MakeFrame();
    // The answer is queued before Command(355). The about text must then appear as one message box
    // with caption acerca de Zentavo and exactly the AboutText() text.
    script_.AnswerMessageBox(1);
    EXPECT_TRUE(f->Command(355));
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(script_.Messages()[0].caption), "acerca de Zentavo");
    EXPECT_EQ(script_.Messages()[0].text, AboutText());
    EXPECT_NE(Cp1252ToUtf8(script_.Messages()[0].text).find("Agradecemos sus comentarios y sugerencias"),
              std::string::npos);
}

}  // namespace

namespace {

using namespace zv;

// With an unknown help resource, command 354 shows an error box captioned hmm ... instead of a
// window, and the command still returns true.
TEST_F(FrameTest, MissingHelpResourceShowsError11) {
    TPlotFrame* f = MakeFrame();
    f->SetHelpResource("NOHAYTAL");
    script_.AnswerMessageBox(1);
    EXPECT_TRUE(f->Command(354));
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages()[0].caption, "hmm ...");
    EXPECT_EQ(script_.Messages()[0].text, "no se puede abrir el archivo");
}

TEST_F(FrameTest, ClosingWhileMaximisedStoresTheNormalRectangleAndTheFlag) {
    WriteIni({{150, 60, 500, 300, 0}, {false, true}});
    TPlotFrame* f = MakeFrame();
    f->Show();
    const platform::Placement normal = f->NormalPlacement();
    // The normal rectangle is read before maximising so it can be compared with what close writes.
    f->Maximise();
    ASSERT_TRUE(f->IsMaximised());
    CloseFrame();
    FrameState read;
    ASSERT_TRUE(ReadFrameStateFile(IniPath(), read));
    EXPECT_EQ(read.rect.maximised, 1);
    // The normal rectangle, not the maximised one. The headless platform may
    // shift the frame by its border width while maximising.
    EXPECT_EQ(read.rect.width, normal.width);
    EXPECT_EQ(read.rect.height, normal.height);
    EXPECT_NEAR(read.rect.x, normal.x, 4);
    EXPECT_NEAR(read.rect.y, normal.y, 4);
}

}  // namespace
