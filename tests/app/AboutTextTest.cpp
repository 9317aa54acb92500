/*
 * Checks that AboutText builds the about text from a build-date string and a string lookup. The
 * lines are joined by CRLF in a fixed order of string numbers, and the date is given as day, month
 * name and year. The credits run stops at its first empty string or after 318, and the whole text
 * is cut to kAboutTextLimit. A fake lookup names each line after its string number, so every line
 * in the output traces back to the number that produced it.
 */
#include "app/AboutText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/Concat.h"

namespace {

using zv::AboutText;

// A string table where string n reads "sN", months read by name, and the
// credits stop after `credits` lines.
zv::StringLookup FakeTable(int credits, size_t longLength = 0) {
    // The date label and three month names are fixed. Strings 310 to 318 turn empty from 310 +
    // credits on, so credits = 3 keeps 310, 311 and 312, and credits = 0 empties them all. When
    // longLength is set, string 305 becomes that many 'x'.
    return [=](int n) -> std::string {
        if (n == 1440) return "versión compilado";
        if (n == 1441) return "enero";
        if (n == 1445) return "mayo";
        if (n == 1452) return "diciembre";
        if (n >= 310 && n <= 318 && n >= 310 + credits) return "";
        if (longLength && n == 305) return std::string(longLength, 'x');
        return zv::test::Concat("s", std::to_string(n));
    };
}

TEST(AboutText, LinesInOrderJoinedByCrLf) {
    // The expected text reads: 300, the date line, a blank line, then 301–303, 304–307, 308 and
    // the credits 310–312, each block followed by a blank line. String 309 comes last with no
    // trailing CRLF.
    const std::string text = AboutText("Dec 12 2026", FakeTable(3));
    EXPECT_EQ(text,
              "s300\r\n"
              "versión compilado 12 diciembre 2026\r\n"
              "\r\n"
              "s301\r\ns302\r\ns303\r\n\r\n"
              "s304\r\ns305\r\ns306\r\ns307\r\n\r\n"
              "s308\r\n\r\n"
              "s310\r\ns311\r\ns312\r\n\r\n"
              "s309");
}

struct DateCase {
    std::string name;
    std::string date;
    std::string line;
};

class AboutBuildDate : public ::testing::TestWithParam<DateCase> {};

// Wrapping the line in CRLFs makes it match only as a whole line, so "Jan  5" with its padded day
// must come out as "5", not " 5".
TEST_P(AboutBuildDate, DayMonthNameAndYear) {
    const std::string text = AboutText(GetParam().date, FakeTable(0));
    EXPECT_NE(text.find("\r\n" + GetParam().line + "\r\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutBuildDate,
                         ::testing::Values(DateCase{"January", "Jan  5 2027", "versión compilado 5 enero 2027"},
                                           DateCase{"May", "May 31 2026", "versión compilado 31 mayo 2026"},
                                           DateCase{"December", "Dec 12 2026", "versión compilado 12 diciembre 2026"}),
                         [](const ::testing::TestParamInfo<DateCase>& info) { return info.param.name; });

TEST(AboutText, CreditsStopAtFirstEmptyStringOrBefore319) {
    const std::string none = AboutText("Dec 12 2026", FakeTable(0));
    // With no credits the empty block still leaves its blank line, giving three CRLFs between 308
    // and 309. The lookup would answer 319 as "s319", so its absence shows it is never asked.
    EXPECT_NE(none.find("s308\r\n\r\n\r\ns309"), std::string::npos) << none;
    const std::string all = AboutText("Dec 12 2026", FakeTable(99));
    EXPECT_NE(all.find("s318\r\n\r\ns309"), std::string::npos) << all;
    EXPECT_EQ(all.find("s319"), std::string::npos);
}

TEST(AboutText, CutAtTwoThousandCharacters) {
    const std::string text = AboutText("Dec 12 2026", FakeTable(3, 5000));
    // String 305 of 5000 'x' pushes the text past the limit. The result is exactly the limit long
    // and its start is unchanged, so the cut drops the tail.
    EXPECT_EQ(text.size(), zv::kAboutTextLimit);
    EXPECT_EQ(text.substr(0, 6), "s300\r\n");
}

}  // namespace
