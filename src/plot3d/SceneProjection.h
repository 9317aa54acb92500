#pragma once
// How the items of a 3D window reach its plane: the central projection of
// its view, and which points of space are shown at all (inside the scene box
// and not hidden by a surface). The window owns one; while it paints, the
// line-of-sight tester of that paint is lent to it.
#include "plot/DrawerRegistry.h"
#include "plot3d/SceneView.h"

namespace zv {

class SightTester;

class SceneProjection final : public ItemProjection {
public:
    explicit SceneProjection(const SceneView& view) : view_(view) {}

    bool ToPlane(const Vec3& point, WorldPoint& out) const override;
    // Inside the scene box, and not hidden while a sight tester is lent.
    bool Shows(const Vec3& point) const;

    const SceneView& View() const { return view_; }
    void LendSight(SightTester* sight) { sight_ = sight; }

private:
    const SceneView& view_;
    SightTester* sight_ = nullptr;
};

// Lends a sight tester to the projection for one paint.
class LentSight {
public:
    LentSight(SceneProjection& projection, SightTester& sight) : projection_(projection) {
        projection_.LendSight(&sight);
    }
    ~LentSight() { projection_.LendSight(nullptr); }
    LentSight(const LentSight&) = delete;
    LentSight& operator=(const LentSight&) = delete;

private:
    SceneProjection& projection_;
};

}  // namespace zv
