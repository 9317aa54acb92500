// The data window of a plot window: the collected results of one item at a
// time, the next item, and deleting an item's results.
#include <gtest/gtest.h>

#include "TextWindowFixture.h"

#include "text/windows/TDataWin.h"

namespace zv {
namespace {

class DataWindow : public twtest::TextWindowTest {};

// Values fill from index 0 in the order given, and count is the number of values passed.
ItemResult Result(const char* label, std::initializer_list<Real> values) {
    ItemResult r;
    r.label = label;
    int k = 0;
    for (Real v : values) r.values[static_cast<std::size_t>(k++)] = v;
    r.count = static_cast<int16_t>(k);
    return r;
}

TEST_F(DataWindow, ShowsEachItemsResultsAndDeletesThemOnYes) {
    TPlot2Win& w = Make();
    const int a = Add(w, 201, {"", "x*x-1"}, "y = x*x-1");
    Add(w, 201, {"", "x"}, "y = x");
    // Only the first item gets results, so the second shows the no-data text.
    w.Items().Item(a).results = {Result("corte-x", {1}), Result("extremo", {0, -1})};

    ASSERT_TRUE(w.Command(TPlotWin::kCmdExamineData));
    TDataWin* data = w.DataWindow();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Caption(), "datos para y = x*x-1");
    // The default format prints five decimals.
    EXPECT_EQ(data->ClientText(), "corte-x = 1.00000\r\nextremo = (0.00000, -1.00000)");

    data->Command(TDataWin::kCmdNextItem);
    EXPECT_EQ(data->Caption(), "datos para y = x");
    EXPECT_EQ(data->ClientText(), "no hay datos todav\xED" "a");
    // Moving past the last item wraps around to item 0.
    data->Command(TDataWin::kCmdNextItem);  // after the last: item 0
    EXPECT_EQ(data->ItemIndex(), 0);

    // The first answer, 7, leaves both results in place. After the changed flag is cleared, answer
    // 6 deletes them, marks the document changed and empties the text.
    script_.AnswerMessageBox(7);
    data->Command(TDataWin::kCmdDeleteData);
    EXPECT_EQ(w.Items().Item(a).results.size(), 2u);
    w.MarkChanged(false);
    script_.AnswerMessageBox(6);
    data->Command(TDataWin::kCmdDeleteData);
    EXPECT_EQ(script_.Messages().back().text, "borrar datos de este ejemplo?");
    EXPECT_TRUE(w.Items().Item(a).results.empty());
    EXPECT_TRUE(w.IsChanged());
    EXPECT_EQ(data->ClientText(), "no hay datos todav\xED" "a");
}

TEST_F(DataWindow, RefreshShowsANewResult) {
    TPlot2Win& w = Make();
    const int a = Add(w, 201, {"", "x"}, "y = x");
    TDataWin& data = w.OpenDataWindow();
    // A result added straight to the item is not shown until RefreshDataWindow rebuilds the text.
    AddItemResult(w.Items().Item(a), Result("punto", {2, 3}));
    w.RefreshDataWindow();
    EXPECT_EQ(data.ClientText(), "punto = (2.00000, 3.00000)");
    // A second "Examinar" brings up the same window.
    EXPECT_EQ(&w.OpenDataWindow(), &data);
}

}  // namespace
}  // namespace zv
