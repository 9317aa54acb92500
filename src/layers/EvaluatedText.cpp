/*
 * Builds the text an evaluated definition shows, lists the formulas it evaluates, checks a
 * definition, and keeps definitions by identifier. Each text is cut at '~' into alternating
 * literal and formula segments; component texts start with a formula and the label starts with a
 * literal. Every formula segment is valued by the caller's SegmentValue, and a segment without a
 * value shows as "?". DefinitionStore holds one optional slot per identifier, at index id − 1000,
 * and a new definition takes the lowest identifier that no annotation of the given list uses.
 */
#include "layers/EvaluatedText.h"

#include <algorithm>

#include "layers/NumberFormat.h"

namespace zv {

namespace {

// Only valid for ids that pass IsIdentifier; for example, 1007 maps to slot 7.
std::size_t Slot(int id) { return static_cast<std::size_t>(id - kFirstDefinition); }

// The text cut at every '~': literal and formula segments alternate.
template <class F>
void ForEachSegment(std::string_view text, bool formulaFirst, F take) {
    // For example, "a~b~c" with formulaFirst false gives literal "a", formula "b", literal "c". An
    // empty text still yields one empty segment, and "~~" yields empty segments between the marks.
    bool formula = formulaFirst;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('~', start);
        take(text.substr(start, end == std::string_view::npos ? end : end - start), formula);
        if (end == std::string_view::npos) return;
        start = end + 1;
        formula = !formula;
    }
}

void AppendBySegments(std::string& out, std::string_view text, bool formulaFirst, int decimals,
                      const SegmentValue& value) {
    ForEachSegment(text, formulaFirst, [&](std::string_view segment, bool formula) {
        if (!formula) {
            out += segment;
            return;
        }
        const std::optional<Real> v = value(segment);
        // The width is decimals + 2: with 3 decimals, a value of 2.5 is formatted with width 5 and
        // three places.
        out += v ? FormatFixed(*v, decimals + 2, decimals) : std::string("?");
    });
}

}  // namespace

// Reads only the first three flags, so the label and expression flags are not counted, and the
// stored componentsOn field is not consulted.
int32_t CountComponentsOn(const EvaluatedDefinition& d) {
    return static_cast<int32_t>(std::count_if(d.on.begin(), d.on.begin() + 3, [](uint8_t f) { return f != 0; }));
}

std::string EvaluatedDisplayText(const EvaluatedDefinition& d, const SegmentValue& value) {
    std::string out;
    if (d.on[kLabelPart]) {
        // The label uses decimals[2], the same place count as the third component.
        AppendBySegments(out, d.texts[kLabelPart], false, d.decimals[2], value);
        out += ' ';
    }
    const int32_t count = CountComponentsOn(d);
    if (count > 0) {
        std::string values;
        std::string expressions;
        for (std::size_t c = 0; c < 3; ++c) {
            if (!d.on[c]) continue;
            if (!values.empty()) values += ',';
            AppendBySegments(values, d.texts[c], true, d.decimals[c], value);
            if (!expressions.empty()) expressions += ',';
            // The expression list shows the raw formula text, with hyphens replaced according to
            // dashCode.
            expressions += ReplaceHyphens(d.texts[c], d.dashCode);
        }
        // With two components on and the expression flag set, the text becomes "(x,y) =
        // (1.000,2.000)"; with one, it becomes "x = 1.000".
        const bool several = count > 1;
        if (d.on[kExpressionFlag]) out += several ? "(" + expressions + ") = " : expressions + " = ";
        out += several ? "(" + values + ")" : values;
    }
    if (out.size() > kDisplayTextChars) out.resize(kDisplayTextChars);
    return out;
}

// The views point into d.texts, so they are valid only while d lives and is unchanged.
std::vector<std::string_view> FormulaSegments(const EvaluatedDefinition& d) {
    std::vector<std::string_view> out;
    const auto take = [&out](std::string_view segment, bool formula) {
        if (formula) out.push_back(segment);
    };
    for (std::size_t c = 0; c < 3; ++c)
        if (d.on[c]) ForEachSegment(d.texts[c], true, take);
    if (d.on[kLabelPart]) ForEachSegment(d.texts[kLabelPart], false, take);
    return out;
}

// A component that is on but empty is never checked. If component 1 is empty and on, the result is
// 0, not -12.
int CheckDefinition(const EvaluatedDefinition& d, const FormulaCheck& check) {
    for (std::size_t c = 0; c < 3; ++c)
        if (d.on[c] && !d.texts[c].empty())
            if (const ErrorCode e = check(d.texts[c]); e != err::kOk) return e;
    if (d.texts[0].empty() && !d.on[0]) return -12;
    return 0;
}

// An out-of-range id and an empty slot both give null.
const EvaluatedDefinition* DefinitionStore::Find(int id) const {
    if (!IsIdentifier(id)) return nullptr;
    const auto& slot = slots_[Slot(id)];
    return slot ? &*slot : nullptr;
}

// A valid id overwrites its slot whatever the list holds. Otherwise id is replaced in place by the
// chosen identifier, which the caller gets back.
ErrorCode DefinitionStore::Store(const EvaluatedDefinition& d, int16_t& id, const std::vector<TextAnnotation>& list) {
    if (!IsIdentifier(id)) {
        const int16_t free = LowestFreeIdentifier(list);
        if (free < 0) return err::kNoHayEspacio;
        id = free;
    }
    slots_[Slot(id)] = d;
    return err::kOk;
}

void DefinitionStore::Clear() { slots_.fill(std::nullopt); }

// Each candidate is tested against every annotation; if the list uses 1000 and 1002, the result is
// 1001.
int16_t LowestFreeIdentifier(const std::vector<TextAnnotation>& list) {
    for (int id = kFirstDefinition; id < kFirstDefinition + kDefinitionSlots; ++id)
        if (std::none_of(list.begin(), list.end(), [id](const TextAnnotation& a) { return a.definition == id; }))
            return static_cast<int16_t>(id);
    return -1;
}

}  // namespace zv
