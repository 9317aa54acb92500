#include "plot2d/EquationForm.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "plot2d/CompileItem.h"
#include "plot2d/ItemKind.h"
#include "plot2d/MarkerSuffix.h"

namespace zv {
namespace {

constexpr Real kBoundGap = 1e-13L;
constexpr Real kSameReal = 1e-13L;

bool Is(const ItemRecord& r, ItemKind k) { return r.kind == KindCode(k); }

// Items whose bounds may carry end markers.
bool TakesMarkers(const ItemRecord& r) {
    return (Is(r, ItemKind::Explicit) && !r.IsPolynomial()) || Is(r, ItemKind::Polar) || Is(r, ItemKind::Parametric) ||
           Is(r, ItemKind::IndefiniteIntegral);
}

bool ComplexPoint(const ItemRecord& r) { return Is(r, ItemKind::Point) && r.PointForm() == 4; }
bool ComplexRecursion(const ItemRecord& r) { return Is(r, ItemKind::Recursion) && r.ComplexForm() != 0; }

// Kinds whose check box 272 is the restriction or "positive r".
bool RestrictionKind(const ItemRecord& r) {
    return Is(r, ItemKind::Polar) || Is(r, ItemKind::Implicit) || Is(r, ItemKind::VectorField);
}

std::vector<EquationLayout> BuildLayouts() {
    const int col = 208;
    return {
        {201, false, "EQUA201", {212, 221, 223, 227, 215}, {271, 272}, {}, {col}, true},
        {201, true, "EQUA213", {212, 221, 223, 227, 225, 215}, {271, 272}, {}, {col}, true},
        {202, false, "EQUA202", {213, 221, 223, 227, 215}, {272}, {}, {col}, true},
        {203, false, "EQUA203", {211, 212, 221, 223, 234, 235, 227, 215}, {276, 271}, {}, {col}, true},
        {204, false, "EQUA204", {218, 214, 227}, {271, 273, 274, 272}, {}, {col}, true},
        {205,
         false,
         "EQUA205",
         {211, 212, 213, 214, 235, 227},
         {275},
         {251, 252, 253, 254, 255, 256, 257},
         {col},
         true},
        {206, false, "EQUA206", {212, 221, 223, 227, 215}, {271}, {}, {col}, false},
        {207, false, "EQUA207", {221, 234, 223, 235, 236, 215, 227}, {}, {251, 252}, {col}, true},
        {208, false, "EQUA208", {211, 212, 213, 227}, {}, {251, 252, 253}, {col}, true},
        {209, false, "EQUA309", {211, 212, 213, 227}, {275, 276, 273, 272, 277}, {251, 252}, {col}, true},
        {210,
         false,
         "EQUA210",
         {211, 212, 214, 225, 226, 215, 227},
         {276, 272, 274},
         {251, 252, 253},
         {col, 209},
         true},
        {211, false, "EQUA211", {213, 225, 226, 227}, {274}, {251, 252}, {col, 209}, true},
        {212, false, "EQUA212", {211, 212}, {276, 274}, {}, {col}, true},
        {215, false, "EQUA215", {214, 227}, {}, {}, {col}, true},
        {218, false, "EQUA218", {212, 211, 216, 217, 235, 227}, {276, 272}, {}, {col}, false},
    };
}

// The formula fields of a kind, in slot order; the restriction slot is
// listed only while it is active.
std::vector<int> FormulaFieldsOfKind(const ItemRecord& r, bool restriction) {
    switch (static_cast<ItemKind>(r.kind)) {
        case ItemKind::Explicit: return r.IsPolynomial() ? std::vector<int>{} : std::vector<int>{212};
        case ItemKind::Polar: return {213};
        case ItemKind::Parametric: return {211, 212};
        case ItemKind::Implicit: return restriction ? std::vector<int>{214} : std::vector<int>{};
        case ItemKind::Segment: return {211, 212, 213, 214};
        case ItemKind::Line: return {211, 212, 213};
        case ItemKind::Point: return ComplexPoint(r) ? std::vector<int>{211} : std::vector<int>{211, 212};
        case ItemKind::VectorField: return restriction ? std::vector<int>{211, 212, 214} : std::vector<int>{211, 212};
        case ItemKind::SlopeField: return {213};
        case ItemKind::Recursion: return ComplexRecursion(r) ? std::vector<int>{211} : std::vector<int>{211, 212};
        case ItemKind::Series: return {211, 212};
        default: return {};
    }
}

// A derived item's formulas come from its source and are not edited.
std::vector<int> FormulaFields(const ItemRecord& r, bool restriction) {
    return r.derivation > 0 ? std::vector<int>{} : FormulaFieldsOfKind(r, restriction);
}

int RadioValue(const EquationForm& form, int first, int count, int current) {
    for (int i = 0; i < count; ++i)
        if (form.Checked(first + i)) return i;
    return current;
}

void SetRadios(EquationForm& form, int first, int count, int value) {
    for (int i = 0; i < count; ++i) form.checks[first + i] = (i == value);
}

std::string IntText(int value) { return std::to_string(value); }

bool Has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

// Sorts a field's value into the outcome and says whether reading goes on.
struct Reader {
    const EquationForm& form;
    FormulaTranslator& ft;
    EquationOutcome& out;

