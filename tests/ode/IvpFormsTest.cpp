// The fields of the initial-value dialogs read without a window, and the
// sequences of recursions with what they tell about their orbits.
#include <gtest/gtest.h>

#include <string>

#include "formula/FormulaTranslator.h"
#include "ode/IvpForms.h"
#include "ode/TrajectoryActions.h"
#include "plot/CompileItem.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

using namespace ivp;

// A sentinel meaning that any nonzero parser error is acceptable for the case.
constexpr ErrorCode kUnreadable = -1;

// A valid set of control values; each case overwrites one field. kT holds "pi" to show that fields
// are evaluated as formulas.
ControlValues FieldControls() {
    ControlValues c;
    c.fields = {{kX, "1"}, {kY, "2"}, {kZ, "3"}, {kT, "pi"}, {kDuration, "5"}, {kWidth, "2"}};
    c.checks = {{kFirstRadio, true}, {kLimited, true}};
    c.selections = {{kColour, 7}};
    return c;
}

TEST(IvpForms, FieldStartTakesEveryFieldAndItsTexts) {
    FormulaTranslator ft;
    FieldStart s;
    ControlValues c = FieldControls();
    // Moving the check from the first radio to the third selects the Both direction.
    c.checks[kFirstRadio] = false;
    c.checks[kFirstRadio + 2] = true;
    c.checks[kKeepTexts] = true;
    ASSERT_EQ(ReadFieldStart(c, ft, false, s).error, err::kOk);
    EXPECT_EQ(s.start.x, 1);
    EXPECT_EQ(s.start.y, 2);
    EXPECT_EQ(s.start.z, 0);  // "z =" belongs to space
    EXPECT_NEAR(static_cast<double>(s.t0), 3.14159265358979, 1e-14);
    EXPECT_EQ(s.direction, FieldDirection::Both);
    EXPECT_EQ(s.duration, 5);
    EXPECT_EQ(s.width, 2);
    EXPECT_EQ(s.colour, 7);
    EXPECT_TRUE(s.keepTexts);
    EXPECT_EQ(s.texts[3], "pi");
    // With the third argument true, the z field is read as well.
    ASSERT_EQ(ReadFieldStart(c, ft, true, s).error, err::kOk);
    EXPECT_EQ(s.start.z, 3);
    // Unchecked, the duration is not read: no limit.
    c.checks[kLimited] = false;
    c.fields[kDuration] = "nonsense";
    ASSERT_EQ(ReadFieldStart(c, ft, false, s).error, err::kOk);
    EXPECT_EQ(s.duration, 0);
}

TEST(IvpForms, LimitsOfTheFields) {
    struct Case {
        const char* name;
        int control;
        const char* text;
        // Errors combine a part at or above 1000 with the code, so "% 1000" extracts the code that
        // is compared.
        ErrorCode error;  // without the field part; kUnreadable: the parser's own
        int16_t width;    // the width read when accepted
    };
    // Durations must be at least 10^(-16). Widths outside 1 to 25, fractional widths and
    // unreadable widths are accepted but draw with 1.
    const Case cases[] = {
        {"shortest duration", kDuration, "10^(-16)", err::kOk, 2},
        {"duration below it", kDuration, "0.99*10^(-16)", err::kValorPositivo, 0},
        {"duration zero", kDuration, "0", err::kValorPositivo, 0},
        {"duration unreadable", kDuration, "2*", kUnreadable, 0},
        {"width 1", kWidth, "1", err::kOk, 1},
        {"width 25", kWidth, "25", err::kOk, 25},
        {"width 26 draws with 1", kWidth, "26", err::kOk, 1},
        {"width 0 draws with 1", kWidth, "0", err::kOk, 1},
        {"fractional width draws with 1", kWidth, "2.5", err::kOk, 1},
        {"unreadable width draws with 1", kWidth, "wide", err::kOk, 1},
        {"unreadable x", kX, "(", kUnreadable, 0},
    };
    FormulaTranslator ft;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlValues controls = FieldControls();
        controls.fields[c.control] = c.text;
        FieldStart s;
        // Preset to 9 so that a refused read can be seen to leave the output untouched.
        s.width = 9;
        const BindingOutcome r = ReadFieldStart(controls, ft, false, s);
        if (c.error == kUnreadable) EXPECT_GT(r.error % 1000, 0);
        else EXPECT_EQ(r.error % 1000, c.error);
        if (c.error == err::kOk) {
            EXPECT_EQ(s.width, c.width);
        } else {
            EXPECT_EQ(r.focus, c.control);
            EXPECT_GE(r.error, 1000);
            EXPECT_EQ(s.width, 9);  // a refusal changes nothing
        }
    }
}

