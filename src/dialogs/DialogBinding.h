#pragma once
// Dialogs bound by tables. Each row ties one control to one field of a record
// and says how the control is read: a formula read as a real, a real that may
// be linked to a parameter with an "@" suffix, a whole number read as a
// formula and rounded, plain text, a formula that must parse (its tree is
// kept), a check box, a radio group or a list selection; which values are
// accepted and which error a refusal gives.
//
// FillBinding shows a record in a snapshot of the controls; ReadBinding reads
// the snapshot back in the table's order, stops at the first row that fails
// and names its control, and writes the fields only when every row passed,
// so a refusal leaves the record exactly as it was. The snapshot is what a
// dialog layer copies out of its controls (ControlValues), so the rules are
// tested without any window.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "dialogs/ControlValues.h"
#include "formula/ExprNode.h"

namespace zv {

class FormulaTranslator;

enum class BindKind {
    Real,       // a formula read as a real
    Linked,     // a real, optionally followed by "@" and a parameter letter A..W
    Integer,    // a formula read as a real and rounded before the range check
    Text,       // kept as typed
    Formula,    // text that must parse as a formula; the tree is kept
    Check,      // a check box: 1 or 0
    Radio,      // radio buttons control .. control + count - 1: the index of the checked one
    Selection,  // the selected line of a list or combo box
};

// How an "@" in a numeric field is treated.
enum class AtSuffix {
    None,    // read as part of the formula (the clock parameter @)
    Cut,     // everything from the first "@" on is cut off and noted (BoundValue::at)
};

// One field's value between the record and the controls.
struct BoundValue {
    Real real = 0;
    int32_t integer = 0;           // whole numbers, check boxes (0/1), radio and list choices,
                                   // a linked value's letter (1 = A .. 23 = W, 0 none)
    std::string text;              // text and formula rows
    bool at = false;               // the field carried an "@" suffix the row allows
    std::array<Real, 2> suffix{};  // what a row's own suffix reader took off the text
    Tree tree;                     // formula rows: the parsed text
};

// How the numbers and formulas of the fields are read: a window with the
// formula layer evaluates formulas, others read plain numbers.
struct FieldReader {
    std::function<ErrorCode(std::string_view, Real&)> constant;
    std::function<ErrorCode(std::string_view, Tree&)> parse;  // only needed by formula rows
};
FieldReader TranslatorReader(FormulaTranslator& ft);

// Rows may look at the values read before them (bounds that must not cross).
class BoundValues {
public:
    const BoundValue* Find(int control) const;
    Real RealOf(int control) const;  // 0 when the control was not read

