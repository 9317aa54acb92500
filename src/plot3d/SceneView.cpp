/*
 * Derives the 3D view's working state from its box and eye and keeps it consistent. BoxChanged
 * recomputes the centre, sight step, observer checks, cube scale and projection constants in that
 * order. Every observer move ends in UpdateProjection. ProjectPoint and UnprojectPoint only read
 * the stored sight vector D and the constants, so they are current only after that call. In cubic
 * mode both the eye and the points are moved into the scaled cube around the centre before
 * projecting.
 */
#include "plot3d/SceneView.h"

#include <cmath>
#include <numbers>

#include "plot/ItemKind.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

// Offset from the centre given to an eye that is not finite or sits on the vertical through the
// centre.
constexpr Vec3 kDefaultOffset{60, 80, 60};
constexpr int kMaxObserverRounds = 200;
constexpr Real kFarFactor = 10000;
constexpr Real kInfinityFactor = 1000;
constexpr Real kIsometricFactor = 8000;
constexpr Real kElevationStep = 0.025L;

// Inclusive range check on the kind code, so both ends of the 3D block count.
bool Is3DKind(int16_t kind) { return kind >= KindCode(ItemKind::First3D) && kind <= KindCode(ItemKind::Last3D); }

Real BoxL1(const SceneView& v) { return L1(v.boxLo, v.boxHi); }

// Eye offset from the centre, scaled per axis into cube coordinates; UpdateProjection refreshes it
// before reading it.
void RefreshScaledObserver(SceneView& v) { v.scaledObserver = Scaled(v.observer - v.centre, v.cubeScale); }

// Componentwise min and max. Starting from +inf and -inf, the first point sets both corners.
void Widen(Vec3& lo, Vec3& hi, const Vec3& p) {
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
}

}  // namespace

SceneView MakeSceneView() {
    SceneView v;
    BoxChanged(v);
    return v;
}

Vec3 ProjectionEye(const SceneView& v) { return v.cubicMode ? v.scaledObserver : v.observer; }

Vec3 ProjectionSpace(const SceneView& v, const Vec3& p) {
    // Shifts to the centre and scales each axis. With the box [-1, 1] and a scale of 0.5, the box
    // becomes [-0.5, 0.5] around the origin.
    return v.cubicMode ? Scaled(p - v.centre, v.cubeScale) : p;
}

void UpdateProjection(SceneView& v) {
    RefreshScaledObserver(v);
    // Both branches give an offset from the centre, because scaledObserver was just rebuilt from
    // observer minus centre.
    const Vec3 d = v.cubicMode ? v.scaledObserver : v.observer - v.centre;
    v.sight = d;
    ProjectionConstants& k = v.k;
    // r is D's horizontal length and R is its full length; the projection divides by r and by r R.
    k.r2 = d.x * d.x + d.y * d.y;
    const Real bigR2 = k.r2 + d.z * d.z;
    k.r = std::sqrt(k.r2);
    k.bigR = std::sqrt(bigR2);
    // The observer checks keep the eye off the vertical through the centre;
    // a zero here would only come from a damaged state.
    const Real r = k.r > 0 ? k.r : kEps;
    k.bigR2OverR = bigR2 / r;
    k.bigROverR = k.bigR / r;
    k.invRBigR = 1 / (r * (k.bigR > 0 ? k.bigR : kEps));
}

WorldPoint ProjectPoint(const SceneView& v, const Vec3& p) {
    const Vec3 eye = ProjectionEye(v);
    // a runs from the point to the eye, and depth is its component along D. The centre itself
    // gives a = D, so u = w = 0: the centre lands on the plane's origin.
    const Vec3 a = eye - ProjectionSpace(v, p);
    const Vec3& d = v.sight;
    const Real depth = Dot(a, d);
    // A depth within kEps of zero is replaced by the fixed factor 1/kEps instead of dividing by
    // almost nothing.
    const Real s = std::fabs(depth) >= kEps ? 1 / depth : 1 / kEps;
    const Real u = s * v.k.bigR2OverR * (a.x * d.y - a.y * d.x);
    const Real w = s * v.k.bigROverR * (d.x * (a.x * d.z - a.z * d.x) + d.y * (a.y * d.z - a.z * d.y));
    return {u, w};
}

