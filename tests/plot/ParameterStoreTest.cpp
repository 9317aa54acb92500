// The parameter store: defaults, the document's tables and settings, the bar
// mapping and the checks of the parameter windows' fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plot/ParameterStore.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kK = 11;

// A new store holds e in E and 0 + 0.01i in At, with every other value zero and every slot limited
// to -10..10. The bar defaults to 100 units with a page of 10, speed 1, pause 150, and no linked
// letters.
TEST(ParameterStore, NewWindowDefaults) {
    const ParameterStore s = MakeDefaultParameters();
    EXPECT_NEAR(static_cast<double>(s.Value(kParamE)), 2.718281828459045, 1e-15);
    EXPECT_EQ(s.tables.value[kParamAt], Complex(0, 0.01L));
    for (int i = 0; i < kParameterSlots; ++i) {
        EXPECT_EQ(s.Lower(i), -10) << i;
        EXPECT_EQ(s.Upper(i), 10) << i;
        if (i != kParamE && i != kParamAt) {
            EXPECT_EQ(s.tables.value[static_cast<std::size_t>(i)], Complex(0, 0)) << i;
        }
    }
    EXPECT_EQ(s.barUnits, 100);
    EXPECT_EQ(s.pageStep, 10);
    EXPECT_EQ(s.speed, 1);
    EXPECT_EQ(s.slidePause, 150);
    EXPECT_EQ(LinkedLettersText(s), "");
}

TEST(ParameterStore, DocumentRoundTripKeepsEverythingStored) {
    ParameterStore s = MakeDefaultParameters();
    s.tables.value[kK] = Complex(3.5L, 0);
    s.tables.lower[kK] = Complex(-2, 0);
    s.tables.upper[kK] = Complex(7, 0);
    s.barUnits = 400;
    s.pageStep = 25;
    s.speed = 1.953125L;
    s.slidePause = 95;
    s.windowOpen[kParamAt] = true;
    s.windowOpen[kK] = true;
    s.windowOpen[kParamWindowAll] = true;
    s.evaluateParameters = true;

    // The document is created fresh, so only what ParametersToDocument writes can carry the
    // changed settings back.
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    ParametersToDocument(s, doc);
    // Window flags sit at FirstParameterWindow plus the slot index and are inverted: K, opened
    // above, stores 0, while A, left closed, stores 1.
    EXPECT_EQ(doc.b.flags[static_cast<std::size_t>(BFlag::FirstParameterWindow) + kK], 0) << "0 marks an open window";
    EXPECT_EQ(doc.b.flags[static_cast<std::size_t>(BFlag::FirstParameterWindow) + kA], 1);
    // The document keeps the evaluate setting negated, so evaluateParameters true is written as
    // NoEvaluateParameters 0.
    EXPECT_EQ(doc.b[BFlag::NoEvaluateParameters], 0);
    EXPECT_EQ(doc.c[CReal::SliderUnits], 400);
    EXPECT_EQ(doc.c[CReal::SliderPage], 25);
    EXPECT_EQ(doc.c[CReal::SlidePause], 95);

    // The speed and the window flags are not checked in the document itself, only after the return
    // trip.
    const ParameterStore back = ParametersFromDocument(doc);
    EXPECT_EQ(back.tables.value[kK], Complex(3.5L, 0));
    EXPECT_EQ(back.Lower(kK), -2);
    EXPECT_EQ(back.Upper(kK), 7);
    EXPECT_EQ(back.barUnits, 400);
    EXPECT_EQ(back.pageStep, 25);
    EXPECT_EQ(back.speed, 1.953125L);
    EXPECT_EQ(back.slidePause, 95);
    EXPECT_EQ(back.windowOpen, s.windowOpen);
    EXPECT_TRUE(back.evaluateParameters);
}

