/*
 * Tests number formatting. FormatFixed and FormatScientific write a Real with a given number of
 * decimals, and FormatNumber applies a whole NumberFormat. ApplyNumberFormat sets that format from
 * the dialog's decimals, width and scientific choice, deriving the width and the rounding unit.
 * Output is checked against snprintf in the C locale, and C and C++ locales with a decimal comma
 * must not change it. NumberFormatDialogName picks the dialog from the offered fields.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>

#include "layers/NumberFormat.h"

namespace {

// -5.00000 is eight characters, longer than the width of seven, and is still written in full.
TEST(NumberFormat, NewWindowWritesFiveDecimalsInSevenCharacters) {
    const zv::NumberFormat format;
    EXPECT_EQ(zv::FormatNumber(0.5L, format), "0.50000");
    EXPECT_EQ(zv::FormatNumber(-5, format), "-5.00000");
    EXPECT_EQ(format.roundingUnit, 1e-5L);
}

TEST(NumberFormat, FixedLikePrintf) {
    struct Case {
        const char* name;
        zv::Real value;
        int width, decimals;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 0.125 rounds down to the even
    // 0.12 and 0.375 up to the even 0.38.
    const Case cases[] = {
        {"padded on the left", 3.14159265L, 7, 2, "   3.14"},
        {"never cut to the width", 1234567.891L, 4, 2, "1234567.89"},
        {"no decimals, no point", 2.5L, 2, 0, " 2"},
        {"ties of exact binary values go to even", 0.125L, 0, 2, "0.12"},
        {"and the other way", 0.375L, 0, 2, "0.38"},
        {"tiny negative keeps its sign", -0.000001L, 0, 5, "-0.00000"},
        {"extended precision digits", 1.0L / 3, 0, 15, "0.333333333333333"},
        {"exact large value in full", 1e25L, 0, 0, "10000000000000000000000000"},
        {"infinity", std::numeric_limits<zv::Real>::infinity(), 5, 2, "  inf"},
        {"negative infinity", -std::numeric_limits<zv::Real>::infinity(), 0, 2, "-inf"},
        {"not a number", std::numeric_limits<zv::Real>::quiet_NaN(), 0, 2, "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(zv::FormatFixed(c.value, c.width, c.decimals), c.text) << c.name;
}

TEST(NumberFormat, FixedAgreesWithPrintfInTheCLocale) {
    // 1e4000L needs a range beyond double, and at 15 decimals its text runs past 4000 characters,
    // which is why the buffer holds 8192.
    const zv::Real values[] = {0, 1, -1, 0.1L, 2.0L / 3, -123.456789L, 1e30L, 1e-30L, 6.02214076e23L, 1e4000L};
    for (zv::Real v : values)
        for (int decimals : {0, 1, 5, 15}) {
            char expected[8192];
            // %*.*Lf takes the width 9 and the decimals from the arguments that come before the
            // long double.
            std::snprintf(expected, sizeof expected, "%*.*Lf", 9, decimals, v);
            EXPECT_EQ(zv::FormatFixed(v, 9, decimals), expected) << static_cast<double>(v) << " with " << decimals;
        }
}

TEST(NumberFormat, ScientificShowsAPowerOfTen) {
    struct Case {
        const char* name;
        zv::Real value;
        int decimals;
        const char* text;
    };
    // The exponent carries a sign only when negative and has at least two digits: 4 becomes 04,
    // while 300 and -4000 keep all their digits.
    const Case cases[] = {
        {"positive exponent", 12345.678L, 2, "1.23*10^04"},
        {"negative exponent", 0.00025L, 3, "2.500*10^-04"},
        {"zero", 0, 2, "0.00*10^00"},
        {"three exponent digits", -1e300L, 1, "-1.0*10^300"},
        {"extended range", 1e-4000L, 0, "1*10^-4000"},
    };
    for (const Case& c : cases) EXPECT_EQ(zv::FormatScientific(c.value, c.decimals), c.text) << c.name;

    zv::NumberFormat format;
    // Two decimals with scientific on makes FormatNumber write the power-of-ten form.
    ASSERT_EQ(zv::ApplyNumberFormat(format, 2, 0, true), zv::err::kOk);
    EXPECT_EQ(zv::FormatNumber(12345.678L, format), "1.23*10^04");
}

TEST(NumberFormat, IgnoresTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The returned name is copied because a later setlocale call may overwrite the string it
    // points to.
    const std::string saved = previous ? previous : "C";
    const char* names[] = {"de_DE.UTF-8", "de_DE", "es_ES.UTF-8", "es_ES", "fr_FR.UTF-8"};
    bool switched = false;
    for (const char* name : names)
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    // Without a comma locale the test could show nothing, so it skips instead of passing.
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string text = zv::FormatNumber(0.5L, zv::NumberFormat{});
    // The locale is restored before the check, so a failing expectation does not leave it switched
    // for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "0.50000");
}

// A numeric locale of the kind a Spanish desktop sets: decimal comma, dot grouping.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits with '.' between them, so any use of this facet would show up in the
    // output as dots and a comma.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, IgnoresTheProgramWideStreamLocale) {
    // The locale takes ownership of the new facet, and locale::global returns the previous global
    // locale so it can be put back.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string fixed = zv::FormatFixed(1234567.5L, 0, 2);
    const std::string scientific = zv::FormatScientific(1234567.5L, 2);
    std::locale::global(saved);
    EXPECT_EQ(fixed, "1234567.50");
    EXPECT_EQ(scientific, "1.23*10^06");
}

TEST(NumberFormat, DialogResults) {
    struct Case {
        const char* name;
        bool offerWidth;
        int decimals, width;
        bool scientific;
        zv::ErrorCode code;
        int resultDecimals, resultWidth;
        zv::Real unit;
    };
    // Decimals must lie from 0 to 15, and a refused value keeps the defaults 5, 7 and 1e-5. The
    // width is decimals + 2, or decimals + 9 in scientific form (2 + 9 = 11). An offered width is
    // kept unless it is smaller than that (3 + 9 = 12 replaces 10). The rounding unit is ten to
    // the minus decimals.
    const Case cases[] = {
        {"two decimals give width 4", false, 2, 30, false, zv::err::kOk, 2, 4, 0.01L},
        {"scientific widens to 11", false, 2, 30, true, zv::err::kOk, 2, 11, 0.01L},
        {"no decimals", false, 0, 0, false, zv::err::kOk, 0, 2, 1.0L},
        {"fifteen decimals", false, 15, 0, false, zv::err::kOk, 15, 17, 1e-15L},
        {"sixteen decimals refused", false, 16, 0, false, zv::err::kFueraDeLimites, 5, 7, 1e-5L},
        {"negative decimals refused", false, -1, 0, false, zv::err::kFueraDeLimites, 5, 7, 1e-5L},
        {"offered width kept", true, 3, 10, false, zv::err::kOk, 3, 10, 0.001L},
        {"offered width raised to d + 2", true, 3, 2, false, zv::err::kOk, 3, 5, 0.001L},
        {"offered width raised to d + 9", true, 3, 10, true, zv::err::kOk, 3, 12, 0.001L},
    };
    for (const Case& c : cases) {
        zv::NumberFormat format;
        format.offerWidth = c.offerWidth;
        EXPECT_EQ(zv::ApplyNumberFormat(format, c.decimals, c.width, c.scientific), c.code) << c.name;
        EXPECT_EQ(format.decimals, c.resultDecimals) << c.name;
        EXPECT_EQ(format.width, c.resultWidth) << c.name;
        EXPECT_EQ(format.roundingUnit, c.unit) << c.name;
    }
}

TEST(NumberFormat, DialogResourceFollowsTheOfferedFields) {
    struct Case {
        bool width, scientific, decimals;
        const char* name;
    };
    // Without offered decimals the name is "FW" whatever else is offered; otherwise it joins FW,
    // DP and SN for the offered width, decimals and scientific choice.
    const Case cases[] = {{false, false, true, "DP"},   {false, true, true, "DPSN"}, {true, false, true, "FWDP"},
                          {true, true, true, "FWDPSN"}, {true, false, false, "FW"},  {false, true, false, "FW"}};
    for (const Case& c : cases) {
        zv::NumberFormat format;
        format.offerWidth = c.width;
        format.offerScientific = c.scientific;
        format.offerDecimals = c.decimals;
        EXPECT_EQ(zv::NumberFormatDialogName(format), c.name);
    }
}

}  // namespace
