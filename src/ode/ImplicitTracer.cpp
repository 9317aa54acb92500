/*
 * Finds, stores and redraws the pieces of an implicit curve F(x, y) = 0. SearchImplicitCurve makes
 * one Search per call and, for each family member value, sets the parameter slot, clears the
 * coverage grid, re-marks the stored components of that value, then runs random bisection attempts
 * and a grid scan. Each seed point that no trace covers yet is traced forward and, unless the
 * trace closed, backward, and each trace is inserted at the front of item.attachments.
 * TraceImplicitComponent replays one stored record through TraceTrajectory, and DrawImplicitItem
 * and ComponentsOnCurve walk the stored records. A stop key seen anywhere is kept in Search::key,
 * and every loop ends once it is nonzero.
 */
#include "ode/ImplicitTracer.h"

#include <cmath>
#include <vector>

#include "ode/Coverage.h"
#include "ode/ItemFields.h"
#include "ode/RunBuilder.h"

namespace zv {
namespace {

// Zero counts as not positive, so an exact zero is grouped with the negative values whenever two
// signs are compared.
bool Positive(Real f) { return f > 0; }

// The integration rules of an implicit item's components.
HeunRules ComponentRules(const PlotItem& item, const WorldMap& map, const TrajectoryTolerances& tol, int direction,
                         bool polled) {
    // Density 0 is treated as 1; a positive density divides the base step and a negative one
    // multiplies it by its size. With baseStep 0.01, density 4 gives h = 0.0025 and density -3
    // gives h = 0.03.
    HeunRules r;
    const int d = item.density == 0 ? 1 : item.density;
    const Real h = d > 0 ? tol.baseStep / d : tol.baseStep * -d;
    r.step = direction * h;
    r.zeroVector = tol.zeroVector;
    r.closedCurve = tol.closedCurve;
    r.minClosing = tol.minClosing;
    r.abruptAngles = tol.abruptAngles;
    r.autonomous = true;
    r.throughCrossings = true;
    // A piece of a curve in the view is never longer than this: a trace
    // that would go on (a drift that misses its start) ends here.
    const int64_t pixels = static_cast<int64_t>(map.Image().width) + map.Image().height;
    // Only a positive density raises the cap: an 800 x 600 image with density 2 allows 50 * 1400 *
    // 2 = 140000 steps. Without a stop poll the cap is also held to kUnpolledStepLimit.
    int64_t cap = 50 * pixels * (d > 0 ? d : 1);
    if (!polled && cap > kUnpolledStepLimit) cap = kUnpolledStepLimit;
    r.maxSteps = cap;
    return r;
}

// State of one search call. familySlot is -1 when the item is not a family. memberValue is the
// parameter value being searched. key is the stop key, and once it is nonzero every loop ends.
// eps, the bisection tolerance, is 1e-4 of the summed pixel sizes.
struct Search {
    PlotItem& item;
    FormulaTranslator& ft;
    const WorldMap& map;
    const TrajectoryTolerances& tol;
    const StopPoll& poll;
    RandomSource& random;
    ImplicitSystem system;
    CoverageGrid coverage;
    int familySlot;
    Real memberValue = 0;
    int16_t key = 0;
    Real eps;

    Search(PlotItem& p, FormulaTranslator& f, const WorldMap& m, const TrajectoryTolerances& t, const StopPoll& s,
           RandomSource& r)
        : item(p), ft(f), map(m), tol(t), poll(s), random(r), system(p, f, m), coverage(m), familySlot(FamilySlot(p)),
          eps(0.0001L * (m.PixelSizeX() + m.PixelSizeY())) {}

    bool Stopped() {
        // The poll is called only while no key is known and a poll is set; once a key is seen it
        // is kept and the poll is not called again.
        if (key == 0 && poll) key = poll();
        return key != 0;
    }

    void Cover(const TrajectoryResult&, const std::vector<WorldPoint>& points) {
        for (std::size_t i = 1; i < points.size(); ++i) coverage.MarkSegment(points[i - 1], points[i]);
        // A trace of a single point still marks its own cell, so that point counts as covered. An
        // empty trace marks nothing.
        if (points.size() == 1) coverage.MarkSegment(points[0], points[0]);
    }

    // Traces a component and marks what it covers.
    TrajectoryResult Trace(const ItemAttachment& c) {
        std::vector<WorldPoint> points;
        const TrajectoryResult r = TraceImplicitComponent(item, c, ft, map, tol, poll,
                                                          [&](Real, const Vec3& p) { points.push_back({p.x, p.y}); });
        Cover(r, points);
        return r;
    }

