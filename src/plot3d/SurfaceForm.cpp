/*
 * Turns a surface item into dialog texts keyed by control number and reads them back.
 * MakeSurfaceForm formats the kind's formula slots, both bound pairs, grid counts, resolutions,
 * pen width and four check flags. AcceptSurfaceForm reads the same fields in order on a clone and
 * stops at the first error, returning its code and the control to focus. Only when every field
 * passes is the clone made visible and moved into the item. Comparing a fresh MakeSurfaceForm of
 * each decides changed. Kinds without a row are refused with kNoEntiendo.
 */
#include "plot3d/SurfaceForm.h"

#include <cmath>
#include <vector>

#include "plot3d/SurfaceKinds.h"

namespace zv {
namespace {

struct FormRow {
    int16_t kind;
    std::string_view templateName;
    std::vector<int> formulas;  // 211..214: text slots 0..3
};

// Built on first call. Each row lists only the formula controls its kind edits, so a spherical
// surface reads slot 3 alone.
const std::vector<FormRow>& Rows() {
    static const std::vector<FormRow> rows = {
        {kExplicitSurface, "EQUA301", {213}},
        {kCylindricalSurface, "EQUA302", {213}},
        {kParametricSurface, "EQUA303", {211, 212, 213}},
        {kSphericalSurface, "EQUA316", {214}},
    };
    return rows;
}

const FormRow* Row(int16_t kind) {
    for (const FormRow& r : Rows())
        if (r.kind == kind) return &r;
    return nullptr;
}

// Control 211 gives slot 0 and 214 gives slot 3.
std::size_t Slot(int control) { return static_cast<std::size_t>(control - 211); }

struct BoundField {
    int control;
    Real ItemRecord::*field;
};
// Controls 221/223 are the first pair and 222/224 the second. Bounds are read and checked in this
// array order.
constexpr BoundField kBounds[] = {{221, &ItemRecord::lower}, {223, &ItemRecord::upper}, {222, &ItemRecord::lower2},
                                  {224, &ItemRecord::upper2}};

struct FlagField {
    int control;
    uint8_t& (*field)(ItemFields&);
};
// Each entry returns a reference to its flag, so one table serves both reading and writing.
const FlagField kFlags[] = {
    {271, [](ItemFields& p) -> uint8_t& { return p.SurfaceShaded(); }},
    {272, [](ItemFields& p) -> uint8_t& { return p.SlowDraw(); }},
    {273, [](ItemFields& p) -> uint8_t& { return p.SpectrumColours(); }},
    {274, [](ItemFields& p) -> uint8_t& { return p.GridOutlines(); }},
};

// A control absent from the form reads as an empty string, which then goes to the parser like any
// text.
std::string Field(const SurfaceForm& form, int control) {
    const auto it = form.fields.find(control);
    return it == form.fields.end() ? std::string() : it->second;
}

}  // namespace

std::string_view SurfaceTemplate(int16_t kind) {
    const FormRow* r = Row(kind);
    return r ? r->templateName : std::string_view{};
}

SurfaceForm MakeSurfaceForm(const PlotItem& p, const NumberFormat& format) {
    SurfaceForm form;
    if (const FormRow* r = Row(p.kind))
        for (int c : r->formulas) form.fields[c] = p.texts[Slot(c)];
    auto text = [&](Real v) { return FormatNumber(v, format); };
    for (const BoundField& b : kBounds) form.fields[b.control] = text(p.*b.field);
    form.fields[216] = std::to_string(p.GridCount1());
    form.fields[217] = std::to_string(p.GridCount2());
    form.fields[219] = std::to_string(p.resolution1);
    form.fields[220] = std::to_string(p.resolution2);
    form.fields[227] = std::to_string(p.penWidth);
    ItemFields flags = p;  // the kind fields alone, to read through the table
    for (const FlagField& f : kFlags) form.checks[f.control] = f.field(flags) != 0;
    return form;
}

SurfaceOutcome AcceptSurfaceForm(PlotItem& item, const SurfaceForm& form, FormulaTranslator& ft) {
    SurfaceOutcome out;
    const FormRow* row = Row(item.kind);
    if (!row) return {err::kNoEntiendo, 0, false};
    // All writes go to the clone, so any failure returns with item untouched.
    PlotItem next = CloneItem(item);
    auto fail = [&](ErrorCode e, int control) {
        out.error = e;
        out.focus = control;
        return out;
    };
    for (int c : row->formulas) {
        const std::string text = Field(form, c);
        Tree tree;
        if (const ErrorCode e = ft.ParseFormula(text, tree); e != err::kOk) return fail(e, c);
        // Stored text is cut to kItemTextCapacity − 1 characters.
        next.texts[Slot(c)] = text.substr(0, kItemTextCapacity - 1);
    }
    for (const BoundField& b : kBounds) {
        Real v = 0;
        if (const ErrorCode e = ft.EvaluateConstantText(Field(form, b.control), v); e != err::kOk) return fail(e, b.control);
        if (!std::isfinite(v)) return fail(err::kFueraDeLimites, b.control);
        next.*b.field = v;
    }
    // The upper bound must reach lower + kCoordEps. Lower 0 with upper 0 fails, with focus on 223.
    if (!(next.upper >= next.lower + kCoordEps)) return fail(err::kDatosInconsistentes, 223);
    if (!(next.upper2 >= next.lower2 + kCoordEps)) return fail(err::kDatosInconsistentes, 224);
    auto whole = [&](int control, int32_t low, int32_t high, int32_t& value) {
        Real v = 0;
        if (const ErrorCode e = ft.EvaluateConstantText(Field(form, control), v); e != err::kOk) return e;
        // The rounded value is range-checked, so a fractional result passes when it rounds into
        // range.
        value = RoundToInt(v);
        return std::isfinite(v) && value >= low && value <= high ? err::kOk : err::kFueraDeLimites;
    };
    int32_t n = 0, m = 0, c1 = 0, c2 = 0, pen = 0;
    if (const ErrorCode e = whole(216, 1, kMaxMeshNodes, n)) return fail(e, 216);
    if (const ErrorCode e = whole(217, 1, kMaxMeshNodes, m)) return fail(e, 217);
    // Each count can pass alone and still fail together. For example, n = m = 100 gives 101 × 101
    // nodes, over 6000, with focus on 217.
    if (CheckGridCounts(n, m) != err::kOk) return fail(err::kFueraDeLimites, 217);
    if (const ErrorCode e = whole(219, 2, 32000, c1)) return fail(e, 219);
    if (const ErrorCode e = whole(220, 2, 32000, c2)) return fail(e, 220);
    if (const ErrorCode e = whole(227, 1, 30, pen)) return fail(e, 227);
    next.GridCount1() = static_cast<int16_t>(n);
    next.GridCount2() = static_cast<int16_t>(m);
    next.resolution1 = static_cast<int16_t>(c1);
    next.resolution2 = static_cast<int16_t>(c2);
    next.penWidth = static_cast<int16_t>(pen);
    for (const FlagField& f : kFlags) {
        const auto it = form.checks.find(f.control);
        // A check box missing from the form leaves the item's flag as it was.
        if (it != form.checks.end()) f.field(next) = it->second ? 1 : 0;
    }
    // The bounds are also compared as numbers below, not only as formatted texts.
    const SurfaceForm before = MakeSurfaceForm(item, NumberFormat{});
    const SurfaceForm after = MakeSurfaceForm(next, NumberFormat{});
    out.changed = before.fields != after.fields || before.checks != after.checks ||
                  next.lower != item.lower || next.upper != item.upper || next.lower2 != item.lower2 ||
                  next.upper2 != item.upper2;
    // Accepting makes the item visible even if it was hidden.
    next.visible = 1;
    item = std::move(next);
    return out;
}

}  // namespace zv
