// The print offsets of a text window as its format dialog reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "text/TextOffsets.h"

namespace zv {
namespace {

// This is the number parser handed to ReadOffsetFields. It succeeds only if strtold reads at least
// one character and the whole string is consumed, so "x" and "" are refused while "0.635" is
// accepted.
ErrorCode ReadDecimal(std::string_view text, Real& out) {
    const std::string s(text);
    char* end = nullptr;
    out = std::strtold(s.c_str(), &end);
    return end != s.c_str() && *end == 0 ? err::kOk : err::kNoEntiendo;
}

TEST(TextOffsets, FieldsShowCentimetres) {
    // Inches are multiplied by 2.54 and shown with two decimals: 0.25 inches is 0.635 cm and shows
    // as "0.63".
    EXPECT_EQ(OffsetField(1), "2.54");
    EXPECT_EQ(OffsetField(0.25L), "0.63");
}

TEST(TextOffsets, SmallestOffsetAsShownReadsBack) {
    Real left = 9, top = 9;
    // "0.63" is below a quarter inch (0.635 cm), yet the field as shown still reads back, as 0.63
    // / 2.54 inches. "0.62" is refused further down.
    EXPECT_EQ(ReadOffsetFields(OffsetField(0.25L), OffsetField(0.25L), ReadDecimal, left, top), err::kOk);
    EXPECT_NEAR(static_cast<double>(left), 0.63 / 2.54, 1e-15);
}

TEST(TextOffsets, CentimetresBecomeInchesFromAQuarterInchOn) {
    Real left = 9, top = 9;
    EXPECT_EQ(ReadOffsetFields("2.54", "0.635", ReadDecimal, left, top), err::kOk);
    EXPECT_EQ(left, 1);
    EXPECT_NEAR(static_cast<double>(top), 0.25, 1e-15);
}

TEST(TextOffsets, BadFieldsNameTheFieldAndChangeNothing) {
    struct Case {
        const char* name;
        const char* left;
        const char* top;
        ErrorCode expected;
    };
    // The left field adds 1000 to the error code and the top field adds 2000. On any error both
    // outputs keep their 9.
    for (const Case& c : {Case{"LeftBelowAQuarterInch", "0.62", "2", 1000 + err::kFueraDeLimites},
                          Case{"TopBelowAQuarterInch", "2", "0.62", 2000 + err::kFueraDeLimites},
                          Case{"TopNotANumber", "2", "x", 2000 + err::kNoEntiendo}}) {
        Real left = 9, top = 9;
        EXPECT_EQ(ReadOffsetFields(c.left, c.top, ReadDecimal, left, top), c.expected) << c.name;
        EXPECT_EQ(left, 9) << c.name;
        EXPECT_EQ(top, 9) << c.name;
    }
}

}  // namespace
}  // namespace zv