    void CoverStored() {
        // Goes oldest first, because new components are inserted at the front. In a family, only
        // components whose stored value matches memberValue within kCoordEps are marked, so pieces
        // of other members do not block seeds.
        for (auto it = item.attachments.rbegin(); it != item.attachments.rend(); ++it) {
            if (familySlot >= 0 && std::fabs(it->parameterValue - memberValue) > kCoordEps) continue;
            Trace(*it);
        }
    }

    // A new component at the head of the list, traced; false when it has no step.
    bool AddComponent(const Vec3& start, int direction, TrajectoryResult& result) {
        ItemAttachment c;
        c.start = start;
        c.type = item.kind;
        // The signed direction is stored as a byte, so RecordDirection reads -1 back from its int8
        // form.
        c.mode = static_cast<uint8_t>(static_cast<int8_t>(direction));
        c.tStart = 0;
        // An infinite end time in the direction of travel leaves the end to the stop rules and the
        // step cap.
        c.tEnd = direction * kLimits.pinf;
        // 0 means no family: TraceImplicitComponent and ComponentsOnCurve take only values from 1
        // to 26 as a slot.
        c.engine2 = static_cast<int16_t>(familySlot >= 0 ? familySlot : 0);
        c.parameterValue = familySlot >= 0 ? memberValue : 0;
        c.serial = static_cast<int16_t>(item.attachments.empty() ? 0 : item.attachments.front().serial + 1);
        c.colour = item.colour;
        c.penWidth = item.penWidth;
        c.lineStyle = item.lineStyle;
        c.velocityTrees = kImplicitVelocityTrees;
        result = Trace(c);
        if (result.end == TrajectoryEnd::StopKey) {
            key = result.key;
            // The record keeps where the stop key ended it, so repaints stop there too.
            c.tEnd = result.t;
        }
        // A trace with no step is dropped unless a stop key ended it; one ended by a key is stored
        // even with zero steps.
        if (result.steps == 0 && result.end != TrajectoryEnd::StopKey) return false;
        item.attachments.insert(item.attachments.begin(), c);
        return true;
    }

    bool Moving(const Vec3& p) {
        Vec3 v;
        // The implicit field has unit or zero length, so this fails where the gradient vanishes or
        // where the point lies more than a pixel off the curve.
        return system.Velocity(p, 0, v) && std::hypot(v.x, v.y) >= tol.zeroVector && std::isfinite(v.x);
    }

    // Traces from a point of the curve unless a traced piece covers it.
    // `along` is a unit direction in which a point where the tangent
    // vanishes may be moved by a fraction of a pixel.
    void Seed(Vec3 p, Real alongX, Real alongY, bool nudge) {
        // Seeds outside the view or on an already traced piece are skipped. This keeps one curve
        // from being traced again from every grid crossing.
        if (!map.Contains({p.x, p.y}) || coverage.Covered({p.x, p.y})) return;
        const Real shift = 0.3L * map.PixelSizeX();
        // A point with no usable tangent, or one flagged for a nudge, is moved 0.3 pixel along
        // `along`, trying the + side first; if neither side moves, there is no seed.
        if (nudge || !Moving(p)) {
            const Vec3 a{p.x + shift * alongX, p.y + shift * alongY, 0};
            const Vec3 b{p.x - shift * alongX, p.y - shift * alongY, 0};
            if (Moving(a)) p = a;
            else if (Moving(b)) p = b;
            else return;
        }
        if (system.RegionAt(p.x, p.y) != TrajectoryEnd::None) return;
        TrajectoryResult r;
        AddComponent(p, +1, r);
        // A closed trace already covers the whole component, so only an open one is traced
        // backwards from the same seed.
        if (key != 0 || r.closed) return;
        AddComponent(p, -1, r);
    }