    bool Fail(ErrorCode e, int control) {
        out.error = e;
        out.focus = control;
        return false;
    }
    bool Number(int control, Real& value) {
        if (ErrorCode e = ft.EvaluateConstantText(form.Field(control), value)) return Fail(e, control);
        return true;
    }
    bool Int(int control, int32_t low, int32_t high, int32_t& value, std::string_view text) {
        if (ErrorCode e = ft.EvaluateBoundedInteger(text, low, high, value)) return Fail(e, control);
        return true;
    }
    bool Int(int control, int32_t low, int32_t high, int32_t& value) {
        return Int(control, low, high, value, form.Field(control));
    }
    // A bound with its optional end marker; a sign left over is not a number.
    bool Bound(int control, bool markers, Real& value, BoundMarker& marker) {
        std::string text = form.Field(control);
        marker = {};
        if (markers) text = CutMarkerSuffix(text, marker);
        if (text.find('@') != std::string::npos) return Fail(err::kNoEntiendo, control);
        if (ErrorCode e = ft.EvaluateConstantText(text, value)) return Fail(e, control);
        return true;
    }
};

bool Differs(Real a, Real b) { return !(std::fabs(a - b) <= kSameReal); }

template <class T>
using KindField = const T& (ItemFields::*)() const;

template <class T, std::size_t N>
bool AnyDiffers(const ItemRecord& a, const ItemRecord& b, const KindField<T> (&fields)[N]) {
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

}  // namespace

const std::string& EquationForm::Field(int control) const {
    static const std::string kEmpty;
    const auto it = fields.find(control);
    return it == fields.end() ? kEmpty : it->second;
}

bool EquationForm::Checked(int control) const {
    const auto it = checks.find(control);
    return it != checks.end() && it->second;
}

const std::vector<EquationLayout>& EquationLayouts() {
    static const std::vector<EquationLayout> layouts = BuildLayouts();
    return layouts;
}

const EquationLayout* FindEquationLayout(const ItemRecord& item) {
    for (const auto& layout : EquationLayouts())
        if (layout.kind == item.kind && layout.polynomial == item.IsPolynomial()) return &layout;
    return nullptr;
}

std::string FieldText(Real value, const NumberFormat& format) {
    std::string s = FormatNumber(value, format);
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string EquationCaption(const ItemRecord& item, bool polar) {
    if (!Is(item, ItemKind::Parametric)) return "";
    return polar ? std::string("r = f(t) , ") + "theta" + " = g(t)" : "x = f(t) , y = g(t)";
}

std::string_view EquationHelpTopic(const ItemRecord& item) {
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
    if (layout == nullptr) return form;
    const NumberFormat& fmt = context.format;
    const bool markers = TakesMarkers(item);
    for (int id : layout->edits) {
        std::string& text = form.fields[id];
        switch (id) {
            case 211:
            case 212:
            case 213:
            case 214: text = item.texts[id - 211]; break;
            case 215:
                text = IntText(item.density);
                if (item.densityAt && item.kind >= 201 && item.kind <= 203) text += "@";
                break;
            case 216: text = IntText(item.SeriesFirstIndex()); break;
            case 217: text = IntText(item.SeriesLastIndex()); break;
            case 218: text = item.texts[4]; break;
            case 221:
                text = FieldText(item.lower, fmt) + (markers ? MarkerSuffixText(item.LowerEndCircle(), item.LowerEndArrow()) : "");
                break;
            case 223:
                text = FieldText(item.upper, fmt) + (markers ? MarkerSuffixText(item.UpperEndCircle(), item.UpperEndArrow()) : "");
                break;
            case 225:
                text = item.IsPolynomial() ? IntText(item.PolynomialPointSize()) : FieldText(item.fieldLength / Real(10), fmt);
                break;
            case 226: text = IntText(item.FieldRows()); break;
            case 227: text = IntText(item.penWidth); break;
            case 234:
                text = FieldText(Is(item, ItemKind::Cycloid) ? item.CycloidStart() : item.ParametricArrowT(), fmt);
                break;
            case 235:
                if (Is(item, ItemKind::Cycloid))
                    text = FieldText(item.CycloidRadius(), fmt);
                else if (Is(item, ItemKind::Series))
                    text = IntText(item.SeriesPointSize());
                else
                    text = IntText(item.arrowSizeLess10 + 10);
                break;
            case 236: text = FieldText(item.CycloidArm(), fmt); break;
            default: break;
        }
    }
    form.fieldColour = Is(item, ItemKind::VectorField) || Is(item, ItemKind::SlopeField);
    form.colours = {item.colour2, item.colour3, item.colour, form.fieldColour ? item.TrajectoryColour() : int16_t(0)};
    auto check = [&form](int id, bool on) { form.checks[id] = on; };
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::Explicit:
            check(271, item.lockedInterval);
            check(272, item.IsPolynomial() ? item.PointsAlwaysVisible() : item.PeriodicExplicit());
            break;
        case ItemKind::Polar: check(272, item.PositiveROnly()); break;
        case ItemKind::Parametric:
            check(271, item.ArrowAtT());
            check(276, item.PolarPair());
            form.caption = EquationCaption(item, item.PolarPair());
            break;
        case ItemKind::Implicit:
            check(271, item.LongSearch());
            check(272, item.RestrictionActive());
            check(273, item.WatchTracing());
            check(274, item.windowLimit);
            break;
        case ItemKind::Segment:
            check(275, item.EndpointMarkers());
            // The style radios show the pen the item is drawn with: ChosenLineStyle of a
            // new item holds the field default, not a style the user chose.
            SetRadios(form, 251, 3, item.lineStyle);
            SetRadios(form, 254, 4, item.SegmentArrows() & 3);
            if (item.PolarForm()) form.labels = {{411, "r1 ="}, {412, "t1 ="}, {413, "r2 ="}, {414, "t2 ="}};
            if (!context.roomForTwoItems) form.disabled.push_back(275);
            break;
        case ItemKind::IndefiniteIntegral:
            check(271, item.lockedInterval);
            form.readOnly.push_back(212);
            break;
        case ItemKind::Cycloid: SetRadios(form, 251, 2, item.RollsLeft() ? 0 : 1); break;
        case ItemKind::Line: SetRadios(form, 251, 3, item.lineStyle); break;
        case ItemKind::Point:
            SetRadios(form, 251, 2, item.lineStyle != 0 ? 1 : 0);
            check(275, item.ShowComponents());
            check(276, item.ComponentsDotted());
            check(273, item.ShowArc());
            check(272, item.ArcDotted());
            check(277, item.Thickened());
            // The template serves 3D points too: a 2D point has no z.
            form.hidden = {213, 413};
            if (ComplexPoint(item)) {
                form.labels = {{411, "z ="}};
                form.hidden.insert(form.hidden.end(), {212, 412});
            } else if (item.PolarForm()) {
                form.labels = {{411, "r ="}, {412, "t ="}};
            }
            break;
        case ItemKind::VectorField:
            SetRadios(form, 251, 3, item.FieldDisplay());
            check(272, item.RestrictionActive());
            check(276, !item.fieldTimeFree);
            check(274, item.windowLimit);
            break;
        case ItemKind::SlopeField:
            SetRadios(form, 251, 2, item.FieldDisplay());
            check(274, item.windowLimit);
            break;
        case ItemKind::Recursion:
            check(276, item.ConnectPoints());
            check(274, item.windowLimit);
            if (ComplexRecursion(item)) {
                form.labels = {{411, std::string("nueva z") + " ="}};
                form.hidden = {212, 412};
            }
            break;
        case ItemKind::NumberList: form.labels = {{414, item.source >= 0 ? "t =" : "x = "}}; break;
        case ItemKind::Series:
            check(276, item.ConnectPoints());
            check(272, item.SeriesSizedPoints());
            break;
        default: break;
    }
    if (item.IsPolynomial()) form.readOnly.push_back(212);
    if (item.derivation > 0) {
        for (int id : FormulaFieldsOfKind(item, true)) form.readOnly.push_back(id);
        if (Is(item, ItemKind::Implicit)) form.readOnly.push_back(218);
    }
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
    Reader read{form, ft, out};
    auto fail = [&read, &out](ErrorCode e, int control) {
        read.Fail(e, control);
        return out;
    };
    ItemRecord r = item;  // the copy the dialog works on
    std::array<std::string, kItemTexts> texts = item.texts;
    auto present = [layout](int id) { return Has(layout->edits, id); };

    // 1. Colours and the check box the formulas depend on.
    r.colour2 = form.colours[0];
    r.colour3 = form.colours[1];
    r.colour = form.colours[2];
    if (Is(r, ItemKind::VectorField) || Is(r, ItemKind::SlopeField)) r.TrajectoryColour() = form.colours[3];
    if (RestrictionKind(r))
        (Is(r, ItemKind::Polar) ? r.PositiveROnly() : r.RestrictionActive()) = form.Checked(272) ? 1 : 0;

    // 2. A number list keeps its numbers as typed.
    if (Is(r, ItemKind::NumberList)) {
        if (form.Field(214).size() >= kItemTextCapacity) return fail(err::kDemasiado, 214);
        texts[3] = form.Field(214);
    }

    // 3. Formulas.
    for (int id : FormulaFields(r, r.RestrictionActive() != 0)) {
        const std::string& text = form.Field(id);
        if (text.size() >= kItemTextCapacity) return fail(err::kDemasiado, id);
        if (Is(r, ItemKind::Series) && id == 211) {
            if (text.size() != 1 || !std::isalpha(static_cast<unsigned char>(text[0])))
                return fail(err::kNoEntiendo, id);
        } else {
            Tree tree;
            if (ErrorCode e = ft.ParseFormula(text, tree)) return fail(e, id);
        }
        texts[id - 211] = text;
    }

    // 4. The implicit equation becomes "right-(left)".
    if (Is(r, ItemKind::Implicit) && r.derivation <= 0) {
        const std::string& equation = form.Field(218);
        std::string compiled;
        if (ErrorCode e = ImplicitEquationText(equation, compiled)) return fail(e, 218);
        Tree tree;
        if (ErrorCode e = ft.ParseFormula(compiled, tree)) return fail(e, 218);
        texts[4] = equation;
        texts[2] = compiled;
    }

    // 5. Bounds.
    if (present(221) && present(223)) {
        const bool markers = TakesMarkers(r);
        BoundMarker lo, hi;
        Real a = 0, b = 0;
        if (!read.Bound(221, markers, a, lo) || !read.Bound(223, markers, b, hi)) return out;
        if (b < a + kBoundGap) return fail(err::kDatosInconsistentes, 223);
        r.lower = a;
        r.upper = b;
        if (markers) {
            // Polar and parametric curves draw no arrows at their ends.
            const bool arrows = !Is(r, ItemKind::Polar) && !Is(r, ItemKind::Parametric);
            r.LowerEndCircle() = lo.circle;
            r.UpperEndCircle() = hi.circle;
            r.LowerEndArrow() = arrows ? lo.arrow : 0;
            r.UpperEndArrow() = arrows ? hi.arrow : 0;
        }
        if (Is(r, ItemKind::Explicit) && !r.IsPolynomial()) {
            r.PeriodStart() = a;
            r.PeriodLength() = b - a;
        }
    }

    // 6. The kind value.
    if (Is(r, ItemKind::Parametric) && form.Checked(271)) {
        Real t = 0;
        if (!read.Number(234, t)) return out;
        if (t < r.lower || t > r.upper) return fail(err::kFueraDeLimites, 234);
        r.arrowT = t;
        r.ParametricArrowT() = t;
    } else if (Is(r, ItemKind::Cycloid)) {
        if (!read.Number(234, r.CycloidStart())) return out;
    }

    // 7. Arrow size, series point size, cycloid radius and arm.
    if (present(235)) {
        int32_t n = 0;
        if (Is(r, ItemKind::Cycloid)) {
            Real radius = 0;
            if (!read.Number(235, radius)) return out;
            if (radius < kBoundGap) return fail(err::kValorPositivo, 235);
            r.CycloidRadius() = radius;
        } else if (Is(r, ItemKind::Series)) {
            if (!read.Int(235, 1, 1000, n)) return out;
            r.SeriesPointSize() = static_cast<int16_t>(n);
        } else {
            if (!read.Int(235, 1, 1000, n)) return out;
            r.arrowSizeLess10 = static_cast<int16_t>(n - 10);
        }
    }
    if (present(236) && !read.Number(236, r.CycloidArm())) return out;

    // 8. Whole numbers.
    if (present(215)) {
        bool at = false;
        std::string text = form.Field(215);
        if (r.kind >= 201 && r.kind <= 203) text = CutDensityAt(text, at);
        int32_t n = 0;
        if (!read.Int(215, -10000, 10000, n, text)) return out;
        if (n == 0) return fail(err::kFueraDeLimites, 215);
        r.density = static_cast<int16_t>(n);
        r.densityAt = at ? 1 : 0;
    }
    if (present(216) && present(217)) {
        int32_t lo = 0, hi = 0;
        if (!read.Int(216, -32765, 32767, lo) || !read.Int(217, -32765, 32767, hi)) return out;
        if (hi < lo) return fail(err::kDatosInconsistentes, 217);
        r.SeriesFirstIndex() = static_cast<int16_t>(lo);
        r.SeriesLastIndex() = static_cast<int16_t>(hi);
    }
    if (present(225)) {
        if (r.IsPolynomial()) {
            int32_t n = 0;
            if (!read.Int(225, 1, 100, n)) return out;
            r.PolynomialPointSize() = static_cast<int16_t>(n);
        } else {
            Real v = 0;
            if (!read.Number(225, v)) return out;
            if (!(v >= 0.1L && v <= 40)) return fail(err::kFueraDeLimites, 225);
            r.fieldLength = static_cast<int16_t>(RoundToInt(10 * v));
        }
    }
    if (present(226)) {
        int32_t n = 0;
        if (!read.Int(226, 1, 100, n)) return out;
        r.FieldRows() = static_cast<int16_t>(n);
    }
    int newDefaultWidth = 0;
    if (present(227)) {
        const std::string& full = form.Field(227);
        const std::size_t at = full.find('@');
        int32_t n = 0;
        if (!read.Int(227, 1, 30, n, std::string_view(full).substr(0, at))) return out;
        r.penWidth = static_cast<int16_t>(n);
        if (at != std::string::npos) newDefaultWidth = n;
    }

    // 9. Check boxes and radio buttons.
    auto flag = [&form](int id) -> uint8_t { return form.Checked(id) ? 1 : 0; };
    switch (static_cast<ItemKind>(r.kind)) {
        case ItemKind::Explicit:
            r.lockedInterval = flag(271);
            if (r.IsPolynomial()) {
                r.PointsAlwaysVisible() = flag(272);
            } else {
                r.PeriodicExplicit() = flag(272);
                // A periodic curve repeats over the whole view.
                if (r.PeriodicExplicit()) r.lockedInterval = 0;
            }
            break;
        case ItemKind::IndefiniteIntegral: r.lockedInterval = flag(271); break;
        case ItemKind::Parametric:
            r.ArrowAtT() = flag(271);
            r.PolarPair() = flag(276);
            break;
        case ItemKind::Implicit:
            r.LongSearch() = flag(271);
            r.WatchTracing() = flag(273);
            r.windowLimit = flag(274);
            break;
        case ItemKind::Segment:
            r.EndpointMarkers() = flag(275);
            r.ChosenLineStyle() = static_cast<int16_t>(RadioValue(form, 251, 3, r.ChosenLineStyle()));
            r.lineStyle = r.ChosenLineStyle();
            r.SegmentArrows() = static_cast<int16_t>(RadioValue(form, 254, 4, r.SegmentArrows() & 3));
            break;
        case ItemKind::Cycloid:
            r.RollsLeft() = static_cast<uint8_t>(RadioValue(form, 251, 2, r.RollsLeft() ? 0 : 1) == 0);
            r.CycloidInverseRadius() = 1 / r.CycloidRadius();
            r.CycloidArmRatio() = r.CycloidArm() / r.CycloidRadius();
            break;
        case ItemKind::Line:
            r.ChosenLineStyle() = static_cast<int16_t>(RadioValue(form, 251, 3, r.ChosenLineStyle()));
            r.lineStyle = r.ChosenLineStyle();
            break;
        case ItemKind::Point:
            r.ChosenLineStyle() = static_cast<int16_t>(RadioValue(form, 251, 2, r.ChosenLineStyle()));
            r.lineStyle = r.ChosenLineStyle();
            r.ShowComponents() = flag(275);
            r.ComponentsDotted() = flag(276);
            r.ShowArc() = flag(273);
            r.ArcDotted() = flag(272);
            r.Thickened() = flag(277);
            out.defaultPointSize = r.penWidth;
            break;
        case ItemKind::VectorField:
            r.FieldDisplay() = static_cast<int16_t>(RadioValue(form, 251, 3, r.FieldDisplay()));
            r.fieldTimeFree = flag(276) ? 0 : 1;
            r.windowLimit = flag(274);
            break;
        case ItemKind::SlopeField:
            r.FieldDisplay() = static_cast<int16_t>(RadioValue(form, 251, 2, r.FieldDisplay()));
            r.windowLimit = flag(274);
            break;
        case ItemKind::Recursion:
            r.ConnectPoints() = flag(276);
            r.windowLimit = flag(274);
            break;
        case ItemKind::Series:
            r.ConnectPoints() = flag(276);
            r.SeriesSizedPoints() = flag(272);
            break;
        default: break;
    }
    if (Is(r, ItemKind::Explicit) || Is(r, ItemKind::IndefiniteIntegral)) {
        if (r.lockedInterval) {
            r.tableStart = r.lower;
            r.tableEnd = r.upper;
        } else {
            r.lower = context.viewXMin;
            r.upper = context.viewXMax;
        }
    }

    // 10. What changed, then the write-back.
    int changes = 0;
    for (int slot = 0; slot < kItemTexts; ++slot)
        if (texts[slot] != item.texts[slot] && (slot != 4 || Is(r, ItemKind::Implicit))) changes |= kChangedFormulas;
    if (AttributesDiffer(r, item)) changes |= kChangedAttributes;
    if (GeometryDiffers(r, item)) changes |= kChangedGeometry;
    if (Is(r, ItemKind::Segment) && r.EndpointMarkers()) changes |= kSegmentEndPoints;
    if (changes) r.visible = 1;
    if (Is(r, ItemKind::Implicit)) {
        // Every confirmed edit traces the curve again; a changed equation
        // or restriction makes the old components worthless.
        r.NeedsTracing() = 1;
        if (changes & (kChangedFormulas | kChangedGeometry)) item.attachments.clear();
    }
    static_cast<ItemRecord&>(item) = r;
    item.texts = texts;
    out.changes = changes;
    out.defaultPenWidth = newDefaultWidth;
    return out;
}

}  // namespace zv
