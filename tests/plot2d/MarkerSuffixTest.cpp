// End-marker suffixes of bounds and the "@" of densities.
#include <gtest/gtest.h>

#include <string>

#include "plot2d/MarkerSuffix.h"

namespace zv {
namespace {

// One suffix case: the input, the text left after cutting, and the expected circle and arrow
// sizes.
struct SuffixRow {
    const char* name;
    const char* text;
    const char* rest;
    Real circle;
    Real arrow;
};

// The number of @ signs picks the marker. One sign gives an open circle (stored negative), two a
// filled circle, three a hollow arrow (negative) and four a filled arrow, with 25 capped to 20.
// Any other form leaves the text whole and the marker at 0, and so does a size of 0, which is cut
// off without a marker.
const SuffixRow kRows[] = {
    {"OpenCircle", "4.5@3", "4.5", -3, 0},
    {"FilledCircle", "4.5@@3", "4.5", 3, 0},
    {"HollowArrow", "2pi@@@7", "2pi", 0, -7},
    {"FilledArrowCapped", "1@@@@25", "1", 0, 20},
    {"SizeZero", "1@0", "1", 0, 0},
    {"FiveSigns", "1@@@@@3", "1@@@@@3", 0, 0},
    {"NegativeSize", "1@-3", "1@-3", 0, 0},
    {"NoSize", "1@", "1@", 0, 0},
    {"NoSigns", "13", "13", 0, 0},
    {"LetterAfterSign", "6.28@K", "6.28@K", 0, 0},
};

class MarkerSuffix : public ::testing::TestWithParam<SuffixRow> {};

TEST_P(MarkerSuffix, CutsAndReads) {
    // A fresh marker is used for each row, so the rows that cut nothing expect its fields to read
    // 0.
    BoundMarker m;
    EXPECT_EQ(CutMarkerSuffix(GetParam().text, m), GetParam().rest);
    EXPECT_EQ(m.circle, GetParam().circle);
    EXPECT_EQ(m.arrow, GetParam().arrow);
}

INSTANTIATE_TEST_SUITE_P(Texts, MarkerSuffix, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerSuffixText, ShowsTheStoredMarkerAgain) {
    EXPECT_EQ(MarkerSuffixText(-3, 0), "@3");
    // When both a circle and an arrow are set, the circle is shown and the arrow is dropped.
    EXPECT_EQ(MarkerSuffixText(3, 5), "@@3");
    EXPECT_EQ(MarkerSuffixText(0, -7), "@@@7");
    EXPECT_EQ(MarkerSuffixText(0, 20), "@@@@20");
    // A circle of 0.5 shows no suffix at all.
    EXPECT_EQ(MarkerSuffixText(0.5L, 0), "");
    // Cutting each suffix and writing it out again must give back the same text.
    for (const char* s : {"@3", "@@3", "@@@7", "@@@@20"}) {
        BoundMarker m;
        CutMarkerSuffix(std::string("1") + s, m);
        EXPECT_EQ(MarkerSuffixText(m.circle, m.arrow), s);
    }
}

TEST(DensityAt, CutFromTheSign) {
    bool at = false;
    // A trailing @ is cut and sets the flag. In "-2@x" everything from the sign on is dropped; a
    // text without a sign comes back whole with the flag cleared.
    EXPECT_EQ(CutDensityAt("3@", at), "3");
    EXPECT_TRUE(at);
    EXPECT_EQ(CutDensityAt("-2@x", at), "-2");
    EXPECT_EQ(CutDensityAt("2", at), "2");
    EXPECT_FALSE(at);
}

}  // namespace
}  // namespace zv
