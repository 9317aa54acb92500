/*
 * Builds an AxesPlan from the settings and the world-to-pixel map: the tick layout first, then
 * grid lines, polar circles and rays, grid dots, the two axes with their ticks and labels, axis
 * names and a notice corner. Nothing is drawn here; lines are kept in world coordinates and labels
 * as pixel anchors with alignments. The x and y axes share one tick-and-label routine through
 * AxisRules, and a lambda supplies each axis's label position. Grids and ticks are planned only
 * when the layout reports valid ranges, and the plan stays empty apart from its layout when no
 * axes, grid or dots are asked for.
 */
#include "layers/AxesPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "layers/SegmentClip.h"
#include "layers/TickLabel.h"

namespace zv {
namespace {

// Axis and grid lines stop this fraction of the half size short of the view's edge.
constexpr Real kInset = 0.002L;
// When more circles than this would fall in the view, the polar grid gets no circles at all, not a
// truncated set.
constexpr int64_t kMostCircles = 10000;
constexpr int32_t kLabelGap = 2;  // pixels between a tick's end and its label

// Lets a grid line or tick computed as origin + i * interval count as zero despite rounding, so
// that it takes the quadrant rules of both sides.
bool IsOrigin(Real v) { return std::fabs(v) <= kCoordEps; }

bool KindIs(const AxesSettings& s, std::initializer_list<AxesKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), s.kind) != kinds.end();
}

bool Quadrant(const AxesSettings& s, int16_t bit) { return (s.gridFlags & bit) != 0; }

struct Span {
    Real lo = 0;
    Real hi = 0;
    // Closed at both ends, so a tick exactly on the inset end of an axis is kept.
    bool Holds(Real v) const { return lo <= v && v <= hi; }
};

// The drawn extent along x (horizontal) or y, inset and limited.
Span InsetSpan(Real min, Real max, Real half, bool limited, Real limitLo, Real limitHi) {
    // Example: min -10, max 10, half 10 gives [-9.98, 9.98]. Range limits can narrow it further,
    // even to lo >= hi, which callers treat as nothing to draw.
    Span s{min + kInset * half, max - kInset * half};
    if (limited) {
        s.lo = std::max(s.lo, limitLo);
        s.hi = std::min(s.hi, limitHi);
    }
    return s;
}

// A grid line across one axis direction: the part on the negative side
// and the part on the positive side are drawn as their quadrants say.
std::optional<Span> GridExtent(Span full, bool negativeSide, bool positiveSide) {
    if (!negativeSide && !positiveSide) return std::nullopt;
    // The negative side runs from full.lo to 0 and the positive side from 0 to full.hi. Example:
    // full [-5, 5] with only the positive side wanted gives [0, 5]; with only the negative side of
    // [2, 5] the result is empty.
    Span s{negativeSide ? full.lo : std::max(full.lo, Real(0)), positiveSide ? full.hi : std::min(full.hi, Real(0))};
    if (!(s.lo < s.hi)) return std::nullopt;
    return s;
}

