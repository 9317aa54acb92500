// What visible items add to "fill window", and bounds that follow the view.
#include <gtest/gtest.h>

#include "plot/CompileItem.h"
#include "plot2d/ItemBox.h"

namespace zv {
namespace {

TEST(ItemsBox, CurvesPointsAndSegmentsOfVisibleItems) {
    FormulaTranslator ft;
    ItemArray a;
    int i = -1;
    // AddItem writes the new item's index into i, which is how the last item is hidden below.
    a.AddItem(201, -2, 2, std::vector<std::string_view>{"", "xx"}, i);
    a.AddItem(209, 0, 1, std::vector<std::string_view>{"7", "-3"}, i);
    a.AddItem(205, 0, 1, std::vector<std::string_view>{"0", "0", "1", "9"}, i);
    a.AddItem(209, 0, 1, std::vector<std::string_view>{"100", "100"}, i);
    a.Item(i).visible = 0;
    for (int k = 0; k < a.Count(); ++k) ASSERT_EQ(CompileItem(a.Item(k), ft), err::kOk);
    // x is set to 42 before sampling; the final check shows ItemsBox puts the variable back
    // afterwards.
    ft.SetVariable(op::kLetterX - op::kAt, 42);
    // The curve gives the left edge -2 and the point gives 7 and -3. The segment gives the top 9.
    // The hidden point at (100, 100) adds nothing, or the box would reach 100.
    const WorldBox box = ItemsBox(a, ft, 99);
    ASSERT_FALSE(box.Empty());
    EXPECT_NEAR(static_cast<double>(box.XLo()), -2, 1e-12);
    EXPECT_EQ(box.XHi(), 7);
    EXPECT_EQ(box.YLo(), -3);
    EXPECT_EQ(box.YHi(), 9);
    EXPECT_EQ(ft.GetVariable(op::kLetterX - op::kAt), 42);
}

TEST(ItemsBox, UndefinedCurveAddsNothing) {
    FormulaTranslator ft;
    ItemArray a;
    int i = -1;
    // Every x in [-2, -1] is negative, so sqrt(x) has no real value there and the item adds no
    // point.
    a.AddItem(201, -2, -1, std::vector<std::string_view>{"", "sqrt(x)"}, i);
    ASSERT_EQ(CompileItem(a.Item(i), ft), err::kOk);
    EXPECT_TRUE(ItemsBox(a, ft, 99).Empty());
}

TEST(FollowViewWidth, OnlyUnlockedExplicitAndIntegralItems) {
    ItemArray a;
    int i = -1;
    a.AddItem(201, 0, 1, {}, i);
    a.AddItem(201, 0, 1, {}, i);
    a.Item(i).lockedInterval = 1;
    a.AddItem(206, 0, 1, {}, i);
    a.AddItem(203, 0, 1, {}, i);
    // Only the first item, unlocked with kind 201, takes both new bounds. The locked 201 keeps its
    // lower bound 0. The 206 item takes the upper bound 8, and the 203 item keeps its upper bound
    // 1.
    FollowViewWidth(a, -8, 8);
    EXPECT_EQ(a.Item(0).lower, -8);
    EXPECT_EQ(a.Item(0).upper, 8);
    EXPECT_EQ(a.Item(1).lower, 0);
    EXPECT_EQ(a.Item(2).upper, 8);
    EXPECT_EQ(a.Item(3).upper, 1);
}

}  // namespace
}  // namespace zv
