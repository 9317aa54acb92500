// Where the picture lands on a page and what the print format dialog takes.
#include <gtest/gtest.h>

#include <string>

#include "layers/PrintPage.h"
#include "support/RealNear.h"

namespace zv {
namespace {

TEST(PrintPage, DefaultFormatOnA300DpiPrinter) {
    const PrintFormat format;
    // 500 x 400 on the screen: the printed picture keeps that shape.
    const ImageRect r = PrintImageRect(format, 5, {300, 300, 0, 0}, 500, 400);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 300);
    EXPECT_EQ(r.width, 900);
    EXPECT_EQ(r.height, 720);
}

TEST(PrintPage, PhysicalOffsetsAndResolutionsPerAxis) {
    PrintFormat format;
    format.left = 0.5L;
    format.top = 2;
    // At 600 by 300 dpi, left is 0.5 × 600 = 300 and top is 2 × 300 = 600, each less its physical
    // offset. The three-inch width is 1800 dots, and the square picture is three inches, 900 dots,
    // tall.
    const ImageRect r = PrintImageRect(format, 5, {600, 300, 40, 25}, 300, 300);
    EXPECT_EQ(r.left, 300 - 40);
    EXPECT_EQ(r.top, 600 - 25);
    EXPECT_EQ(r.width, 1800);
    EXPECT_EQ(r.height, 900);
}

TEST(PrintPage, ScaleModePrintsWorldUnitsAtTheirLength) {
    PrintFormat format;
    format.width = -3;
    format.scale = 2 / 2.54L;  // 2 cm a unit
    // A view 10 units wide prints 20 cm wide.
    EXPECT_TRUE(test::NearReal(PrintedWidth(format, 5) * 2.54L, 20, 1e-15L));
    // 20 / 2.54 inches at 300 dpi is 2362.2 dots, giving 2362.
    EXPECT_EQ(PrintImageRect(format, 5, {300, 300, 0, 0}, 100, 100).width, 2362);
}

TEST(PrintPage, PrintedWidthNeverBelowAQuarterInch) {
    PrintFormat format;
    format.width = -1;
    format.scale = 0.001L;
    // 10 × 0.001 is 0.01 inch, raised to kSmallestPrintLength.
    EXPECT_EQ(PrintedWidth(format, 5), kSmallestPrintLength);
    format.scale = 0.025L;  // exactly a quarter inch for a view 10 wide
    EXPECT_TRUE(test::NearReal(PrintedWidth(format, 5), 0.25L, 1e-15L));
}

// The cases fit width × factor + 1: 1 × 9 + 1 = 10 and 2 × 1 + 1 = 3.
TEST(PrintPage, BorderWidthGrowsWithTheResolutionFactor) {
    EXPECT_EQ(BorderPenWidth(0, 1), 1);
    EXPECT_EQ(BorderPenWidth(0, 9), 1);
    EXPECT_EQ(BorderPenWidth(1, 9), 10);
    EXPECT_EQ(BorderPenWidth(2, 1), 3);
}

TEST(PrintPage, DialogShowsCentimetres) {
    const PrintFormat format;
    const PrintFormatFields f = PrintFieldsOf(format);
    EXPECT_EQ(PrintFieldText(format.width), "7.62");
    EXPECT_EQ(PrintFieldText(format.scale), "1.00");  // stored negated, shown positive
    EXPECT_EQ(PrintFieldText(format.left), "2.54");
    EXPECT_FALSE(f.scaleMode);
    // Variants 0 and 2 name their own dialogs, while 7 gets the PRNSPX1 name.
    EXPECT_EQ(PrintFormatDialogName(0), "PRNSPX0");
    EXPECT_EQ(PrintFormatDialogName(2), "PRNSPX2");
    EXPECT_EQ(PrintFormatDialogName(7), "PRNSPX1");
}

// The fields are entered in centimetres; the expected values are the inches stored after the call.
struct FieldCase {
    const char* name;
    int variant;
    PrintFormatFields fields;
    ErrorCode code;
    Real width, scale, left, top;  // inches expected after, when accepted
};

class PrintFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PrintFields, AppliesOrRefuses) {
    const FieldCase& c = GetParam();
    const PrintFormat before;
    PrintFormat format = before;
    EXPECT_EQ(ApplyPrintFields(c.fields, c.variant, format), c.code);
    // A refused entry must leave the format exactly as it was.
    if (c.code != err::kOk) {
        EXPECT_EQ(format.width, before.width);
        EXPECT_EQ(format.left, before.left);
        EXPECT_EQ(format.scale, before.scale);
        return;
    }
    EXPECT_TRUE(test::NearReal(format.width, c.width, 1e-15L));
    EXPECT_TRUE(test::NearReal(format.scale, c.scale, 1e-15L));
    EXPECT_TRUE(test::NearReal(format.left, c.left, 1e-15L));
    EXPECT_TRUE(test::NearReal(format.top, c.top, 1e-15L));
}

// A quarter inch is 0.25 × 2.54 cm.
constexpr Real kQuarterInchCm = 0.635L;

// Width-mode entries store the scale negated, and scale-mode entries store the width negated, so
// 10.16 cm in scale mode becomes -4 inches. Variant 1 stays in width mode although the scale flag
// is set. Variant 0 takes only left and top, 5.08 and 7.62 cm as 2 and 3 inches.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFields,
    ::testing::Values(
        FieldCase{"WidthOfHalfACentimetreIsRefused", 1, {0.5L, 1, 2.54L, 2.54L}, err::kFueraDeLimites, 0, 0, 0, 0},
        FieldCase{"LengthsOfExactlyAQuarterInchAreTaken", 1, {kQuarterInchCm, 1, kQuarterInchCm, kQuarterInchCm},
                  err::kOk, 0.25L, -1 / 2.54L, 0.25L, 0.25L},
        FieldCase{"LeftBelowAQuarterInchIsRefused", 1, {5, 1, 0.6L, 2.54L}, err::kFueraDeLimites, 0, 0, 0, 0},
        FieldCase{"WindowVariantKeepsTheWidthMode", 1, {10.16L, 3, 2.54L, 5.08L, false, false, true}, err::kOk, 4,
                  -1 / 2.54L, 1, 2},
        FieldCase{"ScaleModeStoresTheWidthNegated", 2, {10.16L, 2, 2.54L, 2.54L, false, false, true}, err::kOk, -4,
                  2 / 2.54L, 1, 1},
        FieldCase{"WidthModeStoresTheScaleNegated", 2, {10.16L, 2, 2.54L, 2.54L, false, false, false}, err::kOk, 4,
                  -2 / 2.54L, 1, 1},
        FieldCase{"ZeroScaleIsRefused", 2, {10.16L, 0, 2.54L, 2.54L, false, false, true}, err::kFueraDeLimites, 0, 0,
                  0, 0},
        FieldCase{"TextVariantTakesOnlyTheOffsets", 0, {0.1L, 0, 5.08L, 7.62L}, err::kOk, 3, -1 / 2.54L, 2, 3}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