// Horizontal lines come from the layout's y indices and vertical lines from its x indices; lines
// only on the view's edge or outside it are skipped, and a line is marked labelled when its index
// is a multiple of the axis frequency.
void PlanRectangularGrid(const AxesSettings& s, const WorldMap& m, AxesPlan& plan) {
    const ViewRect& v = m.View();
    const Span gx = InsetSpan(v.xMin, v.xMax, v.halfWidth, s.rangeLimits, s.rangeXLo, s.rangeXHi);
    const Span gy = InsetSpan(v.yMin, v.yMax, v.halfHeight, s.rangeLimits, s.rangeYLo, s.rangeYHi);
    using namespace gridflag;
    for (int32_t j = plan.layout.y.first; j <= plan.layout.y.last; ++j) {
        const Real y = s.y.origin + j * s.y.interval;
        if (!(v.yMin < y && y < v.yMax)) continue;
        // A line at zero is both upper and lower, so any of the four quadrant flags can draw it.
        const bool upper = y >= 0 || IsOrigin(y);
        const bool lower = y <= 0 || IsOrigin(y);
        // The left half of a horizontal line lies in quadrant II when above zero and in quadrant
        // III when below.
        const bool left = (upper && Quadrant(s, kQuadrantII)) || (lower && Quadrant(s, kQuadrantIII));
        const bool right = (upper && Quadrant(s, kQuadrantI)) || (lower && Quadrant(s, kQuadrantIV));
        if (const auto e = GridExtent(gx, left, right))
            plan.gridLines.push_back({{e->lo, y}, {e->hi, y}, j % s.y.frequency == 0});
    }
    for (int32_t i = plan.layout.x.first; i <= plan.layout.x.last; ++i) {
        const Real x = s.x.origin + i * s.x.interval;
        if (!(v.xMin < x && x < v.xMax)) continue;
        const bool rightSide = x >= 0 || IsOrigin(x);
        const bool leftSide = x <= 0 || IsOrigin(x);
        // The lower half of a vertical line lies in quadrant III left of zero and in quadrant IV
        // right of it.
        const bool bottom = (leftSide && Quadrant(s, kQuadrantIII)) || (rightSide && Quadrant(s, kQuadrantIV));
        const bool top = (rightSide && Quadrant(s, kQuadrantI)) || (leftSide && Quadrant(s, kQuadrantII));
        if (const auto e = GridExtent(gy, bottom, top))
            plan.gridLines.push_back({{x, e->lo}, {x, e->hi}, i % s.x.frequency == 0});
    }
}

void PlanPolarGrid(const AxesSettings& s, const WorldMap& m, AxesPlan& plan) {
    const ViewRect& v = m.View();
    const Real nearX = std::clamp(Real(0), v.xMin, v.xMax);
    const Real nearY = std::clamp(Real(0), v.yMin, v.yMax);
    // Clamping 0 into each range gives the view's point nearest the origin, which is 0 when the
    // origin is inside.
    const Real nearest = std::hypot(nearX, nearY);
    const Real farthest = std::hypot(std::max(-v.xMin, v.xMax), std::max(-v.yMin, v.yMax));
    const Real ix = s.x.interval;
    // Radii are whole multiples of the interval between the nearest and farthest view points.
    // Example: x in [2, 6], y in [-1, 1], interval 1: nearest 2, farthest about 6.08, radii 2 to
    // 6. At least 1, so no zero circle.
    const Real firstK = std::max(Real(1), std::ceil(nearest / ix));
    const Real lastK = std::floor(farthest / ix);
    // Non-finite bounds, as a zero interval gives, skip the circles.
    if (std::isfinite(firstK) && std::isfinite(lastK) && lastK - firstK < kMostCircles) {
        for (Real k = firstK; k <= lastK; k += 1) plan.polarRadii.push_back(k * ix);
    }
    const WorldRect view{v.xMin, v.xMax, v.yMin, v.yMax};
    // Longer than any distance to the view, so each ray crosses the whole view before clipping;
    // rays that miss the view are dropped.
    const Real reach = 2 * farthest + 1;
    for (int16_t n = 0; n < s.polarSectors; ++n) {
        // Sectors are evenly spaced from angle 0; four sectors give 0, 90, 180 and 270 degrees.
        const Real angle = 2 * std::numbers::pi_v<Real> * n / s.polarSectors;
        WorldPoint from{0, 0};
        WorldPoint to{reach * std::cos(angle), reach * std::sin(angle)};
        if (ClipSegment(from, to, view, false)) plan.polarRays.push_back({from, to, true});
    }
}

// A dot goes at every grid intersection that the map contains, with arms half the arrow size.
void PlanGridDots(const AxesSettings& s, const WorldMap& m, AxesPlan& plan) {
    plan.dotArm = s.arrowSize / 2;
    for (int32_t i = plan.layout.x.first; i <= plan.layout.x.last; ++i) {
        for (int32_t j = plan.layout.y.first; j <= plan.layout.y.last; ++j) {
            const WorldPoint p{s.x.origin + i * s.x.interval, s.y.origin + j * s.y.interval};
            if (m.Contains(p)) plan.gridDots.push_back(p);
        }
    }
}

