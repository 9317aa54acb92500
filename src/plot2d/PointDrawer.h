#pragma once
// Points (kind 209) and number lists (kind 215): a disc per point, sized from
// the pen width by the marker rule, over the optional projections onto the
// axes and, for a point in polar form, the arc from the x axis to it.
#include "plot2d/CurveSampler.h"

namespace zv {

// The disc is a circle marker: filled with the item's colour, or with the
// background ("circulo", line style not 0). The projections onto the axes
// are the drawing's runs, drawn with its pen (dotted when asked); the arc of
// a polar point goes into the second stroke set (webPen / web), which the
// painter draws with a pen of its own, so the two can differ in style. A
// point whose coordinates are undefined draws nothing.
CurveDrawing DrawPointItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                           const CurveOptions& options = {});

// One disc per stored number of the list within [ListFrom, ListTo], the
// number assigned to the list's letter (ListLetter) and the point taken
// from the copied x and y trees. The letter's slot is restored afterwards.
CurveDrawing DrawNumberListItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                                const CurveOptions& options = {});

// The defining points of an interpolating polynomial, as filled discs of
// the item's colour whose size is the polynomial's PolynomialPointSize.
CurveDrawing DrawPolynomialPoints(const PlotItem& item, const WorldMap& map, const CurveOptions& options = {});

}  // namespace zv
