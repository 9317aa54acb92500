/*
 * Decides whether a space point is hidden from the eye by testing the segment from just off the
 * point to the eye against each kept surface. The constructor keeps only the visible surfaces that
 * have a test: explicit and cylindrical surfaces with a ready evaluator, and parametric families
 * with their nodes projected once. Explicit and cylindrical tests first clip the segment to the
 * surface's domain and height range with Liang–Barsky style cuts, then march along it looking for
 * a sign change of z minus the height. The parametric test instead looks for a grid quad near the
 * segment whose projected outline contains the start point. The tester keeps references to the
 * view, the items and the translator, so all three must outlive it.
 */
#include "plot3d/SightTest.h"

#include <numbers>

#include "formula/OpCodes.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

constexpr Real kTwoPi = 2 * std::numbers::pi_v<Real>;
constexpr Real kParametricStepFactor = 10;

Vec3 Along(const Vec3& a, const Vec3& b, Real f) { return a + f * (b - a); }

// Liang-Barsky on one side: p * s <= q.
bool ClipSide(Real p, Real q, Real& s0, Real& s1) {
    // A side parallel to the segment keeps all of it or none, depending on which side a lies.
    if (std::fabs(p) < kEps) return q >= 0;
    const Real r = q / p;
    // Negative p means the segment enters across this side, which raises s0. Positive p means it
    // leaves, which lowers s1. An empty interval rejects.
    if (p < 0) {
        if (r > s1) return false;
        if (r > s0) s0 = r;
    } else {
        if (r < s0) return false;
        if (r < s1) s1 = r;
    }
    return true;
}

bool Cut(Vec3& a, Vec3& b, Real s0, Real s1) {
    // The negated test also rejects a NaN bound.
    if (!(s0 <= s1)) return false;
    // Both new ends are computed from the original a and b before either is overwritten; computing
    // nb after moving a would shift it.
    const Vec3 na = Along(a, b, s0), nb = Along(a, b, s1);
    a = na;
    b = nb;
    return true;
}

}  // namespace

bool ClipSightToRect(Vec3& a, Vec3& b, Real xLo, Real xHi, Real yLo, Real yHi) {
    const Real dx = b.x - a.x, dy = b.y - a.y;
    Real s0 = 0, s1 = 1;
    // Example: a = (0, 0) and b = (4, 0) with x in [1, 2] give s0 = 0.25 and s1 = 0.5, so the
    // segment becomes (1, 0) to (2, 0).
    if (!ClipSide(-dx, a.x - xLo, s0, s1) || !ClipSide(dx, xHi - a.x, s0, s1) || !ClipSide(-dy, a.y - yLo, s0, s1) ||
        !ClipSide(dy, yHi - a.y, s0, s1))
        return false;
    return Cut(a, b, s0, s1);
}

bool ClipSightToDisc(Vec3& a, Vec3& b, Real radius) {
    const Real dx = b.x - a.x, dy = b.y - a.y;
    const Real qa = dx * dx + dy * dy;
    const Real c = a.x * a.x + a.y * a.y - radius * radius;
    if (qa < kEps) return c < 0;  // a vertical line: over the disc or not
    const Real qb = 2 * (a.x * dx + a.y * dy);
    // Solves |a + s d|² = radius² in x and y. For a = (-2, 0), b = (2, 0) and radius 1: qa = 16,
    // qb = -16, c = 3, so disc = 64, the roots are 0.25 and 0.75, and the segment becomes (-1, 0)
    // to (1, 0).
    const Real disc = qb * qb - 4 * qa * c;
    if (disc <= 0) return false;
    const Real root = std::sqrt(disc);
    // The roots are clamped to the segment's own range [0, 1].
    const Real s0 = std::fmax(Real(0), (-qb - root) / (2 * qa));
    const Real s1 = std::fmin(Real(1), (-qb + root) / (2 * qa));
    if (!(s0 < s1)) return false;
    return Cut(a, b, s0, s1);
}

bool ClipSightToHeight(Vec3& a, Vec3& b, Real zLo, Real zHi) {
    const Real dz = b.z - a.z;
    if (std::fabs(dz) < kEps) return zLo <= a.z && a.z <= zHi;
    Real s0 = 0, s1 = 1;
    if (!ClipSide(-dz, a.z - zLo, s0, s1) || !ClipSide(dz, zHi - a.z, s0, s1)) return false;
    return Cut(a, b, s0, s1);
}

