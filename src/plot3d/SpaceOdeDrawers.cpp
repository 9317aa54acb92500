/*
 * Draws space fields and recursions through the shared ODE drawers, with a TrajectoryView built
 * from the 3D projection and the item's box. A point is drawn only where the projection shows it,
 * projects it, and the map contains it.
 */
#include "plot3d/SpaceOdeDrawers.h"

#include "ode/OdeDrawers.h"
#include "plot3d/SceneProjection.h"

namespace zv {
namespace {

const SceneProjection* SpaceProjection(const ItemDrawEnv& env) {
    return dynamic_cast<const SceneProjection*>(env.projection);
}

}  // namespace

TrajectoryView SpaceTrajectoryView(const PlotItem& item, const SceneProjection& projection, const WorldMap& map) {
    const SceneView& view = projection.View();
    return {SpaceRoom(item, view.boxLo, view.boxHi),
            [&projection, &map](const Vec3& p, WorldPoint& w) {
                // Both lambdas hold the projection and the map by reference, so the view must not
                // outlive them. The second lambda projects without the visibility and map checks.
                return projection.Shows(p) && projection.ToPlane(p, w) && map.Contains(w);
            },
            [&projection](const Vec3& p, WorldPoint& w) { return projection.ToPlane(p, w); }};
}

CurveDrawing DrawSpaceField(const PlotItem& item, const ItemDrawEnv& env) {
    const SceneProjection* projection = SpaceProjection(env);
    // The cast gives null when the environment's projection is not a SceneProjection; nothing is
    // drawn then.
    if (!projection) return {};
    return DrawFieldItem(item, env, DrawSettings(env), SpaceTrajectoryView(item, *projection, env.map));
}

CurveDrawing DrawSpaceRecursion(const PlotItem& item, const ItemDrawEnv& env) {
    const SceneProjection* projection = SpaceProjection(env);
    if (!projection) return {};
    return DrawRecursionItem(item, env, SpaceTrajectoryView(item, *projection, env.map));
}

}  // namespace zv
