// The end markers of a segment: made once, then following the ends.
#include <gtest/gtest.h>

#include "plot/CompileItem.h"
#include "plot2d/SegmentEndMarkers.h"

namespace zv {
namespace {

int Segment(ItemArray& items, FormulaTranslator& ft, bool polar) {
    int i = -1;
    EXPECT_EQ(items.AddDefaultItem(205, -5, 5, i), err::kOk);
    items.Item(i).PolarForm() = polar ? 1 : 0;
    EXPECT_EQ(CompileItem(items.Item(i), ft), err::kOk);
    return i;
}

TEST(SegmentEndMarkers, TwoPointsOnTheEndsInTheSegmentsForm) {
    FormulaTranslator ft;
    ItemArray items;
    const int s = Segment(items, ft, true);
    std::vector<int> added;
    ASSERT_EQ(MakeSegmentEndMarkers(items, s, 4, ft, added), err::kOk);
    ASSERT_EQ(added, (std::vector<int>{1, 2}));
    const PlotItem& second = items.Item(2);
    EXPECT_EQ(second.texts[0], "3.5");
    EXPECT_EQ(second.texts[1], "1.0");
    EXPECT_EQ(second.PolarForm(), 1);
    EXPECT_EQ(second.penWidth, 4);
    EXPECT_EQ(second.texts[4], "(r,t) = (3.5,1.0)");
    ASSERT_TRUE(second.trees[0]);

    // Again: nothing new, the ends taken over.
    items.Item(s).texts[0] = std::string("7");  // a one-letter literal assigned here trips GCC 12's -Wrestrict at -O3
    ASSERT_EQ(MakeSegmentEndMarkers(items, s, 4, ft, added), err::kOk);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(1).texts[0], "7");
}

TEST(SegmentEndMarkers, WithoutRoomForBothNothingIsAdded) {
    FormulaTranslator ft;
    ItemArray items(2);
    const int s = Segment(items, ft, false);
    std::vector<int> added;
    EXPECT_EQ(MakeSegmentEndMarkers(items, s, 3, ft, added), err::kNoHayEspacio);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_TRUE(added.empty());
}

}  // namespace
}  // namespace zv
