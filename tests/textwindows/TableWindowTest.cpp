// Table windows opened from a plot window: the table of an explicit item
// and of a trajectory, stepping through items, interval, format and sections.
#include <gtest/gtest.h>

#include "TextWindowFixture.h"

#include "dialogs/ErrorText.h"
#include "ode/TrajectoryRecords.h"
#include "platform/Dialog.h"
#include "plot/Inventory.h"
#include "resources/Resources.h"
#include "text/TableText.h"
#include "text/windows/TDataWin.h"
#include "text/windows/TTableWin.h"

namespace zv {
namespace {

using twtest::TextWindowTest;

// Adds nothing to the shared fixture: each test builds its windows with Make and its items with
// Add, and the base TearDown destroys those windows.
class TableWindow : public TextWindowTest {};

TEST_F(TableWindow, InventoryTableButtonShowsTheFunctionTable) {
    TPlot2Win& w = Make();
    // Item kind 201 over the -5..5 range that Add always passes; texts[4] becomes the description
    // that the caption shows in brackets.
    const int i = Add(w, 201, {"", "x*x"}, "y = x*x");
    w.InventoryAction(inventory::kTable, {i});
    ASSERT_EQ(w.TableWindows().size(), 1u);
    TTableWin& t = *w.TableWindows().front();
    EXPECT_EQ(t.Caption(), "tabla [y = x*x]");
    EXPECT_EQ(t.SectionCount(), 1);
    // -5 to 5 in 50 rows, in the window's decimals and columns six wider.
    const std::string& text = t.TableText();
    // Each column is 11 characters (5 decimals plus 6), so the header is two cells plus CR LF, 24
    // characters.
    EXPECT_EQ(text.substr(0, 2 * 11 + 2), "x          y          \r\n");
    // The step is 10 / 50 = 0.2, so the second value is -5 + 0.2 = -4.8 and its square is 23.04;
    // 5.00000 is the last of the 51 values.
    EXPECT_NE(text.find("-4.80000   23.04000   \r\n"), std::string::npos);
    EXPECT_NE(text.find("5.00000    25.00000   \r\n"), std::string::npos);
    // A table this short fits one section, so the client shows the whole text.
    EXPECT_EQ(t.ClientText(), text);
}

TEST_F(TableWindow, TrajectoryTableAndNextItemThroughTrajectories) {
    TPlot2Win& w = Make();
    const int f = Add(w, 201, {"", "1"}, "y = 1");
    const int v = Add(w, 210, {"1", "0"}, "campo");
    PlotItem& field = w.Items().Item(v);
    // The field is x' = 1, y' = 0, so along each trajectory x grows with t and y keeps its start
    // value.
    field.attachments.push_back(MakeFieldRecord(field, {0, 1, 0}, 0, 1, 1));
    field.attachments.push_back(MakeFieldRecord(field, {0, 2, 0}, 0, 2, 1));
    ASSERT_TRUE(ItemHasTable(field, false));

    // Opening a field's table starts at its first trajectory.
    TTableWin& t = w.OpenTableWindow(v);
    EXPECT_EQ(t.Trajectory(), 0);
    EXPECT_EQ(t.TableText().substr(0, 11), "t          ");
    // The columns are t, x and y: at t = 0 the first trajectory is at (0, 1), and at t = 1 x has
    // grown to 1.
    EXPECT_NE(t.TableText().find("0.00000    0.00000    1.00000    \r\n"), std::string::npos);
    EXPECT_NE(t.TableText().find("1.00000    1.00000    1.00000    \r\n"), std::string::npos);

    t.Command(TTableWin::kCmdNextItem);  // the second trajectory
    EXPECT_EQ(t.ItemIndex(), v);
    EXPECT_EQ(t.Trajectory(), 1);
    // The second trajectory starts at y = 2, so at t = 2 all three columns read 2.
    EXPECT_NE(t.TableText().find("2.00000    2.00000    2.00000    \r\n"), std::string::npos);

    t.Command(TTableWin::kCmdNextItem);  // past the last item: item 0
    EXPECT_EQ(t.ItemIndex(), f);
    EXPECT_EQ(t.Trajectory(), 0);
    // Past the last item the window returns to item 0 and that item's table, with the caption
    // taken from its description.
    EXPECT_EQ(t.Caption(), "tabla [y = 1]");
}

TEST_F(TableWindow, SegmentHasNoTable) {
    TPlot2Win& w = Make();
    const int s = Add(w, 205, {"0", "0", "1", "1"}, "segmento");
    TTableWin& t = w.OpenTableWindow(s);
    // A segment has no table, so the client shows resource string 137 in its place.
    EXPECT_EQ(t.ClientText(), res::String(137));
}

TEST_F(TableWindow, ParamsRefuseAnEmptyIntervalAndThenTakeAGoodOne) {
    TPlot2Win& w = Make();
    const int i = Add(w, 201, {"", "x"}, "y = x");
    TTableWin& t = w.OpenTableWindow(i);
    // Clearing the flag first lets the last check prove that the accepted parameters mark the plot
    // changed.
    w.MarkChanged(false);
    script_
        .OnDialog("TABLELOHI",
                  [](platform::Dialog& d) {
                      // The dialog opens with the item's current interval start and row count.
                      EXPECT_EQ(d.Text(211), "-5.00000");
                      EXPECT_EQ(d.Text(213), "50");
                      d.SetText(211, "1");
                      // Start and end both equal 1 make an empty interval: the window answers with
                      // an error box and opens the dialog again.
                      d.SetText(212, "1");
                      return 1;
                  })
        .AnswerMessageBox(1)
        .OnDialog("TABLELOHI", [](platform::Dialog& d) {
            d.SetText(211, "0");
            // The end is typed as an expression and evaluated, giving 2.
            d.SetText(212, "2pi/pi");
            d.SetText(213, "4");
            return 1;
        });
    t.Command(TTableWin::kCmdParams);
    // Both dialogs and the error box were consumed, so the window asked again exactly once.
    EXPECT_EQ(script_.PendingSteps(), 0);
    ASSERT_FALSE(script_.Messages().empty());
    EXPECT_EQ(script_.Messages().front().text, ErrorBoxContent(err::kDatosInconsistentes).message);
    const PlotItem& item = w.Items().Item(i);
    EXPECT_EQ(item.tableStart, 0);
    EXPECT_EQ(item.tableEnd, 2);
    EXPECT_EQ(item.tableRows, 4);
    // The accepted row count also becomes the item list's default.
    EXPECT_EQ(w.Items().defaultTableRows, 4);
    EXPECT_TRUE(w.IsChanged());
    // Header and 0, 0.5, ..., 2.
    EXPECT_EQ(std::count(t.TableText().begin(), t.TableText().end(), '\n'), 6);
}

TEST_F(TableWindow, FormatWidensNarrowColumnsToTheDecimals) {
    TPlot2Win& w = Make();
    TTableWin& t = w.OpenTableWindow(Add(w, 201, {"", "x"}, "y = x"));
    script_.OnDialog("FWDP", [](platform::Dialog& d) {
        d.SetText(211, "2");
        d.SetText(212, "1");
        return 1;
    });
    t.Command(TTableWin::kCmdFormat);
    EXPECT_EQ(t.Format().decimals, 2);
    // A width of 1 is raised to 4 for 2 decimals; "-4.80" still takes 5 characters, so the two
    // columns run together with no space.
    EXPECT_EQ(t.Format().width, 4);
    EXPECT_NE(t.TableText().find("-4.80-4.80\r\n"), std::string::npos);

    script_.OnDialog("FWDP", [](platform::Dialog& d) {
        d.SetText(211, "16");
        return 1;
    }).AnswerMessageBox(1).OnDialog("FWDP", [](platform::Dialog&) { return 2; });
    t.Command(TTableWin::kCmdFormat);
    EXPECT_EQ(t.Format().decimals, 2);
    EXPECT_EQ(script_.Messages().back().text, ErrorBoxContent(err::kFueraDeLimites).message);
}

TEST_F(TableWindow, LongTableIsShownInSectionsAndJumpIgnoresOutOfRange) {
    TPlot2Win& w = Make();
    const int i = Add(w, 201, {"", "x"}, "y = x");
    w.Items().Item(i).tableRows = 4000;  // 4 001 rows of 24 characters: four sections
    TTableWin& t = w.OpenTableWindow(i);
    ASSERT_EQ(t.SectionCount(), 4);
    // Sections are counted from 0 inside the window and from 1 in the caption.
    EXPECT_EQ(t.Caption(), "tabla [y = x] [secci\xF3n 1/4]");
    EXPECT_LE(t.ClientText().size(), kSectionLength);
    // Moving back from the first section fails.
    EXPECT_FALSE(t.Command(TTableWin::kCmdPreviousSection));
    EXPECT_TRUE(t.Command(TTableWin::kCmdNextSection));
    EXPECT_EQ(t.Section(), 1);

    // The jump takes a 1-based number: 0 and 5 fall outside 1..4 and are ignored, and 2 is the
    // section already shown.
    for (const char* typed : {"0", "5", "2"}) {
        script_.OnDialog("ONEINPUT", [typed](platform::Dialog& d) {
            d.SetText(211, typed);
            return 1;
        });
        t.Command(TTableWin::kCmdJump);
        EXPECT_EQ(t.Section(), 1) << typed;
    }
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "4");
        return 1;
    });
    t.Command(TTableWin::kCmdJump);
    EXPECT_EQ(t.Section(), 3);
    // Moving on from the last section fails.
    EXPECT_FALSE(t.Command(TTableWin::kCmdNextSection));
    EXPECT_EQ(t.Caption(), "tabla [y = x] [secci\xF3n 4/4]");
}

