#pragma once
// Differential equations and recursions in space (kinds 310 and 312): their
// trajectories and sequences integrated by the plane's engine in three
// components, each point projected through the 3D view and drawn where it
// lies inside the scene box and is not hidden.
#include "ode/FieldDrawer.h"
#include "plot/DrawerRegistry.h"

namespace zv {

class SceneProjection;

// Trajectories run in the room of the item's box ("clip trayectorias") or,
// without it, the scene box widened; points show as the projection says.
TrajectoryView SpaceTrajectoryView(const PlotItem& item, const SceneProjection& projection, const WorldMap& map);

// Kind 310: every trajectory record, in its record's pen. Nothing without
// the 3D window's projection.
CurveDrawing DrawSpaceField(const PlotItem& item, const ItemDrawEnv& env);
// Kind 312: the terms of every sequence, joined with "conectar puntos".
CurveDrawing DrawSpaceRecursion(const PlotItem& item, const ItemDrawEnv& env);

}  // namespace zv
