#pragma once
// What the family, web and polynomial-point dialogs show for an item, and the
// point dialog's buttons. Defining and removing families and webs is in
// FamilyWeb.h; fitting the polynomial in Polynomial.h.
#include <string>

#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "layers/WorldMap.h"
#include "plot2d/FamilyWeb.h"
#include "plot/PlotItem.h"

namespace zv {

// The family dialog's fields for the item's current (or default) family.
FamilyFields MakeFamilyFields(const ItemRecord& item, const NumberFormat& format);
std::string FamilyCaption(const PlotItem& item);

// The web dialog's fields; a web driven by a parameter shows that letter.
WebFields MakeWebFields(const ItemRecord& item, const NumberFormat& format);
std::string WebCaption(const PlotItem& item);

// The point dialog of polynomial editing ("LAGPT"): x in 211, y in 212.
struct PolynomialPointFields {
    std::string x;
    std::string y;
};
PolynomialPointFields MakePolynomialPointFields(WorldPoint p, const NumberFormat& format);
const BindingTable<WorldPoint>& PolynomialPointBinding();

// OK: moves defining point `point` to the typed place, or adds a point there
// when `point` is -1, and refits. On an error nothing changes and `focus`
// (when given) receives the failing field.
ErrorCode AcceptPolynomialPoint(PlotItem& item, int point, const PolynomialPointFields& fields, FormulaTranslator& ft,
                                int* focus = nullptr);
// "borrar": removes the point the dialog was opened on; 10 when it was
// opened on an empty place.
ErrorCode DeletePolynomialPoint(PlotItem& item, int point);

// "Ver ecuación": the coefficient window's title, file name and text.
std::string PolynomialCoefficientsTitle(const PlotItem& item);
std::string PolynomialCoefficientsName(const PlotItem& item);
std::string PolynomialCoefficientsText(const PlotItem& item);

}  // namespace zv