// PushValues copies each slot's complex value into the variable store at the same index;
// PullValues copies the store back into the table.
TEST(ParameterStore, ValuesGoToTheVariableStoreAndBack) {
    ParameterStore s = MakeDefaultParameters();
    s.tables.value[kB] = Complex(4, 0);
    VariableStore vars;
    PushValues(s, vars);
    EXPECT_EQ(vars.slots[kB], Complex(4, 0));
    EXPECT_EQ(vars.slots[kParamE].re, s.Value(kParamE));
    vars.slots[kB] = Complex(-1, 0);
    PullValues(s, vars);
    EXPECT_EQ(s.Value(kB), -1);
}

struct BarRow {
    const char* name;
    Real lower, upper;
    int32_t units, position;
    Real value;
};

// The value is lower + (upper - lower) * position / units. Thus 75 of 100 on -10..10 gives 5, 123
// of 1000 on 0..1 gives 0.123, and 3 of 8 on 2..4 gives 2.75.
const BarRow kBarRows[] = {
    {"ThreeQuartersOfMinusTenToTen", -10, 10, 100, 75, 5},
    {"Start", -10, 10, 100, 0, -10},
    {"End", -10, 10, 100, 100, 10},
    {"FineBar", 0, 1, 1000, 123, 0.123L},
    {"ShiftedRange", 2, 4, 8, 3, 2.75L},
};

class BarMapping : public ::testing::TestWithParam<BarRow> {};

TEST_P(BarMapping, PositionGivesValueAndBack) {
    const BarRow& r = GetParam();
    const Real v = BarValue(r.lower, r.upper, r.units, r.position);
    EXPECT_NEAR(static_cast<double>(v), static_cast<double>(r.value), 1e-15);
    // BarPosition must invert BarValue exactly, returning the same integer position.
    EXPECT_EQ(BarPosition(r.lower, r.upper, r.units, v), r.position);
}

