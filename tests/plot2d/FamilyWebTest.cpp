// Defining and removing families and webs.
#include <gtest/gtest.h>

#include <string>

#include "plot2d/FamilyWeb.h"

namespace zv {
namespace {

// One refused definition: the field texts, the error code expected back and the control id
// expected in the out-parameter.
struct FamilyRow {
    const char* name;
    FamilyFields fields;
    ErrorCode code;
    int control;
};

// Taken from the errors, the fields map to controls in the order letter 214, minimum 211, maximum
// 212, steps 213 and delay 215. In RangeBeforeBounds both the minimum and the steps are bad, yet
// the steps' range error on 213 comes back rather than the parse error on 211.
const FamilyRow kFamilyRows[] = {
    {"LetterR", {"R", "0", "1", "10", "0", false}, err::kFueraDeLimites, 214},
    {"TwoLetters", {"AB", "0", "1", "10", "0", false}, err::kFueraDeLimites, 214},
    {"StepsTooMany", {"a", "0", "1", "4001", "0", false}, err::kFueraDeLimites, 213},
    {"DelayTooLong", {"a", "0", "1", "10", "32751", false}, err::kFueraDeLimites, 215},
    {"MaximumBelowMinimum", {"a", "2", "1", "10", "0", false}, err::kDatosInconsistentes, 212},
    {"MinimumUnreadable", {"a", "sin(", "1", "10", "0", false}, err::kFaltaParentesis, 211},
    {"RangeBeforeBounds", {"a", "sin(", "1", "-1", "0", false}, err::kFueraDeLimites, 213},
};

class FamilyRefused : public ::testing::TestWithParam<FamilyRow> {};

TEST_P(FamilyRefused, ChangesNothing) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(201);
    // Starting from 0 makes a call that never sets the control id fail the check.
    int control = 0;
    EXPECT_EQ(DefineFamily(p, GetParam().fields, ft, &control), GetParam().code);
    EXPECT_EQ(control, GetParam().control);
    // A refused definition must leave the family flag and the default step count of 20 as they
    // were.
    EXPECT_EQ(p.isFamily, 0);
    EXPECT_EQ(p.familySteps, 20);
}

INSTANTIATE_TEST_SUITE_P(Fields, FamilyRefused, ::testing::ValuesIn(kFamilyRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Family, DefinedWatchedAndUndefined) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(204);
    p.attachments.resize(3);
    // The trailing true flips the sign of the steps: "8" is stored as -8. The letter q is stored
    // as 17, and "2pi" is evaluated to 6.283185307179586.
    ASSERT_EQ(DefineFamily(p, {"q", "-pi", "2pi", "8", "250", true}, ft), err::kOk);
    EXPECT_EQ(p.isFamily, 1);
    EXPECT_EQ(p.familyParameter, 17);
    EXPECT_EQ(p.familySteps, -8);
    EXPECT_EQ(p.familyDelay, 250);
    EXPECT_NEAR(static_cast<double>(p.familyMax), 6.283185307179586, 1e-15);
    // Defining a family drops the item's three attachments.
    EXPECT_TRUE(p.attachments.empty());
    UndefineFamily(p);
    EXPECT_EQ(p.isFamily, 0);
}

TEST(Web, RangesAndSeed) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(201);
    WebFields f{true, "0.5", 0, "1001", "10", false, false};
    int control = 0;
    // 1001 steps are refused on control 212. Each later call corrects one field and checks that
    // the next bad field reports its own control.
    EXPECT_EQ(DefineWeb(p, f, ft, &control), err::kFueraDeLimites);
    EXPECT_EQ(control, 212);
    f.steps = "30";
    f.arrowSize = std::string("0");  // one-letter literals assigned here trip GCC 12's -Wrestrict at -O3
    EXPECT_EQ(DefineWeb(p, f, ft, &control), err::kFueraDeLimites);
    EXPECT_EQ(control, 213);
    f.arrowSize = "12";
    f.seed = std::string("(");
    EXPECT_NE(DefineWeb(p, f, ft, &control), err::kOk);
    EXPECT_EQ(control, 211);
    // None of the refused calls defined a web.
    EXPECT_EQ(p.WebDefined(), 0);

    f.seed = "pi/4";
    f.arrows = true;
    ASSERT_EQ(DefineWeb(p, f, ft), err::kOk);
    EXPECT_EQ(p.WebDefined(), 1);
    EXPECT_EQ(p.webSteps, 30);
    // An arrow size of "12" is stored as 12 − 10 = 2.
    EXPECT_EQ(p.arrowSizeLess10, 2);
    EXPECT_EQ(p.WebSeedSource(), -1);  // a constant seed is not positive
    EXPECT_NEAR(static_cast<double>(p.WebSeed()), 0.7853981633974483, 1e-15);
    EXPECT_EQ(p.WebArrows(), 1);

    f.constantSeed = false;
    f.parameterIndex = 2;
    f.seed = std::string("(");  // not read for a parameter seed
    ASSERT_EQ(DefineWeb(p, f, ft), err::kOk);
    // Parameter index 2 is stored as seed source 3, one above the index.
    EXPECT_EQ(p.WebSeedSource(), 3);
    // Undefining clears the defined flag that the two successful calls set.
    UndefineWeb(p);
    EXPECT_EQ(p.WebDefined(), 0);
}

}  // namespace
}  // namespace zv
