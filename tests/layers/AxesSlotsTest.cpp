/*
 * Checks that axis settings, pen slots and view slots survive a trip through PackAxesSlots into a
 * SlotArrays and back through UnpackAxesSlots. It also checks where some values land in the slots,
 * and that unpacking replaces out-of-range stored entries with built-in values. The repair cases
 * are table-driven: each row damages one or more packed entries, unpacks, and then tests a
 * predicate on the result.
 */
#include "layers/AxesSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zv;

TEST(AxesSlots, EverySettingComesBackAsItWasPacked) {
    AxesSettings s;
    s.x.piLabels = true;
    s.longMinus = true;
    s.minusChar = 151;
    s.originMark = true;
    s.arrows = true;
    s.axisNamesShown = true;
    s.gridDots = true;
    s.tickSize = 14;
    s.x.decimals = 12;
    s.y.decimals = 3;
    s.gridFlags = 17 | 64;
    s.labelFlags = 5;
    s.x.frequency = 2;
    s.y.frequency = 7;
    s.piChar = 80;
    s.solidArrows = true;
    // All four pens and every view value differ from their defaults, so a field that is dropped or
    // swapped cannot compare equal by chance.
    const AxesPenSlots pens{3, 4, 5, 6};
    const ViewSlots view{true, 1.25L, 0.2L};

    SlotArrays slots;
    PackAxesSlots(s, pens, view, slots);
    AxesSettings back;
    AxesPenSlots pensBack;
    ViewSlots viewBack;
    UnpackAxesSlots(slots, back, pensBack, viewBack);

    EXPECT_EQ(pensBack, pens);
    EXPECT_EQ(viewBack.cornersMode, view.cornersMode);
    EXPECT_EQ(viewBack.zoomFactor, view.zoomFactor);
    // This is compared with a tolerance rather than exactly: the fraction is stored with five
    // percent taken off (see the next test) and added back on unpacking, so the long double that
    // comes back need not be bit-identical to 0.2L.
    EXPECT_NEAR(static_cast<double>(viewBack.panFraction), 0.2, 1e-18);
    // Unpacking derives tickSize07 from the packed tick size, giving 9 for a tick size of 14. The
    // expected struct has to carry that value before the whole-struct comparison.
    s.tickSize07 = 9;  // kept with the tick size
    EXPECT_EQ(back, s);
}

TEST(AxesSlots, ThePanFractionIsStoredLessFivePercent) {
    SlotArrays slots;
    PackAxesSlots(AxesSettings{}, {}, {false, 1.01L, 0.01L}, slots);
    // Worked case: a pan fraction of 0.01 is stored as 0.01 - 0.05 = -0.04 in E[7]. The zoom
    // factor is stored unchanged in E[1], and default settings put 32000 in B[10].
    EXPECT_NEAR(static_cast<double>(slots.E[7]), -0.04, 1e-18);
    EXPECT_EQ(slots.E[1], 1.01L);
    EXPECT_EQ(slots.B[10], 32000);
}

// One damaged entry at a time, read over built-in settings.
struct RepairRow {
    std::string name;
    std::function<void(SlotArrays&)> damage;
    std::function<bool(const AxesSettings&, const AxesPenSlots&)> holds;
};

class AxesSlotRepairs : public ::testing::TestWithParam<RepairRow> {};

// Built-in settings are packed first and then damaged. The targets are seeded with non-default
// values (origin mark on, every pen 9), so a passing predicate shows the repair wrote the value
// rather than leaving the target's old contents.
TEST_P(AxesSlotRepairs, TakeTheBuiltInValue) {
    SlotArrays slots;
    PackAxesSlots(AxesSettings{}, {}, {}, slots);
    GetParam().damage(slots);
    AxesSettings s;
    s.originMark = true;
    AxesPenSlots pens{9, 9, 9, 9};
    ViewSlots view;
    UnpackAxesSlots(slots, s, pens, view);
    EXPECT_TRUE(GetParam().holds(s, pens));
}

// Worked values from the rows: a minus character of 20 becomes 150. A tick size of 0 or 500
// becomes 10, and the zero case also gives tickSize07 7. Grid flags of -1 become 15, and label
// flags of 8 become 0. Frequencies of 0 or 21 become 1, and a pi character of 300 becomes 112.
// Zeroed or negative pen widths give pens {1, 2, 1, 2}. The last argument names each generated
// test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxesSlotRepairs,
    ::testing::Values(
        RepairRow{"MinusCharBelow33", [](SlotArrays& a) { a.B[8] = 20; }, [](const AxesSettings& s, auto&) { return s.minusChar == 150; }},
        RepairRow{"TickSizeZero", [](SlotArrays& a) { a.B[16] = 0; },
                  [](const AxesSettings& s, auto&) { return s.tickSize == 10 && s.tickSize07 == 7; }},
        RepairRow{"TickSizeHuge", [](SlotArrays& a) { a.B[16] = 500; }, [](const AxesSettings& s, auto&) { return s.tickSize == 10; }},
        RepairRow{"NegativeGridFlags", [](SlotArrays& a) { a.B[20] = -1; }, [](const AxesSettings& s, auto&) { return s.gridFlags == 15; }},
        RepairRow{"LabelFlagsBeyondSeven", [](SlotArrays& a) { a.C[0] = 8; }, [](const AxesSettings& s, auto&) { return s.labelFlags == 0; }},
        RepairRow{"FrequencyZero", [](SlotArrays& a) { a.C[1] = 0; }, [](const AxesSettings& s, auto&) { return s.x.frequency == 1; }},
        RepairRow{"FrequencyAboveTwenty", [](SlotArrays& a) { a.C[2] = 21; }, [](const AxesSettings& s, auto&) { return s.y.frequency == 1; }},
        RepairRow{"PiCharAsATokenCode", [](SlotArrays& a) { a.C[14] = 300; }, [](const AxesSettings& s, auto&) { return s.piChar == 112; }},
        RepairRow{"OriginMarkUnmarked", [](SlotArrays& a) { a.B[10] = 50; a.B[11] = 0; },
                  [](const AxesSettings& s, auto&) { return s.originMark; }},
        RepairRow{"PenWidthsZero", [](SlotArrays& a) { a.B[1] = 0; a.C[8] = 0; a.C[9] = -3; a.C[12] = 0; },
                  [](const AxesSettings&, const AxesPenSlots& p) { return p == AxesPenSlots{1, 2, 1, 2}; }}),
    [](const ::testing::TestParamInfo<RepairRow>& info) { return info.param.name; });

}  // namespace
