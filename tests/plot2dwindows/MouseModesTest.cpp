// The mouse modes of the 2D window with synthetic mouse input: the mode
// commands, the box zoom, recentring, the read-out with point collection,
// the wheel and the panning drag, and what a document keeps of them.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/Dialog.h"
#include "support/MenuChecks.h"
#include "plot/Document.h"
#include "plot/MouseGeometry.h"

namespace {

using namespace zv;

using test::Checked;
using test::MenuChecked;
using platform::MouseButton;
using platform::Point;
namespace fs = std::filesystem;

// The ASCII Escape code, sent as a key to end a drag or a mode.
constexpr int kEscape = 27;

class MouseModes : public p2test::OneWindowTest {
protected:
    MouseModes() : OneWindowTest("zv-mouse-") {}

    // Each test starts with one window already made, so win_ is ready in every test body.
    void SetUp() override {
        OneWindowTest::SetUp();
        Make();
    }

    // A left-button drag the window follows in its own loop: the moves and
    // the release wait in the queue, the press starts the loop.
    void Drag(Point from, Point to, MouseButton button = MouseButton::Left, unsigned keys = 0) {
        // The held-button bit follows the pressed button, and any keys passed in are added to the
        // events.
        const unsigned held = button == MouseButton::Middle ? platform::kMiddleButton : platform::kLeftButton;
        // The move and the release are queued before the press is sent, because the synchronous
        // press runs the drag loop that consumes them.
        win_->PostMouse({to, MouseButton::None, held | keys}, false);
        win_->PostMouse({to, button, keys}, false);
        win_->SendMouse({from, button, held | keys}, true);
    }
    // A zero-length drag, so a click goes through the same drag loop.
    void Click(Point at, MouseButton button = MouseButton::Left) { Drag(at, at, button); }
    // Press then release at the same point, both sent directly with no queued moves.
    void RightClick(Point at) {
        win_->SendMouse({at, MouseButton::Right, platform::kRightButton}, true);
        win_->SendMouse({at, MouseButton::Right, 0}, false);
    }
    // Uses the map as it is now, so world points must be taken before the action that moves the
    // view.
    WorldPoint World(Point p) const { return win_->Map().ToWorld(p.x, p.y); }
    const ViewRect& View() const { return win_->Map().View(); }
};

TEST_F(MouseModes, ModeCommandsCheckTheirItemAndSetTheCursor) {
    EXPECT_EQ(win_->MouseMode(), mouse::kCoordinates);
    ASSERT_TRUE(win_->Command(mouse::kBox));
    EXPECT_EQ(win_->MouseMode(), mouse::kBox);
    win_->RefreshMenu();
    EXPECT_TRUE(Checked(*win_, mouse::kBox));
    EXPECT_FALSE(Checked(*win_, mouse::kCoordinates));
    EXPECT_EQ(win_->ClientCursor(), platform::CursorShape::Cross);
    ASSERT_TRUE(win_->Command(mouse::kText));
    EXPECT_EQ(win_->ClientCursor(), platform::CursorShape::IBeam);
    // Without an open initial-value dialog the trajectory mode cannot be chosen.
    EXPECT_FALSE(win_->IsMenuItemEnabled(mouse::kTrajectory));
    EXPECT_FALSE(win_->Command(mouse::kTrajectory));
    EXPECT_EQ(win_->MouseMode(), mouse::kText);
    // Escape goes back to the read-out.
    win_->SendKey(kEscape);
    EXPECT_EQ(win_->MouseMode(), mouse::kCoordinates);
}

TEST_F(MouseModes, BoxZoomShowsTheDraggedBoxEitherWay) {
    win_->Command(mouse::kBox);
    const Point a{100, 80}, b{300, 260};
    // Screen y grows downward, so the top-left pixel gives xMin and yMax, and the bottom-right
    // pixel gives xMax and yMin.
    const WorldPoint topLeft = World(a), bottomRight = World(b);
    Drag(a, b);
    EXPECT_TRUE(View().cornersMode);
    EXPECT_NEAR(static_cast<double>(View().xMin), static_cast<double>(topLeft.x), 1e-9);
    EXPECT_NEAR(static_cast<double>(View().xMax), static_cast<double>(bottomRight.x), 1e-9);
    EXPECT_NEAR(static_cast<double>(View().yMin), static_cast<double>(bottomRight.y), 1e-9);
    EXPECT_NEAR(static_cast<double>(View().yMax), static_cast<double>(topLeft.y), 1e-9);
    EXPECT_TRUE(win_->IsChanged());

    const ViewRect zoomed = View();
    // Going back restores the view the corners were taken in, so the reverse drag must land on
    // exactly the same box.
    win_->Command(TPlot2Win::kCmdPreviousView);
    Drag(b, a);  // from the lower right to the upper left
    EXPECT_EQ(View().xMin, zoomed.xMin);
    EXPECT_EQ(View().xMax, zoomed.xMax);
    EXPECT_EQ(View().yMin, zoomed.yMin);
    EXPECT_EQ(View().yMax, zoomed.yMax);
}

TEST_F(MouseModes, BoxZoomWithoutAreaOrCancelledChangesNothing) {
    win_->Command(mouse::kBox);
    const ViewRect before = View();
    struct Case {
        const char* name;
        Point to;
        bool escape;
    };
    // A click has no area, and a drag along y = 150 has no height. The Escape is queued ahead of
    // the drag's moves, so the loop sees it first.
    const Case cases[] = {{"a click", {150, 150}, false},
                          {"no height", {250, 150}, false},
                          {"Escape during the drag", {300, 300}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.escape) win_->PostKey(kEscape);
        Drag({150, 150}, c.to);
        // The view is unchanged after each case, so the one snapshot serves all three.
        EXPECT_EQ(View().xMin, before.xMin);
        EXPECT_EQ(View().yMax, before.yMax);
        EXPECT_EQ(View().cornersMode, before.cornersMode);
    }
    EXPECT_EQ(win_->MouseMode(), mouse::kBox);  // Escape ended the drag, not the mode
}

TEST_F(MouseModes, RightButtonRecentres) {
    struct Case {
        const char* name;
        int16_t mode;
        Real widthFactor;
    };
    // The box mode zooms by the default recentre factor 0.1, while the read-out only moves the
    // centre.
    const Case cases[] = {{"box mode zooms in by the recentre factor", mouse::kBox, 0.1L},
                          {"read-out mode keeps the width", mouse::kCoordinates, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win_->Command(c.mode);
        // Reset first so each case starts from the same width.
        win_->Command(TPlot2Win::kCmdReset);
        const Real halfWidth = View().halfWidth;
        const Point at{140, 300};
        const WorldPoint p = World(at);
        RightClick(at);
        EXPECT_FALSE(View().cornersMode);
        EXPECT_NEAR(static_cast<double>(View().centreX), static_cast<double>(p.x), 1e-12);
        EXPECT_NEAR(static_cast<double>(View().centreY), static_cast<double>(p.y), 1e-12);
        EXPECT_NEAR(static_cast<double>(View().halfWidth), static_cast<double>(halfWidth * c.widthFactor), 1e-12);
    }
}

TEST_F(MouseModes, ClickedPointsGoToTheDataItemOnce) {
    int index = -1;
    const std::string_view texts[] = {"", "x^2"};
    // Adds a formula item with "x^2" as its second text. As the first item it gets index 0, which
    // the dialog then selects.
    ASSERT_EQ(win_->AddFormulaItem(201, texts, index), err::kOk);
    win_->Command(mouse::kBox);
    // The handler clears 251, checks 252 and selects list entry 0, choosing the item that receives
    // clicked points.
    script_.OnDialog("LBDATA", [](platform::Dialog& d) {
        d.Check(251, false);
        d.Check(252, true);
        d.SetSelectedIndex(295, 0);
        return 1;
    });
    ASSERT_TRUE(win_->Command(TPlot2Win::kCmdMouseData));
    EXPECT_EQ(win_->DataItem(), 0);
    EXPECT_EQ(win_->MouseMode(), mouse::kCoordinates);  // choosing a data item picks the read-out
    win_->RefreshMenu();
    EXPECT_TRUE(Checked(*win_, TPlot2Win::kCmdMouseData));

    // Clear the changed flag so the later check proves that the clicks set it.
    win_->MarkChanged(false);
    const Point at{321, 123};
    const WorldPoint p = World(at);
    // Two clicks at the same point must yield one result with count 2, not two separate results.
    Click(at);
    Click(at);
    const std::vector<ItemResult>& results = win_->Items().Item(0).results;
    ASSERT_EQ(results.size(), 1u);
    // A clicked point is stored under key 40 with the label "cursor", holding the world x and y.
    EXPECT_EQ(results[0].key, 40);
    EXPECT_EQ(results[0].count, 2);
    EXPECT_EQ(results[0].values[0], p.x);
    EXPECT_EQ(results[0].values[1], p.y);
    EXPECT_EQ(results[0].label, "cursor");
    EXPECT_TRUE(win_->IsChanged());

    // "no datos": clicks show the read-out only.
    script_.OnDialog("LBDATA", [](platform::Dialog& d) {
        d.Check(251, true);
        d.Check(252, false);
        return 1;
    });
    // With 251 checked DataItem becomes -1, and the later click leaves the item's single result
    // untouched.
    win_->Command(TPlot2Win::kCmdMouseData);
    EXPECT_EQ(win_->DataItem(), -1);
    Click({50, 50});
    EXPECT_EQ(win_->Items().Item(0).results.size(), 1u);
}

// Three wheel notches scale the half-width by ZoomFactor to the power -3, while the world point
// under the cursor stays at the same pixel.
TEST_F(MouseModes, WheelZoomsAboutTheCursor) {
    const Point at{120, 340};
    const WorldPoint p = World(at);
    const Real halfWidth = View().halfWidth;
    win_->SendWheel({at, MouseButton::None, 0}, 3);
    const Real f = std::pow(win_->ViewState().ZoomFactor(), -3.0L);
    EXPECT_NEAR(static_cast<double>(View().halfWidth), static_cast<double>(halfWidth * f), 1e-12);
    const WorldPoint q = World(at);
    EXPECT_NEAR(static_cast<double>(q.x), static_cast<double>(p.x), 1e-9);
    EXPECT_NEAR(static_cast<double>(q.y), static_cast<double>(p.y), 1e-9);
}

// Either gesture drags the world, so the point grabbed at from ends up under to.
TEST_F(MouseModes, MiddleOrCtrlDragPans) {
    struct Case {
        const char* name;
        MouseButton button;
        unsigned keys;
    };
    const Case cases[] = {{"middle button", MouseButton::Middle, 0},
                          {"Ctrl and left button", MouseButton::Left, platform::kCtrl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win_->Command(TPlot2Win::kCmdReset);
        const Point from{200, 200}, to{260, 170};
        const WorldPoint grabbed = World(from);
        Drag(from, to, c.button, c.keys);
        const WorldPoint there = World(to);
        EXPECT_NEAR(static_cast<double>(there.x), static_cast<double>(grabbed.x), 1e-9);
        EXPECT_NEAR(static_cast<double>(there.y), static_cast<double>(grabbed.y), 1e-9);
    }
}

TEST_F(MouseModes, DocumentKeepsTheModeAndFactor) {
    win_->Command(mouse::kEvaluatedText);
    DocumentState doc = win_->MakeDocument();
    // A fresh document stores the mode code and the default recentre factor 0.1.
    EXPECT_EQ(doc.a[AWord::MouseMode], mouse::kEvaluatedText);
    EXPECT_EQ(doc.c[CReal::RecentreFactor], 0.1L);
    struct Case {
        const char* name;
        int16_t stored;
        int16_t opened;
    };
    // Code 129 opens as stored, while 122, 126 and the unknown 300 all open as 125.
    const Case cases[] = {{"evaluated text", 129, 129}, {"trajectories", 122, 125}, {"polynomial", 126, 125},
                          {"unknown", 300, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentState d = doc;
        d.a[AWord::MouseMode] = c.stored;
        // Every case also carries factor 0.25, which TakeDocument must adopt whatever the mode.
        d.c[CReal::RecentreFactor] = 0.25L;
        win_->TakeDocument(d);
        EXPECT_EQ(win_->MouseMode(), c.opened);
        EXPECT_EQ(win_->RecentreFactor(), 0.25L);
    }
    // The box mode's right button now zooms by the document's factor.
    win_->Command(mouse::kBox);
    const Real halfWidth = View().halfWidth;
    RightClick({250, 230});
    // A factor of 0.25 divides the half-width by 4.
    EXPECT_NEAR(static_cast<double>(View().halfWidth), static_cast<double>(halfWidth / 4), 1e-12);
}

// Clicks a point into item 0, box-zooms and wheels out two notches. Saving, reopening in a second
// window and saving again must give identical bytes.
TEST_F(MouseModes, WhatTheMouseChangedSavesAndReopensExactly) {
    int index = -1;
    const std::string_view texts[] = {"", "sin(x)"};
    ASSERT_EQ(win_->AddFormulaItem(201, texts, index), err::kOk);
    win_->SetDataItem(0);
    Click({123, 234});
    win_->Command(mouse::kBox);
    Drag({90, 70}, {310, 290});
    win_->SendWheel({{200, 150}, MouseButton::None, 0}, -2);
    // Command 58 saves under the path this local script gives the file dialog. Afterwards the
    // document counts as unchanged.
    auto saveAs = [&](TPlot2Win& w, const char* name) {
        const fs::path path = home_ / name;
        platform::TestScript script;
        script.AnswerFileDialog(path.string());
        w.Command(58);
        EXPECT_FALSE(w.IsChanged());
        return path;
    };
    const fs::path a = saveAs(*win_, "a.zv2");
    TPlot2Win* second = NewWindow();
    ASSERT_EQ(second->OpenDocumentPath(a.string()), err::kOk);
    EXPECT_EQ(second->Map().View().xMin, View().xMin);
    EXPECT_EQ(second->Map().View().yMax, View().yMax);
    EXPECT_TRUE(second->Map().View().cornersMode);
    EXPECT_EQ(second->MouseMode(), mouse::kBox);
    // The clicked point travelled with the document.
    ASSERT_EQ(second->Items().Item(0).results.size(), 1u);
    const fs::path b = saveAs(*second, "b.zv2");
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    const std::string bytesA{std::istreambuf_iterator<char>(fa), {}}, bytesB{std::istreambuf_iterator<char>(fb), {}};
    EXPECT_EQ(bytesA, bytesB);
    second->Destroy();
}

TEST_F(MouseModes, PolynomialEditingOwnsItsModeAndLeavesIt) {
    // Entering polynomial editing switches the window to its own mouse mode.
    ASSERT_TRUE(win_->Command(TPlot2Win::kCmdPolynomial));
    EXPECT_EQ(win_->MouseMode(), mouse::kPolynomial);
    // Choosing another mode ends the editing cleanly.
    win_->Command(mouse::kBox);
    EXPECT_EQ(win_->EditedPolynomial(), -1);
    EXPECT_EQ(win_->MouseMode(), mouse::kBox);
}

}  // namespace
