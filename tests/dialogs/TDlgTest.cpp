/*
 * Tests three behaviours of TDlg on a scripted 1024 by 768 screen: how it places a dialog relative
 * to its owner, how an optional DialogPosition remembers where the dialog last was, and how a
 * modeless dialog hides and shows again. In the placement tests, the script callback reads the
 * dialog's rectangle while it is open and then closes it. The bounds allow a few units of slack
 * around the expected spot.
 */
#include "dialogs/TDlg.h"

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "platform/Window.h"

namespace {

using namespace zv;
using platform::Dialog;
using platform::TestScript;

class TDlgPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EnsureApplication();
        // Fixes the screen size, so the expected positions below can be computed from 1024 and
        // 768.
        script.SetScreenSize(1024, 768);
        owner = new platform::Window(nullptr, "dueño");
        ASSERT_TRUE(owner->Create());
    }
    // Destroying the owner in TearDown gives each test a fresh owner window.
    void TearDown() override { owner->Destroy(); }

    TestScript script;
    platform::Window* owner = nullptr;
};

TEST_F(TDlgPlacement, OwnerOnLeftHalfPutsTheDialogInTheRoomToItsRight) {
    owner->MoveWindow(0, 0, 400, 300);
    const platform::Rect o = owner->WindowRect();
    platform::Rect placed;
    platform::Size size;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
        placed = d.WindowRect();
        size = d.GetSize();
        return 2;
    });
    TDlg dialog(owner, "ONEINPUT");
    dialog.Execute();
    // With the owner's right edge at 400 and a 300-wide dialog, middle is 400 + (1024 - 400 - 300)
    // / 2 = 562. The checks allow 9 units below and 10 above.
    const int middle = o.right + (1024 - o.right - size.width) / 2;
    EXPECT_GE(placed.left, middle - 9);
    EXPECT_LE(placed.left, middle + 10);
    EXPECT_GE(placed.top, 40 - 9);
    // The top may fall anywhere from 40 up to 40 plus the height left over after 80 units are kept
    // free.
    EXPECT_LE(placed.top, 40 + (768 - size.height - 80) + 10);
}

TEST_F(TDlgPlacement, OwnerFillingTheScreenPutsTheDialogAtItsLeftEdgeBelowCaptionAndMenu) {
    owner->MoveWindow(0, 0, 1024, 768);
    const platform::Rect o = owner->WindowRect();
    platform::Rect placed;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
        placed = d.WindowRect();
        return 2;
    });
    TDlg dialog(owner, "ONEINPUT");
    dialog.Execute();
    // When the owner fills the screen, the dialog goes 10 units in from the owner's left edge,
    // just below its caption and menu bars.
    const int below = o.top + platform::MenuHeight() + platform::CaptionHeight();
    EXPECT_GE(placed.left, o.left + 10 - 9);
    EXPECT_LE(placed.left, o.left + 10 + 10);
    EXPECT_GE(placed.top, below - 9);
    EXPECT_LE(placed.top, below + 10);
}

TEST_F(TDlgPlacement, PositionMemoryIsFilledThenReused) {
    owner->MoveWindow(0, 0, 400, 300);
    DialogPosition memory;  // (-1, -1): not placed yet
    platform::Rect first;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
        first = d.WindowRect();
        return 2;
    });
    {
        TDlg dialog(owner, "ONEINPUT", &memory);
        dialog.Execute();
    }
    // After the first run, the memory holds the spot where the dialog was placed.
    EXPECT_EQ(memory.left, first.left);
    EXPECT_EQ(memory.top, first.top);

    // The user moves it; the next opening comes back there.
    script.OnDialog("ONEINPUT", [](Dialog& d) {
        // A move made during the run is stored by the time the run ends.
        d.MoveTo(333, 222);
        return 1;
    });
    {
        TDlg dialog(owner, "ONEINPUT", &memory);
        dialog.Execute();
    }
    EXPECT_EQ(memory.left, 333);
    EXPECT_EQ(memory.top, 222);

    platform::Rect again;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
        again = d.WindowRect();
        return 2;
    });
    TDlg dialog(owner, "ONEINPUT", &memory);
    dialog.Execute();
    // With the memory set, the dialog opens at the remembered point instead of being placed anew.
    EXPECT_EQ(again.left, 333);
    EXPECT_EQ(again.top, 222);
}

// Without a test script, so that a modeless dialog really shows.
TEST(TDlgModeless, HidesInsteadOfClosingAndComesBack) {
    platform::EnsureApplication();
    auto* owner = new platform::Window(nullptr, "dueño");
    ASSERT_TRUE(owner->Create());
    owner->Show();
    {
        TDlg dialog(owner, "ONEINPUT");
        ASSERT_TRUE(dialog.Create());
        dialog.Show();
        EXPECT_FALSE(dialog.IsHidden());
        EXPECT_TRUE(dialog.IsVisible());
        // HideDialog only hides the dialog. The window stays created, and ShowDialog makes it
        // visible again.
        dialog.HideDialog();
        EXPECT_TRUE(dialog.IsHidden());
        EXPECT_FALSE(dialog.IsVisible());
        EXPECT_TRUE(dialog.IsCreated());
        dialog.ShowDialog();
        EXPECT_FALSE(dialog.IsHidden());
        EXPECT_TRUE(dialog.IsVisible());
    }
    owner->Destroy();
}

}  // namespace