INSTANTIATE_TEST_SUITE_P(Rows, BarMapping, ::testing::ValuesIn(kBarRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The range -3.3..8.1 and odd unit counts give inexact values. The loop covers both ends, 0 and
// units, so every position must survive the rounding on the way back.
TEST(BarMapping, EveryPositionRoundTrips) {
    for (int32_t units : {2, 3, 7, 100, 977})
        for (int32_t p = 0; p <= units; ++p) {
            ASSERT_EQ(BarPosition(-3.3L, 8.1L, units, BarValue(-3.3L, 8.1L, units, p)), p) << units;
        }
}

TEST(BarMapping, ValuesOutsideTheRangeStayOnTheBar) {
    EXPECT_EQ(BarPosition(-10, 10, 100, -50), 0);
    EXPECT_EQ(BarPosition(-10, 10, 100, 50), 100);
    // With lower equal to upper the position is 0 rather than an error.
    EXPECT_EQ(BarPosition(1, 1, 100, 1), 0) << "an empty range";
}

TEST(BarMapping, ThumbAtSeventyFiveSetsFive) {
    const ParameterStore s = MakeDefaultParameters();
    EXPECT_EQ(BarMovedValue(s, kA, 75), Complex(5, 0));
    // Only the real part follows the bar; At keeps its imaginary 0.01.
    EXPECT_EQ(BarMovedValue(s, kParamAt, 75), Complex(5, 0.01L)) << "the clock increment stays";
}

struct ScrollRow {
    const char* name;
    int32_t current;
    BarAction action;
    int32_t thumb;
    int32_t expected;
};

// On the default 100-unit bar, a line moves 1 and a page moves pageStep 10. Thumb takes the given
// position, and Home and End go to 0 and 100. Every result is clamped to 0..100, e.g. 95 + 10
// gives 100 and 4 - 10 gives 0.
const ScrollRow kScrollRows[] = {
    {"LineRight", 50, BarAction::LineRight, 0, 51},
    {"LineLeftAtStart", 0, BarAction::LineLeft, 0, 0},
    {"PageRight", 50, BarAction::PageRight, 0, 60},
    {"PageRightNearEnd", 95, BarAction::PageRight, 0, 100},
    {"PageLeftNearStart", 4, BarAction::PageLeft, 0, 0},
    {"Thumb", 10, BarAction::Thumb, 75, 75},
    {"ThumbBeyondEnd", 10, BarAction::Thumb, 130, 100},
    {"Home", 40, BarAction::Home, 0, 0},
    {"End", 40, BarAction::End, 0, 100},
};

class BarScroll : public ::testing::TestWithParam<ScrollRow> {};

TEST_P(BarScroll, ThumbStaysOnTheBar) {
    const ScrollRow& r = GetParam();
    const ParameterStore s = MakeDefaultParameters();
    EXPECT_EQ(ScrollBar(s, r.current, r.action, r.thumb), r.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, BarScroll, ::testing::ValuesIn(kScrollRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueField, EnterReadsWidensAndStores) {
    FormulaTranslator ft;
    ParameterStore s = MakeDefaultParameters();
    int32_t pos = -1;
    // Traced: 15 lies above the default upper limit of 10, so the limit is raised to 15 and the
    // thumb lands at the end, position 100.
    EXPECT_EQ(EnterValueField(ft, "15", s, kA, pos), err::kOk);
    EXPECT_EQ(pos, 100);
    EXPECT_EQ(s.Upper(kA), 15);
    // An unreadable entry returns kNoEntiendo and leaves pos as it was.
    EXPECT_EQ(EnterValueField(ft, "1+", s, kA, pos), err::kNoEntiendo);
    EXPECT_EQ(pos, 100);
    EXPECT_EQ(s.Value(kA), 15) << "an unreadable value changes nothing";
}

TEST(ValueField, FifteenRaisesTheUpperLimitAndPutsTheThumbAtTheEnd) {
    ParameterStore s = MakeDefaultParameters();
    const int32_t pos = AcceptTypedValue(s, kA, Complex(15, 0));
    EXPECT_EQ(s.Upper(kA), 15);
    EXPECT_EQ(s.Lower(kA), -10);
    EXPECT_EQ(s.Value(kA), 15);
    EXPECT_EQ(pos, s.barUnits);
}

TEST(ValueField, BelowTheRangeLowersTheLowerLimit) {
    ParameterStore s = MakeDefaultParameters();
    EXPECT_EQ(AcceptTypedValue(s, kA, Complex(-12, 0)), 0);
    EXPECT_EQ(s.Lower(kA), -12);
    // Traced: -1 on -12..10 sits at (-1 + 12) / 22 * 100 = 50.
    EXPECT_EQ(AcceptTypedValue(s, kA, Complex(-1, 0)), 50);
    EXPECT_EQ(s.Lower(kA), -12) << "a value inside leaves the limits alone";
}

TEST(ValueField, ComplexWindowKeepsBothParts) {
    FormulaTranslator ft;
    ft.SetComplexMode(true);
    ParameterStore s = MakeDefaultParameters();
    s.complexMode = true;
    int32_t pos = -1;
    // The translator and the store both need complex mode for "2+12i" to be read and stored as a
    // complex value.
    ASSERT_EQ(EnterValueField(ft, "2+12i", s, kB, pos), err::kOk);
    EXPECT_EQ(s.tables.value[kB], Complex(2, 12));
    EXPECT_EQ(s.tables.upper[kB], Complex(10, 12)) << "the imaginary range widens too";
    // Traced: the real part 2 on -10..10 gives (2 + 10) / 20 * 100 = 60.
    EXPECT_EQ(pos, 60) << "the bar follows the real part";

    // A translator left in real mode reads "2+3" as the plain sum 5.
    FormulaTranslator real;
    Complex v;
    ASSERT_EQ(ReadValueField(real, "2+3", v), err::kOk);
    EXPECT_EQ(v, Complex(5, 0));
}

TEST(ValueField, ShownWithTheWindowsDecimalsAndReadBack) {
    ParameterStore s = MakeDefaultParameters();
    s.tables.value[kA] = Complex(-2.5L, 0);
    // The third argument is the number of decimals shown.
    EXPECT_EQ(ParameterValueText(s, kA, 3), "-2.500");
    // At's value is 0 + 0.01i, yet only 0.00 appears.
    EXPECT_EQ(ParameterValueText(s, kParamAt, 2), "0.00") << "the clock increment is not shown";
    s.complexMode = true;
    s.tables.value[kB] = Complex(2, -1.25L);
    EXPECT_EQ(ParameterValueText(s, kB, 2), "2.00-1.25i");
    s.tables.value[kB] = Complex(2, 3);
    FormulaTranslator ft;
    ft.SetComplexMode(true);
    Complex v;
    // Text written with 4 decimals reads back to exactly 2 + 3i, so the shown field round-trips.
    ASSERT_EQ(ReadValueField(ft, ParameterValueText(s, kB, 4), v), err::kOk);
    EXPECT_EQ(v, Complex(2, 3));
}

TEST(ValueField, TypedAtKeepsTheClockIncrement) {
    ParameterStore s = MakeDefaultParameters();
    // Only the real part is replaced by the typed 2.
    AcceptTypedValue(s, kParamAt, Complex(2, 0));
    EXPECT_EQ(s.tables.value[kParamAt], Complex(2, 0.01L));
}

// The value column is checked only for rows whose code is kOk.
struct FieldRow {
    const char* name;
    const char* text;
    ErrorCode code;
    Real value;
};

const FieldRow kValueRows[] = {
    {"Number", "2.5", err::kOk, 2.5L},
    {"Formula", "2pi", err::kOk, 6.283185307179586477L},
    {"OtherParameter", "E", err::kOk, 2.718281828459045235L},
    {"Garbage", "2$", err::kNoEntiendo, 0},
    {"OpenBracket", "sin(2", err::kNoEntiendo, 0},
    {"NoValue", "ln(-1)", err::kNoEntiendo, 0},
};

class ValueFieldRows : public ::testing::TestWithParam<FieldRow> {};

TEST_P(ValueFieldRows, ParseErrorsAnswerNoEntiendo) {
    const FieldRow& r = GetParam();
    FormulaTranslator ft;
    // Loading the default values into the translator's store is what lets "E" read as e.
    PushValues(MakeDefaultParameters(), ft.Store());
    Complex v(0, 0);
    EXPECT_EQ(ReadValueField(ft, r.text, v), r.code);
    if (r.code == err::kOk) {
        EXPECT_NEAR(static_cast<double>(v.re), static_cast<double>(r.value), 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueFieldRows, ::testing::ValuesIn(kValueRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LimitButtons, DefIAboveTheUpperLimitIsIgnored) {
    ParameterStore s = MakeDefaultParameters();
    s.tables.value[kA] = Complex(1, 0);
    // A new lower limit must lie below the upper one, so 12 and the equal 10 are both refused and
    // nothing changes.
    EXPECT_FALSE(SetLowerLimit(s, kA, Complex(12, 0)));
    EXPECT_FALSE(SetLowerLimit(s, kA, Complex(10, 0))) << "not below the upper limit by 1e-16";
    EXPECT_EQ(s.Lower(kA), -10);
    EXPECT_EQ(s.Value(kA), 1);
    // The value 1 is inside -4..10, yet accepting -4 also moves the value to -4 and puts the thumb
    // at 0.
    EXPECT_TRUE(SetLowerLimit(s, kA, Complex(-4, 0)));
    EXPECT_EQ(s.Lower(kA), -4);
    EXPECT_EQ(s.Value(kA), -4);
    EXPECT_EQ(BarPosition(s, kA), 0);
}

TEST(LimitButtons, DefDMirrorsDefI) {
    ParameterStore s = MakeDefaultParameters();
    // The upper limit mirrors this: it must exceed the lower, and once accepted the value moves to
    // it and the thumb goes to barUnits.
    EXPECT_FALSE(SetUpperLimit(s, kA, Complex(-11, 0)));
    EXPECT_FALSE(SetUpperLimit(s, kA, Complex(-10, 0)));
    EXPECT_EQ(s.Upper(kA), 10);
    EXPECT_TRUE(SetUpperLimit(s, kA, Complex(3, 0)));
    EXPECT_EQ(s.Upper(kA), 3);
    EXPECT_EQ(s.Value(kA), 3);
    EXPECT_EQ(BarPosition(s, kA), s.barUnits);
}

// Counts run from 3 to 200. 2.6 is rounded to 3 before the range check, while 2 and 201 answer
// kFueraDeLimites.
const FieldRow kSlideRows[] = {
    {"Three", "3", err::kOk, 3},
    {"TwoHundred", "200", err::kOk, 200},
    {"RoundedFirst", "2.6", err::kOk, 3},
    {"Two", "2", err::kFueraDeLimites, 0},
    {"TwoHundredOne", "201", err::kFueraDeLimites, 0},
};

class SlideCountRows : public ::testing::TestWithParam<FieldRow> {};

TEST_P(SlideCountRows, ThreeToTwoHundred) {
    const FieldRow& r = GetParam();
    FormulaTranslator ft;
    // -7 marks the old count, which must survive a refused entry.
    int32_t n = -7;
    EXPECT_EQ(ReadSlideCount(ft, r.text, n), r.code);
    EXPECT_EQ(n, r.code == err::kOk ? static_cast<int32_t>(r.value) : -7) << "a refused count leaves the old one";
}

INSTANTIATE_TEST_SUITE_P(Rows, SlideCountRows, ::testing::ValuesIn(kSlideRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct CalibRow {
    const char* name;
    const char* units;
    const char* clicks;
    ErrorCode code;
    int32_t barUnits, pageStep;
};

// An error code has 1000 added when the units field fails and 2000 when the clicks field fails.
// The page step is units / clicks truncated, so 100 / 3 gives 33. Clicks must be at least 1 and at
// most the units, and units at least 2. Any failure leaves 100 and 10 in place.
const CalibRow kCalibRows[] = {
    {"Defaults", "100", "10", err::kOk, 100, 10},
    {"PageIsUnitsDivClicks", "100", "3", err::kOk, 100, 33},
    {"SmallestBar", "2", "2", err::kOk, 2, 1},
    {"LargestBar", "2147483647", "1", err::kOk, 2147483647, 2147483647},
    {"OneUnit", "1", "1", 1000 + err::kFueraDeLimites, 100, 10},
    {"NoClicks", "100", "0", 2000 + err::kFueraDeLimites, 100, 10},
    {"MoreClicksThanUnits", "50", "51", 2000 + err::kFueraDeLimites, 100, 10},
    {"UnreadableUnits", "x$", "5", 1000 + err::kNoEntiendo, 100, 10},
};

class CalibRows : public ::testing::TestWithParam<CalibRow> {};

TEST_P(CalibRows, UnitsAndClicksAreChecked) {
    const CalibRow& r = GetParam();
    FormulaTranslator ft;
    ParameterStore s = MakeDefaultParameters();
    EXPECT_EQ(ReadBarUnits(ft, r.units, r.clicks, s), r.code);
    EXPECT_EQ(s.barUnits, r.barUnits);
    EXPECT_EQ(s.pageStep, r.pageStep);
}

INSTANTIATE_TEST_SUITE_P(Rows, CalibRows, ::testing::ValuesIn(kCalibRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkedLetters, EveryLetterAToWOfTheAnswerIsLinked) {
    ParameterStore s = MakeDefaultParameters();
    // Letters are read in either case and separators are skipped; x, z and @ link nothing.
    SetLinkedLetters(s, "a, b y k; x z @");
    EXPECT_EQ(LinkedLettersText(s), "ABK") << "X, Y and Z are no parameters";
    // Each call replaces the whole linked set rather than adding to it.
    SetLinkedLetters(s, "c");
    EXPECT_EQ(LinkedLettersText(s), "C") << "the others are unlinked";
    SetLinkedLetters(s, "");
    EXPECT_EQ(LinkedLettersText(s), "");
}

TEST(ParameterWindows, CommandsChooseTheirTemplates) {
    // Commands from 600 pick the window of slot command - 600, so 611 gives 11 and 624 gives the
    // all-parameters window; 625 is outside and gives -1.
    EXPECT_EQ(ParameterWindowOfCommand(600), kParamAt);
    EXPECT_EQ(ParameterWindowOfCommand(611), kK);
    EXPECT_EQ(ParameterWindowOfCommand(624), kParamWindowAll);
    EXPECT_EQ(ParameterWindowOfCommand(625), -1);
    EXPECT_EQ(ParameterWindowTemplate(kParamAt), "TPARAM");
    EXPECT_EQ(ParameterWindowTemplate(kK), "SPARAM");
    EXPECT_EQ(ParameterWindowTemplate(kParamWindowAll), "PARAMS");
    const std::vector<std::string> combo = ParameterComboLines();
    // The combo lists the 23 letters A to W.
    ASSERT_EQ(combo.size(), 23u);
    EXPECT_EQ(combo.front(), "A");
    EXPECT_EQ(combo.back(), "W");
    EXPECT_EQ(ParameterOfComboLine(10), kK);
}

// An evaluated copy needs all three: evaluateParameters set, the all-parameters window open, and a
// true second argument.
TEST(ParameterWindows, DuplicatingEvaluatesOnlyWithTheFlagAndTheOpenAllWindow) {
    ParameterStore s = MakeDefaultParameters();
    EXPECT_FALSE(DuplicateMakesEvaluatedCopy(s, true));
    s.evaluateParameters = true;
    EXPECT_FALSE(DuplicateMakesEvaluatedCopy(s, true));
    s.windowOpen[kParamWindowAll] = true;
    EXPECT_TRUE(DuplicateMakesEvaluatedCopy(s, true));
    EXPECT_FALSE(DuplicateMakesEvaluatedCopy(s, false));
}

struct TemplateRow {
    const char* name;
    std::vector<std::pair<int, const char*>> controls;  // number, text ("" = any)
};

// For each template, every listed control must exist, match its text unless the text is empty, and
// fit inside the dialog's width and height. Controls 295 and 296 must also be of the stated kinds,
// and the resources must load with no problems.
TEST(ParameterTemplates, ControlsCarryTheirNumbersAndTexts) {
    const TemplateRow rows[] = {
        {"SPARAM", {{211, ""}, {295, ""}, {804, "def I"}, {805, "def D"}, {738, "auto rev"}, {740, "auto cicl"},
                    {271, "automostrar"}, {212, ""}, {2, "cerrar"}}},
        {"TPARAM", {{211, ""}, {295, ""}, {804, "def I"}, {805, "def D"}, {740, "auto"}, {271, "parar a"},
                    {212, ""}, {2, "cerrar"}}},
        {"PARAMS", {{296, ""}, {211, ""}, {295, ""}, {804, "def I"}, {805, "def D"}, {738, "auto rev"},
                    {740, "auto cicl"}, {271, "automostrar"}, {212, ""}, {2, "cerrar"}}},
        {"CALIB", {{211, ""}, {212, ""}, {1, "ok"}, {2, "cancelar"}}},
    };
    for (const TemplateRow& row : rows) {
        const res::DialogTemplate* d = res::FindDialog(row.name);
        ASSERT_NE(d, nullptr) << row.name;
        for (const auto& [id, text] : row.controls) {
            const res::ControlTemplate* c = d->Control(id);
            ASSERT_NE(c, nullptr) << row.name << " " << id;
            // An empty text means any text is accepted.
            if (*text) {
                EXPECT_EQ(c->text, text) << row.name << " " << id;
            }
            EXPECT_LE(c->x + c->width, d->width) << row.name << " " << id;
            // A combo box's height includes its drop-down list.
            if (c->kind != res::ControlTemplate::Kind::ComboBox) {
                EXPECT_LE(c->y + c->height, d->height) << row.name << " " << id;
            }
        }
        // CALIB has no 295 control, so the scroll-bar check is skipped for it.
        if (std::string(row.name) != "CALIB") {
            EXPECT_EQ(d->Control(295)->kind, res::ControlTemplate::Kind::ScrollBar) << row.name;
        }
    }
    EXPECT_EQ(res::FindDialog("PARAMS")->Control(296)->kind, res::ControlTemplate::Kind::ComboBox);
    EXPECT_TRUE(res::LoadProblems().empty());
}

}  // namespace
}  // namespace zv