    // Bisection between two points of opposite sign down to eps. False when
    // the value fails or |F| does not shrink (a pole or a jump, not a curve).
    bool Bisect(Vec3 a, Vec3 b, Real fa, Real fb, Vec3& out) {
        // At a point of the curve |F| has fallen far below its values at the
        // ends; at a pole it grows, at a jump (floor) it stays as large.
        const Real bound = 1e-3L * std::fmax(std::fabs(fa), std::fabs(fb));
        // Each halving keeps `a` on the side whose sign matches fa. The loop ends after 200
        // halvings, when the gap is at most eps, or when the midpoint rounds onto an end and
        // precision is spent.
        Vec3 m = a;
        Real fm = fa;
        for (int i = 0; i < 200; ++i) {
            m = {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
            if (!system.Value(m.x, m.y, fm)) return false;
            if ((m.x == a.x && m.y == a.y) || (m.x == b.x && m.y == b.y)) break;
            if (Positive(fm) == Positive(fa)) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
            if (std::hypot(a.x - b.x, a.y - b.y) <= eps) break;
        }
        // With fa = 2 and fb = -0.5 the bound is 0.002. A final |F| above it, unless exactly zero,
        // is rejected.
        if (!(std::fabs(fm) <= bound) && fm != 0) return false;
        out = m;
        return true;
    }

    // One attempt of the random search.
    void RandomAttempt() {
        const ViewRect& v = map.View();
        // Up to 15 pairs are drawn. Only the first pair with opposite signs is bisected, and a
        // rejected bisection ends the attempt without drawing more pairs.
        for (int tries = 0; tries < 15; ++tries) {
            const Vec3 p{random.Uniform(v.xMin, v.xMax), random.Uniform(v.yMin, v.yMax), 0};
            const Vec3 q{random.Uniform(v.xMin, v.xMax), random.Uniform(v.yMin, v.yMax), 0};
            Real fp = 0, fq = 0;
            if (!system.Value(p.x, p.y, fp) || !system.Value(q.x, q.y, fq) || Positive(fp) == Positive(fq)) continue;
            Vec3 s;
            if (!Bisect(p, q, fp, fq, s)) return;
            // Opposite signs mean p and q differ, so len is not zero.
            const Real len = std::hypot(q.x - p.x, q.y - p.y);
            Seed(s, (q.x - p.x) / len, (q.y - p.y) / len, false);
            return;
        }
    }

    // Golden-section search of the smallest |F| on the segment a-b; a value
    // that falls to zero against the ends is a point of the curve.
    void TouchSeed(const Vec3& a, const Vec3& b, Real fa, Real fb) {
        constexpr Real kInv = 0.6180339887498948482L;
        Real lo = 0, hi = 1;
        const Real dx = b.x - a.x, dy = b.y - a.y;
        auto at = [&](Real u, Real& f) { return system.Value(a.x + u * dx, a.y + u * dy, f); };
        // u1 and u2 are the two golden-section probes in [0, 1]. Each round keeps the probe with
        // the smaller |F| and evaluates only one new point.
        Real u1 = hi - kInv * (hi - lo), u2 = lo + kInv * (hi - lo), f1 = 0, f2 = 0;
        if (!at(u1, f1) || !at(u2, f2)) return;
        const Real len = std::hypot(dx, dy);
        // The stop width is 1e-7 pixel, expressed as a fraction of the segment's length.
        const Real stop = 1e-7L * map.PixelSizeX() / len;
        for (int i = 0; i < 120 && hi - lo > stop; ++i) {
            if (std::fabs(f1) <= std::fabs(f2)) {
                hi = u2, u2 = u1, f2 = f1;
                u1 = hi - kInv * (hi - lo);
                if (!at(u1, f1)) return;
            } else {
                lo = u1, u1 = u2, f1 = f2;
                u2 = lo + kInv * (hi - lo);
                if (!at(u2, f2)) return;
            }
        }
        const Real u = (lo + hi) / 2;
        Real f = 0;
        if (!at(u, f)) return;
        // The minimum must fall to 1e-6 of the larger end value. Ends of 0.5 and 0.8 allow |F| up
        // to 8e-7.
        if (!(std::fabs(f) <= 1e-6L * std::fmax(std::fabs(fa), std::fabs(fb)))) return;
        // If the minimum still has the sign of the ends and is not exactly zero, the seed is moved
        // a fraction of a pixel along the segment before tracing.
        Seed({a.x + u * dx, a.y + u * dy, 0}, dx / len, dy / len, Positive(f) == Positive(fa) && f != 0);
    }

    // The scan of the view on a grid of a few pixels.
    void Scan() {
        const ViewRect& v = map.View();
        // Rounds up to one cell per three pixels. An 800-pixel width gives 267 cells and 268
        // nodes, and X(nx) is set to xMax exactly.
        const int32_t nx = std::max<int32_t>(1, (map.Image().width + kImplicitScanPixels - 1) / kImplicitScanPixels);
        const int32_t ny = std::max<int32_t>(1, (map.Image().height + kImplicitScanPixels - 1) / kImplicitScanPixels);
        const auto X = [&](int32_t i) { return i == nx ? v.xMax : v.xMin + (v.xMax - v.xMin) * i / nx; };
        const auto Y = [&](int32_t j) { return j == ny ? v.yMax : v.yMin + (v.yMax - v.yMin) * j / ny; };
        const std::size_t w = static_cast<std::size_t>(nx) + 1;
        std::vector<Real> f(w * (static_cast<std::size_t>(ny) + 1));
        std::vector<uint8_t> ok(f.size());
        for (int32_t j = 0; j <= ny; ++j) {
            for (int32_t i = 0; i <= nx; ++i) {
                const std::size_t k = static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i);
                // ok marks the nodes where F has a finite value; nodes without one take part in no
                // test below.
                ok[k] = system.Value(X(i), Y(j), f[k]) ? 1 : 0;
            }
            if (Stopped()) return;
        }
        const auto node = [&](int32_t i, int32_t j) { return static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i); };
        // Sign changes along the grid lines.
        for (int32_t j = 0; j <= ny && !Stopped(); ++j) {
            for (int32_t i = 0; i <= nx && key == 0; ++i) {
                const std::size_t k = node(i, j);
                if (!ok[k]) continue;
                const Vec3 p{X(i), Y(j), 0};
                for (int dir = 0; dir < 2; ++dir) {
                    // Each node is paired with its right neighbour (dir 0) and its upper neighbour
                    // (dir 1), so every grid edge is tested once.
                    const int32_t i2 = dir == 0 ? i + 1 : i, j2 = dir == 0 ? j : j + 1;
                    if (i2 > nx || j2 > ny) continue;
                    const std::size_t k2 = node(i2, j2);
                    if (!ok[k2] || Positive(f[k]) == Positive(f[k2])) continue;
                    const Vec3 q{X(i2), Y(j2), 0};
                    Vec3 s;
                    if (!Bisect(p, q, f[k], f[k2], s)) continue;
                    Seed(s, dir == 0 ? 1 : 0, dir == 0 ? 0 : 1, false);
                    if (key != 0) return;
                }
            }
        }
        // Places where |F| falls towards zero without a change of sign.
        for (int dir = 0; dir < 2 && key == 0; ++dir) {
            const int32_t lines = dir == 0 ? ny : nx, along = dir == 0 ? nx : ny;
            for (int32_t l = 0; l <= lines && !Stopped(); ++l) {
                for (int32_t m = 1; m < along && key == 0; ++m) {
                    const auto at = [&](int32_t s) { return dir == 0 ? node(s, l) : node(l, s); };
                    const std::size_t a = at(m - 1), c = at(m), b = at(m + 1);
                    if (!ok[a] || !ok[b] || !ok[c]) continue;
                    // These are interior nodes whose two neighbours share their sign. A strictly
                    // smaller |F| than the left node and no larger than the right marks a local
                    // minimum worth a golden-section search.
                    if (Positive(f[a]) != Positive(f[c]) || Positive(f[b]) != Positive(f[c])) continue;
                    if (!(std::fabs(f[c]) < std::fabs(f[a]) && std::fabs(f[c]) <= std::fabs(f[b]))) continue;
                    const Vec3 pa = dir == 0 ? Vec3{X(m - 1), Y(l), 0} : Vec3{X(l), Y(m - 1), 0};
                    const Vec3 pb = dir == 0 ? Vec3{X(m + 1), Y(l), 0} : Vec3{X(l), Y(m + 1), 0};
                    TouchSeed(pa, pb, f[a], f[b]);
                }
            }
        }
    }

