// "Dibujo lento": the grid lines of a surface sampled point by point, each
// point tested against the scene box and the line of sight.
#include <cmath>

#include "formula/OpCodes.h"
#include "plot3d/SceneDrawing.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

// Sample k of count + 1 from lo to hi, the last exactly hi.
Real Sample(Real lo, Real hi, int k, int count) { return k == count ? hi : lo + (hi - lo) * k / count; }

}  // namespace

// Gathers each grid line as runs of consecutive drawable samples, keeping their world and pixel
// points. A sample that fails evaluation, falls off the map or the box, or is hidden ends the
// current run.
CurveDrawing DrawSurfaceSlow(const PlotItem& p, FormulaTranslator& ft, const SceneView& view, SightTester& sight,
                             const WorldMap& map, const CurveOptions& options, const StopPoll& poll) {
    CurveDrawing d;
    d.pen = ItemPen(p, options);
    if (MeshNodeCount(p) == 0) return d;
    SlotKeeper keep(ft, {op::kLetterX - op::kAt, op::kLetterY - op::kAt, 'R' - op::kAt, op::kLetterT - op::kAt,
                         'U' - op::kAt});
    SurfaceEvaluator eval(p, ft);
    if (!eval.Ready()) return d;
    const int n = p.GridCount1(), m = p.GridCount2();
    // An invalid resolution falls back to 150 samples per line.
    const int c1 = CheckResolution(p.resolution1) == err::kOk ? p.resolution1 : 150;
    const int c2 = CheckResolution(p.resolution2) == err::kOk ? p.resolution2 : 150;

    // One grid line: `count` + 1 samples of the running parameter.
    auto line = [&](bool firstRuns, Real fixed, int count) {
        bool open = false;
        for (int k = 0; k <= count; ++k) {
            const Real run = firstRuns ? Sample(p.lower, p.upper, k, count) : Sample(p.lower2, p.upper2, k, count);
            Vec3 s;
            const bool ok = firstRuns ? eval.Point(run, fixed, s) : eval.Point(fixed, run, s);
            // Counts every evaluation, whether drawn or not.
            ++d.samples;
            WorldPoint w{};
            bool drawn = ok;
            if (drawn) {
                w = ProjectPoint(view, s);
                drawn = map.Contains(w) && InsideBox(s, view.boxLo, view.boxHi) && !sight.IsPointHidden(s);
            }
            if (!drawn) {
                open = false;
                continue;
            }
            if (!open) {
                d.runs.emplace_back();
                open = true;
            }
            d.runs.back().world.push_back(w);
            d.runs.back().pixels.push_back(map.ToPixel(w));
        }
    };
    const bool cylindrical = p.kind == kCylindricalSurface;
    for (int i = 0; i <= m; ++i) {
        // Polls only between lines. A stop returns the runs gathered so far with stoppedBy set.
        if (options.pollKeys && poll && poll() == kStopKey) return d.stoppedBy = kStopKey, d;
        const Real u = Sample(p.lower2, p.upper2, i, m);
        int count = c1;
        // A cylindrical count scales with |u / upper2| and adds 20. For example, c1 = 150, u = 1
        // and upper2 = 2 give 95 samples.
        if (cylindrical && std::fabs(p.upper2) >= kEps) count = RoundToInt(c1 * std::fabs(u / p.upper2)) + 20;
        line(true, u, count);
    }
    // Then the n + 1 lines at fixed first parameter run the second parameter with c2 samples each.
    for (int i = 0; i <= n; ++i) {
        if (options.pollKeys && poll && poll() == kStopKey) return d.stoppedBy = kStopKey, d;
        line(false, Sample(p.lower, p.upper, i, n), c2);
    }
    return d;
}

}  // namespace zv
