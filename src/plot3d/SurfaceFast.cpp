// The painter's algorithm of the fast surfaces: nodes projected once, one
// depth and one side per quad, the quads of every fast surface sorted
// together, far ones first.
#include <algorithm>
#include <numeric>

#include "plot3d/SceneDrawing.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

constexpr int32_t kPixelLimit = 1 << 20;

// Clamps to ±2^20 before rounding, so RoundToInt gets a value well inside int32. NaN fails the
// first test and becomes -kPixelLimit.
int32_t Limited(Real v) {
    if (!(v > -kPixelLimit)) return -kPixelLimit;
    if (v > kPixelLimit) return kPixelLimit;
    return RoundToInt(v);
}

// Strictly inside the box in all three coordinates.
bool StrictlyInside(const Vec3& p, const Vec3& lo, const Vec3& hi) {
    return lo.x < p.x && p.x < hi.x && lo.y < p.y && p.y < hi.y && lo.z < p.z && p.z < hi.z;
}

ColourWord Grey(int g) { return Rgb(g, g, g); }

}  // namespace

// Visibility is tested on the clamped pixel against a half-open rect, so x = left + width counts
// as outside.
PixelPoint DevicePixel(const WorldMap& map, const WorldPoint& w) {
    const int32_t x = Limited(map.PixelXExact(w.x));
    const int32_t y = Limited(map.PixelYExact(w.y));
    const ImageRect& im = map.Image();
    return {x, y, x >= im.left && x < im.left + im.width && y >= im.top && y < im.top + im.height};
}

ColourWord SpectrumColour(ColourWord pen, Real z, Real zMin, Real zMax) {
    const Real span = zMax - zMin;
    // Maps zMin..zMax to 0.4..1. For example, zMin 0, zMax 10 and z 5 give t = 0.7, so a channel
    // of 200 becomes 140. A span of 0 or less gives 1.
    Real t = span > 0 ? 0.4L + 0.6L * (z - zMin) / span : 1;
    // A z below zMin, or a NaN t, is raised to 0.4. Values above 1 - kEps, z above zMax included,
    // become 1.
    if (!(t >= 0.4L)) t = 0.4L;
    if (t > 1 - kEps) t = 1;
    auto channel = [t](int c) { return RoundToInt(c * t); };
    return Rgb(channel(RedOf(pen)), channel(GreenOf(pen)), channel(BlueOf(pen)));
}

std::vector<SurfaceQuad> DrawSurfacesFast(const SceneView& view, const ItemArray& items, const WorldMap& map,
                                          const SurfaceColourContext& colours) {
    // A default ColourTable is used when the context gives none.
    const ColourTable fallback;
    const ColourTable& table = colours.table ? *colours.table : fallback;
    // Counts n × m quads for each qualifying item so one reserve covers them. Items skipped later
    // for short point arrays only make the reserve larger than needed.
    std::size_t total = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        if (p.visible && IsMeshedKind(p.kind) && !p.SlowDraw() && MeshNodeCount(p) > 0)
            total += static_cast<std::size_t>(p.GridCount1()) * static_cast<std::size_t>(p.GridCount2());
    }
    std::vector<SurfaceQuad> quads;
    // With nothing to draw, returns before the eye is computed.
    if (total == 0) return quads;
    quads.reserve(total);

    const Vec3 eye = ProjectionEye(view);
    std::vector<Vec3> space;
    std::vector<PixelPoint> screen;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        const int nodes = MeshNodeCount(p);
        if (!p.visible || !IsMeshedKind(p.kind) || p.SlowDraw() || nodes == 0) continue;
        // Items whose points were not built to the current grid size are skipped instead of being
        // read past the end.
        if (p.points.size() < static_cast<std::size_t>(nodes)) continue;
        const int n = p.GridCount1(), m = p.GridCount2();
        // An automatic box holds every node, the ones on its faces included.
        const bool dropOutside = !CapsAtBox(p) && !p.AutomaticBox();
        space.resize(static_cast<std::size_t>(nodes));
        screen.resize(static_cast<std::size_t>(nodes));
        for (std::size_t k = 0; k < space.size(); ++k) {
            const Vec3& node = p.points[k];
            space[k] = ProjectionSpace(view, node);
            // A node is dropped when it is a missing parametric node or, with dropOutside, lies on
            // or beyond a box face. Dropped nodes carry x = -1.
            const bool dropped = IsMissingNode(node) || (dropOutside && !StrictlyInside(node, p.boxLo, p.boxHi));
            screen[k] = dropped ? PixelPoint{-1, 0, false} : DevicePixel(map, ProjectPoint(view, node));
        }

        const ColourWord pen = table.Entry(p.colour);
        // A pen width or width factor below 1 counts as 1.
        const int32_t width = std::max<int32_t>(1, p.penWidth) * std::max<int32_t>(1, colours.widthFactor);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < m; ++b) {
                // Node (a, b) is at a(m + 1) + b, the layout BuildMesh writes. For example, m = 3,
                // a = 1, b = 2 gives k00 = 6, k01 = 7, k10 = 10, k11 = 11.
                const std::size_t k00 = static_cast<std::size_t>(a * (m + 1) + b), k01 = k00 + 1;
                const std::size_t k10 = k00 + static_cast<std::size_t>(m + 1), k11 = k10 + 1;
                // A quad is kept only when all four of its corners survived.
                if (screen[k00].x == -1 || screen[k01].x == -1 || screen[k10].x == -1 || screen[k11].x == -1) continue;
                const Vec3 &n00 = space[k00], &n01 = space[k01], &n10 = space[k10], &n11 = space[k11];
                const Vec3 centroid = 0.25L * (n00 + n01 + n10 + n11);
                const Vec3 toEye = eye - centroid;
                SurfaceQuad q;
                q.item = static_cast<int16_t>(i);
                // Squared distance from the eye to the centroid. Only its order matters for the
                // sort, so no square root is taken.
                q.depth = Dot(toEye, toEye);
                // True when the eye lies on the side the normal (n01 − n00) × (n10 − n00) points
                // to. For shaded surfaces it picks colour3 over colour2.
                const bool side = Dot(Cross(n01 - n00, n10 - n00), eye - n00) > 0;
                // Corners are listed around the quad (00, 01, 11, 10), not in grid order, so the
                // polygon does not cross itself.
                q.corners = {screen[k00], screen[k01], screen[k11], screen[k10]};
                q.width = width;
                if (p.SpectrumColours()) {
                    const ColourWord base = colours.greyPrinter ? Grey(table.Grey(p.colour)) : pen;
                    // The spectrum uses the height of the quad's first node against the view's z
                    // range.
                    q.fill = SpectrumColour(base, p.points[k00].z, view.boxLo.z, view.boxHi.z);
                    q.outline = p.GridOutlines() ? table.Entry(GridColour(p)) : q.fill;
                } else {
                    // Unshaded surfaces are filled white. The outline is the pen colour, or its
                    // grey on a grey printer.
                    const int fillIndex = !p.SurfaceShaded() ? kWhiteIndex : (side ? p.colour3 : p.colour2);
                    q.fill = colours.greyPrinter ? Grey(table.Grey(fillIndex)) : table.Entry(fillIndex);
                    q.outline = colours.greyPrinter ? Grey(table.Grey(p.colour)) : pen;
                }
                quads.push_back(q);
            }
    }
    // Far to near; equal depths keep their item and grid order.
    std::stable_sort(quads.begin(), quads.end(), [](const SurfaceQuad& x, const SurfaceQuad& y) { return x.depth > y.depth; });
    return quads;
}

}  // namespace zv