    void Member() {
        coverage.Clear();
        CoverStored();
        // Only an item that searches long and has a poll keeps making attempts until a key
        // arrives; otherwise it makes kImplicitAttempts attempts.
        const bool endless = item.LongSearch() && poll;
        for (int attempt = 0; (endless || attempt < kImplicitAttempts) && !Stopped(); ++attempt) RandomAttempt();
        if (key == 0) Scan();
    }
};

}  // namespace

// A byte that is negative as int8 gives -1; every other value, 0 included, gives +1.
int RecordDirection(const ItemAttachment& a) { return static_cast<int8_t>(a.mode) < 0 ? -1 : 1; }

void DiscardComponents(PlotItem& item) { item.attachments.clear(); }

bool ComponentsOnCurve(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map) {
    // With no components there is nothing to check, so the result is true.
    if (item.attachments.empty()) return true;
    ImplicitSystem system(item, ft, map);
    for (const ItemAttachment& c : item.attachments) {
        const int familySlot = c.engine2 > 0 && c.engine2 <= 26 ? c.engine2 : -1;
        // The guard is made per component, so the slots are restored before the next component
        // sets its own value.
        TraceSlots guard(ft, familySlot);
        if (familySlot >= 0) ft.SetVariable(familySlot, c.parameterValue);
        Real f = 0, fx = 0, fy = 0;
        if (!system.Value(c.start.x, c.start.y, f) || !system.Gradient(c.start.x, c.start.y, fx, fy)) return false;
        const Real slope = std::hypot(fx, fy);
        // Accepts |F| <= |grad F| times the pixel width, a first-order distance of at most one
        // pixel. With f = 0.02, a gradient of 10 and a pixel of 0.01, 0.02 <= 0.1 holds.
        if (!(std::fabs(f) <= slope * map.PixelSizeX())) return false;
    }
    return true;
}

