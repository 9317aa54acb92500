#pragma once
// The drawers of the item kinds a plane shows. Kinds drawn elsewhere
// (cycloids) join this table when their drawers exist.
#include "plot/DrawerRegistry.h"

namespace zv {

const DrawerRegistry& PlaneDrawers();

// One item laid out and drawn by the plane's drawers, outside any window.
CurveDrawing DrawPlaneItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                           const CurveOptions& options = {}, const StopPoll& poll = {});

}  // namespace zv