// One axis, described so that x and y share the tick and label rules.
struct AxisRules {
    const AxisTicks& ticks;
    TickRange range;
    Span line;
    bool drawn;
    // INT32_MIN leaves the range's own first index as the only bound.
    int32_t startIndex;       // no ticks below this index
    bool originTick;          // the tick at 0 is drawn
    bool originLabel;         // the label at 0 is written
    bool labelled;            // numbers on this axis at all
};

template <typename Emit>
void ForEachTick(const AxisRules& a, Emit emit) {
    // Only indices from max(first, startIndex) to last whose value lies on the axis's inset span
    // are visited.
    for (int32_t i = std::max(a.range.first, a.startIndex); i <= a.range.last; ++i) {
        const Real at = a.ticks.origin + i * a.ticks.interval;
        if (a.line.Holds(at)) emit(i, at);
    }
}

void PlanTicksAndLabels(const AxisRules& a, const LabelStyle& style, bool forPicTex, AxisLine& axis,
                        std::vector<LabelRecord>& labels, auto anchor) {
    ForEachTick(a, [&](int32_t i, Real at) {
        // Ticks are recorded only for a drawn axis, and the tick at zero only when originTick
        // allows it.
        if (a.drawn && (a.originTick || !IsOrigin(at))) axis.ticks.push_back(at);
        // Labels go on every frequency-th index only; the anchor lambda gives the pixel position
        // and alignment of each.
        if (!a.labelled || i % a.ticks.frequency != 0 || (!a.originLabel && IsOrigin(at))) return;
        LabelRecord r = anchor(at);
        r.text = TickLabelText(at, style, !forPicTex);
        r.value = at;
        r.symbolPi = style.piLabels;
        labels.push_back(std::move(r));
    });
}

}  // namespace

