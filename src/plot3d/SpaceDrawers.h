#pragma once
// The drawers of the 3D window's items that are not meshed surfaces (those
// the window draws itself, fast or slow), by kind.
#include "plot/DrawerRegistry.h"

namespace zv {

const DrawerRegistry& SpaceDrawers();

}  // namespace zv
