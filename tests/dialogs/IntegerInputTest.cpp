/*
 * Tests ReadIntegerInput, the dialog-free core that turns a confirmed text into a bounded integer.
 * An unconfirmed read returns 12 without reading. An unreadable text returns the reader's code and
 * keeps the old value. A readable text is rounded and stored, then checked against the range,
 * giving 17 when it falls outside. The first suite uses FakeRead as the reader; the second uses
 * the FormulaTranslator's constant evaluator.
 */
#include "dialogs/IntegerInput.h"
#include "formula/FormulaTranslator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace zv;

// A stand-in for the formula reader: numbers, "2pi", and anything else is
// "no entiendo".
ErrorCode FakeRead(std::string_view text, Real& out) {
    // Only the exact text "2pi" is special. 2π is about 6.283, which rounding takes to 6.
    if (text == "2pi") {
        out = 2 * 3.14159265358979323846L;
        return err::kOk;
    }
    try {
        size_t used = 0;
        // std::stold throws on text that starts with no number; the throw is caught below.
        out = std::stold(std::string(text), &used);
        // A partly consumed text is rejected. For example, "7x" uses only 1 of its 2 characters.
        return used == text.size() ? err::kOk : err::kNoEntiendo;
    } catch (...) {
        // Catches std::invalid_argument and std::out_of_range from stold alike.
        return err::kNoEntiendo;
    }
}

struct InputCase {
    std::string name;
    bool confirmed;
    std::string text;
    int32_t minimum;
    int32_t maximum;
    ErrorCode code;
    int32_t value;   // the caller's value afterwards (it starts at 42)
};

// Each case starts from 42, so a kept value is visible.
class IntegerInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(IntegerInput, CodeAndStoredValue) {
    const InputCase& c = GetParam();
    int32_t value = 42;
    // 2.5 gives 2, so halves round toward zero. 10.4 rounds to 10 and passes the range 1 to 10.
    // 10.6 rounds to 11, is stored, and still returns 17.
    EXPECT_EQ(ReadIntegerInput(c.confirmed, c.text, c.minimum, c.maximum, value, FakeRead), c.code);
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerInput,
    ::testing::Values(InputCase{"InRange", true, "7", 1, 10, 0, 7},
                      InputCase{"AtMinimum", true, "1", 1, 10, 0, 1},
                      InputCase{"AtMaximum", true, "10", 1, 10, 0, 10},
                      InputCase{"CancelledKeepsValue", false, "7", 1, 10, 12, 42},
                      InputCase{"CancelledEvenWithGarbage", false, "xyz", 1, 10, 12, 42},
                      InputCase{"AboveMaximumStoredAnyway", true, "11", 1, 10, 17, 11},
                      InputCase{"BelowMinimumStoredAnyway", true, "-3", 1, 10, 17, -3},
                      InputCase{"FormulaIsRounded", true, "2pi", 1, 10, 0, 6},
                      InputCase{"HalfRoundsTowardZero", true, "2.5", 1, 10, 0, 2},
                      InputCase{"RoundedBeforeRangeCheck", true, "10.4", 1, 10, 0, 10},
                      InputCase{"RoundedOutOfRange", true, "10.6", 1, 10, 17, 11},
                      InputCase{"UnreadableKeepsValue", true, "xyz", 1, 10, 1, 42}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

}  // namespace

namespace {

using namespace zv;

// The same rules with the program's own formula reader.
struct FormulaCase {
    std::string name;
    std::string text;
    ErrorCode code;      // 0, 17, or -1 for "some reading error"
    int32_t value;
};

class IntegerInputFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(IntegerInputFormula, TypedFormulaIsEvaluatedThenRounded) {
    const FormulaCase& c = GetParam();
    FormulaTranslator translator;
    // Adapts the translator's EvaluateConstantText to the ConstantReader signature. The lambda
    // holds the translator by reference, so the translator must outlive the call.
    const ConstantReader read = [&](std::string_view t, Real& out) { return translator.EvaluateConstantText(t, out); };
    int32_t value = 42;
    // sqrt(50)^2 need not come out as exactly 50 in floating point; rounding brings it to 50.
    const ErrorCode code = ReadIntegerInput(true, c.text, 1, 100, value, read);
    // A negative expected code only says that some reading error occurred, so the actual code must
    // differ from both success and the range code.
    if (c.code < 0) {
        EXPECT_NE(code, 0);
        EXPECT_NE(code, 17);
    } else {
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerInputFormula,
                         ::testing::Values(FormulaCase{"Product", "2*3", 0, 6},
                                           FormulaCase{"TwoPi", "2pi", 0, 6},
                                           FormulaCase{"SquareOfRoot", "sqrt(50)^2", 0, 50},
                                           FormulaCase{"OutOfRangeStored", "10^3", 17, 1000},
                                           FormulaCase{"NegativeStored", "-5", 17, -5},
                                           FormulaCase{"SyntaxErrorKeepsValue", "3+*", -1, 42}),
                         [](const ::testing::TestParamInfo<FormulaCase>& info) { return info.param.name; });

}  // namespace
