/*
 * Binds plane item kind codes 201 to 215 to their drawer functions, some with a layout step, in
 * one registry built on first use. The small wrappers adapt drawers that take separate arguments
 * to the registry's item-and-environment form. DrawPlaneItem bundles translator, map, options and
 * stop poll into one environment, runs the layout for the item's kind and then draws it.
 */
#include "plot2d/PlaneDrawers.h"

#include "analysis/IndefiniteIntegral.h"
#include "analysis/Roulette.h"
#include "ode/OdeDrawers.h"

#include "plot2d/CurveSampler.h"
#include "plot2d/PointDrawer.h"
#include "plot2d/StraightDrawer.h"

namespace zv {
namespace {

using Env = ItemDrawEnv;

// Only the curve wrapper passes the stop poll on, so only sampled curves can be stopped part way.
CurveDrawing Curve(const PlotItem& p, const Env& e) { return SampleCurve(p, e.ft, e.map, e.options, e.poll); }
CurveDrawing Segment(const PlotItem& p, const Env& e) { return DrawSegmentItem(p, e.ft, e.map, e.options); }
CurveDrawing Line(const PlotItem& p, const Env& e) { return DrawLineItem(p, e.ft, e.map, e.options); }
CurveDrawing Point(const PlotItem& p, const Env& e) { return DrawPointItem(p, e.ft, e.map, e.options); }
CurveDrawing NumberList(const PlotItem& p, const Env& e) { return DrawNumberListItem(p, e.ft, e.map, e.options); }

// Layouts take the item by non-const reference, so they can write into it before drawing.
void SegmentLayout(PlotItem& p, const Env& e) { LayoutSegmentItem(p, e.ft); }
void LineLayout(PlotItem& p, const Env& e) { LayoutLineItem(p, e.ft, e.map); }

}  // namespace

const DrawerRegistry& PlaneDrawers() {
    // A function-local static is built once on first call; kinds 201 to 203 share the curve
    // sampler and 210 and 211 share the field drawer.
    static const DrawerRegistry drawers{
        {201, Curve},
        {202, Curve},
        {203, Curve},
        {204, DrawImplicitCurve, LayoutImplicitCurve},
        {205, Segment, SegmentLayout},
        {206, DrawIndefiniteIntegralItem},
        {207, DrawCycloidItem},
        {208, Line, LineLayout},
        {209, Point},
        {210, DrawFieldCurves},
        {211, DrawFieldCurves},
        {212, DrawSequences},
        {215, NumberList},
    };
    return drawers;
}

CurveDrawing DrawPlaneItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& options,
                           const StopPoll& poll) {
    const ItemDrawEnv env{ft, map, options, poll};
    // Layout runs first so that the drawer reads whatever the layout wrote into the item.
    PlaneDrawers().Layout(item, env);
    return PlaneDrawers().Draw(item, env);
}

}  // namespace zv
