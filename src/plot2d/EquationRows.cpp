/*
 * Builds the table of equation-dialog layouts. Each 2D kind gets a KindRows entry naming its
 * template and listing binding rows in reading order. Each row pairs a control spec with a getter
 * that fills a BoundValue from an EquationWork, and a setter that stores it back. Row factories
 * cover formulas, bounds with end-marker suffixes, numbers, check boxes and radios. MakeLayout
 * turns each entry into an EquationLayout and sorts its controls into edits, checks and radios.
 * Some setters and checks use values stored or read by earlier rows, so row order within a kind
 * matters.
 */
#include "plot2d/EquationRows.h"

#include <cctype>
#include <memory>

#include "plot/ItemKind.h"
#include "plot2d/MarkerSuffix.h"

namespace zv {
namespace {

using Row = BindingRow<EquationWork>;
using Rows = BindingTable<EquationWork>;

// The upper bound is checked against the lower bound with this gap, and it is also the smallest
// cycloid radius accepted.
constexpr Real kBoundGap = 1e-13L;
constexpr int kColourButton = 208;
// The field colour button is added only for kinds with a field colour.
constexpr int kFieldColourButton = 209;

// ---- text rows ----

// A formula in text slot `slot`; its tree is kept for compiling.
Row FormulaRow(int control, int slot, int group = rowgroup::kFormula, int onlyWhenChecked = 0) {
    return {{.control = control,
             .kind = BindKind::Formula,
             .count = static_cast<int>(kItemTextCapacity),
             .onlyWhenChecked = onlyWhenChecked,
             .group = group},
            [slot](const EquationWork& w, BoundValue& v) { v.text = w.texts[slot]; },
            [slot](EquationWork& w, BoundValue&& v) {
                // The text is always stored. A parsed tree is kept only when w.parsed is set, as
                // it is on the accept path; the tree is moved out of the bound value.
                w.texts[slot] = std::move(v.text);
                if (!w.parsed) return;
                w.parsed->texts[slot] = w.texts[slot];
                w.parsed->trees[slot] = std::move(v.tree);
            }};
}

// A text slot the dialog shows but never reads.
Row ShownRow(int control, int slot, int group) {
    // The setter is empty, so nothing reaches the work even if the control is read.
    return {{.control = control, .kind = BindKind::Text, .group = group},
            [slot](const EquationWork& w, BoundValue& v) { v.text = w.texts[slot]; },
            [](EquationWork&, BoundValue&&) {}};
}

// A number list keeps its numbers as typed.
Row NumberListRow() {
    // Control 214 is stored in text slot 3 as typed, with no formula parsing.
    return {{.control = 214, .kind = BindKind::Text, .count = static_cast<int>(kItemTextCapacity)},
            [](const EquationWork& w, BoundValue& v) { v.text = w.texts[3]; },
            [](EquationWork& w, BoundValue&& v) { w.texts[3] = std::move(v.text); }};
}

// A series' index: one letter.
Row SeriesIndexRow() {
    const ValueCheck oneLetter = [](const BoundValue& v, const BoundValues&) {
        // For example, "n" passes, while "ab" or "1" gives kNoEntiendo. The cast to unsigned char
        // keeps isalpha defined for bytes above 127.
        return v.text.size() == 1 && std::isalpha(static_cast<unsigned char>(v.text[0])) ? err::kOk
                                                                                          : err::kNoEntiendo;
    };
    return {{.control = 211,
             .kind = BindKind::Text,
             .count = static_cast<int>(kItemTextCapacity),
             .group = rowgroup::kFormula,
             .check = oneLetter},
            [](const EquationWork& w, BoundValue& v) { v.text = w.texts[0]; },
            [](EquationWork& w, BoundValue&& v) { w.texts[0] = std::move(v.text); }};
}

// The implicit equation "left=right": slot 4 keeps it, slot 2 compiles
// "right-(left)".
Row ImplicitEquationRow() {
    return {{.control = 218,
             .kind = BindKind::Formula,
             .group = rowgroup::kFormula,
             .formulaOf = [](const std::string& typed, std::string& formula) {
                 // The typed text is turned into the formula that is parsed; with "x^2=y", the
                 // parsed text is "y-(x^2)".
                 return ImplicitEquationText(typed, formula);
             }},
            [](const EquationWork& w, BoundValue& v) { v.text = w.texts[4]; },
            [](EquationWork& w, BoundValue&& v) {
                // The formula is derived again here so that text slot 2 holds exactly the text
                // whose tree is kept, while slot 4 keeps what was typed.
                ImplicitEquationText(v.text, w.texts[2]);
                w.texts[4] = std::move(v.text);
                if (!w.parsed) return;
                w.parsed->texts[2] = w.texts[2];
                w.parsed->trees[2] = std::move(v.tree);
            }};
}

// ---- bounds ----

enum class Markers { None, Circles, CirclesAndArrows };

SuffixReader BoundSuffix(Markers markers) {
    return [markers](std::string& text, BoundValue& v) {
        if (markers != Markers::None) {
            BoundMarker marker;
            // The marker suffix is cut from the text before the number is read. suffix[0] holds
            // the circle mark and suffix[1] the arrow mark.
            text = CutMarkerSuffix(text, marker);
            v.suffix = {marker.circle, marker.arrow};
        }
        // A sign left over is not a number.
        return text.find('@') == std::string::npos ? err::kOk : err::kNoEntiendo;
    };
}

SuffixWriter BoundSuffixText(Markers markers) {
    // Without markers there is no suffix writer, so the field shows the plain number.
    if (markers == Markers::None) return {};
    return [](const BoundValue& v) { return MarkerSuffixText(v.suffix[0], v.suffix[1]); };
}

Row LowerRow(Markers markers) {
    return {{.control = 221,
             .kind = BindKind::Real,
             .readSuffix = BoundSuffix(markers),
             .writeSuffix = BoundSuffixText(markers)},
            [](const EquationWork& w, BoundValue& v) {
                v.real = w.r.lower;
                // The getter always loads the marker fields; a kind without markers simply has no
                // writer to show them.
                v.suffix = {w.r.LowerEndCircle(), w.r.LowerEndArrow()};
            },
            [markers](EquationWork& w, BoundValue&& v) {
                w.r.lower = v.real;
                // A kind without markers leaves its marker fields untouched. A kind with circles
                // only stores the circle and clears the arrow to 0.
                if (markers == Markers::None) return;
                w.r.LowerEndCircle() = v.suffix[0];
                w.r.LowerEndArrow() = markers == Markers::CirclesAndArrows ? v.suffix[1] : 0;
            }};
}

// The upper bound; a periodic kind's period is the interval.
Row UpperRow(Markers markers, bool period = false) {
    // The upper bound must be at least kBoundGap above the value read from control 221, so
    // LowerRow has to come first in a kind's rows.
    return {{.control = 223,
             .kind = BindKind::Real,
             .readSuffix = BoundSuffix(markers),
             .writeSuffix = BoundSuffixText(markers),
             .check = NotBelow(221, kBoundGap)},
            [](const EquationWork& w, BoundValue& v) {
                v.real = w.r.upper;
                v.suffix = {w.r.UpperEndCircle(), w.r.UpperEndArrow()};
            },
            [markers, period](EquationWork& w, BoundValue&& v) {
                w.r.upper = v.real;
                if (period) {
                    // w.r.lower is already the new value, because LowerRow is stored earlier. For
                    // example, lower -2 and upper 3 give PeriodStart -2 and PeriodLength 5.
                    w.r.PeriodStart() = w.r.lower;
                    w.r.PeriodLength() = w.r.upper - w.r.lower;
                }
                if (markers == Markers::None) return;
                w.r.UpperEndCircle() = v.suffix[0];
                w.r.UpperEndArrow() = markers == Markers::CirclesAndArrows ? v.suffix[1] : 0;
            }};
}

// ---- numbers ----

// A field of the item's record, named by an accessor or a member:
// ITEM(PeriodicExplicit()) or ITEM(lockedInterval).
#define ITEM(field) [](auto& w) -> auto& { return w.r.field; }

template <class Access>
Row Number(BindingSpec spec, Access access) {
    // BindRef binds the spec to the field the accessor returns, for reading and for storing.
    return BindRef<EquationWork>(std::move(spec), access);
}

// The parametric arrow's place, within the bounds, while it is shown.
Row ArrowPositionRow() {
    const ValueCheck withinBounds = [](const BoundValue& v, const BoundValues& before) {
        // The bounds are the values read just before this row, so rows 221 and 223 must precede
        // 234. With bounds 0..6, a value of 7 gives kFueraDeLimites.
        return v.real < before.RealOf(221) || v.real > before.RealOf(223) ? err::kFueraDeLimites : err::kOk;
    };
    return {{.control = 234, .kind = BindKind::Real, .onlyWhenChecked = 271, .check = withinBounds},
            [](const EquationWork& w, BoundValue& v) { v.real = w.r.ParametricArrowT(); },
            [](EquationWork& w, BoundValue&& v) {
                // Both the record's arrowT and the kind field are set; GeometryDiffers compares
                // each of them.
                w.r.arrowT = v.real;
                w.r.ParametricArrowT() = v.real;
            }};
}

Row ArrowSizeRow() {
    // The field shows the size plus 10. A typed 25 is stored as 15, and the range 1..1000 stores
    // -9..990.
    return {{.control = 235, .kind = BindKind::Integer, .low = 1, .high = 1000},
            [](const EquationWork& w, BoundValue& v) { v.integer = w.r.arrowSizeLess10 + 10; },
            [](EquationWork& w, BoundValue&& v) { w.r.arrowSizeLess10 = static_cast<int16_t>(v.integer - 10); }};
}

// The density; kinds 201..203 may end it with "@" to keep the curve joined
// across jumps.
Row DensityRow(bool atSuffix) {
    // Zero is rejected, and a trailing "@" is cut from the field and kept as densityAt.
    return {{.control = 215,
             .kind = BindKind::Integer,
             .low = -10000,
             .high = 10000,
             .at = atSuffix ? AtSuffix::Cut : AtSuffix::None,
             .showAt = atSuffix,
             .check = NotZero()},
            [](const EquationWork& w, BoundValue& v) {
                v.integer = w.r.density;
                v.at = w.r.densityAt != 0;
            },
            [](EquationWork& w, BoundValue&& v) {
                w.r.density = static_cast<int16_t>(v.integer);
                w.r.densityAt = v.at ? 1 : 0;
            }};
}

Row FieldLengthRow() {
    // The field shows tenths: a stored 25 appears as 2.5. A typed 1.26 stores 13, since 12.6
    // rounds up.
    return {{.control = 225, .kind = BindKind::Real, .low = 0.1L, .high = 40},
            [](const EquationWork& w, BoundValue& v) { v.real = w.r.fieldLength / Real(10); },
            [](EquationWork& w, BoundValue&& v) { w.r.fieldLength = static_cast<int16_t>(RoundToInt(10 * v.real)); }};
}

// The pen width; with "@" it becomes the window's default too. A point's
// size always becomes the window's default point size.
Row PenWidthRow(bool pointSize = false) {
    // An "@" is cut from every pen width field. Only when it was present does the width become the
    // window's new default.
    return {{.control = 227, .kind = BindKind::Integer, .low = 1, .high = 30, .at = AtSuffix::Cut},
            [](const EquationWork& w, BoundValue& v) { v.integer = w.r.penWidth; },
            [pointSize](EquationWork& w, BoundValue&& v) {
                w.r.penWidth = static_cast<int16_t>(v.integer);
                if (v.at) w.newDefaultWidth = v.integer;
                if (pointSize) w.newDefaultPointSize = v.integer;
            }};
}

// ---- check boxes and radio buttons ----

template <class Access>
Row Flag(int control, Access access) {
    return Number({.control = control, .kind = BindKind::Check}, access);
}

// "dependiente del tiempo" is checked while the field is not time-free.
Row TimeDependentRow() {
    // The check mark is the inverse of the stored flag: fieldTimeFree 1 shows an unchecked box.
    return {{.control = 276, .kind = BindKind::Check},
            [](const EquationWork& w, BoundValue& v) { v.integer = w.r.fieldTimeFree ? 0 : 1; },
            [](EquationWork& w, BoundValue&& v) { w.r.fieldTimeFree = v.integer ? 0 : 1; }};
}

// A periodic curve repeats over the whole view: it unlocks the interval.
Row PeriodicRow() {
    return {{.control = 272, .kind = BindKind::Check},
            [](const EquationWork& w, BoundValue& v) { v.integer = w.r.PeriodicExplicit(); },
            [](EquationWork& w, BoundValue&& v) {
                w.r.PeriodicExplicit() = static_cast<uint8_t>(v.integer);
                // In kind 201 the lock flag is read before this row, so a checked periodic box
                // wins over the lock. FollowLock then sets the bounds to the view's range.
                if (w.r.PeriodicExplicit()) w.r.lockedInterval = 0;
            }};
}

// The style radios show the pen the item is drawn with (offset 16 of a new
// item holds the field default, not a style the user chose) and set both.
Row StyleRadios(int count, bool solidOrNot = false) {
    return {{.control = 251, .kind = BindKind::Radio, .count = count},
            [solidOrNot](const EquationWork& w, BoundValue& v) {
                // With two radios, style 0 selects the first and any other style the second. The
                // setter stores the radio index, so any other style becomes 1.
                v.integer = solidOrNot ? (w.r.lineStyle != 0 ? 1 : 0) : w.r.lineStyle;
            },
            [](EquationWork& w, BoundValue&& v) {
                w.r.ChosenLineStyle() = static_cast<int16_t>(v.integer);
                // Both the chosen style and the drawing style take the radio index.
                w.r.lineStyle = w.r.ChosenLineStyle();
            }};
}

Row FieldDisplayRadios(int count) {
    return Number({.control = 251, .kind = BindKind::Radio, .count = count}, ITEM(FieldDisplay()));
}

Row SegmentArrowRadios() {
    return {{.control = 254, .kind = BindKind::Radio, .count = 4},
            [](const EquationWork& w, BoundValue& v) { v.integer = w.r.SegmentArrows() & 3; },
            [](EquationWork& w, BoundValue&& v) { w.r.SegmentArrows() = static_cast<int16_t>(v.integer); }};
}

// "izquierda" or "derecha"; the period follows the radius and arm read before.
Row CycloidSideRadios() {
    return {{.control = 251, .kind = BindKind::Radio, .count = 2},
            [](const EquationWork& w, BoundValue& v) { v.integer = w.r.RollsLeft() ? 0 : 1; },
            [](EquationWork& w, BoundValue&& v) {
                w.r.RollsLeft() = v.integer == 0 ? 1 : 0;
                // The radius and arm are stored by rows that come earlier in kind 207. The radius
                // is at least kBoundGap, so the division is by a positive number. For example,
                // radius 2 and arm 3 give an inverse radius of 0.5 and an arm ratio of 1.5.
                w.r.CycloidInverseRadius() = 1 / w.r.CycloidRadius();
                w.r.CycloidArmRatio() = w.r.CycloidArm() / w.r.CycloidRadius();
            }};
}

// ---- what some kinds do once every row is stored ----

// A locked interval is also the table's; an unlocked one spans the view.
void FollowLock(EquationWork& w) {
    // A locked interval is copied into the table range. An unlocked one is replaced by the view's
    // x range from the context.
    if (w.r.lockedInterval) {
        w.r.tableStart = w.r.lower;
        w.r.tableEnd = w.r.upper;
    } else {
        w.r.lower = w.viewXMin;
        w.r.upper = w.viewXMax;
    }
}

// Used as oneFormula, so a point with PointForm 4 reads only its first formula.
bool ComplexPoint(const ItemRecord& r) { return r.PointForm() == 4; }
bool ComplexRecursion(const ItemRecord& r) { return r.ComplexForm() != 0; }

// ---- captions, prompts and hidden controls ----

void DressParametric(const PlotItem& item, const EquationContext&, EquationForm& form) {
    form.caption = EquationCaption(item, item.PolarPair());
}

void DressSegment(const PlotItem& item, const EquationContext& context, EquationForm& form) {
    // Polar segments relabel the four coordinate prompts.
    if (item.PolarForm()) form.labels = {{411, "r1 ="}, {412, "t1 ="}, {413, "r2 ="}, {414, "t2 ="}};
    // Without room for two more items, the endpoint marker box is greyed out.
    if (!context.roomForTwoItems) form.disabled.push_back(275);
}

void DressPoint(const PlotItem& item, const EquationContext&, EquationForm& form) {
    // The template serves 3D points too: a 2D point has no z.
    form.hidden = {213, 413};
    // A complex point also hides the second coordinate's field and prompt, leaving one z field.
    if (ComplexPoint(item)) {
        form.labels = {{411, "z ="}};
        form.hidden.insert(form.hidden.end(), {212, 412});
    } else if (item.PolarForm()) {
        form.labels = {{411, "r ="}, {412, "t ="}};
    }
}

void DressRecursion(const PlotItem& item, const EquationContext&, EquationForm& form) {
    if (!ComplexRecursion(item)) return;
    // Only a complex recursion changes the dialog: one relabelled formula, with the second hidden.
    form.labels = {{411, std::string("nueva z") + " ="}};
    form.hidden = {212, 412};
}

void DressNumberList(const PlotItem& item, const EquationContext&, EquationForm& form) {
    // A number list with a source is labelled by t; one without is labelled by x.
    form.labels = {{414, item.source >= 0 ? "t =" : "x = "}};
}

// ---- the layouts ----

// One kind's dialog: its template, its rows and what it adds to them.
struct KindRows {
    int16_t kind = 0;
    bool polynomial = false;
    std::string_view templateName = {};
    Rows rows = {};
    // Runs after every row of the kind has been stored, before the changes are computed.
    void (*finish)(EquationWork&) = nullptr;
    bool help = true;
    bool fieldColour = false;
    bool implicitEquation = false;
    bool endPoints = false;
    bool (*oneFormula)(const ItemRecord&) = nullptr;
    void (*dress)(const PlotItem&, const EquationContext&, EquationForm&) = nullptr;
};

// Button 208 is always listed, and 209 only for field-colour kinds. Selection rows are listed
// nowhere. A radio row expands to consecutive controls: 251 with count 3 gives 251, 252 and 253.
EquationLayout MakeLayout(const KindRows& k) {
    EquationLayout layout;
    layout.kind = k.kind;
    layout.polynomial = k.polynomial;
    layout.templateName = k.templateName;
    layout.help = k.help;
    layout.colourButtons = {kColourButton};
    if (k.fieldColour) layout.colourButtons.push_back(kFieldColourButton);
    layout.fieldColour = k.fieldColour;
    layout.implicitEquation = k.implicitEquation;
    layout.endPoints = k.endPoints;
    layout.oneFormula = k.oneFormula;
    layout.dress = k.dress;
    for (const Row& row : k.rows) {
        const BindingSpec& spec = row.spec;
        switch (spec.kind) {
            case BindKind::Check: layout.checks.push_back(spec.control); break;
            case BindKind::Radio:
                for (int i = 0; i < spec.count; ++i) layout.radios.push_back(spec.control + i);
                break;
            case BindKind::Selection: break;
            default: layout.edits.push_back(spec.control); break;
        }
    }
    // The rows are copied into one shared EquationRows, so copies of the layout share them.
    auto rows = std::make_shared<EquationRows>();
    rows->rows = k.rows;
    rows->finish = k.finish;
    layout.rows = std::move(rows);
    return layout;
}

}  // namespace

std::vector<EquationLayout> BuildEquationLayouts() {
    using rowgroup::kFormula;
    using rowgroup::kReadOnly;
    using rowgroup::kSecondFormula;
    using rowgroup::kShownOnly;
    using M = Markers;
    // The integer limits are passed to the spec as reals; the check is optional.
    const auto integer = [](int control, int low, int high, auto access, ValueCheck check = {}) {
        return Number({.control = control, .kind = BindKind::Integer, .low = Real(low), .high = Real(high),
                       .check = std::move(check)},
                      access);
    };
    const auto real = [](int control, auto access) { return Number({.control = control, .kind = BindKind::Real}, access); };

    // Row order is reading order, and several kinds depend on it. In 201, lower precedes upper so
    // the period uses the new lower bound, and the lock is read before the periodic box. In 203,
    // both bounds precede the arrow place. In 207, radius and arm precede the side radios. In 218,
    // the first index precedes the last, which must not be below it. Kind 201 appears twice, told
    // apart by the polynomial flag. Kind 209 uses the template EQUA309.
    const KindRows kinds[] = {
        {.kind = 201,
         .templateName = "EQUA201",
         .rows = {FormulaRow(212, 1), LowerRow(M::CirclesAndArrows), UpperRow(M::CirclesAndArrows, true),
                  DensityRow(true), PenWidthRow(), Flag(271, ITEM(lockedInterval)), PeriodicRow()},
         .finish = FollowLock},
        {.kind = 201,
         .polynomial = true,
         .templateName = "EQUA213",
         .rows = {ShownRow(212, 1, kReadOnly), LowerRow(M::None), UpperRow(M::None), DensityRow(true),
                  integer(225, 1, 100, ITEM(PolynomialPointSize())), PenWidthRow(), Flag(271, ITEM(lockedInterval)),
                  Flag(272, ITEM(PointsAlwaysVisible()))},
         .finish = FollowLock},
        {.kind = 202,
         .templateName = "EQUA202",
         .rows = {FormulaRow(213, 2), LowerRow(M::Circles), UpperRow(M::Circles), DensityRow(true), PenWidthRow(),
                  Flag(272, ITEM(PositiveROnly()))}},
        {.kind = 203,
         .templateName = "EQUA203",
         .rows = {FormulaRow(211, 0), FormulaRow(212, 1), LowerRow(M::Circles), UpperRow(M::Circles),
                  ArrowPositionRow(), ArrowSizeRow(), DensityRow(true), PenWidthRow(), Flag(276, ITEM(PolarPair())),
                  Flag(271, ITEM(ArrowAtT()))},
         .dress = DressParametric},
        {.kind = 204,
         .templateName = "EQUA204",
         .rows = {FormulaRow(214, 3, kFormula, 272), ImplicitEquationRow(), PenWidthRow(),
                  Flag(271, ITEM(LongSearch())), Flag(273, ITEM(WatchTracing())), Flag(274, ITEM(windowLimit)),
                  Flag(272, ITEM(RestrictionActive()))},
         .implicitEquation = true},
        {.kind = 205,
         .templateName = "EQUA205",
         .rows = {FormulaRow(211, 0), FormulaRow(212, 1), FormulaRow(213, 2), FormulaRow(214, 3), ArrowSizeRow(),
                  PenWidthRow(), Flag(275, ITEM(EndpointMarkers())), StyleRadios(3), SegmentArrowRadios()},
         .endPoints = true,
         .dress = DressSegment},
        {.kind = 206,
         .templateName = "EQUA206",
         .rows = {ShownRow(212, 1, kReadOnly), LowerRow(M::CirclesAndArrows), UpperRow(M::CirclesAndArrows),
                  DensityRow(false), PenWidthRow(), Flag(271, ITEM(lockedInterval))},
         .finish = FollowLock,
         .help = false},
        {.kind = 207,
         .templateName = "EQUA207",
         .rows = {LowerRow(M::None), UpperRow(M::None), real(234, ITEM(CycloidStart())),
                  Number({.control = 235, .kind = BindKind::Real, .low = kBoundGap, .error = err::kValorPositivo},
                         ITEM(CycloidRadius())),
                  real(236, ITEM(CycloidArm())), DensityRow(false), PenWidthRow(), CycloidSideRadios()}},
        {.kind = 208,
         .templateName = "EQUA208",
         .rows = {FormulaRow(211, 0), FormulaRow(212, 1), FormulaRow(213, 2), PenWidthRow(), StyleRadios(3)}},
        {.kind = 209,
         .templateName = "EQUA309",
         .rows = {FormulaRow(211, 0), FormulaRow(212, 1, kSecondFormula), ShownRow(213, 2, kShownOnly),
                  PenWidthRow(true), Flag(275, ITEM(ShowComponents())), Flag(276, ITEM(ComponentsDotted())),
                  Flag(273, ITEM(ShowArc())), Flag(272, ITEM(ArcDotted())), Flag(277, ITEM(Thickened())),
                  StyleRadios(2, true)},
         .oneFormula = ComplexPoint,
         .dress = DressPoint},
        {.kind = 210,
         .templateName = "EQUA210",
         .rows = {FormulaRow(211, 0), FormulaRow(212, 1), FormulaRow(214, 3, kFormula, 272), DensityRow(false),
                  FieldLengthRow(), integer(226, 1, 100, ITEM(FieldRows())), PenWidthRow(),
                  Flag(272, ITEM(RestrictionActive())), FieldDisplayRadios(3), TimeDependentRow(),
                  Flag(274, ITEM(windowLimit))},
         .fieldColour = true},
        {.kind = 211,
         .templateName = "EQUA211",
         .rows = {FormulaRow(213, 2), FieldLengthRow(), integer(226, 1, 100, ITEM(FieldRows())), PenWidthRow(),
                  FieldDisplayRadios(2), Flag(274, ITEM(windowLimit))},
         .fieldColour = true},
        {.kind = 212,
         .templateName = "EQUA212",
         .rows = {FormulaRow(211, 0), FormulaRow(212, 1, kSecondFormula), Flag(276, ITEM(ConnectPoints())),
                  Flag(274, ITEM(windowLimit))},
         .oneFormula = ComplexRecursion,
         .dress = DressRecursion},
        {.kind = 215, .templateName = "EQUA215", .rows = {NumberListRow(), PenWidthRow()}, .dress = DressNumberList},
        {.kind = 218,
         .templateName = "EQUA218",
         .rows = {SeriesIndexRow(), FormulaRow(212, 1), integer(235, 1, 1000, ITEM(SeriesPointSize())),
                  integer(216, -32765, 32767, ITEM(SeriesFirstIndex())),
                  integer(217, -32765, 32767, ITEM(SeriesLastIndex()), NotBelow(216, 0)), PenWidthRow(),
                  Flag(276, ITEM(ConnectPoints())), Flag(272, ITEM(SeriesSizedPoints()))},
         .help = false},
    };
    std::vector<EquationLayout> layouts;
    // Each entry becomes one layout, in the table's order; FindEquationLayout returns the first
    // match.
    for (const KindRows& k : kinds) layouts.push_back(MakeLayout(k));
    return layouts;
}

}  // namespace zv