Real AngleFrom(Real x, Real y, Real from) {
    Real t = std::atan2(y, x);
    // atan2 may return -pi; that value is mapped to pi.
    if (t <= -std::numbers::pi_v<Real>) t += kTwoPi;  // into (-pi, pi]
    // Example: (0, -1) gives -pi/2. With from = 0 it is raised by one turn to 3pi/2.
    if (t < from) t += kTwoPi * std::ceil((from - t) / kTwoPi);
    return t;
}

bool InsideQuad(const WorldPoint& p, const std::array<WorldPoint, 4>& q) {
    bool inside = false;
    for (std::size_t i = 0, j = 3; i < 4; j = i++) {
        // Counts crossings of a ray toward +x. The division only runs when the edge straddles p.y,
        // so its denominator is never zero.
        if ((q[i].y > p.y) != (q[j].y > p.y) &&
            p.x < (q[j].x - q[i].x) * (p.y - q[i].y) / (q[j].y - q[i].y) + q[i].x)
            inside = !inside;
    }
    return inside;
}

struct SightTester::Surface {
    int index = 0;
    const PlotItem* item = nullptr;
    std::unique_ptr<SurfaceEvaluator> eval;
    std::vector<WorldPoint> projected;  // the parametric family's nodes
};

SightTester::SightTester(const SceneView& view, const ItemArray& items, FormulaTranslator& ft, SightSettings settings)
    : view_(view), ft_(ft), settings_(settings), step_(view.sightStep) {
    bool familyShown = false;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        if (!p.visible) continue;
        // Any visible family item counts, even when avoidParametric drops it from the tests.
        familyShown = familyShown || IsParametricFamily(p.kind);
        auto s = std::make_unique<Surface>();
        s->index = i;
        // Points into items, which must stay unchanged while the tester lives.
        s->item = &p;
        if (p.kind == kExplicitSurface || p.kind == kCylindricalSurface) {
            s->eval = std::make_unique<SurfaceEvaluator>(p, ft);
            // An evaluator that is not ready drops the surface, so it can never hide anything.
            if (!s->eval->Ready()) continue;
        } else if (IsParametricFamily(p.kind) && settings.avoidParametric) {
            const int nodes = MeshNodeCount(p);
            // Without a full set of nodes there is nothing to compare against, so the family is
            // dropped.
            if (nodes == 0 || p.points.size() < static_cast<std::size_t>(nodes)) continue;
            s->projected.reserve(static_cast<std::size_t>(nodes));
            for (int k = 0; k < nodes; ++k) s->projected.push_back(ProjectPoint(view, p.points[static_cast<std::size_t>(k)]));
        } else {
            continue;
        }
        surfaces_.push_back(std::move(s));
    }
    // The default sight step of 0.004 becomes 0.04.
    if (familyShown) step_ *= kParametricStepFactor;
}

SightTester::~SightTester() = default;

Vec3 SightTester::SightStart(const Vec3& p) const {
    const Vec3 v = view_.observer - p;
    const Real len = Length(v);
    // Starts step_ away from p toward the eye, so the surface that p lies on, where the sign is
    // near zero, does not decide the test. A point at the eye starts where it is.
    return len < kEps ? p : p + (step_ / len) * v;
}

bool SightTester::IsPointHidden(const Vec3& p) {
    if (!settings_.enabled || surfaces_.empty()) return false;
    const Vec3 start = SightStart(p);
    // Covers the letter slots X, Y, R, T and U for as long as the surface tests run.
    SlotKeeper keep(ft_, {op::kLetterX - op::kAt, op::kLetterY - op::kAt, 'R' - op::kAt, op::kLetterT - op::kAt,
                          'U' - op::kAt});
    for (auto& s : surfaces_) {
        const int16_t kind = s->item->kind;
        if (kind == kExplicitSurface && HiddenByExplicit(*s, start)) return true;
        if (kind == kCylindricalSurface && HiddenByCylindrical(*s, start)) return true;
        // Surfaces are tried in inventory order; the first one that hides the point ends the loop.
        if (IsParametricFamily(kind) && HiddenByParametric(*s, start)) return true;
    }
    return false;
}