AxesPlan PlanAxes(AxesSettings& s, const WorldMap& m, bool forPicTex) {
    AxesPlan plan;
    const ViewRect& v = m.View();
    // The layout is filled in before the early return, so callers always get it.
    plan.layout = LayOutTicks(s, v);
    plan.anything = s.axesShown || s.gridDots || s.gridFlags != 0;
    if (!plan.anything) return plan;
    plan.dottedGrid = (s.gridFlags & gridflag::kDotted) != 0;
    plan.arrows = s.arrows;
    plan.solidArrows = s.solidArrows;

    if (plan.layout.rangesValid) {
        if (s.gridFlags & gridflag::kRectangular) PlanRectangularGrid(s, m, plan);
        if (s.gridFlags & gridflag::kPolar) PlanPolarGrid(s, m, plan);
        if (s.gridDots) PlanGridDots(s, m, plan);
    }

    const bool onlyQuadrantI = s.OnlyQuadrantI();
    const bool onFrame = (s.labelFlags & labelflag::kOnFrame) != 0;
    const ImageRect& img = m.Image();
    const int32_t halfTick = s.tickSize / 2;
    // Pixel row and column of the world origin; labels and names hang off them unless they sit on
    // the frame.
    const int32_t axisRow = m.PixelY(0).pixel;
    const int32_t axisColumn = m.PixelX(0).pixel;

    // x axis
    Span xLine = InsetSpan(v.xMin, v.xMax, v.halfWidth, s.rangeLimits, s.rangeXLo, s.rangeXHi);
    // Polar axes and the first-quadrant-only mode start the x axis at zero.
    if (onlyQuadrantI || s.kind == AxesKind::Polar) xLine.lo = std::max(xLine.lo, Real(0));
    const bool xDrawn = s.axesShown && KindIs(s, {AxesKind::XOnly, AxesKind::Both, AxesKind::Polar}) &&
                        v.yMin <= 0 && 0 <= v.yMax && xLine.lo < xLine.hi;
    if (xDrawn) plan.xAxis = {true, {xLine.lo, 0}, {xLine.hi, 0}, {}};
    if (plan.layout.rangesValid && s.ticksShown) {
        const AxisRules rules{s.x,
                              plan.layout.x,
                              xLine,
                              xDrawn,
                              s.kind == AxesKind::Polar ? 1 : onlyQuadrantI ? 0 : INT32_MIN,
                              KindIs(s, {AxesKind::XOnly, AxesKind::Both}),
                              !(s.axesShown && KindIs(s, {AxesKind::YOnly, AxesKind::Both})),
                              (s.labelFlags & labelflag::kNumbersOnX) && (xDrawn || onFrame)};
        PlanTicksAndLabels(rules, XLabelStyle(s), forPicTex, plan.xAxis, plan.xLabels, [&](Real at) {
            LabelRecord r;
            r.x = m.PixelX(at).pixel;
            r.h = HAlign::Centre;
            if (onFrame) {
                // On the frame, x labels hang from the bottom edge of the image, kLabelGap pixels
                // above it.
                r.y = img.top + img.height - kLabelGap;
                r.v = VAlign::Bottom;
            } else {
                r.y = axisRow + halfTick + kLabelGap;
                r.v = VAlign::Top;
            }
            return r;
        });
    }
    // The origin mark sits below and to the left of the origin pixel, right- and top-aligned.
    if (xDrawn && s.originMark && !onFrame)
        plan.originMark = LabelRecord{"O", 0, axisColumn - kLabelGap, axisRow + kLabelGap, HAlign::Right, VAlign::Top, false};

    // y axis
    Span yLine = InsetSpan(v.yMin, v.yMax, v.halfHeight, s.rangeLimits, s.rangeYLo, s.rangeYHi);
    if (onlyQuadrantI) yLine.lo = std::max(yLine.lo, Real(0));
    const bool yDrawn = s.axesShown && KindIs(s, {AxesKind::YOnly, AxesKind::Both}) && v.xMin <= 0 && 0 <= v.xMax &&
                        yLine.lo < yLine.hi;
    if (yDrawn) plan.yAxis = {true, {0, yLine.lo}, {0, yLine.hi}, {}};
    if (plan.layout.rangesValid && s.ticksShown) {
        // On y the tick at zero is always allowed; only first-quadrant mode bounds the indices
        // from below.
        const AxisRules rules{s.y,
                              plan.layout.y,
                              yLine,
                              yDrawn,
                              onlyQuadrantI ? 0 : INT32_MIN,
                              true,
                              !(s.axesShown && KindIs(s, {AxesKind::XOnly, AxesKind::Both})),
                              (s.labelFlags & labelflag::kNumbersOnY) && (yDrawn || onFrame)};
        PlanTicksAndLabels(rules, YLabelStyle(s), forPicTex, plan.yAxis, plan.yLabels, [&](Real at) {
            LabelRecord r;
            r.y = m.PixelY(at).pixel;
            r.v = VAlign::Middle;
            if (onFrame) {
                r.x = img.left + kLabelGap;
                r.h = HAlign::Left;
            } else {
                r.x = axisColumn - halfTick - kLabelGap;
                r.h = HAlign::Right;
            }
            return r;
        });
    }

    // axis names
    if (s.axisNamesShown && s.axesShown) {
        if (xDrawn) {
            // With arrows and x numbers both shown, the name goes above the axis; otherwise below
            // it, where the numbers would be.
            const bool above = s.arrows && (s.labelFlags & labelflag::kNumbersOnX);
            // Four world pixels in from the right edge of the view.
            const int32_t x = m.PixelX(v.xMax - 4 * m.PixelSizeX()).pixel;
            plan.xName = above ? LabelRecord{s.axisNames[0], 0, x, axisRow - halfTick - kLabelGap, HAlign::Right,
                                             VAlign::Bottom, false}
                               : LabelRecord{s.axisNames[0], 0, x, axisRow + halfTick + kLabelGap, HAlign::Right,
                                             VAlign::Top, false};
        }
        if (yDrawn) {
            // Two pixels below the top of the view, to the right of the axis and its ticks.
            const int32_t y = m.PixelY(v.yMax - 2 * m.PixelSizeY()).pixel;
            plan.yName =
                LabelRecord{s.axisNames[1], 0, axisColumn + halfTick + kLabelGap, y, HAlign::Left, VAlign::Top, false};
        }
    }

    // The notice is anchored two pixels inside the image's bottom-right corner, with empty text.
    if (s.notice == NoticeState::ToDraw)
        plan.notice = LabelRecord{"", 0, img.left + img.width - 2, img.top + img.height - 2, HAlign::Right,
                                  VAlign::Bottom, false};
    return plan;
}

}  // namespace zv
