/*
 * Turns the family and web dialog fields into an item's construction fields through two binding
 * tables, each built on first use and kept as a function-local static. The field structs become
 * control values, and ReadBinding reads those values into the item's ItemRecord part. On an error,
 * the error and its row's focus control go back to the caller; otherwise the item is marked as a
 * family or a web. Family rows store the letter as 1..17 and fold "mirar" into the sign of the
 * step count. Web rows pack the seed choice and the letter into one signed offset.
 */
#include "plot2d/FamilyWeb.h"

#include <cstdlib>

namespace zv {
namespace {

// The family parameter is kept as the letter's place plus one, so the valid stored range is 1..17.
constexpr int kLastFamilyLetter = 17;  // Q
// Combo rows run 0..22; a stored letter is row + 1.
constexpr int kWebLetters = 23;        // A..W

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The parameter letter, A..Q in either case.
BindingRow<ItemRecord> FamilyLetterRow() {
    const ValueCheck oneLetter = [](const BoundValue& v, const BoundValues&) {
        // Text of any length other than one becomes '\0' and fails: "b" becomes 'B' and passes,
        // while "AB" and "" fail.
        const char c = v.text.size() == 1 ? Upper(v.text[0]) : '\0';
        return (c >= 'A' && c < 'A' + kLastFamilyLetter) ? err::kOk : err::kFueraDeLimites;
    };
    // The writer stores the letter's place plus one, so 'c' is stored as 3.
    return {{.control = 214, .kind = BindKind::Text, .check = oneLetter},
            [](const ItemRecord& r, BoundValue& v) {
                // A stored value outside 1..17, such as 0, is shown as 'A'.
                const int letter =
                    (r.familyParameter >= 1 && r.familyParameter <= kLastFamilyLetter) ? r.familyParameter : 1;
                v.text = std::string(1, static_cast<char>('A' + letter - 1));
            },
            [](ItemRecord& r, BoundValue&& v) { r.familyParameter = static_cast<int16_t>(Upper(v.text[0]) - 'A' + 1); }};
}

BindingTable<ItemRecord> MakeFamilyBinding() {
    BindingTable<ItemRecord> t;
    t.push_back(FamilyLetterRow());
    // The steps keep their sign for "mirar", which the check box below sets.
    t.push_back({{.control = 213, .kind = BindKind::Integer, .low = 0, .high = 4000},
                 [](const ItemRecord& r, BoundValue& v) { v.integer = std::abs(static_cast<int>(r.familySteps)); },
                 [](ItemRecord& r, BoundValue&& v) { r.familySteps = static_cast<int16_t>(v.integer); }});
    // The delay is in milliseconds.
    t.push_back(Bind({.control = 215, .kind = BindKind::Integer, .low = 0, .high = 32750}, &ItemRecord::familyDelay));
    t.push_back(Bind({.control = 211, .kind = BindKind::Real}, &ItemRecord::familyMin));
    // The maximum is checked against control 211, the minimum, so the minimum's row must stay
    // before this one.
    t.push_back(Bind({.control = 212, .kind = BindKind::Real, .check = NotBelow(211, 0)}, &ItemRecord::familyMax));
    // This row runs after the steps row has stored a non-negative count, so checking "mirar" with
    // 30 steps stores -30; loading -30 shows 30 with the box checked.
    t.push_back({{.control = 271, .kind = BindKind::Check},
                 [](const ItemRecord& r, BoundValue& v) { v.integer = r.familySteps < 0 ? 1 : 0; },
                 [](ItemRecord& r, BoundValue&& v) {
                     if (v.integer) r.familySteps = static_cast<int16_t>(-r.familySteps);
                 }});
    return t;
}

// The seed is a constant (251, typed in 211) or a letter of the combo box
// (252); offset 24 keeps the letter as 1..23, or a constant seed's combo
// row as its bitwise complement. The radio row notes the choice in offset 24
// and the list row after it finishes the value.
BindingTable<ItemRecord> MakeWebBinding() {
    BindingTable<ItemRecord> t;
    t.push_back(Bind({.control = 212, .kind = BindKind::Integer, .low = 0, .high = 1000}, &ItemRecord::webSteps));
    // The field shows the size and the record keeps it less 10: 25 is stored as 15, so the 1..1000
    // range becomes -9..990.
    t.push_back({{.control = 213, .kind = BindKind::Integer, .low = 1, .high = 1000},
                 [](const ItemRecord& r, BoundValue& v) { v.integer = r.arrowSizeLess10 + 10; },
                 [](ItemRecord& r, BoundValue&& v) { r.arrowSizeLess10 = static_cast<int16_t>(v.integer - 10); }});
    // The seed is read only when radio 251, "constant", is checked.
    t.push_back(BindRef<ItemRecord>({.control = 211, .kind = BindKind::Real, .onlyWhenChecked = 251},
                                    [](auto& r) -> auto& { return r.WebSeed(); }));
    // A source of 0 or below means a constant seed, so the radio's 0 or 1 is only a marker until
    // the list row below overwrites it.
    t.push_back({{.control = 251, .kind = BindKind::Radio, .count = 2},
                 [](const ItemRecord& r, BoundValue& v) { v.integer = r.WebSeedSource() <= 0 ? 0 : 1; },
                 [](ItemRecord& r, BoundValue&& v) { r.WebSeedSource() = static_cast<int16_t>(v.integer); }});
    const ValueCheck letterWhenParameter = [](const BoundValue& v, const BoundValues& before) {
        // This reads the radio value already taken from 251 in this pass, so it depends on the
        // radio row coming first.
        const bool parameter = before.Find(251) != nullptr && before.Find(251)->integer == 1;
        return parameter && (v.integer < 0 || v.integer >= kWebLetters) ? err::kFueraDeLimites : err::kOk;
    };
    // The writer sees the radio's marker. Under 0 (constant), row 3 is stored as ~3 = -4; under 1
    // (parameter), it is stored as 4, the letter D.
    t.push_back({{.control = kWebLetterList, .kind = BindKind::Selection, .focus = 252, .check = letterWhenParameter},
                 [](const ItemRecord& r, BoundValue& v) {
                     const int source = r.WebSeedSource();
                     // Reading reverses the packing: -4 gives ~(-4) = 3 and 4 gives 3. A bare 0
                     // gives -1, which is shown as row 0.
                     const int row = source <= 0 ? ~source : source - 1;
                     v.integer = (row >= 0 && row < kWebLetters) ? row : 0;
                 },
                 [](ItemRecord& r, BoundValue&& v) {
                     r.WebSeedSource() = static_cast<int16_t>(r.WebSeedSource() == 0 ? ~v.integer : v.integer + 1);
                 }});
    t.push_back(BindRef<ItemRecord>({.control = 271, .kind = BindKind::Check},
                                    [](auto& r) -> auto& { return r.WebArrows(); }));
    t.push_back(BindRef<ItemRecord>({.control = 272, .kind = BindKind::Check},
                                    [](auto& r) -> auto& { return r.WebInitialSegment(); }));
    return t;
}

// The failing control is written only on error and only when the caller passed a pointer.
ErrorCode Report(const BindingOutcome& out, int* failedControl) {
    if (out.error != err::kOk && failedControl) *failedControl = out.focus;
    return out.error;
}

}  // namespace

// The table is built once, on the first call.
const BindingTable<ItemRecord>& FamilyBinding() {
    static const BindingTable<ItemRecord> table = MakeFamilyBinding();
    return table;
}

const BindingTable<ItemRecord>& WebBinding() {
    static const BindingTable<ItemRecord> table = MakeWebBinding();
    return table;
}

// Maps the struct onto the dialog's control ids.
ControlValues FamilyControls(const FamilyFields& f) {
    ControlValues c;
    c.fields = {{214, f.letter}, {211, f.minimum}, {212, f.maximum}, {213, f.steps}, {215, f.delay}};
    c.checks[271] = f.watch;
    return c;
}

FamilyFields FamilyFieldsOf(const ControlValues& c) {
    // The order follows FamilyFields' members: letter, minimum, maximum, steps, delay, watch.
    return {c.Field(214), c.Field(211), c.Field(212), c.Field(213), c.Field(215), c.Checked(271)};
}

ControlValues WebControls(const WebFields& w) {
    ControlValues c;
    // Both radio buttons are set, with 252 always the opposite of 251.
    c.checks = {{251, w.constantSeed}, {252, !w.constantSeed}, {271, w.arrows}, {272, w.initialSegment}};
    c.fields = {{211, w.seed}, {212, w.steps}, {213, w.arrowSize}};
    c.selections[kWebLetterList] = w.parameterIndex;
    return c;
}

WebFields WebFieldsOf(const ControlValues& c) {
    // The constant choice comes from 252 being unchecked.
    return {!c.Checked(252),   c.Field(211),     c.Selection(kWebLetterList), c.Field(212),
            c.Field(213),      c.Checked(271),   c.Checked(272)};
}

ErrorCode DefineFamily(PlotItem& item, const ControlValues& controls, FormulaTranslator& ft, int* failedControl) {
    const BindingOutcome out = ReadBinding(FamilyBinding(), controls, TranslatorReader(ft), static_cast<ItemRecord&>(item));
    if (out.error != err::kOk) return Report(out, failedControl);
    // The family flag is set only after every row has been read without error.
    item.isFamily = 1;
    // Every member of an implicit family is traced afresh.
    if (item.kind == KindCode(ItemKind::Implicit)) item.attachments.clear();
    return err::kOk;
}

ErrorCode DefineFamily(PlotItem& item, const FamilyFields& f, FormulaTranslator& ft, int* failedControl) {
    // The struct form goes through the same control values, so it gets the same checks.
    return DefineFamily(item, FamilyControls(f), ft, failedControl);
}

ErrorCode DefineWeb(PlotItem& item, const ControlValues& controls, FormulaTranslator& ft, int* failedControl) {
    const BindingOutcome out = ReadBinding(WebBinding(), controls, TranslatorReader(ft), static_cast<ItemRecord&>(item));
    if (out.error != err::kOk) return Report(out, failedControl);
    // The web is marked defined only when the read succeeds.
    item.WebDefined() = 1;
    return err::kOk;
}

ErrorCode DefineWeb(PlotItem& item, const WebFields& f, FormulaTranslator& ft, int* failedControl) {
    return DefineWeb(item, WebControls(f), ft, failedControl);
}

}  // namespace zv
