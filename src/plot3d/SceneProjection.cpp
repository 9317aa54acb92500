/*
 * Projects points with the view's central projection, treating non-finite results as failures, and
 * shows a point when it is inside the box and not hidden, with the hidden test applied only while
 * a tester is lent.
 */
#include "plot3d/SceneProjection.h"

#include <cmath>

#include "plot3d/SightTest.h"
#include "plot3d/Vec3Math.h"

namespace zv {

bool SceneProjection::ToPlane(const Vec3& point, WorldPoint& out) const {
    out = ProjectPoint(view_, point);
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool SceneProjection::Shows(const Vec3& point) const {
    return InsideBox(point, view_.boxLo, view_.boxHi) && !(sight_ && sight_->IsPointHidden(point));
}

}  // namespace zv
