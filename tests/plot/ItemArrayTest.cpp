// The inventory: creation with defaults and colours, removal with every
// dependant, swapping with references, copies, size, and the show/hide-all
// toggles.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/ItemArray.h"
#include "support/Concat.h"

namespace zv {
namespace {

// An item plan: derivation code, first and second source.
struct Plan {
    // Left at {}, a plan gives derivation 0 and both sources -1, the values that plain items keep
    // after a removal in the rows below.
    int16_t derivation = 0;
    int16_t source = -1;
    int16_t source2 = -1;
};

// Adds one 201 item per plan, sets its derivation and sources, names it n followed by its index
// and pushes one label tied to it, so label i starts on item i.
ItemArray MakeArray(const std::vector<Plan>& plan) {
    ItemArray a;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        int index = -1;
        // EXPECT_EQ rather than ASSERT_EQ: gtest's fatal assertions work only in functions
        // returning void.
        EXPECT_EQ(a.AddItem(201, 0, 1, {}, index), err::kOk);
        PlotItem& p = a.Item(index);
        p.derivation = plan[i].derivation;
        p.source = plan[i].source;
        p.SecondSource() = plan[i].source2;
        a.SetName(index, test::Concat("n", std::to_string(i)));
        EquationLabel label;
        label.item = static_cast<int16_t>(index);
        a.Labels().push_back(label);
    }
    return a;
}

std::vector<std::string> Names(const ItemArray& a) {
    std::vector<std::string> out;
    for (int i = 0; i < a.Count(); ++i) out.push_back(a.Name(i));
    return out;
}

TEST(ItemArrayAdd, NewItemTakesDefaultsColourAndBounds) {
    ItemArray a;
    // An empty array has Top -1.
    EXPECT_EQ(a.Top(), -1);
    a.defaultPenWidth = 3;
    a.creationCounter = 12;
    int i = -1;
    ASSERT_EQ(a.AddDefaultItem(201, -7, 7, i), err::kOk);
    const PlotItem& p = a.Item(i);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(p.texts[1], "xsin(x)");
    EXPECT_EQ(p.lower, -7);
    EXPECT_EQ(p.upper, 7);
    EXPECT_EQ(p.tableStart, -7);
    EXPECT_EQ(p.tableEnd, 7);
    // With creationCounter set to 12 the new item takes colourCycle[2], and its pen width comes
    // from defaultPenWidth.
    EXPECT_EQ(p.colour, a.colourCycle[2]);
    EXPECT_EQ(p.penWidth, 3);
    EXPECT_EQ(a.Name(i), "");

    // Kind 203 does not take the -7 to 7 bounds it was given; it starts from 0 to 2 pi instead.
    ASSERT_EQ(a.AddDefaultItem(203, -7, 7, i), err::kOk);
    EXPECT_EQ(a.Item(i).lower, 0);
    EXPECT_EQ(a.Item(i).upper, 2 * std::numbers::pi_v<Real>);
    EXPECT_EQ(a.Item(i).texts[0], "3cos(3t)");

    ASSERT_EQ(a.AddDefaultItem(210, -7, 7, i), err::kOk);
    EXPECT_EQ(a.Item(i).colour, 4);  // fields start with colour 4
    a.blackGraphics = true;
    // With blackGraphics set, the new item's colour is 0.
    ASSERT_EQ(a.AddDefaultItem(202, -7, 7, i), err::kOk);
    EXPECT_EQ(a.Item(i).colour, 0);
}

TEST(ItemArrayAdd, FullArrayRefusesAndCancelDiscards) {
    // Capacity 3: the fourth add is refused, and DiscardLast then drops the third item, so Top
    // falls from 2 to 1.
    ItemArray a(3);
    int i = -1;
    for (int k = 0; k < 3; ++k) ASSERT_EQ(a.AddDefaultItem(209, 0, 1, i), err::kOk);
    EXPECT_FALSE(a.EquationCommandsEnabled());
    EXPECT_EQ(a.AddDefaultItem(209, 0, 1, i), err::kNoHayEspacio);
    a.DiscardLast();
    EXPECT_EQ(a.Top(), 1);
}

// One removal case: a plan, the selected indices, and the names and references expected once every
// dependant has gone as well.
struct RemoveRow {
    const char* name;
    std::vector<Plan> plan;
    std::vector<int> selected;
    std::vector<std::string> namesLeft;
    std::vector<Plan> planLeft;  // references after the removal
};

// Traces: in the second row removing 0 takes 1 and 2, which chain from it, and then 4, whose
// second source is 2, leaving n3. In the third, 3 goes with 0 and item 2's source 1 becomes 0. In
// the fourth, 0 derives from 3 and 1 from 0, so removing 3 leaves n2. With derivation 125 the
// second value is kept as it is and ties nothing: removing 0 keeps both markers, while removing 1
// takes both.
const RemoveRow kRemoveRows[] = {
    {"PlainItem", {{}, {}, {}}, {1}, {"n0", "n2"}, {{}, {}}},
    {"DependantsOfDependants",
     {{}, {65, 0}, {65, 1}, {}, {42, 3, 2}},
     {0},
     {"n3"},
     {{}}},
    {"ReferencesFollowTheCompaction",
     {{}, {}, {180, 1}, {42, 0, 2}},
     {0},
     {"n1", "n2"},
     {{}, {180, 0}}},
    {"DependantBeforeItsSourceAfterASwap",
     {{65, 3}, {65, 0}, {}, {}},
     {3},
     {"n2"},
     {{}}},
    {"EndpointNumberIsNoReference",
     {{}, {}, {125, 1, 0}, {125, 1, 2}},
     {0},
     {"n1", "n2", "n3"},
     {{}, {125, 0, 0}, {125, 0, 2}}},
    {"EndpointMarkersGoWithTheirSegment",
     {{}, {}, {125, 1, 0}, {125, 1, 2}},
     {1},
     {"n0"},
     {{}}},
};

class RemoveItems : public ::testing::TestWithParam<RemoveRow> {};

TEST_P(RemoveItems, RemovesDependantsAndRepoints) {
    const RemoveRow& row = GetParam();
    ItemArray a = MakeArray(row.plan);
    // RemoveItems returns an old-to-new index map in which removed items map to a negative value.
    const IndexMap map = a.RemoveItems(row.selected);
    EXPECT_EQ(Names(a), row.namesLeft);
    ASSERT_EQ(a.Count(), static_cast<int>(row.planLeft.size()));
    for (int i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.Item(i).derivation, row.planLeft[i].derivation) << i;
        EXPECT_EQ(a.Item(i).source, row.planLeft[i].source) << i;
        EXPECT_EQ(a.Item(i).SecondSource(), row.planLeft[i].source2) << i;
    }
    // Labels are compacted along with the items, each still on its own item.
    ASSERT_EQ(a.Labels().size(), static_cast<std::size_t>(a.Count()));
    for (int i = 0; i < a.Count(); ++i) EXPECT_EQ(a.Labels()[i].item, i);
    // Surviving items map to 0, 1, 2 and so on in their old order, and exactly Count of them
    // survive.
    int kept = 0;
    for (int16_t m : map)
        if (m >= 0) {
            EXPECT_EQ(m, kept++);
        }
    EXPECT_EQ(kept, a.Count());
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveItems, ::testing::ValuesIn(kRemoveRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Item 2 was built from item 1: swapping it with 1, or moving it to 0 ahead of its source, is
// refused and the order stays unchanged.
TEST(SwapItems, RefusedAgainstAnItemTheLaterOneWasBuiltFrom) {
    ItemArray a = MakeArray({{}, {}, {65, 1}});
    EXPECT_EQ(a.SwapItems(0, 2), err::kCannotSwap);
    EXPECT_EQ(a.SwapItems(2, 1), err::kCannotSwap);
    EXPECT_EQ(Names(a), (std::vector<std::string>{"n0", "n1", "n2"}));
}

TEST(SwapItems, ExchangesRecordsNamesLabelsAndEveryReference) {
    // 0 and 2 are unrelated; 1 derives from 2 (an earlier dependant), 3 from 0,
    // 4 is an end marker whose second value 2 is an endpoint number.
    ItemArray a = MakeArray({{}, {65, 2}, {}, {65, 0, 2}, {125, 0, 2}});
    // Marks item 0 by colour and by label so the checks can see both travel to position 2.
    a.Item(0).colour = 11;
    a.Labels()[0].shown = 1;
    ASSERT_EQ(a.SwapItems(0, 2), err::kOk);
    EXPECT_EQ(Names(a), (std::vector<std::string>{"n2", "n1", "n0", "n3", "n4"}));
    EXPECT_EQ(a.Item(2).colour, 11);
    // References follow the swap: 1's source 2 becomes 0, 3's sources 0 and 2 become 2 and 0, and
    // 4's source 0 becomes 2.
    EXPECT_EQ(a.Item(1).source, 0);
    EXPECT_EQ(a.Item(3).source, 2);
    EXPECT_EQ(a.Item(3).SecondSource(), 0);
    EXPECT_EQ(a.Item(4).source, 2);
    EXPECT_EQ(a.Item(4).MarkerEndpoint(), 2);  // the endpoint number stays
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Labels()[i].item, i);
    EXPECT_EQ(a.Labels()[2].shown, 1);  // the label went with its item
}

TEST(DuplicateItem, DeepCopyWithNameAndRefusals) {
    FormulaTranslator ft;
    ItemArray a(3);
    int i = -1;
    ASSERT_EQ(a.AddDefaultItem(201, -5, 5, i), err::kOk);
    ASSERT_EQ(ft.ParseFormula("A*x", a.Item(i).trees[1]), err::kOk);
    a.Item(i).results.push_back({1, {2, 0, 0, 0}, "cero", 1});
    a.SetName(i, "curva");
    int c = -1;
    // The copy is appended at index 1 with the same name, and its formula tree is a separate
    // object, not a shared pointer.
    ASSERT_EQ(a.DuplicateItem(i, c), err::kOk);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(a.Name(c), "curva");
    ASSERT_NE(a.Item(c).trees[1], nullptr);
    EXPECT_NE(a.Item(c).trees[1].get(), a.Item(i).trees[1].get());
    EXPECT_EQ(a.Item(c).results.size(), 1u);

    // A polynomial cannot be duplicated; with the flag cleared again it can, and that copy fills
    // the capacity of 3, so the next one is refused.
    a.Item(0).InterpolatingPolynomial() = 1;  // a polynomial
    EXPECT_EQ(a.DuplicateItem(0, c), err::kNoPuedoCopiar);
    a.Item(0).InterpolatingPolynomial() = 0;
    ASSERT_EQ(a.DuplicateItem(0, c), err::kOk);
    EXPECT_EQ(a.DuplicateItem(0, c), err::kNoHayEspacio);
}

TEST(EvaluatedCopy, ReplacesTheParameterAndGoesWithItsSource) {
    FormulaTranslator ft;
    ItemArray a;
    int i = -1;
    ASSERT_EQ(a.AddDefaultItem(201, -5, 5, i), err::kOk);
    ASSERT_EQ(ft.ParseFormula("A*x", a.Item(i).trees[1]), err::kOk);
    int c = -1;
    // Copies item i with the letter A replaced by the value 3, recording the parameter, the value
    // and item i as the source.
    ASSERT_EQ(a.EvaluatedCopy(i, op::kLetterA, 3, c), err::kOk);
    const PlotItem& copy = a.Item(c);
    EXPECT_EQ(copy.derivation, kDerivedEvaluatedCopy);
    EXPECT_EQ(copy.source, i);
    EXPECT_EQ(copy.EvaluatedCopyParameter(), op::kLetterA);
    EXPECT_EQ(copy.EvaluatedCopyValue(), 3);
    ft.SetVariable(op::kLetterA - op::kAt, 10);
    ft.SetVariable(op::kLetterX - op::kAt, 2);
    ASSERT_TRUE(ft.EvaluateTree(copy.trees[1].get()));
    // A is set to 10 and x to 2, yet the copy gives 6 = 3 * 2 rather than 20, so A no longer
    // appears in its tree.
    EXPECT_EQ(copy.trees[1]->value.re, 6);
    const std::vector<int> sel{i};
    // The copy derives from item i, so removing i removes both and leaves Top at -1.
    a.RemoveItems(sel);
    EXPECT_EQ(a.Top(), -1);
}

struct ResizeRow {
    const char* name;
    int n;
    ErrorCode code;
};

class ResizeInventory : public ::testing::TestWithParam<ResizeRow> {};

// With four items, a size below 4 gives kDatosInconsistentes and one above 32001 gives
// kNoHayEspacio; a refused size leaves the capacity at kDefaultInventoryCapacity, and the items
// stay either way.
TEST_P(ResizeInventory, AcceptsFromTheItemCountUp) {
    ItemArray a = MakeArray({{}, {}, {}, {}});
    EXPECT_EQ(a.ResizeInventory(GetParam().n), GetParam().code);
    EXPECT_EQ(a.Capacity(), GetParam().code == err::kOk ? GetParam().n : kDefaultInventoryCapacity);
    EXPECT_EQ(a.Count(), 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeInventory,
                         ::testing::Values(ResizeRow{"ExactlyTheItems", 4, err::kOk},
                                           ResizeRow{"OneLess", 3, err::kDatosInconsistentes},
                                           ResizeRow{"Largest", 32001, err::kOk},
                                           ResizeRow{"TooLarge", 32002, err::kNoHayEspacio}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowHideAll, PointsFollowTheFirstPoint) {
    ItemArray a;
    int i = -1;
    a.AddDefaultItem(201, 0, 1, i);
    // With no point item there is nothing to toggle, and the call returns false.
    EXPECT_FALSE(a.ToggleAllPoints());  // no point: nothing to repaint
    EXPECT_EQ(a.Item(0).visible, 1);
    a.AddDefaultItem(209, 0, 1, i);
    a.AddDefaultItem(209, 0, 1, i);
    a.Item(2).visible = 0;
    // The first point, item 1, is visible, so every point is hidden, item 2 included; item 0 is
    // not a point and stays as it was.
    EXPECT_TRUE(a.ToggleAllPoints());
    EXPECT_EQ(a.Item(0).visible, 1);
    EXPECT_EQ(a.Item(1).visible, 0);
    EXPECT_EQ(a.Item(2).visible, 0);
}

TEST(ShowHideAll, LabelsFollowTheFirstLabel) {
    ItemArray a = MakeArray({{}, {}});
    // The labels start hidden, so the first one decides to show them all; an empty array has no
    // label and returns false.
    EXPECT_TRUE(a.ToggleAllEquations());
    EXPECT_EQ(a.Labels()[0].shown, 1);
    EXPECT_EQ(a.Labels()[1].shown, 1);
    EXPECT_FALSE(ItemArray().ToggleAllEquations());
}

TEST(ItemNames, TwentyCharactersKept) {
    ItemArray a = MakeArray({{}});
    // Names keep at most 20 characters, so a 21st is cut off.
    a.SetName(0, "abcdefghijklmnopqrst");
    EXPECT_EQ(a.Name(0), "abcdefghijklmnopqrst");
    a.SetName(0, "abcdefghijklmnopqrstu");
    EXPECT_EQ(a.Name(0), "abcdefghijklmnopqrst");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(OutsideReferences, FollowRemovalAndSwap) {
    ItemArray a = MakeArray({{}, {}, {65, 1}, {}});
    // Removing 1 also removes 2, which was built from it; old 0 stays 0 and old 3 becomes 1.
    const IndexMap map = a.RemoveItems(std::vector<int>{1});
    EXPECT_EQ(RepointAfterRemoval(map, 0, -2), 0);
    EXPECT_EQ(RepointAfterRemoval(map, 1, -2), -2);  // a free text anchored to a removed item
    EXPECT_EQ(RepointAfterRemoval(map, 2, -1), -1);  // the current item went with its source
    EXPECT_EQ(RepointAfterRemoval(map, 3, -1), 1);
    EXPECT_EQ(RepointAfterRemoval(map, -2, -1), -2);  // the window frame stays
    // RepointAfterSwap moves a reference on a swapped position to the other one, 3 to 0, and
    // leaves any other, here 2, unchanged.
    EXPECT_EQ(RepointAfterSwap(0, 3, 3), 0);
    EXPECT_EQ(RepointAfterSwap(0, 3, 2), 2);
}

}  // namespace
}  // namespace zv
