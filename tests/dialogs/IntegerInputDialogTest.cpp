/*
 * Exercises InputInteger, which opens the one-field ONEINPUT dialog showing the current value,
 * evaluates the typed formula and rounds it to an int32. Each case gives the typed text and the
 * button pressed, then expects a returned code and a final value. The code is 0 on success, 12 on
 * cancel with the value kept, and 17 when the result is out of range, in which case the value is
 * stored anyway. A second test passes a FormulaTranslator so that its parameters count in the
 * typed formula.
 */
#include "dialogs/IntegerInputDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/FormulaTranslator.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"

namespace {

using namespace zv;
using platform::Dialog;
using platform::TestScript;

// Expected code and value for the range 1 to 100, with the typed text entered into edit 211.
struct AskCase {
    std::string name;
    std::string typed;
    int button;
    ErrorCode code;
    int32_t value;   // starts at 42
};

class IntegerInputBox : public ::testing::TestWithParam<AskCase> {
protected:
    void SetUp() override { platform::EnsureApplication(); }
};

TEST_P(IntegerInputBox, ShowsTheValueAndReadsTheAnswer) {
    const AskCase& c = GetParam();
    TestScript script;
    std::string shown, caption, prompt;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
        shown = d.Text(211);
        caption = d.Caption();
        prompt = d.Text(231);
        d.SetText(211, c.typed);
        return c.button;
    });
    int32_t value = 42;
    // The range is 1 to 100. The current value is shown in edit 211 and the prompt in control 231.
    EXPECT_EQ(InputInteger(nullptr, "pasos", "número de pasos", 1, 100, value), c.code);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(shown, "42");
    EXPECT_EQ(caption, "pasos");
    EXPECT_EQ(prompt, "número de pasos");
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerInputBox,
                         ::testing::Values(AskCase{"Accepted", "2*3", 1, 0, 6},
                                           AskCase{"CancelledIs12", "7", 2, 12, 42},
                                           AskCase{"OutOfRangeIs17AndStored", "500", 1, 17, 500},
                                           AskCase{"RoundedFirst", "100.4", 1, 0, 100}),
                         [](const ::testing::TestParamInfo<AskCase>& info) { return info.param.name; });

TEST(IntegerInputBoxTranslator, ParametersOfTheOwnersTranslatorCount) {
    platform::EnsureApplication();
    TestScript script;
    script.OnDialog("ONEINPUT", [](Dialog& d) {
        d.SetText(211, "A+1");
        return 1;
    });
    FormulaTranslator translator;
    translator.SetVariable(1, 9);  // slot 1 is the parameter A
    int32_t value = 0;
    // With A at 9, "A+1" evaluates to 10, which lies inside 0 to 20, so the code is 0.
    EXPECT_EQ(InputInteger(nullptr, "n", "n", 0, 20, value, &translator), 0);
    EXPECT_EQ(value, 10);
}

}  // namespace
