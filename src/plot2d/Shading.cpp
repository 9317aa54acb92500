/*
 * Turns shaded regions into dots or polygons in pixel coordinates. RegionCurves::Make resolves a
 * region's bounding curves and Bounds evaluates them at an x. PlanShading wraps them in a BoundsAt
 * closure: one per region, or a single closure for the common part of all regions. PlanShape then
 * sweeps the picture's columns with PlanDots or PlanFill. The x slot of the translator is
 * overwritten during evaluation and restored by a SlotGuard.
 */
#include "plot2d/Shading.h"

#include <algorithm>
#include <cmath>

#include "analysis/SlotGuard.h"
#include "plot/ItemKind.h"

namespace zv {
namespace {

// The link letter occupies the factor-9 digit, with room for values up to 24, and the right link
// sits above it at factor 225. Decoded values above 23 are read as no link.
constexpr int kLinkBase = 25;
constexpr int kLastLink = 23;  // W
// An intersection whose x range is narrower than this shades nothing.
constexpr Real kShortestRange = 1e-13L;
// Number of bisection steps used to find a crossing between two swept columns.
constexpr int kCrossingHalvings = 64;

// The nine pairs are the nine distinct (column, row) offsets in a 3 x 3 cell. With the default
// spacing of 3, regions with different patterns therefore dot different pixels.
constexpr LatticePhase kPhases[kShadePatterns] = {{0, 0}, {2, 1}, {0, 2}, {1, 0}, {2, 2},
                                                   {0, 1}, {2, 0}, {1, 2}, {1, 1}};
constexpr LatticePhase kCommonPhase = {1, 1};

// The boundaries of what is shaded at x, clamped to the view; false where undefined.
// `order` changes sign where the bounding curves cross.
using BoundsAt = std::function<bool(Real x, Real& lower, Real& upper, Real& order)>;

struct Canvas {
    const WorldMap& map;
    int width = 0;
    int height = 0;
};

// Clamping to one pixel beyond either side keeps far-off x values from overflowing the rounding;
// callers clamp again to 0..width.
int ColumnOf(const Canvas& c, Real x) {
    const Real px = std::clamp<Real>(c.map.PixelXExact(x), -1, c.width + 1);
    return RoundToInt(px);
}

// Rows are only clamped to plus or minus 1e6 here, so the raw row difference stays usable; callers
// clamp to 0..height.
int RowOf(const Canvas& c, Real y) {
    const Real py = std::clamp<Real>(c.map.PixelYExact(y), -1e6L, 1e6L);
    return RoundToInt(py);
}

// Only the x of the conversion is used, so pixel row 0 serves for any column.
Real WorldXOf(const Canvas& c, int column) { return c.map.ToWorld(column, 0).x; }

// No stop callback means the drawing never stops early.
bool Stopped(const ShadeOptions& o) { return o.stopKey && o.stopKey() != 0; }

// The result is never negative: Modulo(-4, 3) is 2, where the % operator alone would give -1.
int Modulo(int v, int p) { return ((v % p) + p) % p; }

// Dots every `spacing` pixels in the lattice of the phase, between the two
// boundary rows of every column of the range.
void PlanDots(const Canvas& c, const ShadeRange& range, const BoundsAt& bounds, LatticePhase phase, bool commonPart,
              const ShadeOptions& o, ShadeShape& out) {
    const int p = std::max(1, o.dotSpacing);
    const int first = std::max(0, ColumnOf(c, range.left));
    const int last = std::min(c.width, ColumnOf(c, range.right));
    for (int col = first; col <= last; ++col) {
        // Only every p-th column, in the pattern's phase, gets dots.
        if (Modulo(col, p) != phase.column % p) continue;
        Real lower = 0, upper = 0, order = 0;
        if (!bounds(WorldXOf(c, col), lower, upper, order)) continue;
        const int upperRow = std::clamp(RowOf(c, upper), 0, c.height);
        const int lowerRow = std::clamp(RowOf(c, lower), 0, c.height);
        // Screen rows grow downward, so upperRow > lowerRow means the upper bound lies below the
        // lower one. In the common part that means the intersection is empty at this x.
        if (commonPart && upperRow > lowerRow) continue;
        int row = std::min(upperRow, lowerRow);
        const int end = std::max(upperRow, lowerRow);
        // Moves the start row up to the next row in the phase. With p = 3, phase row 1 and row 5:
        // Modulo(1 - 5, 3) = 2, so dots start at row 7.
        row += Modulo(phase.row % p - row, p);
        for (; row < end; row += p) out.dots.push_back({col, row});
    }
}

// Polygons between the boundary rows, column by column, split where the
// region closes (the curves meet or cross, or it leaves the view above).
void PlanFill(const Canvas& c, const ShadeRange& range, const BoundsAt& bounds, bool commonPart,
              const ShadeOptions& o, ShadeShape& out) {
    const int step = std::max(1, o.fillStep);
    // The range is cut to the view first, so columns outside the picture are never evaluated.
    const Real left = std::max(range.left, c.map.View().xMin);
    const Real right = std::min(range.right, c.map.View().xMax);
    if (!(right > left)) return;
    const int first = std::max(0, ColumnOf(c, left));
    const int last = std::min(c.width, ColumnOf(c, right));
    if (last < first) return;
    std::vector<ShadePoint> top, bottom;  // bottom is kept left to right and reversed when closing
    // Top and bottom always grow together, so more than four points means at least three columns.
    // Thinner pieces are dropped.
    auto close = [&] {
        if (top.size() + bottom.size() > 4) {
            std::vector<ShadePoint> polygon = top;
            polygon.insert(polygon.end(), bottom.rbegin(), bottom.rend());
            out.polygons.push_back(std::move(polygon));
        }
        top.clear();
        bottom.clear();
    };
    Real previousOrder = 0;
    Real previousX = 0;
    int previousCol = first - 1;
    bool havePrevious = false;
    // The column is clamped to `last`, so the final column is always visited, even when the width
    // is not a multiple of the step.
    for (int col = first;; col = std::min(col + step, last)) {
        const bool lastColumn = col >= last;
        Real x = WorldXOf(c, col);
        Real lower = 0, upper = 0, order = 0;
        if (bounds(x, lower, upper, order)) {
            int ru = RowOf(c, upper), rl = RowOf(c, lower);
            // The difference is taken before clamping, so d == 0 means both curves fall on the
            // same row, not merely both off the picture.
            const int d = ru - rl;
            ru = std::clamp(ru, 0, c.height);
            rl = std::clamp(rl, 0, c.height);
            bool closeHere = lastColumn;
            bool crossed = false;
            // Both rows at 0 means the region has left the view above; equal rows mean the curves
            // meet. Either ends the polygon.
            if ((ru == 0 && rl == 0) || d == 0) {
                closeHere = true;
            } else if (havePrevious && previousOrder != 0 && order != 0 && (order > 0) != (previousOrder > 0)) {
                // The curves crossed: the polygon ends at the crossing.
                Real a = previousX, b = x;
                auto gap = [&](Real at, Real& g) {
                    Real lo = 0, up = 0;
                    return bounds(at, lo, up, g);
                };
                Real ga = 0, gb = 0;
                // Bisection on the sign of `order`: the end whose sign matches ga moves to the
                // midpoint. An undefined midpoint stops the search early.
                if (gap(a, ga) && gap(b, gb)) {
                    for (int k = 0; k < kCrossingHalvings; ++k) {
                        const Real m = (a + b) / 2;
                        Real gm = 0;
                        if (!gap(m, gm)) break;
                        if ((gm > 0) == (ga > 0)) a = m, ga = gm;
                        else b = m;
                    }
                    // Between the previous column and this one, so the sweep always moves on.
                    col = std::clamp(ColumnOf(c, (a + b) / 2), previousCol + 1, col);
                    x = WorldXOf(c, col);
                    if (bounds(x, lower, upper, order)) {
                        ru = std::clamp(RowOf(c, upper), 0, c.height);
                        rl = std::clamp(RowOf(c, lower), 0, c.height);
                    }
                    // Both boundaries meet at their mean row, so the polygon closes to a point at
                    // the crossing.
                    ru = rl = (ru + rl) / 2;
                }
                closeHere = true;
                crossed = true;
            }
            // In the common part, columns where the bounds are inverted (empty intersection) add
            // nothing.
            if (!commonPart || ru <= rl) {
                top.push_back({col, ru});
                bottom.push_back({col, rl});
            }
            if (closeHere) {
                close();
                // The next polygon starts where this one ended.
                if (!lastColumn && (!commonPart || ru <= rl)) {
                    top.push_back({col, ru});
                    bottom.push_back({col, rl});
                }
            }
            // After a crossing the next column starts afresh on the other side.
            previousOrder = crossed ? 0 : order;
            previousX = x;
            previousCol = col;
            havePrevious = true;
        } else if (lastColumn) {
            close();
        }
        if (lastColumn) break;
    }
}

void PlanShape(const Canvas& c, const ShadeRange& range, const BoundsAt& bounds, LatticePhase phase, bool commonPart,
               const ShadeOptions& o, ShadeShape& out) {
    // An empty or reversed range plans nothing.
    if (!(range.right > range.left)) return;
    if (o.fill) PlanFill(c, range, bounds, commonPart, o, out);
    else PlanDots(c, range, bounds, phase, commonPart, o, out);
}

}  // namespace

// Example: pattern 4, left link 2 and right link 5 give 4 + 18 + 1125 = 1147. Decoding, 1147 mod 9
// is 4, (1147 / 9) mod 25 = 127 mod 25 = 2, and 1147 / 225 = 5.
int16_t RegionCode(int pattern, int leftLink, int rightLink) {
    return static_cast<int16_t>(Modulo(pattern, kShadePatterns) + kShadePatterns * leftLink +
                                kShadePatterns * kLinkBase * rightLink);
}
int RegionPattern(int16_t code) { return Modulo(code, kShadePatterns); }
int RegionLeftLink(int16_t code) {
    const int l = (code / kShadePatterns) % kLinkBase;
    return l >= 1 && l <= kLastLink ? l : 0;
}
int RegionRightLink(int16_t code) {
    const int r = code / (kShadePatterns * kLinkBase);
    return r >= 1 && r <= kLastLink ? r : 0;
}

LatticePhase PatternPhase(int pattern) { return kPhases[Modulo(pattern, kShadePatterns)]; }

// The decoded link is used directly as the translator slot whose value becomes the bound.
void UpdateLinkedBounds(std::span<ShadedRegion> regions, const FormulaTranslator& ft) {
    for (ShadedRegion& r : regions) {
        if (const int l = RegionLeftLink(r.code)) r.left = ft.GetVariable(l);
        if (const int rr = RegionRightLink(r.code)) r.right = ft.GetVariable(rr);
    }
}

// `relation` is either the index of a second curve, or -1 (above) or -2 (below) the first curve.
// Any other negative value fails. A curve is the second tree of an explicit item. The fields of
// `out` are set even when the result is false.
bool RegionCurves::Make(const ShadedRegion& region, const ItemArray& items, RegionCurves& out) {
    auto curve = [&](int16_t index) -> ExprNode* {
        if (index < 0 || index >= items.Count()) return nullptr;
        const PlotItem& item = items.Item(index);
        if (item.kind != KindCode(ItemKind::Explicit)) return nullptr;
        return item.trees[1].get();
    };
    out.first_ = curve(region.first);
    out.relation_ = region.relation;
    out.second_ = region.relation >= 0 ? curve(region.relation) : nullptr;
    if (!out.first_) return false;
    if (region.relation >= 0 && !out.second_) return false;
    return region.relation >= 0 || region.relation == -1 || region.relation == -2;
}

// Example of "between" with f1 = 2 and f2 = 5: lo is 2, hi is 5 and order is -3. Example of
// "above" with f1 = 3 and ymax = 10: the region is 3..10 and order is 7. With clamp, ymin = -10
// and ymax = 10, a lo of -15 becomes -10.
bool RegionCurves::Bounds(FormulaTranslator& ft, Real x, Real ymin, Real ymax, bool clamp, Real& lower,
                          Real& upper, Real* order) const {
    Real f1 = 0;
    if (!EvaluateAt(ft, first_, op::kLetterX, x, f1)) return false;
    Real lo = f1, hi = f1;
    if (relation_ >= 0) {
        Real f2 = 0;
        if (!EvaluateAt(ft, second_, op::kLetterX, x, f2)) return false;
        lo = std::min(f1, f2);
        hi = std::max(f1, f2);
        if (order) *order = f1 - f2;
    }
    if (relation_ == -1) hi = ymax;  // above
    if (relation_ == -2) lo = ymin;  // below
    if (order && relation_ < 0) *order = hi - lo;
    if (clamp) {
        lower = std::max(ymin, std::min(lo, ymax));
        upper = std::min(ymax, std::max(hi, ymin));
    } else {
        lower = lo;
        upper = hi;
    }
    return true;
}

ShadeRange RegionRange(const ShadedRegion& region, const ViewRect& view) {
    if (region.interval) return {region.left, region.right};
    return {view.xMin, view.xMax};
}

std::vector<ShadeShape> PlanShading(std::span<const ShadedRegion> regions, const ItemArray& items,
                                    FormulaTranslator& ft, const WorldMap& map, const ShadeOptions& options) {
    std::vector<ShadeShape> shapes;
    if (regions.empty()) return shapes;
    // Bounds writes the x slot at every evaluation; the guard puts back its earlier value when
    // planning ends.
    const SlotGuard keepX(ft, op::kLetterX);
    const ImageRect& image = map.Image();
    const Canvas canvas{map, image.width, image.height};
    const ViewRect& view = map.View();

    // Intersection mode gives a single shape, for the common part of every region whose curves
    // resolve.
    if (options.intersection) {
        std::vector<RegionCurves> curves;
        ShadeRange range{view.xMin, view.xMax};
        for (const ShadedRegion& r : regions) {
            RegionCurves c;
            if (!RegionCurves::Make(r, items, c)) continue;
            curves.push_back(c);
            // Only regions with an interval narrow the range, and the range ends up as the
            // intersection of those intervals.
            if (r.interval) {
                range.left = std::max(range.left, r.left);
                range.right = std::min(range.right, r.right);
            }
        }
        if (curves.empty() || range.right - range.left < kShortestRange) return shapes;
        // The bounds are taken unclamped, as the maximum of the lowers and the minimum of the
        // uppers, and clamped only at the end. Order is hi - lo, so it turns negative where the
        // intersection becomes empty, which PlanFill treats as a crossing.
        BoundsAt common = [&](Real x, Real& lower, Real& upper, Real& order) {
            Real lo = view.yMin, hi = view.yMax;
            bool firstOne = true;
            for (const RegionCurves& c : curves) {
                Real l = 0, u = 0;
                if (!c.Bounds(ft, x, view.yMin, view.yMax, false, l, u)) return false;
                lo = firstOne ? l : std::max(lo, l);
                hi = firstOne ? u : std::min(hi, u);
                firstOne = false;
            }
            order = hi - lo;
            upper = std::max(view.yMin, std::min(view.yMax, hi));
            lower = std::min(view.yMax, std::max(view.yMin, lo));
            return true;
        };
        ShadeShape shape;
        shape.colour = regions.back().colour;  // the oldest region's
        PlanShape(canvas, range, common, kCommonPhase, true, options, shape);
        shapes.push_back(std::move(shape));
        return shapes;
    }

    for (const ShadedRegion& r : regions) {
        // The stop key is polled only between regions; a region already started is planned to the
        // end.
        if (Stopped(options)) break;
        RegionCurves c;
        if (!RegionCurves::Make(r, items, c)) continue;
        BoundsAt bounds = [&](Real x, Real& lower, Real& upper, Real& order) {
            return c.Bounds(ft, x, view.yMin, view.yMax, true, lower, upper, &order);
        };
        ShadeShape shape;
        shape.colour = r.colour;
        // Each region keeps its own x range, pattern phase and colour, and its shape is never
        // reduced to the common part.
        PlanShape(canvas, RegionRange(r, view), bounds, PatternPhase(RegionPattern(r.code)), false, options, shape);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace zv