TEST_F(TableWindow, TablesAndTheDataWindowFollowTheirItemsThroughTheInventory) {
    TPlot2Win& w = Make();
    const int first = Add(w, 201, {"", "x"}, "y = x");
    const int second = Add(w, 201, {"", "2x"}, "y = 2x");
    const int third = Add(w, 201, {"", "3x"}, "y = 3x");
    TTableWin& kept = w.OpenTableWindow(third);
    w.OpenTableWindow(second);
    TDataWin& data = w.OpenDataWindow();
    data.ShowItem(second);

    w.InventoryAction(inventory::kDelete, {second});
    ASSERT_EQ(w.TableWindows().size(), 1u);  // the table of the removed item closed
    EXPECT_EQ(w.TableWindows().front(), &kept);
    EXPECT_EQ(kept.ItemIndex(), 1);          // the third item is now the second
    EXPECT_EQ(data.ItemIndex(), 0);          // its item went: back to item 0

    // Swapping items 0 and 1 moves the kept table to index 0 and the data window to index 1.
    w.InventoryAction(inventory::kDeriveOrSwap, {first, 1});
    EXPECT_EQ(kept.ItemIndex(), first);
    EXPECT_EQ(data.ItemIndex(), 1);
    kept.Command(TTableWin::kCmdNextItem);
    // Its next item is index 1, which now holds "y = x", confirming the swap.
    EXPECT_EQ(kept.Caption(), "tabla [y = x]");
}

}  // namespace
}  // namespace zv
