/*
 * Reads and shows single binding rows, and provides the snapshot lookups and common row checks. A
 * numeric field loses its suffixes and then goes through the reader's constant evaluator and the
 * range check. Text rows check their length, and formula rows are also parsed. A row's own check
 * runs last and sees the values of the earlier rows. ShowBoundValue goes the other way, writing a
 * value and its suffixes back into the snapshot.
 */
#include "dialogs/DialogBinding.h"

#include <cmath>

#include "formula/FormulaTranslator.h"

namespace zv {
namespace {

// Both ends are included. NaN fails both comparisons, so it is out of range. The default kNoLimit
// ends accept every finite value.
bool InRange(const BindingSpec& spec, Real v) { return v >= spec.low && v <= spec.high; }

// The number part of a numeric field once the row's suffixes are off.
ErrorCode NumberText(const BindingSpec& spec, std::string& text, BoundValue& value) {
    // The row's own suffix reader runs before the "@" cut. With Cut, "2.5@B" leaves "2.5" and sets
    // at.
    if (spec.readSuffix)
        if (const ErrorCode e = spec.readSuffix(text, value)) return e;
    if (spec.at == AtSuffix::Cut) {
        const std::size_t at = text.find('@');
        value.at = at != std::string::npos;
        if (value.at) text.erase(at);
    }
    return err::kOk;
}

ErrorCode ReadText(const BindingSpec& spec, const std::string& text, const FieldReader& reader, BoundValue& value) {
    // A text exactly count characters long is already refused. With count 10, at most 9 characters
    // pass.
    if (spec.count > 0 && text.size() >= static_cast<std::size_t>(spec.count)) return spec.tooLong;
    value.text = text;
    if (spec.kind != BindKind::Formula) return err::kOk;
    // A formula row with no parse function is refused with kNoEntiendo.
    if (!reader.parse) return err::kNoEntiendo;
    if (!spec.formulaOf) return reader.parse(text, value.tree);
    std::string formula;
    if (const ErrorCode e = spec.formulaOf(text, formula)) return e;
    return reader.parse(formula, value.tree);
}

ErrorCode ReadNumber(const BindingSpec& spec, const std::string& field, const FieldReader& reader,
                     BoundValue& value) {
    std::string text = field;
    if (const ErrorCode e = NumberText(spec, text, value)) return e;
    // number views text, which stays alive until the end of this function. For Linked rows,
    // SplitLinkedSuffix narrows number and gives the letter.
    std::string_view number = text;
    if (spec.kind == BindKind::Linked) {
        int letter = 0;
        if (const ErrorCode e = SplitLinkedSuffix(text, number, letter)) return e;
        value.integer = letter;
    }
    if (const ErrorCode e = reader.constant(number, value.real)) return e;
    // A whole number is rounded before the range check, and real is replaced by the rounded value.
    // With low 1 and high 5, "6" returns spec.error.
    if (spec.kind == BindKind::Integer) {
        const int32_t n = RoundToInt(value.real);
        if (!InRange(spec, n)) return spec.error;
        value.integer = n;
        value.real = n;
        return err::kOk;
    }
    return InRange(spec, value.real) ? err::kOk : spec.error;
}

}  // namespace

const std::string& ControlValues::Field(int control) const {
    // Controls missing from the snapshot read as a reference to this static empty string, so
    // callers can keep the reference.
    static const std::string kEmpty;
    const auto it = fields.find(control);
    return it == fields.end() ? kEmpty : it->second;
}

bool ControlValues::Checked(int control) const {
    const auto it = checks.find(control);
    // A check box missing from the snapshot reads as unchecked.
    return it != checks.end() && it->second;
}

int ControlValues::Selection(int control) const {
    const auto it = selections.find(control);
    return it == selections.end() ? -1 : it->second;
}

const BoundValue* BoundValues::Find(int control) const {
    // The values are searched in order, and the first entry for the control wins.
    for (const auto& [id, value] : values)
        if (id == control) return &value;
    return nullptr;
}

Real BoundValues::RealOf(int control) const {
    const BoundValue* v = Find(control);
    return v ? v->real : 0;
}

FieldReader TranslatorReader(FormulaTranslator& ft) {
    // Both lambdas hold ft by reference, so the reader must not be used after ft is gone.
    return {[&ft](std::string_view text, Real& value) { return ft.EvaluateConstantText(text, value); },
            [&ft](std::string_view text, Tree& tree) { return ft.ParseFormula(text, tree); }};
}

ErrorCode ReadBoundValue(const BindingSpec& spec, const ControlValues& controls, const FieldReader& reader,
                         const BoundValues& before, const BoundValue& current, BoundValue& value) {
    ErrorCode e = err::kOk;
    switch (spec.kind) {
        case BindKind::Real:
        case BindKind::Linked:
        case BindKind::Integer: e = ReadNumber(spec, controls.Field(spec.control), reader, value); break;
        case BindKind::Text:
        case BindKind::Formula: e = ReadText(spec, controls.Field(spec.control), reader, value); break;
        case BindKind::Check: value.integer = controls.Checked(spec.control) ? 1 : 0; break;
        case BindKind::Radio:
            // A group with nothing checked keeps what the field held.
            value.integer = current.integer;
            for (int i = 0; i < spec.count; ++i)
                if (controls.Checked(spec.control + i)) {
                    value.integer = i;
                    break;
                }
            break;
        case BindKind::Selection:
            // A missing selection reads as -1. That passes unless the row raises low.
            value.integer = controls.Selection(spec.control);
            if (!InRange(spec, value.integer)) e = spec.error;
            break;
    }
    // The check runs only after a successful read. It gets the values of the rows read before this
    // one.
    if (e == err::kOk && spec.check) e = spec.check(value, before);
    return e;
}

void ShowBoundValue(const BindingSpec& spec, const BoundValue& value,
                    const std::function<std::string(Real)>& formatReal, ControlValues& controls) {
    // The row's own suffix comes first, and "@" is added after it.
    std::string suffix = spec.writeSuffix ? spec.writeSuffix(value) : std::string();
    if (spec.showAt && value.at) suffix += '@';
    switch (spec.kind) {
        case BindKind::Real: controls.fields[spec.control] = formatReal(value.real) + suffix; break;
        case BindKind::Linked:
            controls.fields[spec.control] =
                formatReal(value.real) +
                (value.integer >= 1 && value.integer <= 23
                     ? std::string("@") + static_cast<char>('A' + value.integer - 1)
                     : std::string()) +
                suffix;
            break;
        case BindKind::Integer: controls.fields[spec.control] = std::to_string(value.integer) + suffix; break;
        case BindKind::Text:
        // Text and formula rows show their text alone, with no suffix.
        case BindKind::Formula: controls.fields[spec.control] = value.text; break;
        case BindKind::Check: controls.checks[spec.control] = value.integer != 0; break;
        case BindKind::Radio:
            // Exactly the chosen button is checked. An index outside 0..count-1 leaves the whole
            // group unchecked.
            for (int i = 0; i < spec.count; ++i) controls.checks[spec.control + i] = (i == value.integer);
            break;
        case BindKind::Selection: controls.selections[spec.control] = value.integer; break;
    }
}

ValueCheck NotBelow(int lowerControl, Real gap, ErrorCode error) {
    return [lowerControl, gap, error](const BoundValue& v, const BoundValues& before) {
        // Refused when below the earlier control's value plus gap. With a lower value of 1 and a
        // gap of 0.5, 1.4 fails and 1.5 passes. A lower control that was not read counts as 0.
        return v.real < before.RealOf(lowerControl) + gap ? error : err::kOk;
    };
}

ValueCheck NotZero(ErrorCode error) {
    // This check looks at integer, not real, so it fits whole-number, check, radio and selection
    // rows.
    return [error](const BoundValue& v, const BoundValues&) { return v.integer == 0 ? error : err::kOk; };
}

}  // namespace zv