bool SightTester::HiddenBy(int index, const Vec3& start) {
    for (auto& s : surfaces_) {
        if (s->index != index) continue;
        const int16_t kind = s->item->kind;
        if (kind == kExplicitSurface) return HiddenByExplicit(*s, start);
        if (kind == kCylindricalSurface) return HiddenByCylindrical(*s, start);
        // Any kept surface other than explicit or cylindrical is a parametric family.
        return HiddenByParametric(*s, start);
    }
    // An index that was not kept is never hidden by it.
    return false;
}

bool SightTester::HiddenByExplicit(Surface& s, const Vec3& start) {
    const PlotItem& p = *s.item;
    Vec3 a = start, b = view_.observer;
    // The domain is lower..upper in x and lower2..upper2 in y, and the height range is the item's
    // box.
    if (!ClipSightToRect(a, b, p.lower, p.upper, p.lower2, p.upper2)) return false;
    if (!ClipSightToHeight(a, b, p.boxLo.z, p.boxHi.z)) return false;
    return SignChangesAlong(a, b, view_.sightChecks, [&](const Vec3& q) {
        Real f;
        // A failed evaluation gives sign 0, which never counts as a change.
        return s.eval->Height(q.x, q.y, f) ? SignOf(q.z - f) : 0;
    });
}

bool SightTester::HiddenByCylindrical(Surface& s, const Vec3& start) {
    const PlotItem& p = *s.item;
    Vec3 a = start, b = view_.observer;
    if (!ClipSightToDisc(a, b, p.upper)) return false;
    if (!ClipSightToHeight(a, b, p.boxLo.z, p.boxHi.z)) return false;
    return SignChangesAlong(a, b, view_.sightChecks, [&](const Vec3& q) {
        Real f;
        const Real r = std::sqrt(q.x * q.x + q.y * q.y);
        // The angle is lifted to be not below lower2, the start of the surface's angle range,
        // before the height is evaluated at (r, angle).
        return s.eval->Height(r, AngleFrom(q.x, q.y, p.lower2), f) ? SignOf(q.z - f) : 0;
    });
}

bool SightTester::HiddenByParametric(Surface& s, const Vec3& start) {
    if (s.projected.empty()) return false;
    const PlotItem& p = *s.item;
    const int n = p.GridCount1(), m = p.GridCount2();
    const Vec3 eye = view_.observer;
    const WorldPoint at = ProjectPoint(view_, start);
    const Real tol = settings_.planarity;
    // Nodes are stored row by row with m + 1 per row, so quad (a, b) uses rows a and a + 1.
    auto node = [&](int a, int b) -> const Vec3& { return p.points[static_cast<std::size_t>(a * (m + 1) + b)]; };
    auto screen = [&](int a, int b) { return s.projected[static_cast<std::size_t>(a * (m + 1) + b)]; };
    // Below the tolerance for a plane through three corners.
    auto near = [&](const Vec3& q0, const Vec3& q1, const Vec3& q2) {
        Vec3 normal = Cross(q1 - q0, q2 - q0);
        const Real len = Length(normal);
        // A degenerate or NaN triangle has no plane and fails.
        if (!(len >= kEps)) return false;
        normal = (1 / len) * normal;
        // The product of the signed distances of the eye and the start from the corner plane. It
        // is negative when they lie on opposite sides and small when either is near the plane.
        // Distances 5 and -0.2 pass; 1 and 2 give 2, which fails a tolerance of 0.1.
        return Dot(eye - q0, normal) * Dot(start - q0, normal) < tol;
    };
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < m; ++b) {
            const Vec3 &n00 = node(a, b), &n01 = node(a, b + 1), &n10 = node(a + 1, b), &n11 = node(a + 1, b + 1);
            if (IsMissingNode(n00) || IsMissingNode(n01) || IsMissingNode(n10) || IsMissingNode(n11)) continue;
            // All three corner triangles must pass before the projected outline is checked.
            if (!near(n00, n01, n11) || !near(n01, n11, n10) || !near(n01, n10, n00)) continue;
            if (InsideQuad(at, {screen(a, b), screen(a, b + 1), screen(a + 1, b + 1), screen(a + 1, b)})) return true;
        }
    return false;
}

}  // namespace zv
