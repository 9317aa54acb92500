#include "dialogs/DialogPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zv::DialogPosition;
using zv::PlaceDialog;
using zv::PlacementInput;
using zv::PlacementPoint;
using zv::RandomSource;

constexpr int kW = 1024;
constexpr int kH = 768;

PlacementInput Input(zv::ScreenRect owner, int w, int h, int screenW = kW, int screenH = kH) {
    PlacementInput in;
    in.owner = owner;
    in.screenWidth = screenW;
    in.screenHeight = screenH;
    in.width = w;
    in.height = h;
    in.menuHeight = 20;
    in.captionHeight = 22;
    return in;
}

// Where a dialog goes before its jitter, and whether a random height is drawn.
struct PlacementCase {
    std::string name;
    PlacementInput in;
    int baseX;
    int baseY;            // without the random height when `randomHeight`
    int heightRoom;       // modulus of the random height, 0 for none
};

class PlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTable, BasePositionPlusJitterFromTheSharedSource) {
    const PlacementCase& c = GetParam();
    for (uint32_t seed : {1u, 7u, 2026u}) {
        RandomSource source(seed);
        RandomSource twin(seed);
        int y = c.baseY;
        if (c.heightRoom > 0) y += twin.Next() % c.heightRoom;
        const int x = c.baseX + 10 - twin.Next() % 20;
        y += 10 - twin.Next() % 20;
        EXPECT_EQ(PlaceDialog(c.in, source), (PlacementPoint{x, y})) << "seed " << seed;
        // Nothing else was drawn: both sources are at the same point.
        EXPECT_EQ(source.Next(), twin.Next()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTable,
    ::testing::Values(
        // Middle of the room right of the owner, random height from 40.
        PlacementCase{"OwnerOnLeftHalf", Input({0, 0, 400, 300}, 200, 100), 400 + (1024 - 400 - 200) / 2, 40,
                      768 - 100 - 80},
        // No room on the right: middle of the room on the left.
        PlacementCase{"OwnerOnRightSide", Input({700, 0, 1000, 300}, 200, 100), (700 - 200) / 2, 40,
                      768 - 100 - 80},
        // Odd room: the halving rounds toward zero.
        PlacementCase{"OddRoomRoundsDown", Input({0, 0, 401, 300}, 200, 100), 401 + 423 / 2, 40, 588},
        // Filling the screen: left edge + 10, below caption and menu.
        PlacementCase{"OwnerFillsScreen", Input({0, 0, 1024, 768}, 200, 100), 10, 0 + 20 + 22, 0},
        PlacementCase{"OwnerFillsScreenLowered", Input({0, 30, 1024, 768}, 200, 100), 10, 30 + 42, 0},
        // Wide owner in the upper part: below it.
        PlacementCase{"WideOwnerAtTop", Input({0, 0, 1024, 300}, 200, 100), 10, 300 + (768 - 300 - 100) / 2, 0},
        // Wide owner in the lower part: above it.
        PlacementCase{"WideOwnerAtBottom", Input({0, 500, 1024, 768}, 200, 100), 10, (500 - 100) / 2, 0},
        // A screen too low for a random height: exactly 40 before the jitter.
        PlacementCase{"NoVerticalRoom", Input({0, 0, 300, 100}, 200, 90, 1024, 170), 300 + (1024 - 300 - 200) / 2,
                      40, 0},
        PlacementCase{"NegativeVerticalRoom", Input({0, 0, 300, 100}, 200, 150, 1024, 170),
                      300 + (1024 - 300 - 200) / 2, 40, 0}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(Placement, LeftHalfOwnerStaysInTheRoomToItsRightOverManyDraws) {
    RandomSource source(99);
    const PlacementInput in = Input({0, 0, 500, 400}, 200, 100);
    const int middle = 500 + (1024 - 500 - 200) / 2;
    for (int i = 0; i < 2000; ++i) {
        const PlacementPoint p = PlaceDialog(in, source);
        ASSERT_GE(p.x, middle - 9);
        ASSERT_LE(p.x, middle + 10);
        ASSERT_GE(p.y, 40 - 9);
        ASSERT_LE(p.y, 40 + (768 - 100 - 80) - 1 + 10);
    }
}

struct MemoryCase {
    std::string name;
    DialogPosition memory;
    bool automatic;
};

class PlacementMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(PlacementMemory, RememberedPlaceIsUsedOnlyWhenBothValuesAreSet) {
    const MemoryCase& c = GetParam();
    PlacementInput in = Input({0, 0, 400, 300}, 200, 100);
    in.memory = &c.memory;
    RandomSource source(5);
    RandomSource twin(5);
    const PlacementPoint p = PlaceDialog(in, source);
    if (c.automatic) {
        in.memory = nullptr;
        EXPECT_EQ(p, PlaceDialog(in, twin));
    } else {
        EXPECT_EQ(p, (PlacementPoint{c.memory.left, c.memory.top}));
        EXPECT_EQ(source.Next(), twin.Next()) << "a remembered place draws nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementMemory,
                         ::testing::Values(MemoryCase{"NotPlacedYet", {-1, -1}, true},
                                           MemoryCase{"OnlyLeftKnown", {120, -1}, true},
                                           MemoryCase{"OnlyTopKnown", {-5, 80}, true},
                                           MemoryCase{"Remembered", {321, 123}, false},
                                           MemoryCase{"RememberedAtCorner", {0, 0}, false}),
                         [](const ::testing::TestParamInfo<MemoryCase>& info) { return info.param.name; });

}  // namespace
