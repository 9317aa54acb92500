// The initial-value dialogs in a 2D window: opened by their commands, making
// records that documents keep, the trajectory clicks of the mouse mode,
// watching stopped by the stop key, and the dialogs after their item went.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ode/IvpForms.h"
#include "ode/windows/IvpTools.h"
#include "ode/windows/TIvpDlg.h"
#include "plot/Document.h"
#include "plot/MouseGeometry.h"
#include "plot2dwindows/Plot2WindowFixture.h"
#include "text/windows/TTableWin.h"

namespace zv {
namespace {

using namespace ivp;
using platform::MouseButton;
using platform::Point;
using p2test::ColourNear;
using p2test::TableColour;

constexpr int kYes = 6;

class IvpDialogs : public p2test::OneWindowTest {
protected:
    IvpDialogs() : OneWindowTest("zv-ivp-") {}

    // An item of the kind from its formula texts (slots 0, 1, 2), drawn.
    int Add(int16_t kind, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        int index = -1;
        const std::array<std::string_view, 3> texts{a, b, c};
        EXPECT_EQ(win_->AddFormulaItem(kind, texts, index), err::kOk);
        win_->ItemListChanged();
        return index;
    }
    TIvpDlg& Open(int command) {
        EXPECT_TRUE(win_->Command(command));
        TIvpDlg* d = win_->InitialValueTools().Dialog(command);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    void Click(Point at, MouseButton button) {
        const unsigned held = button == MouseButton::Left ? platform::kLeftButton : platform::kRightButton;
        win_->SendMouse({at, button, held}, true);
        win_->SendMouse({at, button, 0}, false);
    }
    std::vector<ItemAttachment>& Records(int item) { return win_->Items().Item(item).attachments; }
};

// Each dialog's "dibujar" makes one record from its fields, drawn in the
// chosen colour, and a document brings the record back exactly.
TEST_F(IvpDialogs, EachDialogMakesARecordThatADocumentKeeps) {
    struct Case {
        const char* name;
        int command;
        int16_t kind;
        const char* a;
        const char* b;
        const char* c;
        std::function<void(TIvpDlg&)> fill;
        std::function<void(const ItemAttachment&)> check;
        WorldPoint drawn;  // a point the record's drawing passes through
    };
    const Case cases[] = {
        {"dx/dt circle for a time", IvpTools::kCmdFieldTrajectory, 210, "-y", "x", "",
         [](TIvpDlg& d) {
             d.SetText(kX, "2");
             d.SetText(kY, "0");
             d.SetText(kT, "1");
             d.Check(kLimited, true);
             d.SetText(kDuration, "pi/2");
             d.SetText(kWidth, "3");
         },
         [](const ItemAttachment& a) {
             EXPECT_EQ(a.type, 210);
             EXPECT_EQ(a.start.x, 2);
             EXPECT_EQ(a.tStart, 1);
             EXPECT_NEAR(static_cast<double>(a.tEnd), 1 + M_PI / 2, 1e-15);
             EXPECT_EQ(a.penWidth, 3);
         },
         {std::sqrt(2.0L), std::sqrt(2.0L)}},
        {"dy/dx Euler steps", IvpTools::kCmdSlopeSolution, 211, "", "", "y",
         [](TIvpDlg& d) {
             d.SetText(kX, "0");
             d.SetText(kY, "1");
             d.SetText(kStep, "0.25");
             d.SetText(kSteps, "4");
             d.Check(kFirstRadio + 2, false);
             d.Check(kFirstRadio, true);
         },
         [](const ItemAttachment& a) {
             EXPECT_EQ(a.type, 211);
             EXPECT_EQ(a.engine1, 0);
             EXPECT_EQ(a.engineValue, 0.25L);
             EXPECT_EQ(a.tEnd, 4);  // the steps done
         },
         {0.5L, 1.5625L}},
        {"sequence of a rotation", IvpTools::kCmdSequence, 212, "-y", "x", "",
         [](TIvpDlg& d) {
             d.SetText(kX, "3");
             d.SetText(kY, "0");
             d.SetText(kTerms, "4");
             d.SetText(kWidth, "4");
         },
         [](const ItemAttachment& a) {
             EXPECT_EQ(a.type, 212);
             EXPECT_EQ(a.tEnd, 4);
             EXPECT_EQ(a.penWidth, 4);
         },
         {1.5L, 1.5L}},  // on the line joining the first two terms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        const int item = Add(c.kind, c.a, c.b, c.c);
        win_->Items().Item(item).ConnectPoints() = 1;
        TIvpDlg& d = Open(c.command);
        EXPECT_EQ(win_->MouseMode(), mouse::kTrajectory);
        c.fill(d);
        d.SetSelectedIndex(kColour, 13);
        d.PressButton(kDraw);
        ASSERT_EQ(Records(item).size(), 1u);
        c.check(Records(item).front());
        EXPECT_EQ(Records(item).front().colour, 13);
        EXPECT_EQ(d.Count(kRecords), 1);
        EXPECT_TRUE(win_->IsChanged());
        EXPECT_TRUE(ColourNear(win_->ClientImage(), win_->Map(), c.drawn.x, c.drawn.y, TableColour(13)));

        BinaryWriter out;
        WriteDocument(win_->MakeDocument(), out);
        BinaryReader in(out.bytes());
        DocumentState read;
        ASSERT_EQ(ReadDocument(in, win_->KindCode(), read), err::kOk);
        const ItemAttachment before = Records(item).front();
        win_->Destroy();
        Make();
        win_->TakeDocument(std::move(read));
        ASSERT_EQ(Records(item).size(), 1u);
        const ItemAttachment& after = Records(item).front();
        EXPECT_EQ(after.start.x, before.start.x);
        EXPECT_EQ(after.start.y, before.start.y);
        EXPECT_EQ(after.tStart, before.tStart);
        EXPECT_EQ(after.tEnd, before.tEnd);
        EXPECT_EQ(after.engine1, before.engine1);
        EXPECT_EQ(after.engineValue, before.engineValue);
        EXPECT_EQ(after.colour, before.colour);
        EXPECT_EQ(after.penWidth, before.penWidth);
        EXPECT_TRUE(ColourNear(Painted(*win_), win_->Map(), c.drawn.x, c.drawn.y, TableColour(13)));
        win_->Destroy();
        win_ = nullptr;
    }
}

TEST_F(IvpDialogs, CommandsAndTheTrajectoryModeWaitForTheirItemsAndDialogs) {
    Make();
    for (int command : {IvpTools::kCmdFieldTrajectory, IvpTools::kCmdSlopeSolution, IvpTools::kCmdSequence})
        EXPECT_FALSE(win_->Command(command));
    EXPECT_FALSE(win_->Command(mouse::kTrajectory));
    Add(211, "x");
    EXPECT_FALSE(win_->Command(IvpTools::kCmdFieldTrajectory));
    TIvpDlg& d = Open(IvpTools::kCmdSlopeSolution);
    EXPECT_EQ(win_->MouseMode(), mouse::kTrajectory);
    win_->RefreshMenu();
    EXPECT_TRUE(win_->IsMenuItemEnabled(mouse::kTrajectory));
    // Closed, the dialog takes no clicks and the mode cannot be chosen.
    d.PressButton(kClose);
    EXPECT_TRUE(d.IsHidden());
    win_->RefreshMenu();
    EXPECT_FALSE(win_->IsMenuItemEnabled(mouse::kTrajectory));
    Click({250, 230}, MouseButton::Right);
    EXPECT_TRUE(Records(0).empty());
    // The command brings it back.
    Open(IvpTools::kCmdSlopeSolution);
    EXPECT_FALSE(d.IsHidden());
}

// A click starts a record at the clicked world point with the dialog's
// other settings: the right button draws it, the left one watches it.
TEST_F(IvpDialogs, TrajectoryClicksStartAtTheClickedPoint) {
    Make();
    const int field = Add(210, "-y", "x");
    TIvpDlg& d = Open(IvpTools::kCmdFieldTrajectory);
    d.SetText(kX, "not a number");  // the click replaces x and y
    d.SetText(kT, "0.5");
    d.Check(kFirstRadio, false);
    d.Check(kFirstRadio + 2, true);  // "ambos": two records
    d.SetText(kDelay, "1");
    struct Case {
        const char* name;
        Point at;
        MouseButton button;
    };
    const Case cases[] = {{"right draws", {300, 200}, MouseButton::Right},
                          {"left watches", {200, 260}, MouseButton::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records(field).clear();
        Click(c.at, c.button);
        ASSERT_EQ(Records(field).size(), 2u);
        const WorldPoint w = win_->Map().ToWorld(c.at.x, c.at.y);
        for (const ItemAttachment& a : Records(field)) {
            EXPECT_NEAR(static_cast<double>(a.start.x), static_cast<double>(w.x), 1e-15);
            EXPECT_NEAR(static_cast<double>(a.start.y), static_cast<double>(w.y), 1e-15);
            EXPECT_EQ(a.tStart, 0.5L);
        }
        EXPECT_LT(Records(field)[1].tEnd, 0.5L);  // backward first, then forward
        EXPECT_GT(Records(field)[0].tEnd, 0.5L);
        // An orbit about the centre: the point opposite the click is drawn.
        EXPECT_TRUE(ColourNear(Painted(*win_), win_->Map(), -w.x, -w.y, TableColour(Records(field)[0].colour)));
    }
    // The left button took the dialog's delay as the window's.
    EXPECT_EQ(win_->TrajectoryOptions().watchDelay, 1);
}

TEST_F(IvpDialogs, WatchingStopsOnTheStopKeyAndKeepsWhereItStopped) {
    Make();
    const int field = Add(210, "-y", "x");
    win_->Items().Item(field).fieldTimeFree = 0;  // time-dependent: it never closes
    TIvpDlg& d = Open(IvpTools::kCmdFieldTrajectory);
    d.SetText(kDelay, "50");
    win_->PostKey('S');
    d.PressButton(kWatch);
    ASSERT_EQ(Records(field).size(), 1u);
    const Real reached = Records(field).front().tEnd;
    EXPECT_GE(reached, 0);
    EXPECT_LT(reached, 1);
    EXPECT_EQ(win_->TrajectoryOptions().watchDelay, 50);
    // The dialog works again once the watch is over.
    d.Check(kLimited, true);
    d.SetText(kDuration, "1");
    d.PressButton(kDraw);
    EXPECT_EQ(Records(field).size(), 2u);
}

TEST_F(IvpDialogs, RecordButtonsAndADeletedItem) {
    Make();
    const int field = Add(210, "1", "0");  // moves right at unit speed
    TIvpDlg& d = Open(IvpTools::kCmdFieldTrajectory);
    d.SetText(kX, "-2");
    d.Check(kLimited, true);
    d.SetText(kDuration, "1.5");
    d.PressButton(kDraw);
    d.PressButton(kDraw);
    ASSERT_EQ(Records(field).size(), 2u);
    // "pto final" continues from the end of the chosen record.
    d.ChooseRecord(0);
    d.PressButton(kEndPoint);
    EXPECT_NEAR(std::stod(d.Text(kX)), -0.5, 1e-12);
    EXPECT_NEAR(std::stod(d.Text(kT)), 1.5, 1e-12);
    // "tabla" shows the chosen record in a table window.
    d.ChooseRecord(1);
    d.PressButton(kTable);
    ASSERT_FALSE(win_->TableWindows().empty());
    EXPECT_EQ(win_->TableWindows().back()->Trajectory(), 1);
    // "borrar" removes the chosen one, "borrar todos" asks first.
    d.PressButton(kDelete);
    EXPECT_EQ(Records(field).size(), 1u);
    script_.AnswerMessageBox(7);
    d.PressButton(kDeleteAll);
    EXPECT_EQ(Records(field).size(), 1u);
    script_.AnswerMessageBox(kYes);
    d.PressButton(kDeleteAll);
    EXPECT_TRUE(Records(field).empty());
    EXPECT_EQ(d.Count(kRecords), 0);
    // The item goes: the lists are empty and nothing reads it.
    win_->Items().RemoveItems(std::vector<int>{field});
    win_->ItemListChanged();
    EXPECT_EQ(d.Count(TComboDlg::kFirstList), 0);
    d.PressButton(kDraw);
    d.PressButton(kEndPoint);
    EXPECT_EQ(d.Text(TComboDlg::kResult), Message(err::kSeleccioneAlgo));
    Click({250, 230}, MouseButton::Right);
    // A new item takes its place in the list.
    const int other = Add(210, "0", "1");
    d.PressButton(kDraw);
    EXPECT_EQ(Records(other).size(), 1u);
}

TEST_F(IvpDialogs, RefusedFieldsKeepTheDialogAndMakeNoRecord) {
    Make();
    const int field = Add(210, "-y", "x");
    TIvpDlg& d = Open(IvpTools::kCmdFieldTrajectory);
    d.Check(kLimited, true);
    d.SetText(kDuration, "0");
    script_.AnswerMessageBox(1);
    d.PressButton(kDraw);
    EXPECT_EQ(script_.PendingSteps(), 0);
    EXPECT_EQ(d.FocusedControl(), kDuration);
    EXPECT_TRUE(Records(field).empty());
}

// A trajectory keeps its record's pen when the window draws smooth.
TEST_F(IvpDialogs, SmoothDrawingKeepsTheRecordsPen) {
    Make();
    win_->SetSmooth(true);
    const int field = Add(210, "-y", "x");
    TIvpDlg& d = Open(IvpTools::kCmdFieldTrajectory);
    d.SetText(kX, "3");
    d.SetText(kWidth, "3");
    d.SetSelectedIndex(kColour, 6);  // blue; the item is not
    d.PressButton(kDraw);
    ASSERT_EQ(Records(field).size(), 1u);
    ASSERT_NE(win_->Items().Item(field).colour, 6);
    const platform::Image& img = Painted(*win_);
    for (const WorldPoint p : {WorldPoint{0, 3}, WorldPoint{-3, 0}, WorldPoint{0, -3}}) {
        SCOPED_TRACE(static_cast<double>(p.x));
        EXPECT_TRUE(ColourNear(img, win_->Map(), p.x, p.y, TableColour(6), 1));
    }
}

// The search for implicit curves before a full redraw reads the stop key.
TEST_F(IvpDialogs, ImplicitSearchOfAFullRedrawStopsOnTheStopKey) {
    Make();
    script_.OnDialog("EQUA204", [](platform::Dialog& dlg) {
        dlg.SetText(218, "xx+yy=4");
        return 1;
    });
    ASSERT_TRUE(win_->Command(904));
    PlotItem& curve = win_->Items().Item(0);
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped" : "whole");
        curve.attachments.clear();
        curve.NeedsTracing() = 1;
        win_->InvalidateBase();
        if (stop) win_->PostKey('S');
        Painted(*win_);
        EXPECT_EQ(curve.attachments.empty(), stop);
    }
}

}  // namespace
}  // namespace zv
