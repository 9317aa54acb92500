/*
 * Tests the text shown for an evaluated definition, its formula segments, its parse check and the
 * store that hands out definition identifiers. Each definition is built by Definition, which
 * derives componentsOn from the flags. It is then passed to EvaluatedDisplayText, FormulaSegments
 * or CheckDefinition together with the fake Value or Check below. The cases treat the five flags
 * as three components, the label and the expressions, in that order. The store tests give
 * DefinitionStore a list of text annotations whose definition fields mark the identifiers already
 * taken.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layers/EvaluatedText.h"

namespace {

using namespace zv;

// Formulas of the tests: a few names with values, "u" has none, "#" does not parse.
std::optional<Real> Value(std::string_view text) {
    // The transparent std::less<> comparator lets find take the string_view directly, without
    // building a std::string. A text missing from the map has no value and is shown as "?".
    static const std::map<std::string, Real, std::less<>> values = {
        {"A", 2}, {"B+1", 3.5L}, {"0", 0}, {"pi", 3.14159265358979L}, {"-A", -2}};
    const auto it = values.find(text);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// Only "#" fails to parse, with code 113, which the check cases expect CheckDefinition to pass
// back unchanged.
ErrorCode Check(std::string_view text) { return text == "#" ? ErrorCode{113} : err::kOk; }

// componentsOn is derived here, so each test definition stays consistent with its on array; no
// test sets it by hand.
EvaluatedDefinition Definition(std::array<uint8_t, 5> on, std::array<std::string, 4> texts) {
    EvaluatedDefinition d;
    d.on = on;
    d.texts = std::move(texts);
    d.componentsOn = CountComponentsOn(d);
    return d;
}

TEST(EvaluatedTextShown, ComponentsLabelAndExpressionsJoinAsTheFlagsSay) {
    // Tildes split a text into segments. A component starts with a formula, so "A~ y ~B+1" is A, "
    // y ", B+1, while a label starts with literal text, as in "r = ~pi~ cm". Values show three
    // decimals, and two or more components on are bracketed and joined by commas.
    const struct {
        const char* name;
        std::array<uint8_t, 5> on;
        std::array<std::string, 4> texts;
        std::string shown;
    } cases[] = {
        {"one component alone", {1, 0, 0, 0, 0}, {"A", "0", "0", ""}, "2.000"},
        {"two components in brackets", {1, 1, 0, 0, 0}, {"A", "B+1", "0", ""}, "(2.000,3.500)"},
        {"one expression", {1, 0, 0, 0, 1}, {"A", "0", "0", ""}, "A = 2.000"},
        {"two expressions", {1, 1, 0, 0, 1}, {"A", "B+1", "0", ""}, "(A,B+1) = (2.000,3.500)"},
        {"a label before the value", {1, 0, 0, 1, 0}, {"A", "0", "0", "punto"}, "punto 2.000"},
        {"a label with a formula between tildes", {0, 0, 0, 1, 0}, {"", "0", "0", "r = ~pi~ cm"}, "r = 3.142 cm "},
        {"a segment without value", {1, 1, 0, 0, 0}, {"u", "A", "0", ""}, "(?,2.000)"},
        {"a component of literal and formula parts", {1, 0, 0, 0, 0}, {"A~ y ~B+1", "0", "0", ""}, "2.000 y 3.500"},
        {"nothing on", {0, 0, 0, 0, 0}, {"A", "0", "0", ""}, ""},
        {"the third component alone", {0, 0, 1, 0, 0}, {"0", "0", "-A", ""}, "-2.000"},
    };
    // The case name is streamed into each failure so the failing row can be told apart.
    for (const auto& c : cases) EXPECT_EQ(EvaluatedDisplayText(Definition(c.on, c.texts), Value), c.shown) << c.name;
}

TEST(EvaluatedTextShown, DecimalsAndDashesAreTheDefinitions) {
    // With the expressions on, the dash code replaces the minus in the formula text, while the
    // value -2 keeps an ordinary minus. Decimals are per component, so pi shows five and -A none.
    EvaluatedDefinition d = Definition({1, 1, 0, 0, 1}, {"-A", "pi", "0", ""});
    d.decimals = {0, 5, 3};
    d.dashCode = 150;
    // The literal is split after \x96 because A is a hex digit and would otherwise be swallowed
    // into the escape.
    EXPECT_EQ(EvaluatedDisplayText(d, Value), "(\x96" "A,pi) = (-2,3.14159)");
}

TEST(EvaluatedTextShown, TheTextIsCutTo1023Characters) {
    // A label of n characters and a value, then three expressions of 250
    // characters and their values "(?,?,?)": n + 770 characters in all.
    const std::string z(250, 'z');
    // Each "zzz..." component has no value and shows "?"; the label is n x's followed by A's
    // value.
    const auto shown = [&z](std::size_t n) {
        return EvaluatedDisplayText(Definition({1, 1, 1, 1, 1}, {z, z, z, std::string(n, 'x') + "~A~"}), Value);
    };
    // For n = 253 the text is 253 + 770 = 1023 characters, exactly kDisplayTextChars, so the
    // closing bracket survives.
    EXPECT_EQ(shown(253).size(), kDisplayTextChars) << "exactly the limit";
    EXPECT_EQ(shown(253).substr(1016), "(?,?,?)");
    // For n = 254 the text would be 1024 long; the cut drops only its last character, the final
    // bracket.
    EXPECT_EQ(shown(254).size(), kDisplayTextChars) << "one beyond it";
    EXPECT_EQ(shown(254).substr(1017), "(?,?,?");
    // The label's value and the space before the bracketed expressions follow the 254 x's
    // untouched.
    EXPECT_EQ(shown(254).substr(254, 7), "2.000 (");
}

// Only parts whose flag is on contribute. Component 1 ("C") is off, so the order is component 0,
// component 2, then the label's formulas between tildes.
TEST(EvaluatedTextShown, TheFormulasAreTheSegmentsOfThePartsThatAreOn) {
    const EvaluatedDefinition d =
        Definition({1, 0, 1, 1, 0}, {"A~ y ~B+1", "C", "D", "r = ~E~ y ~F~"});
    const std::vector<std::string_view> expected = {"A", "B+1", "D", "E", "F"};
    EXPECT_EQ(FormulaSegments(d), expected);
}

// Components that are off are not parsed. An empty first component gives -12 only when it is off,
// and passes when it is on.
TEST(EvaluatedTextCheck, ParseErrorsComeFirstThenAnEmptyFirstComponent) {
    const struct {
        const char* name;
        std::array<uint8_t, 5> on;
        std::array<std::string, 4> texts;
        int code;
    } cases[] = {
        {"all well", {1, 0, 0, 0, 0}, {"A", "0", "0", ""}, 0},
        {"a component that does not parse", {1, 1, 0, 0, 0}, {"A", "#", "0", ""}, 113},
        {"an unparsable component that is off", {1, 0, 0, 0, 0}, {"A", "#", "0", ""}, 0},
        {"component 1 empty and off", {0, 1, 0, 0, 0}, {"", "A", "0", ""}, -12},
        {"component 1 empty but on", {1, 0, 0, 0, 0}, {"", "0", "0", ""}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckDefinition(Definition(c.on, c.texts), Check), c.code) << c.name;
}

// Identifiers 1000 and 1002 are used by texts, so the first free one is 1001. The store holds
// nothing for 1000, because the list only marks identifiers as taken.
TEST(EvaluatedTextStore, ANewDefinitionTakesTheLowestIdentifierNoTextUses) {
    DefinitionStore store;
    std::vector<TextAnnotation> list(2);
    list[0].definition = 1000;
    list[1].definition = 1002;
    // -1 asks Store to choose an identifier and write it back into id.
    int16_t id = -1;
    ASSERT_EQ(store.Store(Definition({1, 0, 0, 0, 0}, {"A", "0", "0", ""}), id, list), err::kOk);
    EXPECT_EQ(id, 1001);
    ASSERT_NE(store.Find(1001), nullptr);
    EXPECT_EQ(store.Find(1001)->texts[0], "A");
    EXPECT_EQ(store.Find(1000), nullptr);

    // An identifier given is kept: editing replaces the definition.
    id = 1002;
    // Storing under 1002 overwrites that entry and leaves id as given.
    ASSERT_EQ(store.Store(Definition({1, 0, 0, 0, 0}, {"B+1", "0", "0", ""}), id, list), err::kOk);
    EXPECT_EQ(id, 1002);
    EXPECT_EQ(store.Find(1002)->texts[0], "B+1");
}

// Identifiers run from 1000 to 1000 + kDefinitionSlots - 1; once all of them are taken,
// LowestFreeIdentifier returns -1.
TEST(EvaluatedTextStore, WhenAllFiftyOneAreTakenThereIsNoRoom) {
    std::vector<TextAnnotation> list(kDefinitionSlots);
    for (int k = 0; k < kDefinitionSlots; ++k) list[static_cast<std::size_t>(k)].definition = static_cast<int16_t>(1000 + k);
    EXPECT_EQ(LowestFreeIdentifier(list), -1);
    DefinitionStore store;
    int16_t id = -1;
    // With no free identifier, Store fails with kNoHayEspacio and leaves id untouched.
    EXPECT_EQ(store.Store(EvaluatedDefinition{}, id, list), err::kNoHayEspacio);
    EXPECT_EQ(id, -1);
    // The last identifier is 1050; 1051 is none.
    EXPECT_TRUE(DefinitionStore::IsIdentifier(1050));
    EXPECT_FALSE(DefinitionStore::IsIdentifier(1051));
    EXPECT_FALSE(DefinitionStore::IsIdentifier(999));
}

}  // namespace
