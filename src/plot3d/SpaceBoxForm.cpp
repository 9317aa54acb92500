/*
 * Builds the shared six-field binding for a space box and applies what the axis-length and
 * item-box dialogs change. The binding rows read and write one coordinate each through pointers to
 * members. Each maximum is checked against the field before it. Lock, unlock and apply each report
 * whether anything changed, so the caller can tell when a redraw is needed.
 */
#include "plot3d/SpaceBoxForm.h"

#include <cmath>

#include "plot3d/SurfaceKinds.h"

namespace zv {
namespace {

constexpr int16_t kImplicitSurface = 305;
constexpr int16_t kLastPlainKind = 309;

BindingRow<SpaceBox> Corner(int control, Vec3 SpaceBox::*corner, Real Vec3::*axis, bool upper) {
    BindingSpec spec{.control = control};
    // A maximum's control follows its minimum's, so control - 1 is the matching minimum.
    if (upper) spec.check = NotBelow(control - 1, kCoordEps, err::kDatosInconsistentes);
    return {std::move(spec), [corner, axis](const SpaceBox& b, BoundValue& v) { v.real = b.*corner.*axis; },
            [corner, axis](SpaceBox& b, BoundValue&& v) { b.*corner.*axis = v.real; }};
}

bool Same(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool Near(const Vec3& a, const Vec3& b) {
    return std::fabs(a.x - b.x) < kEps && std::fabs(a.y - b.y) < kEps && std::fabs(a.z - b.z) < kEps;
}

}  // namespace

const BindingTable<SpaceBox>& SpaceBoxBinding() {
    // Built once on first use and shared by every later call.
    static const BindingTable<SpaceBox> table = [] {
        BindingTable<SpaceBox> t;
        // Controls run x min, x max, y min, y max, z min, z max from kXMin.
        int control = spacebox::kXMin;
        for (Real Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            t.push_back(Corner(control++, &SpaceBox::lo, axis, false));
            t.push_back(Corner(control++, &SpaceBox::hi, axis, true));
        }
        return t;
    }();
    return table;
}

SpaceBox AxisEnds(const SceneView& v) { return {v.axisNegative, v.axisPositive}; }

bool LockAxisEnds(SceneView& v, const SpaceBox& ends) {
    // A change is reported unless the ends were already locked with exactly equal values.
    const bool same = v.axisLengthsLocked && Same(v.axisNegative, ends.lo) && Same(v.axisPositive, ends.hi);
    v.axisNegative = ends.lo;
    v.axisPositive = ends.hi;
    v.axisLengthsLocked = true;
    return !same;
}

bool UnlockAxisEnds(SceneView& v) {
    const bool was = v.axisLengthsLocked;
    v.axisLengthsLocked = false;
    return was;
}

std::string_view ItemBoxTemplate(int16_t kind) {
    // The meshed test comes first, so a meshed kind above 309 still gets AUTOBOXA.
    if (IsMeshedKind(kind)) return "AUTOBOXA";
    if (kind == kImplicitSurface || kind > kLastPlainKind) return "AUTOBOXB";
    return "AUTOBOXC";
}

ItemBoxChoice CurrentItemBox(const PlotItem& p) {
    return {{p.boxLo, p.boxHi}, p.AutomaticBox() == 0, p.windowLimit != 0};
}

bool ApplyItemBox(PlotItem& p, const ItemBoxChoice& c) {
    const ItemBoxChoice now = CurrentItemBox(p);
    // Corners only count as a change when the box is fixed; they are compared within kEps.
    const bool moved = c.fixed && !(Near(c.box.lo, now.box.lo) && Near(c.box.hi, now.box.hi));
    if (c.fixed == now.fixed && c.flag == now.flag && !moved) return false;
    p.AutomaticBox() = c.fixed ? 0 : 1;
    p.windowLimit = c.flag ? 1 : 0;
    // An automatic box leaves the stored corners as they are.
    if (c.fixed) {
        p.boxLo = c.box.lo;
        p.boxHi = c.box.hi;
    }
    return true;
}

}  // namespace zv
