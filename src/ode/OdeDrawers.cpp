#include "ode/OdeDrawers.h"

#include "base/Random.h"
#include "ode/ImplicitTracer.h"

namespace zv {

TrajectoryTolerances DrawTolerances(const ItemDrawEnv& env) {
    return TolerancesFor(TrajectorySettings{}, env.map.PixelSizeX());
}

CurveDrawing DrawImplicitCurve(const PlotItem& item, const ItemDrawEnv& env) {
    return DrawImplicitItem(item, env.ft, env.map, DrawTolerances(env), env.options, env.poll);
}

void LayoutImplicitCurve(PlotItem& item, const ItemDrawEnv& env) {
    const StopPoll none;
    SearchImplicitCurve(item, env.ft, env.map, DrawTolerances(env), env.options.pollKeys ? env.poll : none,
                        ProcessRandom());
}

}  // namespace zv
