// Segments in space with their hidden pieces left out, and the axes and box
// built from them.
#include <cmath>

#include "layers/NumberFormat.h"
#include "plot3d/SceneDrawing.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

constexpr int kAxisChecks = 100;
constexpr int kDottedBoxChecks = 12;
constexpr Real kNameOffsetPx = 9;

// A closed run makes the next point start a new run, so a hidden stretch splits one stroke into
// separate runs. World and pixel points are stored side by side.
void AddPoint(std::vector<CurveRun>& runs, bool& open, const WorldMap& map, const WorldPoint& w) {
    if (!open) {
        runs.emplace_back();
        open = true;
    }
    runs.back().world.push_back(w);
    runs.back().pixels.push_back(map.ToPixel(w));
}

}  // namespace

int16_t DrawSegment3(const SceneView& view, SightTester* sight, const WorldMap& map, const Vec3& p, const Vec3& q,
                     int checks, bool skipChecks, const StopPoll& poll, std::vector<CurveRun>& runs) {
    // With no tester, hidden segments off or checks skipped, the whole segment is projected and
    // clipped once.
    if (skipChecks || !view.hiddenSegments || !sight) {
        WorldPoint a = ProjectPoint(view, p), b = ProjectPoint(view, q);
        // A segment clipped away entirely appends nothing but still counts as complete.
        if (!map.ClipForDrawing(a, b)) return 0;
        bool open = false;
        AddPoint(runs, open, map, a);
        AddPoint(runs, open, map, b);
        return 0;
    }
    // A check count below 1 is treated as 1, which samples only the two ends. With 100 checks
    // there are 101 samples, spaced 1/100 of P-Q apart.
    const int n = checks < 1 ? 1 : checks;
    bool open = false;
    for (int i = 0; i <= n; ++i) {
        // The poll runs before each sample; on a stop, the runs appended so far are kept.
        if (poll && poll() == kStopKey) return kStopKey;
        const Vec3 s = p + (static_cast<Real>(i) / n) * (q - p);
        const WorldPoint w = ProjectPoint(view, s);
        if (map.Contains(w) && !sight->IsPointHidden(s))
            AddPoint(runs, open, map, w);
        else
            open = false;
    }
    return 0;
}

SceneLines DrawAxesAndBox(const SceneView& view, SightTester* sight, const WorldMap& map,
                          const SceneLineOptions& options, const StopPoll& poll) {
    SceneLines lines;
    if (options.axesShown) {
        // Member pointers let one loop build each axis, with zero in the other two coordinates, so
        // every axis passes through the origin.
        Real Vec3::*const axes[3] = {&Vec3::x, &Vec3::y, &Vec3::z};
        for (int i = 0; i < 3 && !lines.stoppedBy; ++i) {
            Vec3 from{}, to{};
            from.*axes[i] = view.axisNegative.*axes[i];
            to.*axes[i] = view.axisPositive.*axes[i];
            lines.stoppedBy = DrawSegment3(view, sight, map, from, to, kAxisChecks, false, poll, lines.axes);
            // A stop skips the labels of this axis, and the loop condition then ends the loop.
            if (lines.stoppedBy) continue;
            const std::string& name = options.axisNames[static_cast<std::size_t>(i)];
            if (options.endLabels) {
                const WorldPoint end = ProjectPoint(view, to);
                // The end label is left out when the end projects outside the view or is hidden.
                if (map.Contains(end) && !(view.hiddenSegments && sight && sight->IsPointHidden(to)))
                    lines.endLabels.push_back({map.ToPixel(end), name});
            }
            if (!options.axisNamesShown) continue;
            // About nine device units beyond the positive end.
            const WorldPoint o = ProjectPoint(view, Vec3{}), e = ProjectPoint(view, to);
            const Real len = std::hypot(map.PixelXExact(e.x) - map.PixelXExact(o.x), map.PixelYExact(e.y) - map.PixelYExact(o.y));
            // Scaling the end outward places its name about kNameOffsetPx pixels further on: an
            // end projected 90 px from the origin gives k = 1.1. When the axis projects to almost
            // a point, k = 1.
            const Real k = 1 + (len < kEps ? 0 : kNameOffsetPx / len);
            const Vec3 beyond = k * to;
            const WorldPoint w = ProjectPoint(view, beyond);
            if (!map.Contains(w)) continue;
            if (view.hiddenSegments && sight && sight->IsPointHidden(beyond)) continue;
            lines.axisNames.push_back({map.ToPixel(w), name});
        }
    }
    // The box is skipped when it is not shown or when drawing the axes was stopped.
    if (!view.boxVisible || lines.stoppedBy) return lines;
    const Vec3 &lo = view.boxLo, &hi = view.boxHi, &e = view.observer;
    // A dotted box with hidden segments uses 12 samples per edge instead of 100.
    const int checks = view.boxDotted && view.hiddenSegments ? kDottedBoxChecks : kAxisChecks;
    // Each edge runs along one axis at one of two levels of each other axis;
    // it needs no checks when the eye lies beyond either face through it.
    Real Vec3::*const axes[3] = {&Vec3::x, &Vec3::y, &Vec3::z};
    for (int along = 0; along < 3 && !lines.stoppedBy; ++along) {
        Real Vec3::*const u = axes[(along + 1) % 3];
        Real Vec3::*const v = axes[(along + 2) % 3];
        for (int c = 0; c < 4 && !lines.stoppedBy; ++c) {
            // The four values of c pick the low or high level of the two other axes; for example,
            // c = 2 gives u low and v high. Three directions with four edges each make the twelve
            // edges.
            const bool uHigh = c & 1, vHigh = c & 2;
            Vec3 a = lo;
            a.*u = uHigh ? hi.*u : lo.*u;
            a.*v = vHigh ? hi.*v : lo.*v;
            Vec3 b = a;
            b.*axes[along] = hi.*axes[along];
            // For example, for an edge along x at the high y level, an eye with y greater than
            // hi.y draws the edge with no checks.
            const bool beyondU = uHigh ? e.*u > hi.*u : e.*u < lo.*u;
            const bool beyondV = vHigh ? e.*v > hi.*v : e.*v < lo.*v;
            lines.stoppedBy = DrawSegment3(view, sight, map, a, b, checks, beyondU || beyondV, poll, lines.box);
        }
    }
    if (view.boxCoordinates && !lines.stoppedBy) {
        for (int c = 0; c < 8; ++c) {
            // Bits 0, 1 and 2 of c pick hi or lo for x, y and z; c = 5 gives (hi.x, lo.y, hi.z).
            const Vec3 corner{(c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z};
            const WorldPoint w = ProjectPoint(view, corner);
            // Corner labels are tested only against the view, never against the sight tester.
            if (!map.Contains(w)) continue;
            const int d = options.decimals;
            // Appended left to right (GCC 12 at -O3 takes "(" + string for an overlapping copy).
            std::string label = "(";
            label += FormatFixed(corner.x, 1, d);
            label += ',';
            label += FormatFixed(corner.y, 1, d);
            label += ',';
            label += FormatFixed(corner.z, 1, d);
            label += ')';
            lines.corners.push_back({map.ToPixel(w), std::move(label)});
        }
    }
    return lines;
}

}  // namespace zv