TrajectoryResult TraceImplicitComponent(const PlotItem& item, const ItemAttachment& c, FormulaTranslator& ft,
                                        const WorldMap& map, const TrajectoryTolerances& tol, const StopPoll& poll,
                                        const TrajectorySink& sink) {
    const int familySlot = c.engine2 > 0 && c.engine2 <= 26 ? c.engine2 : -1;
    // The guard is made before the parameter is set, so the previous slot value comes back on
    // return. The system is built after the value is set.
    TraceSlots guard(ft, familySlot);
    if (familySlot >= 0) ft.SetVariable(familySlot, c.parameterValue);
    ImplicitSystem system(item, ft, map);
    const int direction = RecordDirection(c);
    return TraceTrajectory(system, c.start, c.tStart, c.tEnd, ComponentRules(item, map, tol, direction, bool(poll)),
                           poll, sink);
}

int16_t SearchImplicitCurve(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                            const TrajectoryTolerances& tol, const StopPoll& poll, RandomSource& random) {
    if (!item.NeedsTracing()) return 0;
    // Without trees 2, 4 and 5 there is nothing to trace, so the flag is cleared and 0 is
    // returned.
    if (!item.trees[2] || !item.trees[4] || !item.trees[5]) {
        item.NeedsTracing() = 0;
        return 0;
    }
    Search search(item, ft, map, tol, poll, random);
    TraceSlots guard(ft, search.familySlot);
    // A family with min 0, max 1 and 4 steps searches 0, 0.25, 0.5, 0.75 and 1, which is members +
    // 1 values. A non-family item makes one pass with value 0.
    const int32_t members = item.isFamily ? std::abs(item.familySteps) : 0;
    const Real growth = members > 0 ? (item.familyMax - item.familyMin) / members : 0;
    for (int32_t m = 0; m <= members && search.key == 0; ++m) {
        search.memberValue = item.familyMin + growth * m;
        if (search.familySlot >= 0) ft.SetVariable(search.familySlot, search.memberValue);
        search.Member();
    }
    // The flag is cleared even when a stop key ended the search early.
    item.NeedsTracing() = 0;
    return search.key;
}

CurveDrawing DrawImplicitItem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                              const TrajectoryTolerances& tol, const CurveOptions& options, const StopPoll& poll) {
    CurveDrawing out;
    out.pen = ItemPen(item, options);
    const StopPoll none;
    // The key poll passes to the traces only when the options ask for it; otherwise an empty poll
    // is used.
    const StopPoll& keys = options.pollKeys ? poll : none;
    for (auto it = item.attachments.rbegin(); it != item.attachments.rend() && out.stoppedBy == 0; ++it) {
        // Each component gets its own RunBuilder, so one component's runs are never joined to
        // another's.
        RunBuilder runs(map, out);
        const TrajectoryResult r =
            TraceImplicitComponent(item, *it, ft, map, tol, keys, [&](Real, const Vec3& p) {
                runs.Add(p.x, p.y);
                ++out.samples;
            });
        // A component ended by the key records it, and the loop ends after that component.
        if (r.end == TrajectoryEnd::StopKey) out.stoppedBy = r.key;
    }
    return out;
}

}  // namespace zv
