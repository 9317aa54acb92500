/*
 * Builds what the family, web and polynomial-point dialogs show by filling binding tables from an
 * item or point, with each number turned into field text through the given NumberFormat. It reads
 * the point dialog back through the same binding and the formula translator, then moves or adds a
 * defining point and refits the polynomial. It also removes a point, and composes the coefficient
 * window's title, file name and text from the item's fitted reals.
 */
#include "plot2d/ConstructionForms.h"

#include <cstdio>
#include <functional>

#include "plot2d/EquationForm.h"
#include "plot2d/Polynomial.h"

namespace zv {
namespace {

// The returned function refers to `format` and does not copy it, so it must not outlive the
// caller's format; each caller here uses it only within its own call.
std::function<std::string(Real)> Formatter(const NumberFormat& format) {
    return [&format](Real v) { return FieldText(v, format); };
}

}  // namespace

FamilyFields MakeFamilyFields(const ItemRecord& item, const NumberFormat& format) {
    ControlValues c;
    FillBinding(FamilyBinding(), item, Formatter(format), c);
    return FamilyFieldsOf(c);
}

std::string FamilyCaption(const PlotItem& item) { return std::string("familia") + " [" + item.texts[4]; }

WebFields MakeWebFields(const ItemRecord& item, const NumberFormat& format) {
    ControlValues c;
    FillBinding(WebBinding(), item, Formatter(format), c);
    return WebFieldsOf(c);
}

std::string WebCaption(const PlotItem& item) { return std::string("red") + " [" + item.texts[1] + "]"; }

// The table is built once, on the first call, and then shared; control 211 binds the point's x and
// control 212 its y, both read and written as reals.
const BindingTable<WorldPoint>& PolynomialPointBinding() {
    static const BindingTable<WorldPoint> table = {Bind({.control = 211, .kind = BindKind::Real}, &WorldPoint::x),
                                                   Bind({.control = 212, .kind = BindKind::Real}, &WorldPoint::y)};
    return table;
}

PolynomialPointFields MakePolynomialPointFields(WorldPoint p, const NumberFormat& format) {
    ControlValues c;
    FillBinding(PolynomialPointBinding(), p, Formatter(format), c);
    return {c.Field(211), c.Field(212)};
}

// The two fields are read through the binding and the translator before the item is touched, so a
// bad field returns its error with the item unchanged. `focus` receives the reader's focus on
// success as well as on failure. A negative `point` adds a point. An index beyond the degree, or
// beyond the stored points, returns kNadaQueMostrar; with degree 2, for example, only 0..2 are
// accepted. Otherwise the point is replaced with z set to 0 and the polynomial is refitted.
ErrorCode AcceptPolynomialPoint(PlotItem& item, int point, const PolynomialPointFields& fields, FormulaTranslator& ft,
                                int* focus) {
    ControlValues c;
    c.fields = {{211, fields.x}, {212, fields.y}};
    WorldPoint p;
    const BindingOutcome read = ReadBinding(PolynomialPointBinding(), c, TranslatorReader(ft), p);
    if (focus) *focus = read.focus;
    if (read.error != err::kOk) return read.error;
    const int count = item.PolynomialDegree() + 1;
    if (point < 0) return AddPolynomialPoint(item, {p.x, p.y});
    if (point >= count || point >= static_cast<int>(item.points.size())) return err::kNadaQueMostrar;
    item.points[static_cast<std::size_t>(point)] = {p.x, p.y, 0};
    FitPolynomial(item);
    return err::kOk;
}

// Accepts indexes 0 through the degree inclusive; a degree-3 polynomial allows 0..3, and a
// negative index fails with kNadaQueMostrar.
ErrorCode DeletePolynomialPoint(PlotItem& item, int point) {
    if (point < 0 || point > item.PolynomialDegree()) return err::kNadaQueMostrar;
    return RemovePolynomialPoint(item, point);
}

std::string PolynomialCoefficientsTitle(const PlotItem& item) { return "coefficients de " + item.texts[4]; }

std::string PolynomialCoefficientsName(const PlotItem& item) {
    return "lagrange" + std::to_string(item.PolynomialSerial()) + ".txt";
}

// Writes one CRLF-ended line for each coefficient k from 0 up to the degree, and also stops at the
// last stored real. Each number is printed 18 wide with 16 decimals, so 1.5 at k = 0 gives "x^0 :
// 1.5000000000000000".
std::string PolynomialCoefficientsText(const PlotItem& item) {
    std::string text;
    const int degree = item.PolynomialDegree();
    for (int k = 0; k <= degree && k < static_cast<int>(item.reals.size()); ++k) {
        char number[64];
        std::snprintf(number, sizeof number, "%18.16Lf",
                      static_cast<long double>(item.reals[static_cast<std::size_t>(k)]));
        text += "x^" + std::to_string(k) + " :  " + number + "\r\n";
    }
    return text;
}

}  // namespace zv
