/*
 * Adapts the trajectory engine's drawers to the registry's drawing environment. Each drawer takes
 * the window's trajectory settings, or built-in defaults when the environment has none, and
 * converts them to world-unit tolerances at the map's horizontal pixel size. The implicit-curve
 * layout step drops stored components that no longer lie on the curve before searching again.
 */
#include "ode/OdeDrawers.h"

#include "base/Random.h"
#include "ode/FieldDrawer.h"
#include "ode/ImplicitTracer.h"

namespace zv {

const TrajectorySettings& DrawSettings(const ItemDrawEnv& env) {
    // A default-constructed static, so the returned reference stays valid after the call.
    static const TrajectorySettings builtIn;
    return env.trajectories ? *env.trajectories : builtIn;
}

TrajectoryTolerances DrawTolerances(const ItemDrawEnv& env) {
    return TolerancesFor(DrawSettings(env), env.map.PixelSizeX());
}

CurveDrawing DrawFieldCurves(const PlotItem& item, const ItemDrawEnv& env) {
    return DrawFieldItem(item, env, DrawSettings(env));
}

CurveDrawing DrawSequences(const PlotItem& item, const ItemDrawEnv& env) { return DrawRecursionItem(item, env); }

CurveDrawing DrawImplicitCurve(const PlotItem& item, const ItemDrawEnv& env) {
    return DrawImplicitItem(item, env.ft, env.map, DrawTolerances(env), env.options, env.poll);
}

void LayoutImplicitCurve(PlotItem& item, const ItemDrawEnv& env) {
    // Components traced before but no longer on the curve are discarded and the item is marked for
    // tracing again.
    if (!item.NeedsTracing() && !ComponentsOnCurve(item, env.ft, env.map)) {
        DiscardComponents(item);
        item.NeedsTracing() = 1;
    }
    // An empty poll makes the search ignore the stop key when the options do not ask for polling.
    const StopPoll none;
    SearchImplicitCurve(item, env.ft, env.map, DrawTolerances(env), env.options.pollKeys ? env.poll : none,
                        ProcessRandom());
}

}  // namespace zv