Vec3 UnprojectPoint(const SceneView& v, const WorldPoint& uv) {
    const Vec3& d = v.sight;
    const Real R = v.k.bigR;
    const Real q = v.k.invRBigR;
    // The offset is perpendicular to D: its dot product with D reduces to -Dz v r2 + r2 v Dz = 0,
    // so the point lies in the plane through the centre.
    const Vec3 offset{(R * uv.x * -d.y - d.z * uv.y * d.x) * q, (R * uv.x * d.x - d.z * uv.y * d.y) * q,
                      v.k.r2 * uv.y * q};
    if (!v.cubicMode) return v.centre + offset;
    // Back out of the unit cube, so that projecting the result gives (u, v) again.
    return v.centre + Vec3{offset.x / v.cubeScale.x, offset.y / v.cubeScale.y, offset.z / v.cubeScale.z};
}

bool TooClose(const SceneView& v, const Vec3& e) {
    // Only x and y are compared, and the bounds are inclusive, so an eye straight above the box
    // counts as too close.
    return v.boxLo.x <= e.x && e.x <= v.boxHi.x && v.boxLo.y <= e.y && e.y <= v.boxHi.y;
}

bool TooFar(const SceneView& v, const Vec3& e) { return L1(e, v.centre) > kFarFactor * BoxL1(v); }

void ValidateObserver(SceneView& v) {
    Vec3 off = v.observer - v.centre;
    // A vertical eye would make r zero in UpdateProjection, so it is reset like a non-finite one.
    if (!Finite(v.observer) || std::fabs(off.x) + std::fabs(off.y) < kEps) off = kDefaultOffset;
    v.observer = v.centre + off;
    // Halving runs first and doubling second, each capped at 200 rounds. Example with the box [-1,
    // 1]: an offset of (0.5, 0.5, z) doubles to (1, 1) and is still over the box because the
    // bounds are inclusive, then doubles to (2, 2) and stops.
    for (int i = 0; i < kMaxObserverRounds && TooFar(v, v.observer); ++i) {
        off = 0.5L * off;
        v.observer = v.centre + off;
    }
    for (int i = 0; i < kMaxObserverRounds && TooClose(v, v.observer); ++i) {
        off = 2 * off;
        v.observer = v.centre + off;
    }
}

void BoxChanged(SceneView& v) {
    v.centre = 0.5L * (v.boxLo + v.boxHi);
    // A thousandth of the box's x and y spans. The default box gives 0.001 × (2 + 2) = 0.004.
    v.sightStep = 0.001L * (std::fabs(v.boxHi.x - v.boxLo.x) + std::fabs(v.boxHi.y - v.boxLo.y));
    ValidateObserver(v);
    // Set after ValidateObserver but before UpdateProjection, which reads it through
    // RefreshScaledObserver.
    v.cubeScale = {1 / (v.boxHi.x - v.boxLo.x), 1 / (v.boxHi.y - v.boxLo.y), 1 / (v.boxHi.z - v.boxLo.z)};
    UpdateProjection(v);
}

bool ComputeSceneBox(SceneView& v, const ItemArray& items) {
    const Real inf = NumericLimits().pinf;
    Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    bool any = false;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        // Hidden items, non-3D kinds and boxes with a non-finite corner add nothing.
        if (!p.visible || !Is3DKind(p.kind) || !Finite(p.boxLo) || !Finite(p.boxHi)) continue;
        Widen(lo, hi, p.boxLo);
        Widen(lo, hi, p.boxHi);
        any = true;
    }
    if (!any) return false;
    for (Real Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z})
        if (hi.*axis - lo.*axis < kCoordEps) hi.*axis = lo.*axis + 1;
    v.boxLo = lo;
    v.boxHi = hi;
    BoxChanged(v);
    return true;
}

