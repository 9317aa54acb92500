/*
 * Checks ChooseAxesPens and GridColourIndex: each table row fixes the inputs and the pens expected
 * for one case.
 */
#include "layers/AxesPens.h"

#include <gtest/gtest.h>

namespace {

// The grid here is rectangular and dotted. On screen every pen is 1 wide. Printing doubles the
// axis and strong grid widths, and the factor multiplies all three widths (3 gives 6, 3, 6). Only
// a black-and-white print makes the axis black. Both grid pens are dotted and the axis never is.
TEST(ChooseAxesPens, ScreenPrinterAndResolution) {
    struct Row {
        const char* name;
        bool printing;
        bool colour;
        int32_t factor;
        int32_t axisWidth;
        bool axisBlack;
        int32_t gridWidth;
        int32_t strongWidth;
    };
    const Row rows[] = {
        {"screen uses the thin pens", false, true, 1, 1, false, 1, 1},
        {"colour print", true, true, 1, 2, false, 1, 2},
        {"black and white print draws black axes", true, false, 1, 2, true, 1, 2},
        {"highest resolution multiplies", true, true, 3, 6, false, 3, 6},
    };
    zv::AxesSettings s;
    s.gridFlags = zv::gridflag::kRectangular | zv::gridflag::kDotted;
    for (const Row& r : rows) {
        const zv::AxesPens p = zv::ChooseAxesPens(s, r.printing, r.colour, r.factor);
        EXPECT_EQ(p.axis.width, r.axisWidth) << r.name;
        EXPECT_EQ(p.axis.black, r.axisBlack) << r.name;
        EXPECT_FALSE(p.axis.dotted) << r.name;
        EXPECT_EQ(p.grid.width, r.gridWidth) << r.name;
        EXPECT_EQ(p.gridStrong.width, r.strongWidth) << r.name;
        EXPECT_TRUE(p.grid.dotted && p.gridStrong.dotted) << r.name;
    }
}

// When the two indices are equal the result is 0; otherwise it is the first index.
TEST(GridColourIndex, NeverTheBackground) {
    EXPECT_EQ(zv::GridColourIndex(7, 7), 0);
    EXPECT_EQ(zv::GridColourIndex(7, 3), 7);
}

}  // namespace
