// The data window's text of one item.
#include <gtest/gtest.h>

#include "resources/Resources.h"
#include "text/DataText.h"

namespace zv {
namespace {

// Only the first `count` values of a result are printed: a single value stands bare, and several
// go in parentheses. The zeros after 1.5 are never shown.
TEST(DataText, ListsEachResultWithOneOrSeveralValues) {
    PlotItem p = MakeDefaultItem(201);
    p.texts[4] = "y = x^2";
    ItemResult zero;
    zero.label = "corte-x";
    zero.values = {1.5L, 0, 0, 0};
    zero.count = 1;
    ItemResult point;
    point.label = "extremo";
    point.values = {0, -0.25L, 7, 0};
    point.count = 3;
    p.results = {zero, point};
    NumberFormat format;
    format.decimals = 2;
    format.width = 4;
    // Results are joined by CR LF with none after the last, each value having the format's 2
    // decimals, so 7 shows as 7.00.
    EXPECT_EQ(DataText(p, format), "corte-x = 1.50\r\nextremo = (0.00, -0.25, 7.00)");
    EXPECT_EQ(DataTitle(p), "datos para y = x^2");
}

TEST(DataText, ItemWithoutResultsHasNoDataYet) {
    // An item with an empty result list gets resource text 171 in place of any result lines.
    EXPECT_EQ(DataText(MakeDefaultItem(201), NumberFormat{}), res::String(171));
}

}  // namespace
}  // namespace zv