    std::vector<std::pair<int, BoundValue>> values;
};

// A row's own reading of a suffix it allows (end markers after a bound):
// takes it off `text`, keeps what it read in `value.suffix`; 0 or the error
// the row then reports.
using SuffixReader = std::function<ErrorCode(std::string& text, BoundValue& value)>;
// A row's own showing of such a suffix after the field's number.
using SuffixWriter = std::function<std::string(const BoundValue& value)>;
// The formula a formula row parses when it is not the typed text itself
// ("left=right" becomes "right-(left)"): 0, or the error the row reports.
using FormulaRewrite = std::function<ErrorCode(const std::string& typed, std::string& formula)>;
// A check after the range: 0, or the error the row then reports.
using ValueCheck = std::function<ErrorCode(const BoundValue& value, const BoundValues& before)>;

inline constexpr Real kNoLimit = std::numeric_limits<Real>::infinity();

// What every row says, whatever record it is bound to.
struct BindingSpec {
    int control = 0;
    BindKind kind = BindKind::Real;
    Real low = -kNoLimit;  // accepted values, both included (integers after rounding)
    Real high = kNoLimit;
    ErrorCode error = err::kFueraDeLimites;  // a value outside [low, high]
    int count = 0;                // radio buttons in the group; text capacity (0: any length)
    ErrorCode tooLong = err::kDemasiado;  // text of `count` characters or more
    AtSuffix at = AtSuffix::None;
    int onlyWhenChecked = 0;      // read only while this check box is checked (0: always)
    int focus = 0;                // the control a refusal points at, when not `control`
    int group = 0;                // rows a form may leave out together (its own numbering)
    bool showAt = false;          // FillBinding writes "@" after the number when BoundValue::at is set
    SuffixReader readSuffix = {};
    SuffixWriter writeSuffix = {};
    FormulaRewrite formulaOf = {};
    ValueCheck check = {};
};

// Reads one row's control into `value`; `current` is the field's value
// (a radio group with nothing checked keeps it). 0 or the row's error.
ErrorCode ReadBoundValue(const BindingSpec& spec, const ControlValues& controls, const FieldReader& reader,
                         const BoundValues& before, const BoundValue& current, BoundValue& value);
// Writes one row's value into the snapshot; reals through `formatReal`.
void ShowBoundValue(const BindingSpec& spec, const BoundValue& value,
                    const std::function<std::string(Real)>& formatReal, ControlValues& controls);

// A row: the spec and how it reaches the record's field.
template <class Record>
struct BindingRow {
    BindingSpec spec;
    std::function<void(const Record&, BoundValue&)> get;
    std::function<void(Record&, BoundValue&&)> set;
};

template <class Record>
using BindingTable = std::vector<BindingRow<Record>>;

// Getter and setter of a plain member: reals go through BoundValue::real,
// whole numbers and flags through ::integer, strings through ::text.
template <class Field>
void GetMember(const Field& field, BoundValue& v) {
    if constexpr (std::is_same_v<Field, std::string>)
        v.text = field;
    else if constexpr (std::is_floating_point_v<Field>)
        v.real = field;
    else
        v.integer = static_cast<int32_t>(field);
}
template <class Field>
void SetMember(Field& field, BoundValue&& v) {
    if constexpr (std::is_same_v<Field, std::string>)
        field = std::move(v.text);
    else if constexpr (std::is_floating_point_v<Field>)
        field = static_cast<Field>(v.real);
    else
        field = static_cast<Field>(v.integer);
}

template <class Record, class Field>
BindingRow<Record> Bind(BindingSpec spec, Field Record::*member) {
    return {std::move(spec), [member](const Record& r, BoundValue& v) { GetMember(r.*member, v); },
            [member](Record& r, BoundValue&& v) { SetMember(r.*member, std::move(v)); }};
}

// The same through an accessor that returns a reference to the field, for
// const and non-const records alike: `[](auto& r) -> auto& { return r.Seed(); }`.
template <class Record, class Access>
BindingRow<Record> BindRef(BindingSpec spec, Access access) {
    return {std::move(spec), [access](const Record& r, BoundValue& v) { GetMember(access(r), v); },
            [access](Record& r, BoundValue&& v) { SetMember(access(r), std::move(v)); }};
}

// How a refusal is reported.
enum class ErrorStyle {
    Plain,        // the row's error code
    FieldCoded,   // 1000 × field + code, the field being the row's place in the table (1 = first)
};

struct BindingOutcome {
    ErrorCode error = err::kOk;
    int focus = 0;  // the failing row's control
};

// Fills `controls` from the record's fields, every row of the table.
template <class Record>
void FillBinding(const BindingTable<Record>& table, const Record& record,
                 const std::function<std::string(Real)>& formatReal, ControlValues& controls) {
    for (const BindingRow<Record>& row : table) {
        BoundValue v;
        row.get(record, v);
        ShowBoundValue(row.spec, v, formatReal, controls);
    }
}

// Reads the rows in order; on the first failure the record is untouched.
// `skip` (when given) leaves rows out of this reading.
template <class Record>
BindingOutcome ReadBinding(const BindingTable<Record>& table, const ControlValues& controls,
                           const FieldReader& reader, Record& record, ErrorStyle style = ErrorStyle::Plain,
                           const std::function<bool(const BindingSpec&)>& skip = {}) {
    BoundValues read;
    std::vector<const BindingRow<Record>*> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const BindingRow<Record>& row = table[i];
        if (skip && skip(row.spec)) continue;
        if (row.spec.onlyWhenChecked != 0 && !controls.Checked(row.spec.onlyWhenChecked)) continue;
        BoundValue current, value;
        row.get(record, current);
        if (const ErrorCode e = ReadBoundValue(row.spec, controls, reader, read, current, value); e != err::kOk) {
            const ErrorCode reported =
                style == ErrorStyle::FieldCoded ? static_cast<ErrorCode>(1000 * (i + 1)) + e : e;
            return {reported, row.spec.focus != 0 ? row.spec.focus : row.spec.control};
        }
        read.values.emplace_back(row.spec.control, std::move(value));
        rows.push_back(&row);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k]->set(record, std::move(read.values[k].second));
    return {};
}

// Checks rows use often.
ValueCheck NotBelow(int lowerControl, Real gap, ErrorCode error = err::kDatosInconsistentes);
ValueCheck NotZero(ErrorCode error = err::kFueraDeLimites);

}  // namespace zv
