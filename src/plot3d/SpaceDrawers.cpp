/*
 * Maps kinds 310 and 312 to their drawers, in a table built once.
 */
#include "plot3d/SpaceDrawers.h"

#include "plot3d/SpaceOdeDrawers.h"

namespace zv {

const DrawerRegistry& SpaceDrawers() {
    static const DrawerRegistry drawers{
        {310, DrawSpaceField},
        {312, DrawSpaceRecursion},
    };
    return drawers;
}

}  // namespace zv
