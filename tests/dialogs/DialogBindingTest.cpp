// Binding tables over a small record: what a fill shows, what a read takes,
// and that a refusal names the first failing row and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/DialogBinding.h"
#include "formula/FormulaTranslator.h"

namespace zv {
namespace {

// Its default values are the before state: the refusal tests compare against a freshly built
// Settings to prove nothing was written.
struct Settings {
    Real start = 1.5L;
    Real end = 4;
    Real speed = 2;
    int speedLetter = 0;
    int16_t steps = 10;
    bool stepsAt = false;
    std::string name = "uno";
    std::string formula = "x^2";
    Tree tree;
    uint8_t shown = 1;
    int16_t style = 2;
    int letter = 3;
    Real limit = 1;
};

// Rows are read in table order; the check on 212 compares with control 211, and the tests show an
// end equal to a start of 1.5 is refused while a start 1e-13 lower is accepted.
BindingTable<Settings> Table() {
    BindingTable<Settings> t;
    t.push_back(Bind({.control = 211, .kind = BindKind::Real}, &Settings::start));
    t.push_back(Bind({.control = 212, .kind = BindKind::Real, .check = NotBelow(211, 1e-13L)}, &Settings::end));
    // One control holds both speed and its letter: speed 2 with letter 11 fills as "2@K", and
    // "0.5@c" reads back as 0.5 with letter 3; -1 is refused by low = 0.
    t.push_back({{.control = 213, .kind = BindKind::Linked, .low = 0},
                 [](const Settings& s, BoundValue& v) {
                     v.real = s.speed;
                     v.integer = s.speedLetter;
                 },
                 [](Settings& s, BoundValue&& v) {
                     s.speed = v.real;
                     s.speedLetter = v.integer;
                 }});
    // Integer range 1..3000 with the "@" mark shown: "2.9999999@" reads as 3 with stepsAt set,
    // while 3000.6, 0.4 and 0 are refused, so rounding happens before the range check.
    t.push_back({{.control = 214, .kind = BindKind::Integer, .low = 1, .high = 3000, .at = AtSuffix::Cut, .showAt = true},
                 [](const Settings& s, BoundValue& v) {
                     v.integer = s.steps;
                     v.at = s.stepsAt;
                 },
                 [](Settings& s, BoundValue&& v) {
                     s.steps = static_cast<int16_t>(v.integer);
                     s.stepsAt = v.at;
                 }});
    // With count 8, "sevench" (seven characters) is accepted and "eightchr" (eight) is refused
    // with kDemasiado.
    t.push_back(Bind({.control = 215, .kind = BindKind::Text, .count = 8}, &Settings::name));
    // Reading a formula keeps both the text and the parsed tree; filling shows only the text.
    t.push_back({{.control = 216, .kind = BindKind::Formula},
                 [](const Settings& s, BoundValue& v) { v.text = s.formula; },
                 [](Settings& s, BoundValue&& v) {
                     s.formula = std::move(v.text);
                     s.tree = std::move(v.tree);
                 }});
    t.push_back(Bind({.control = 271, .kind = BindKind::Check}, &Settings::shown));
    // Three radio buttons from 251: style 2 checks 253, and reading with 252 checked gives 1.
    t.push_back(Bind({.control = 251, .kind = BindKind::Radio, .count = 3}, &Settings::style));
    t.push_back(Bind({.control = 296, .kind = BindKind::Selection, .low = 0, .high = 22}, &Settings::letter));
    // Bounds 0.1 and 40 are both accepted; the row is read only while check 271 is on.
    t.push_back(Bind({.control = 217, .kind = BindKind::Real, .low = 0.1L, .high = 40, .onlyWhenChecked = 271},
                     &Settings::limit));
    return t;
}

// "%.6Lg" shows up to six significant digits with no trailing zeros, so 1.5 becomes "1.5".
std::string Format(Real v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6Lg", static_cast<long double>(v));
    return text;
}

// Fills a control set from a record; the tests then edit single controls on top of it.
ControlValues Shown(const Settings& s) {
    ControlValues c;
    FillBinding(Table(), s, Format, c);
    return c;
}

TEST(DialogBinding, FillShowsEveryKindOfRow) {
    Settings s;
    s.speedLetter = 11;
    s.stepsAt = true;
    const ControlValues c = Shown(s);
    EXPECT_EQ(c.Field(211), "1.5");
    EXPECT_EQ(c.Field(213), "2@K");
    EXPECT_EQ(c.Field(214), "10@");
    EXPECT_EQ(c.Field(215), "uno");
    EXPECT_EQ(c.Field(216), "x^2");
    EXPECT_TRUE(c.Checked(271));
    EXPECT_FALSE(c.Checked(251));
    EXPECT_FALSE(c.Checked(252));
    EXPECT_TRUE(c.Checked(253));
    EXPECT_EQ(c.Selection(296), 3);
}

TEST(DialogBinding, ReadTakesWhatTheControlsHold) {
    FormulaTranslator ft;
    Settings s;
    ControlValues c = Shown(s);
    // "2pi" goes through the formula translator, which is why start comes back near 6.283185307.
    c.fields[211] = "2pi";
    c.fields[212] = "7";
    c.fields[213] = "0.5@c";
    c.fields[214] = "2.9999999@";  // rounded before the range check
    c.fields[215] = "seven";
    c.fields[216] = "sin(x)";
    c.checks[252] = true;
    c.checks[253] = false;
    c.selections[296] = 22;
    c.fields[217] = "40";
    const BindingOutcome out = ReadBinding(Table(), c, TranslatorReader(ft), s);
    ASSERT_EQ(out.error, 0);
    EXPECT_NEAR(static_cast<double>(s.start), 6.283185307, 1e-9);
    EXPECT_EQ(s.end, 7);
    EXPECT_EQ(s.speed, 0.5L);
    EXPECT_EQ(s.speedLetter, 3);
    EXPECT_EQ(s.steps, 3);
    EXPECT_TRUE(s.stepsAt);
    EXPECT_EQ(s.name, "seven");
    EXPECT_EQ(s.formula, "sin(x)");
    EXPECT_NE(s.tree, nullptr);  // the parse is kept, not thrown away
    EXPECT_EQ(s.style, 1);
    EXPECT_EQ(s.letter, 22);
    EXPECT_EQ(s.limit, 40);
}

struct RefusalCase {
    const char* name;
    int control;
    const char* text;
    ErrorCode error;
};

const RefusalCase kRefusals[] = {
    {"RealNotUnderstood", 211, "1+", 0},
    {"UpperBelowLower", 212, "1.5", err::kDatosInconsistentes},
    {"LinkedLetterPastW", 213, "1@X", err::kNoEntiendo},
    {"LinkedTwoSigns", 213, "1@A@", err::kNoEntiendo},
    {"LinkedBelowRange", 213, "-1", err::kFueraDeLimites},
    {"IntegerJustAboveLimit", 214, "3000.6", err::kFueraDeLimites},
    {"IntegerBelowLimit", 214, "0.4", err::kFueraDeLimites},
    {"TextAtCapacity", 215, "eightchr", err::kDemasiado},
    {"FormulaThatDoesNotParse", 216, "sin(", 0},
    {"RealOutsideRange", 217, "40.0001", err::kFueraDeLimites},
};

TEST(DialogBinding, FirstFailingRowIsReportedAndNothingChanges) {
    for (const RefusalCase& row : kRefusals) {
        SCOPED_TRACE(row.name);
        FormulaTranslator ft;
        Settings s;
        ControlValues c = Shown(s);
        // These edits to other rows would be written if the read succeeded; the checks below prove
        // they were not.
        c.fields[211] = "9";  // changed, but must not be written
        c.fields[212] = "20";
        c.checks[251] = true;
        c.checks[253] = false;
        c.fields[217] = "1";
        // Start goes back to 1.5 so the 212 case hits the NotBelow boundary exactly; for the 211
        // case the next line replaces it anyway.
        if (row.control == 211 || row.control == 212) c.fields[211] = "1.5";
        c.fields[row.control] = row.text;
        const BindingOutcome out = ReadBinding(Table(), c, TranslatorReader(ft), s);
        EXPECT_EQ(out.focus, row.control);
        // An expected code of 0 means only "some error": parse failures whose code is not pinned.
        if (row.error != 0)
            EXPECT_EQ(out.error, row.error);
        else
            EXPECT_NE(out.error, 0);
        // Earlier rows were valid, yet start, style, formula and the tree are all unchanged, so a
        // refusal writes nothing.
        const Settings fresh;
        EXPECT_EQ(s.start, fresh.start);
        EXPECT_EQ(s.style, fresh.style);
        EXPECT_EQ(s.formula, fresh.formula);
        EXPECT_EQ(s.tree, nullptr);
    }
}

TEST(DialogBinding, LimitsThemselvesAreAccepted) {
    FormulaTranslator ft;
    Settings s;
    ControlValues c = Shown(s);
    c.fields[212] = "1.5";
    c.fields[211] = "1.5 - 1e-13";
    c.fields[214] = "3000";
    c.fields[215] = "sevench";
    c.fields[217] = "0.1";
    EXPECT_EQ(ReadBinding(Table(), c, TranslatorReader(ft), s).error, 0);
    EXPECT_EQ(s.steps, 3000);
    EXPECT_EQ(s.name, "sevench");
    EXPECT_EQ(s.limit, 0.1L);
}

TEST(DialogBinding, FieldCodedErrorsCarryTheRowPlace) {
    FormulaTranslator ft;
    Settings s;
    ControlValues c = Shown(s);
    c.fields[214] = "0";
    const BindingOutcome out = ReadBinding(Table(), c, TranslatorReader(ft), s, ErrorStyle::FieldCoded);
    // In the field-coded style 4000 is added to the code; steps of 0 are below the low of 1.
    EXPECT_EQ(out.error, 4000 + err::kFueraDeLimites);
    EXPECT_EQ(out.focus, 214);
}

TEST(DialogBinding, UncheckedRowsAndEmptyRadioGroupsKeepTheField) {
    FormulaTranslator ft;
    Settings s;
    ControlValues c = Shown(s);
    c.checks[271] = false;
    // Field 217 is not parsed because check 271 is off.
    c.fields[217] = "not read";
    for (int id = 251; id <= 253; ++id) c.checks[id] = false;
    EXPECT_EQ(ReadBinding(Table(), c, TranslatorReader(ft), s).error, 0);
    // The check itself is read, so shown becomes 0; limit keeps 1, and style keeps 2 because no
    // radio button is checked.
    EXPECT_EQ(s.shown, 0);
    EXPECT_EQ(s.limit, 1);
    EXPECT_EQ(s.style, 2);
}

TEST(DialogBinding, SkippedRowsAreNotRead) {
    FormulaTranslator ft;
    Settings s;
    ControlValues c = Shown(s);
    c.fields[216] = "sin(";
    // Rows for which the predicate returns true are skipped, so the bad "sin(" is never parsed and
    // the formula stays "x^2".
    const auto skipFormulas = [](const BindingSpec& spec) { return spec.kind == BindKind::Formula; };
    EXPECT_EQ(ReadBinding(Table(), c, TranslatorReader(ft), s, ErrorStyle::Plain, skipFormulas).error, 0);
    EXPECT_EQ(s.formula, "x^2");
}

TEST(DialogBinding, PlainNumberReadersWork) {
    // A window without the formula layer reads plain numbers and has no parser.
    const FieldReader plain{[](std::string_view text, Real& v) {
                                v = std::strtold(std::string(text).c_str(), nullptr);
                                return err::kOk;
                            },
                            {}};
    BindingTable<Settings> t;
    t.push_back(Bind({.control = 211, .kind = BindKind::Real}, &Settings::start));
    t.push_back(Bind({.control = 216, .kind = BindKind::Formula}, &Settings::formula));
    Settings s;
    ControlValues c;
    c.fields[211] = "2.25";
    // The formula row cannot be read without a parser, so the read fails with kNoEntiendo, and
    // start keeps 1.5 even though its row comes first.
    EXPECT_EQ(ReadBinding(t, c, plain, s).error, err::kNoEntiendo);
    EXPECT_EQ(s.start, 1.5L);
    // Once the formula row is removed, the same controls read without error.
    t.pop_back();
    EXPECT_EQ(ReadBinding(t, c, plain, s).error, 0);
    EXPECT_EQ(s.start, 2.25L);
}

}  // namespace
}  // namespace zv
