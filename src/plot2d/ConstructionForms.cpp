#include "plot2d/ConstructionForms.h"

#include <cstdio>
#include <cstdlib>

#include "plot2d/EquationForm.h"
#include "plot2d/Polynomial.h"

namespace zv {
namespace {

constexpr int kWebLetters = 23;  // A..W

}  // namespace

FamilyFields MakeFamilyFields(const ItemRecord& item, const NumberFormat& format) {
    FamilyFields f;
    const int letter = (item.familyParameter >= 1 && item.familyParameter <= 17) ? item.familyParameter : 1;
    f.letter = std::string(1, static_cast<char>('A' + letter - 1));
    f.minimum = FieldText(item.familyMin, format);
    f.maximum = FieldText(item.familyMax, format);
    f.steps = std::to_string(std::abs(static_cast<int>(item.familySteps)));
    f.delay = std::to_string(item.familyDelay);
    f.watch = item.familySteps < 0;
    return f;
}

std::string FamilyCaption(const PlotItem& item) { return std::string("familia") + " [" + item.texts[4]; }

WebFields MakeWebFields(const ItemRecord& item, const NumberFormat& format) {
    WebFields w;
    w.constantSeed = item.WebSeedSource() <= 0;
    w.seed = FieldText(item.WebSeed(), format);
    // A constant seed remembers the combo row as its bitwise complement.
    const int row = w.constantSeed ? ~static_cast<int>(item.WebSeedSource()) : item.WebSeedSource() - 1;
    w.parameterIndex = (row >= 0 && row < kWebLetters) ? row : 0;
    w.steps = std::to_string(item.webSteps);
    w.arrowSize = std::to_string(item.arrowSizeLess10 + 10);
    w.arrows = item.WebArrows() != 0;
    w.initialSegment = item.WebInitialSegment() != 0;
    return w;
}

std::string WebCaption(const PlotItem& item) { return std::string("red") + " [" + item.texts[1] + "]"; }

PolynomialPointFields MakePolynomialPointFields(WorldPoint p, const NumberFormat& format) {
    return {FieldText(p.x, format), FieldText(p.y, format)};
}

ErrorCode AcceptPolynomialPoint(PlotItem& item, int point, const PolynomialPointFields& fields, FormulaTranslator& ft,
                                int* focus) {
    Real x = 0, y = 0;
    int failed = 0;
    ErrorCode e = ft.EvaluateConstantText(fields.x, x);
    if (e) failed = 211;
    if (!e && (e = ft.EvaluateConstantText(fields.y, y))) failed = 212;
    if (!e) {
        const int count = item.PolynomialDegree() + 1;
        if (point < 0) {
            e = AddPolynomialPoint(item, {x, y});
        } else if (point < count && point < static_cast<int>(item.points.size())) {
            item.points[static_cast<std::size_t>(point)] = {x, y, 0};
            FitPolynomial(item);
        } else {
            e = err::kNadaQueMostrar;
        }
    }
    if (focus) *focus = failed;
    return e;
}

ErrorCode DeletePolynomialPoint(PlotItem& item, int point) {
    if (point < 0 || point > item.PolynomialDegree()) return err::kNadaQueMostrar;
    return RemovePolynomialPoint(item, point);
}

std::string PolynomialCoefficientsTitle(const PlotItem& item) { return "coefficients de " + item.texts[4]; }

std::string PolynomialCoefficientsName(const PlotItem& item) {
    return "lagrange" + std::to_string(item.PolynomialSerial()) + ".txt";
}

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