ViewRect FitWindow(SceneView& v, bool axesShown, const ImageRect& image) {
    Vec3 lo = v.boxLo, hi = v.boxHi;
    if (axesShown) {
        if (!v.axisLengthsLocked) {
            // Axis ends reach 1.3 times the box bounds. When that value falls on the wrong side of
            // zero or within 0.001 of it, the end becomes ±1 instead: a high x of 2 gives 2.6, and
            // a high x of -0.5 gives 1.
            auto positive = [](Real b) { return 1.3L * b < 0.001L ? Real(1) : 1.3L * b; };
            auto negative = [](Real b) { return 1.3L * b > -0.001L ? Real(-1) : 1.3L * b; };
            v.axisPositive = {positive(v.boxHi.x), positive(v.boxHi.y), positive(v.boxHi.z)};
            v.axisNegative = {negative(v.boxLo.x), negative(v.boxLo.y), negative(v.boxLo.z)};
        }
        Widen(lo, hi, v.axisPositive);
        Widen(lo, hi, v.axisNegative);
    }
    UpdateProjection(v);
    const Real inf = NumericLimits().pinf;
    Real uMin = inf, uMax = -inf, vMin = inf, vMax = -inf;
    // Bits 0, 1 and 2 of c pick hi or lo for x, y and z, so the eight values cover every corner of
    // the widened box.
    for (int c = 0; c < 8; ++c) {
        const Vec3 corner{(c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z};
        const WorldPoint w = ProjectPoint(v, corner);
        uMin = std::fmin(uMin, w.x);
        uMax = std::fmax(uMax, w.x);
        vMin = std::fmin(vMin, w.y);
        vMax = std::fmax(vMax, w.y);
    }
    ViewRect rect;
    rect.cornersMode = false;
    rect.aspect = 1;
    rect.centreX = (uMin + uMax) / 2;
    rect.centreY = (vMin + vMax) / 2;
    // The extra 0.01 keeps a zero span from producing a zero size. The factor 0.55 leaves a 5%
    // margin on each side.
    rect.halfWidth = (uMax + 0.01L - uMin) * 0.55L;
    const Real neededHalfHeight = (vMax + 0.01L - vMin) * 0.55L;
    if (auto map = WorldMap::Make(rect, image)) {
        const Real adapted = map->View().halfHeight;
        // When the image's shape leaves less height than needed, the width grows by the ratio.
        // Needing 2 when 1 is given doubles halfWidth.
        if (adapted < neededHalfHeight && adapted > 0) rect.halfWidth *= neededHalfHeight / adapted;
        if (auto fitted = WorldMap::Make(rect, image)) return fitted->View();
    }
    // Reached only when WorldMap::Make fails; the needed height is then set directly.
    rect.halfHeight = neededHalfHeight;
    return rect;
}

void RotateObserver(SceneView& v, bool right) {
    const Real x = v.observer.x - v.centre.x;
    const Real y = v.observer.y - v.centre.y;
    const Real c = std::cos(v.rotationStep);
    const Real s = right ? std::sin(v.rotationStep) : -std::sin(v.rotationStep);
    // A rotation about the vertical through the centre, with z kept. With the default step of
    // pi/30, sixty presses make a full turn.
    v.observer = {x * c - y * s + v.centre.x, y * c + x * s + v.centre.y, v.observer.z};
    UpdateProjection(v);
}

void ElevateObserver(SceneView& v, bool up) {
    const Vec3 off = v.observer - v.centre;
    const Real rho = std::sqrt(off.x * off.x + off.y * off.y);
    // An eye on the vertical has no defined azimuth and is left as it is.
    if (rho < kEps) return;
    constexpr Real kHalfPi = std::numbers::pi_v<Real> / 2;
    Real phi = std::atan(off.z / rho);
    if (up)
        phi += phi > 0 ? kElevationStep * (kHalfPi - phi) : kElevationStep * kHalfPi;
    else
        phi -= phi < 0 ? kElevationStep * (phi + kHalfPi) : kElevationStep * kHalfPi;
    v.observer.z = v.centre.z + rho * std::tan(phi);
    UpdateProjection(v);
}

void MoveObserverCloser(SceneView& v) {
    const Vec3 candidate = 0.5L * (v.observer + v.centre);
    // A halved offset that would put the eye over the box is refused, and nothing changes.
    if (TooClose(v, candidate)) return;
    v.observer = candidate;
    UpdateProjection(v);
}

void MoveObserverFarther(SceneView& v) {
    v.observer = v.centre + 2 * (v.observer - v.centre);
    // Doubling may go past the far limit; validation then halves it back.
    ValidateObserver(v);
    UpdateProjection(v);
}

void MoveObserverToInfinity(SceneView& v) {
    const Vec3 off = v.observer - v.centre;
    const Real len = Length(off);
    // The direction is kept and the distance becomes 1000 times the box's L1 size. A zero offset
    // is left alone.
    if (len > kEps) v.observer = v.centre + (kInfinityFactor * BoxL1(v) / len) * off;
    UpdateProjection(v);
}

void MakeIsometric(SceneView& v) {
    const Real k = kIsometricFactor * BoxL1(v);
    // These are absolute coordinates on the main diagonal, not an offset from the centre.
    v.observer = {k, k, k};
    UpdateProjection(v);
}

ErrorCode SetObserver(SceneView& v, const Vec3& eye) {
    // The checks run in order: not finite, too close, too far. The first one that fails returns
    // its code and leaves the view unchanged.
    if (!Finite(eye)) return err::kNoEntiendo;
    if (TooClose(v, eye)) return err::kDemasiadoCercano;
    if (TooFar(v, eye)) return err::kDemasiadoLejos;
    v.observer = eye;
    UpdateProjection(v);
    return err::kOk;
}

}  // namespace zv
