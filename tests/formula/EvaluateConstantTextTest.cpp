// Numeric fields are read as formulas: constants, parameters, bounded
// integers and values linked to a parameter by "@".
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "formula/Constants.h"
#include "formula/FormulaTranslator.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;

// Sets slot 1 to 2, so "A+1" reads 3: slot 1 holds the letter A.
TEST(EvaluateConstantText, FormulasInNumericFields) {
    FormulaTranslator ft;
    ft.SetVariable(1, 2);  // A
    const struct {
        const char* text;
        ErrorCode code;
        Real value;
    } rows[] = {
        {"2pi", 0, 2 * kPiValue},
        {"sqrt(2)/2", 0, std::sqrt(2.0L) / 2},
        {"A+1", 0, 3},
        {"-1.5", 0, -1.5L},
        {"ln(0)", 1, 0},   // undefined
        {"", 9, 0},
        {"2+", 6, 0},
        {"re(3)", 0, 0},   // real mode: r*e*3 with R = 0
    };
    for (const auto& row : rows) {
        // out starts at 99. Every row with a nonzero code expects 0, so a failing call still
        // overwrites out with 0.
        Real out = 99;
        EXPECT_EQ(ft.EvaluateConstantText(row.text, out), row.code) << row.text;
        EXPECT_TRUE(NearReal(out, row.value, 1e-18L)) << row.text;
    }
}

TEST(EvaluateConstantText, RunsInRealModeAndRestoresComplexMode) {
    FormulaTranslator ft;
    ft.SetComplexMode(true);
    Real out = 0;
    // "sqrt(-1)" fails with code 1 even though complex mode is on, because the text is evaluated
    // in real mode; the following check shows the mode is switched back afterwards.
    EXPECT_EQ(ft.EvaluateConstantText("sqrt(-1)", out), 1);
    EXPECT_TRUE(ft.complexMode);
}

TEST(EvaluateConstantText, DecimalPointWhateverTheLocale) {
    // Tries a locale whose decimal mark is a comma, then a second one. If neither exists, the test
    // still runs under the current locale. LC_NUMERIC is reset to "C" at the end so later tests
    // are unaffected.
    const char* chosen = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!chosen) chosen = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    FormulaTranslator ft;
    Real out = 0;
    EXPECT_EQ(ft.EvaluateConstantText("2.5", out), 0);
    EXPECT_EQ(out, 2.5L);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(EvaluateBoundedInteger, RoundsBeforeTheRangeCheckAndKeepsTheValueOnError) {
    FormulaTranslator ft;
    const struct {
        const char* text;
        ErrorCode code;
        int32_t value;  // the caller's variable afterwards, starting at -7
    } rows[] = {
        {"3", 0, 3},           {"2.9999999999", 0, 3}, {"2.5", 0, 2},     {"2.51", 0, 3},
        {"3.6", 17, -7},       {"0", 17, -7},          {"ln(0)", 1, -7},  {"", 9, -7},
        {"sqrt(9)", 0, 3},
    };
    // Bounds 1..3. "2.9999999999" rounds to 3 and passes, "2.5" becomes 2 and "2.51" becomes 3.
    // "3.6" rounds to 4 and "0" stays 0; both lie outside the range, return 17 and leave out at
    // -7.
    for (const auto& row : rows) {
        int32_t out = -7;
        EXPECT_EQ(ft.EvaluateBoundedInteger(row.text, 1, 3, out), row.code) << row.text;
        EXPECT_EQ(out, row.value) << row.text;
    }
}

// The suffix letter gives the index in either case: K is 11, a is 1, w is 23. With no '@' the
// index is 0; on each refused row the value and the index come back as 0.
TEST(EvaluateLinkedValue, SuffixNamesAParameter) {
    FormulaTranslator ft;
    const struct {
        const char* text;
        ErrorCode code;
        Real value;
        int index;
    } rows[] = {
        {"6.2832@K", 0, 6.2832L, 11},
        {"2pi@a", 0, 2 * kPiValue, 1},
        {"1@w", 0, 1, 23},
        {"5", 0, 5, 0},
        {"1@X", 1, 0, 0},    // only A..W are parameters
        {"1@", 1, 0, 0},
        {"1@3", 1, 0, 0},
        {"2@A@B", 1, 0, 0},  // a second '@' is refused, not read as a variable
        {"ln(0)@B", 1, 0, 0},
    };
    for (const auto& row : rows) {
        Real out = 99;
        int index = 99;
        EXPECT_EQ(ft.EvaluateLinkedValue(row.text, out, index), row.code) << row.text;
        EXPECT_TRUE(NearReal(out, row.value, 1e-18L)) << row.text;
        EXPECT_EQ(index, row.index) << row.text;
    }
}

}  // namespace
}  // namespace zv