TEST(IvpForms, SlopeAndSequenceFields) {
    FormulaTranslator ft;
    struct Case {
        const char* name;
        bool sequence;
        int control;
        const char* text;
        ErrorCode error;
    };
    // Steps must be at least 10^(-13) in magnitude in either direction. A negative step count is
    // accepted as no limit, terms must be zero or more, and point sizes stop at 64.
    const Case cases[] = {
        {"shortest step", false, kStep, "10^(-13)", err::kOk},
        {"backward shortest step", false, kStep, "-10^(-13)", err::kOk},
        {"step below it", false, kStep, "0.99*10^(-13)", err::kFueraDeLimites},
        {"no step limit", false, kSteps, "-3", err::kOk},
        {"no terms", true, kTerms, "0", err::kOk},
        {"negative terms", true, kTerms, "-1", err::kFueraDeLimites},
        {"unreadable terms", true, kTerms, "2+", err::kFueraDeLimites},
        {"point size 64", true, kWidth, "64", err::kOk},
        {"point size 65", true, kWidth, "65", err::kFueraDeLimites},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlValues controls;
        controls.fields = {{kX, "1"}, {kY, "2"}, {kStep, "0.1"}, {kSteps, "20"}, {kWidth, "3"}};
        // The second radio is checked, and accepted slope reads are expected to give
        // ModifiedEuler.
        controls.checks = {{kFirstRadio + 1, true}};
        controls.fields[c.control] = c.text;
        BindingOutcome r;
        if (c.sequence) {
            SequenceStart s;
            r = ReadSequenceStart(controls, ft, false, s);
        } else {
            SlopeStart s;
            r = ReadSlopeStart(controls, ft, s);
            if (r.error == err::kOk) {
                EXPECT_EQ(s.method, SlopeMethod::ModifiedEuler);
            }
        }
        EXPECT_EQ(r.error % 1000, c.error);
        if (c.error != err::kOk) {
            EXPECT_EQ(r.focus, c.control);
        }
    }
}

TEST(IvpForms, DelayTakesOnlyPositiveWholeNumbers) {
    FormulaTranslator ft;
    // A value that is not a positive whole number after rounding returns the fallback 400; "2*50"
    // evaluates to 100.
    EXPECT_EQ(ReadDelay("1", ft, 400), 1);
    EXPECT_EQ(ReadDelay("2*50", ft, 400), 100);
    EXPECT_EQ(ReadDelay("0", ft, 400), 400);
    EXPECT_EQ(ReadDelay("-5", ft, 400), 400);
    EXPECT_EQ(ReadDelay("0.4", ft, 400), 400);  // rounds to 0
    EXPECT_EQ(ReadDelay("", ft, 400), 400);
}

TEST(IvpForms, SequencesTellTheirPeriodOrWhereTheyStopped) {
    FormulaTranslator ft;
    const WorldMap map = testsupport::SquareMap(401);
    struct Case {
        const char* name;
        const char* fx;
        const char* fy;
        Vec3 start;
        int32_t terms;
        SequenceOutcome expected;
    };
    // For example, (3, 0) under quarter turns returns after four terms, giving period 4. x/2+1
    // from 2 stays at 2, giving period 1. ln(0.5) is negative, so the second term leaves the
    // domain with one term done.
    const Case cases[] = {
        {"quarter turns", "-y", "x", {3, 0, 0}, 10, {10, 4, 0, 0}},
        {"a fixed point", "x/2+1", "y", {2, 1, 0}, 5, {5, 1, 0, 0}},
        {"period seen at the last term", "-x", "y", {1, 1, 0}, 2, {2, 2, 0, 0}},
        {"leaves the domain", "ln(x)", "y", {0.5L, 0, 0}, 10, {1, 0, 2, 0}},
        {"no repetition", "x+0.1", "y", {0, 0, 0}, 20, {20, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotItem p = MakeDefaultItem(212);
        p.texts[0] = c.fx;
        p.texts[1] = c.fy;
        p.windowLimit = 0;
        ASSERT_EQ(CompileItem(p, ft), err::kOk);
        SequenceStart s;
        s.start = c.start;
        s.terms = c.terms;
        const SequenceOutcome r = AddSequence(p, s, ft, PlaneRoom(p, map), {});
        EXPECT_EQ(r.terms, c.expected.terms);
        EXPECT_EQ(r.period, c.expected.period);
        EXPECT_EQ(r.stoppedAt, c.expected.stoppedAt);
        ASSERT_EQ(p.attachments.size(), 1u);
        // The stored attachment keeps the number of terms requested, even when the sequence
        // stopped early.
        EXPECT_EQ(p.attachments.front().tEnd, c.terms);
    }
}

TEST(IvpForms, AKeptStartFollowsItsTexts) {
    FormulaTranslator ft;
    const WorldMap map = testsupport::SquareMap(401);
    PlotItem p = MakeDefaultItem(212);
    p.texts[0] = "x+1";
    p.texts[1] = "y";
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    SequenceStart s;
    s.start = {1, 0, 0};
    s.terms = 1;
    s.keepTexts = true;
    // With keepTexts set, the start is stored as formula texts, so x follows the variable A.
    s.texts = {"A", "0", "", ""};
    ft.SetVariable(1, 1);
    AddSequence(p, s, ft, PlaneRoom(p, map), {});
    ASSERT_EQ(p.attachments.front().type, 1212);
    EXPECT_EQ(p.attachments.front().formulas[0], "A");
    // With A = 3 the sequence starts at 3.
    ft.SetVariable(1, 3);
    Real last = 0;
    RunSequence(p, p.attachments.front(), ft, PlaneRoom(p, map), {}, [&](int32_t, const Vec3& q) { last = q.x; });
    // Run again with A = 3, one term of x+1 ends at 4.
    EXPECT_EQ(last, 4);
}

}  // namespace
}  // namespace zv
