/*
 * Implements the equation dialog without a window. The layout table from EquationRows is built
 * once and looked up by kind and polynomial flag. MakeEquationForm fills an EquationForm from the
 * item through the layout's binding rows. AcceptEquationForm reads the form back into a working
 * copy, runs the kind's finish step, and compares the copy with the item to get the change bits.
 * Only then does it write the record and texts into the item. Helpers supply captions, help topics
 * and colour-chooser titles by kind.
 */
#include "plot2d/EquationForm.h"

#include <cmath>

#include "plot/CompileItem.h"
#include "plot/ItemKind.h"
#include "plot2d/EquationRows.h"

namespace zv {
namespace {

// Reals that differ by no more than 1e-13 are not counted as a change.
constexpr Real kSameReal = 1e-13L;

bool Is(const ItemRecord& r, ItemKind k) { return r.kind == KindCode(k); }

// The working copy carries the record, the texts and the view's x range, which FollowLock uses for
// an unlocked interval.
EquationWork WorkOn(const PlotItem& item, const EquationContext& context) {
    EquationWork w;
    w.r = item;
    w.texts = item.texts;
    w.viewXMin = context.viewXMin;
    w.viewXMax = context.viewXMax;
    return w;
}

// Which rows a reading leaves out: fields only shown, a derived item's
// formulas (they come from its source), a complex variant's second formula.
std::function<bool(const BindingSpec&)> RowsNotRead(const EquationLayout& layout, const ItemRecord& item) {
    // Read-only and shown-only rows are never read. Formula rows are skipped for derived items. A
    // second formula is also skipped when the layout's oneFormula accepts the item, for example a
    // complex point.
    const bool derived = item.derivation > 0;
    const bool one = layout.oneFormula && layout.oneFormula(item);
    return [derived, one](const BindingSpec& spec) {
        switch (spec.group) {
            case rowgroup::kReadOnly:
            case rowgroup::kShownOnly: return true;
            case rowgroup::kFormula: return derived;
            case rowgroup::kSecondFormula: return derived || one;
            default: return false;
        }
    };
}

// The fields a reading leaves out that the dialog shows read-only.
std::vector<int> ReadOnlyFields(const EquationLayout& layout, const ItemRecord& item) {
    // These conditions differ from RowsNotRead: shown-only rows are not listed, and a second
    // formula is listed only for a derived item that oneFormula does not accept.
    const bool derived = item.derivation > 0;
    const bool one = layout.oneFormula && layout.oneFormula(item);
    std::vector<int> ids;
    for (const auto& row : layout.rows->rows) {
        const int group = row.spec.group;
        if (group == rowgroup::kReadOnly || (derived && group == rowgroup::kFormula) ||
            (derived && !one && group == rowgroup::kSecondFormula))
            ids.push_back(row.spec.control);
    }
    return ids;
}

// Written as a negated <= so that a NaN difference counts as a change.
bool Differs(Real a, Real b) { return !(std::fabs(a - b) <= kSameReal); }

// A pointer to a const accessor of ItemFields. The accessors are called on ItemRecord values, so
// kind-specific fields compare by accessor.
template <class T>
using KindField = const T& (ItemFields::*)() const;

template <class T, std::size_t N>
bool AnyDiffers(const ItemRecord& a, const ItemRecord& b, const KindField<T> (&fields)[N]) {
    // Values are compared exactly, which suits the integer and flag accessors passed here; reals
    // use Differs below.
    for (KindField<T> field : fields)
        if ((a.*field)() != (b.*field)()) return true;
    return false;
}

// Fields whose change only needs the item redrawn.
bool AttributesDiffer(const ItemRecord& a, const ItemRecord& b) {
    static constexpr KindField<int16_t> kKindWords[] = {
        &ItemFields::FieldDisplay, &ItemFields::ChosenLineStyle, &ItemFields::FieldRows,
        &ItemFields::PolynomialPointSize, &ItemFields::TrajectoryColour, &ItemFields::SeriesPointSize,
        &ItemFields::SegmentArrows};
    // Any of these differing sets only kChangedAttributes in Changes.
    return a.colour2 != b.colour2 || a.colour3 != b.colour3 || a.colour != b.colour || a.penWidth != b.penWidth ||
           a.lineStyle != b.lineStyle || a.fieldLength != b.fieldLength || a.resolution1 != b.resolution1 ||
           a.resolution2 != b.resolution2 || a.arrowSizeLess10 != b.arrowSizeLess10 || AnyDiffers(a, b, kKindWords);
}

// Everything else the dialog can change.
bool GeometryDiffers(const ItemRecord& a, const ItemRecord& b) {
    static constexpr KindField<int16_t> kKindWords[] = {&ItemFields::SeriesFirstIndex, &ItemFields::SeriesLastIndex};
    static constexpr KindField<uint8_t> kKindFlags[] = {
        &ItemFields::PositiveROnly,    &ItemFields::RestrictionActive, &ItemFields::PointsAlwaysVisible,
        &ItemFields::ArcDotted,        &ItemFields::LongSearch,        &ItemFields::RollsLeft,
        &ItemFields::Thickened,        &ItemFields::SeriesSizedPoints, &ItemFields::PeriodicExplicit,
        &ItemFields::WatchTracing,     &ItemFields::ShowArc,           &ItemFields::ArrowAtT,
        &ItemFields::PolarForm,        &ItemFields::EndpointMarkers,   &ItemFields::ShowComponents,
        &ItemFields::PolarPair,        &ItemFields::ComponentsDotted,  &ItemFields::ConnectPoints};
    if (a.density != b.density || a.lockedInterval != b.lockedInterval || a.densityAt != b.densityAt ||
        a.windowLimit != b.windowLimit || a.fieldTimeFree != b.fieldTimeFree || AnyDiffers(a, b, kKindWords) ||
        AnyDiffers(a, b, kKindFlags))
        return true;
    // Record reals are compared with the 1e-13 tolerance, while the integer and flag fields above
    // are compared exactly.
    const Real ItemRecord::*reals[] = {&ItemRecord::tableStart, &ItemRecord::tableEnd, &ItemRecord::lower,
                                       &ItemRecord::lower2,     &ItemRecord::upper,    &ItemRecord::upper2,
                                       &ItemRecord::arrowT};
    for (auto field : reals)
        if (Differs(a.*field, b.*field)) return true;
    static constexpr KindField<Real> kKindReals[] = {
        &ItemFields::ParametricArrowT, &ItemFields::CycloidStart,     &ItemFields::CycloidRadius,
        &ItemFields::CycloidArm,       &ItemFields::LowerEndArrow,    &ItemFields::UpperEndArrow,
        &ItemFields::PeriodStart,      &ItemFields::PeriodLength,     &ItemFields::CycloidInverseRadius,
        &ItemFields::CycloidArmRatio,  &ItemFields::LowerEndCircle,   &ItemFields::UpperEndCircle};
    for (KindField<Real> field : kKindReals)
        if (Differs((a.*field)(), (b.*field)())) return true;
    return false;
}

// The bits combine: a changed formula together with a changed colour gives 1 | 2 = 3. Text slot 4
// counts only for the implicit layout.
int Changes(const EquationLayout& layout, const EquationWork& w, const PlotItem& item) {
    int changes = 0;
    for (int slot = 0; slot < kItemTexts; ++slot)
        if (w.texts[slot] != item.texts[slot] && (slot != 4 || layout.implicitEquation)) changes |= kChangedFormulas;
    if (AttributesDiffer(w.r, item)) changes |= kChangedAttributes;
    if (GeometryDiffers(w.r, item)) changes |= kChangedGeometry;
    // The endpoint bit is set whenever a segment's box is checked, even if it was already checked.
    if (layout.endPoints && w.r.EndpointMarkers()) changes |= kSegmentEndPoints;
    return changes;
}

}  // namespace

const std::vector<EquationLayout>& EquationLayouts() {
    // A function-local static, so the table is built on the first call only and the returned
    // reference stays valid.
    static const std::vector<EquationLayout> layouts = BuildEquationLayouts();
    return layouts;
}

const EquationLayout* FindEquationLayout(const ItemRecord& item) {
    for (const auto& layout : EquationLayouts())
        if (layout.kind == item.kind && layout.polynomial == item.IsPolynomial()) return &layout;
    return nullptr;
}

std::string FieldText(Real value, const NumberFormat& format) {
    std::string s = FormatNumber(value, format);
    // Only leading spaces are removed; a text that is all spaces gives an empty string.
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string EquationCaption(const ItemRecord& item, bool polar) {
    // Any kind other than parametric gets an empty caption, so the template's own caption stays.
    if (!Is(item, ItemKind::Parametric)) return "";
    return polar ? std::string("r = f(t) , ") + "theta" + " = g(t)" : "x = f(t) , y = g(t)";
}

std::string_view EquationHelpTopic(const ItemRecord& item) {
    // Explicit items choose one of two topics by their polynomial flag, and points and number
    // lists share a topic. Kinds not listed return an empty view. Every returned view refers to a
    // string literal, so it stays valid.
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::Explicit:
            return item.IsPolynomial() ? "polin\xF3mica"
                                       : "expl\xED"
                                         "cita";
        case ItemKind::Polar: return "polar";
        case ItemKind::Parametric: return "param\xE9trica";
        case ItemKind::Implicit:
            return "impl\xED"
                   "cita";
        case ItemKind::Segment: return "segmento";
        case ItemKind::Cycloid: return "cicloides";
        case ItemKind::Line: return "recta";
        case ItemKind::Point:
        case ItemKind::NumberList: return "formas";
        case ItemKind::VectorField: return "dx/dt";
        case ItemKind::SlopeField: return "dy/dx";
        case ItemKind::Recursion: return "recursi\xF3n";
        default: return "";
    }
}

std::string_view CurveColourTitle(int16_t kind) {
    // The switch runs before the range test, so 309 and 315 keep their own titles even though they
    // lie within 301..317.
    switch (kind) {
        case 208: return "recta";
        case 209:
        case 309: return "punto";
        case 205: return "segmento";
        case 315: return "plano";
        default: break;
    }
    if (kind >= 301 && kind <= 317) return "superficie";
    return "curva";
}

EquationForm MakeEquationForm(const PlotItem& item, const EquationContext& context) {
    EquationForm form;
    const EquationLayout* layout = FindEquationLayout(item);
    // A kind without a layout gets a default, empty form.
    if (layout == nullptr) return form;
    // Each real field is formatted with the window's number format, without leading padding.
    FillBinding(layout->rows->rows, WorkOn(item, context), [&context](Real v) { return FieldText(v, context.format); },
                form);
    form.fieldColour = layout->fieldColour;
    // The fourth slot carries the trajectory colour only when the layout has a field colour, and
    // is 0 otherwise.
    form.colours = {item.colour2, item.colour3, item.colour, form.fieldColour ? item.TrajectoryColour() : int16_t(0)};
    // The dress hook runs after the fill, so its labels, hidden and disabled controls apply on top
    // of the template.
    if (layout->dress) layout->dress(item, context, form);
    form.readOnly = ReadOnlyFields(*layout, item);
    return form;
}

EquationOutcome AcceptEquationForm(PlotItem& item, const EquationForm& form, FormulaTranslator& ft,
                                   const EquationContext& context) {
    EquationOutcome out;
    const EquationLayout* layout = FindEquationLayout(item);
    if (layout == nullptr) {
        out.error = err::kNoPuedoEditar;
        return out;
    }
    // The binding rows store the parsed formula trees into this object through w.parsed; it is
    // handed to the caller in the outcome.
    auto parsed = std::make_shared<ParsedTexts>();
    EquationWork w = WorkOn(item, context);
    w.parsed = parsed.get();
    // The colours are copied into the working record before reading, so a changed colour shows up
    // in AttributesDiffer.
    w.r.colour2 = form.colours[0];
    w.r.colour3 = form.colours[1];
    w.r.colour = form.colours[2];
    if (layout->fieldColour) w.r.TrajectoryColour() = form.colours[3];

    const EquationRows& rows = *layout->rows;
    // Reading stops at the first error. Only w has been written by then, so the item is unchanged
    // on every error return.
    const BindingOutcome read = ReadBinding(rows.rows, form, TranslatorReader(ft), w, ErrorStyle::Plain,
                                            RowsNotRead(*layout, item));
    if (read.error != err::kOk) {
        out.error = read.error;
        out.focus = read.focus;
        return out;
    }
    // The finish hook runs once every row is stored, because it needs the final values (FollowLock
    // reads the lock flag and both bounds).
    if (rows.finish) rows.finish(w);

    const int changes = Changes(*layout, w, item);
    // Any change makes the item visible again.
    if (changes) w.r.visible = 1;
    if (layout->implicitEquation) {
        // Every confirmed edit traces the curve again; a changed equation
        // or restriction makes the old components worthless.
        w.r.NeedsTracing() = 1;
        // The traced components are cleared only for formula or geometry changes; an
        // attribute-only edit keeps them.
        if (changes & (kChangedFormulas | kChangedGeometry)) item.attachments.clear();
    }
    // Only the ItemRecord part of the item is assigned. Other PlotItem members, apart from the
    // texts set next, keep their values.
    static_cast<ItemRecord&>(item) = w.r;
    item.texts = w.texts;
    out.changes = changes;
    out.defaultPenWidth = w.newDefaultWidth;
    out.defaultPointSize = w.newDefaultPointSize;
    out.parsed = std::move(parsed);
    return out;
}

}  // namespace zv
