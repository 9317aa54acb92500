// Printed pages of a text window: lines per page by sheet and offset, and
// how the text breaks into lines and pages.
#include <gtest/gtest.h>

#include <string>

#include "text/TextPages.h"

namespace zv {
namespace {

TEST(TextPages, PortraitSheetHoldsTenInchesLessTheTopOffset) {
    // A4 portrait at 300 dpi with lines of 50 pixels: 9 inches = 2700 pixels.
    EXPECT_EQ(LinesPerPage(300, 210, 1.0L, 50), 54);
    EXPECT_EQ(LinesPerPage(300, 210, 0.25L, 50), 58);  // 9.75 inches: 2925 / 50
}

TEST(TextPages, LandscapeSheetWiderThanNineInchesHoldsSevenAndAHalf) {
    // A4 landscape is 297 mm (11.7 inches) wide: 6.5 inches = 1950 pixels.
    EXPECT_EQ(LinesPerPage(300, 297, 1.0L, 50), 39);
}

TEST(TextPages, PageHoldsAtLeastOneLine) {
    EXPECT_EQ(LinesPerPage(300, 210, 1.0L, 100000), 1);
    EXPECT_EQ(LinesPerPage(300, 210, 12.0L, 50), 1);
}

TEST(TextPages, OffsetsAreAtLeastAQuarterInch) {
    EXPECT_EQ(PrintedOffset(0.1L), 0.25L);
    EXPECT_EQ(PrintedOffset(0.25L), 0.25L);
    EXPECT_EQ(PrintedOffset(1.5L), 1.5L);
}

TEST(TextPages, LineEndsFormFeedsAndZeroShapeThePages) {
    using namespace std::string_literals;
    const std::string text = "uno\r\ndos\ftres\r\ncuatro\r\ncinco\0seis"s;
    const auto pages = PaginateText(text, 2);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"tres", "cuatro"}));
    EXPECT_EQ(pages[2], (std::vector<std::string>{"cinco"}));
}

TEST(TextPages, LinesLongerThanTheLimitAreWrapped) {
    const std::string exact(kPrintedLineLimit, 'a');
    EXPECT_EQ(PaginateText(exact, 10), (std::vector<std::vector<std::string>>{{exact}}));
    const auto pages = PaginateText(exact + "bc", 10);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{exact, "bc"}));
}

TEST(TextPages, EmptyTextPrintsNoPage) { EXPECT_TRUE(PaginateText("", 5).empty()); }

}  // namespace
}  // namespace zv
