#pragma once
// The line-of-sight test of the 3D window: is a space point hidden from the
// eye by one of the shown surfaces? Each surface kind has its own test; the
// sight tester runs them in inventory order over a short-lived view of the
// window (built for one paint: it holds the surfaces' compiled programs and
// the projected nodes the parametric test compares against).
#include <memory>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "plot/ItemArray.h"
#include "plot3d/SceneView.h"
#include "plot3d/SurfaceMesh.h"

namespace zv {

struct SightSettings {
    bool enabled = true;            // only 3D-type windows test lines of sight
    bool avoidParametric = false;   // "Evitar paramétricas": the parametric family hides too
    Real planarity = 0.1L;          // the planarity tolerance p / 1000
};

// ---- pieces of the tests, on the segment S -> E ----
// Cuts a-b to the part whose (x, y) lies in the rectangle; false when none does.
bool ClipSightToRect(Vec3& a, Vec3& b, Real xLo, Real xHi, Real yLo, Real yHi);
// Cuts a-b to the part over the open disc of that radius around the z axis;
// a line that only touches the circle leaves nothing.
bool ClipSightToDisc(Vec3& a, Vec3& b, Real radius);
// Cuts a-b to the z range; a level segment inside the range is kept whole.
bool ClipSightToHeight(Vec3& a, Vec3& b, Real zLo, Real zHi);
// The march of `checks` equal steps from a to b: hidden as soon as the sign
// at a step is opposite to the sign at a (a zero sign never hides).
template <class SignFn>
bool SignChangesAlong(const Vec3& a, const Vec3& b, int checks, SignFn sign) {
    const int s0 = sign(a);
    if (s0 == 0) return false;
    const int n = checks < 1 ? 1 : checks;
    for (int k = 1; k <= n; ++k) {
        const Real f = static_cast<Real>(k) / n;
        const Vec3 p{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
        if (s0 * sign(p) < 0) return true;
    }
    return false;
}
// The sign of v, 0 within 1e-16 of zero.
inline int SignOf(Real v) { return v >= kEps ? 1 : (v <= -kEps ? -1 : 0); }
// The polar angle of (x, y) raised by whole turns until it is not below `from`.
Real AngleFrom(Real x, Real y, Real from);
// The point lies inside the quadrilateral (even-odd rule).
bool InsideQuad(const WorldPoint& p, const std::array<WorldPoint, 4>& quad);

class SightTester {
public:
    SightTester(const SceneView& view, const ItemArray& items, FormulaTranslator& ft, SightSettings settings);
    ~SightTester();
    SightTester(const SightTester&) = delete;
    SightTester& operator=(const SightTester&) = delete;

    // Visible when the tests are off; else the start point moves one sight
    // step (ten with a parametric-family surface shown) toward the eye and
    // the first shown surface that hides it answers hidden.
    bool IsPointHidden(const Vec3& p);
    // The start point of the line of sight of p.
    Vec3 SightStart(const Vec3& p) const;
    // The test of one item on the segment S -> E.
    bool HiddenBy(int index, const Vec3& start);

    const SceneView& View() const { return view_; }

private:
    struct Surface;
    bool HiddenByExplicit(Surface& s, const Vec3& start);
    bool HiddenByCylindrical(Surface& s, const Vec3& start);
    bool HiddenByParametric(Surface& s, const Vec3& start);

    const SceneView& view_;
    FormulaTranslator& ft_;
    SightSettings settings_;
    Real step_ = 0;
    std::vector<std::unique_ptr<Surface>> surfaces_;
};

}  // namespace zv
