// The text windows' search: where it starts, what it matches, and how a
// failed search starts over at the first character.
#include <gtest/gtest.h>

#include <string>

#include "text/TextSearch.h"

namespace zv {
namespace {

TEST(TextSearch, OccurrenceAtTheSecondCharacterIsFoundThenMissedThenFoundAgain) {
    const std::string text = "xabc def";
    bool restart = true;  // a freshly loaded text
    EXPECT_EQ(FindNext(text, "abc", 0, restart), 1);
    EXPECT_FALSE(restart);
    // From the selection at 1 the next search finds nothing and starts over.
    EXPECT_EQ(FindNext(text, "abc", 1, restart), -1);
    EXPECT_TRUE(restart);
    EXPECT_EQ(FindNext(text, "abc", 0, restart), 1);
}

struct SearchCase {
    const char* name;
    std::string text;
    std::string needle;
    int from;
    bool restart;
    int expected;
};

class OneSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(OneSearch, FindsWhereExpected) {
    const SearchCase& c = GetParam();
    bool restart = c.restart;
    EXPECT_EQ(FindNext(c.text, c.needle, c.from, restart), c.expected);
    EXPECT_EQ(restart, c.expected < 0);
}

INSTANTIATE_TEST_SUITE_P(
    TextSearch, OneSearch,
    ::testing::Values(SearchCase{"AtTheFirstCharacterOfAFreshText", "abc abc", "abc", 0, true, 0},
                      SearchCase{"CapitalsFindLowerCase", "el Seno de x", "SENO", 0, true, 3},
                      SearchCase{"AccentedCapitalsFindLowerCase", "la funci\xF3n", "FUNCI\xD3N", 0, true, 3},
                      SearchCase{"MatchEndingAtTheVeryEnd", "uno dos", "dos", 0, false, 4},
                      SearchCase{"WholeTextIsTheMatch", "dos", "dos", 0, true, 0},
                      SearchCase{"AfterTheCaretNotAtIt", "abc abc", "abc", 0, false, 4},
                      SearchCase{"NeedleLongerThanText", "ab", "abc", 0, true, -1},
                      SearchCase{"EmptyNeedleFindsNothing", "abc", "", 0, true, -1},
                      SearchCase{"CaretBeyondTheText", "abc", "c", 9, false, -1}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(TextSearch, MatchLineBecomesTheFourthVisibleLine) {
    const std::string text = "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\nzz\r\n7";
    EXPECT_EQ(LineOfPosition(text, static_cast<int>(text.find("zz"))), 6);
    EXPECT_EQ(FirstVisibleLineFor(text, static_cast<int>(text.find("zz"))), 3);
    EXPECT_EQ(FirstVisibleLineFor(text, 0), 0);
    // Three lines do not scroll.
    EXPECT_EQ(FirstVisibleLineFor("a\r\nb\r\nc", 6), -1);
}

}  // namespace
}  // namespace zv
