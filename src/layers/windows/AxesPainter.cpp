/*
 * Renders an AxesPlan onto a device context in a fixed back-to-front order: grid lines, polar
 * circles and rays, grid dots, axis lines with ticks and arrow heads, then tick labels and the
 * origin mark in the label font, axis names in the name font, and last the notice box. The helpers
 * turn world points into rounded pixels through the WorldMap's unclamped conversion and set pens,
 * brushes and text alignment, leaving that state on the context for the drawing that follows. The
 * background mode is put back to transparent at the end.
 */
#include "layers/windows/AxesPainter.h"

#include <array>
#include <cmath>

namespace zv {
namespace {

using platform::DC;
using platform::Point;

// The unclamped position is rounded, so points outside the image stay outside rather than taking
// PixelX's one-beyond values.
Point Px(const WorldMap& map, WorldPoint p) {
    return {RoundToInt(map.PixelXExact(p.x)), RoundToInt(map.PixelYExact(p.y))};
}

// A pen marked black ignores the colour given.
void SetPen(DC& dc, const PenChoice& pen, platform::ColorRef colour) {
    dc.SetPen(pen.dotted ? platform::PenStyle::Dot : platform::PenStyle::Solid, pen.width,
              pen.black ? platform::Rgb(0, 0, 0) : colour);
}

void Segment(DC& dc, const WorldMap& map, WorldPoint from, WorldPoint to) {
    // ClipForDrawing rewrites from and to in place; a segment with nothing visible draws nothing.
    if (!map.ClipForDrawing(from, to)) return;
    const Point a = Px(map, from);
    const Point b = Px(map, to);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

void Circle(DC& dc, const WorldMap& map, Real radius) {
    const Point c = Px(map, {0, 0});
    // Each axis gets its own pixel half-axis, so unequal scales draw an ellipse: radius 2 at
    // ScaleX 50 and ScaleY 25 gives half-axes 100 and 50.
    const Real rx = radius * map.ScaleX();
    const Real ry = radius * map.ScaleY();
    // Circles far larger than the picture would only be clipped away.
    constexpr Real kLargest = 1e6L;
    // Written negated so that NaN is rejected too.
    if (!(rx < kLargest && ry < kLargest)) return;
    const int x = RoundToInt(rx);
    const int y = RoundToInt(ry);
    dc.SetBrush(platform::BrushStyle::Hollow);
    // The +1 on right and bottom follows the excluded-edge convention of device rectangles, so the
    // outline reaches as far right and down of c as left and up.
    dc.Ellipse(c.x - x, c.y - y, c.x + x + 1, c.y + y + 1);
}

// An arrow head pointing along (dx, dy), a unit step in pixels.
void Arrow(DC& dc, Point tip, int dx, int dy, int size, bool solid, platform::ColorRef colour) {
    // For the x-axis head (dx 1, dy 0) with size 5 the barbs are at tip + (-10, 5) and tip + (-10,
    // -5).
    const int back = 2 * size;
    // The two barbs lie `back` behind the tip and `size` to either side.
    const Point left{tip.x - dx * back - dy * size, tip.y - dy * back + dx * size};
    const Point right{tip.x - dx * back + dy * size, tip.y - dy * back - dx * size};
    if (solid) {
        dc.SetBrush(platform::BrushStyle::Solid, colour);
        const std::array<Point, 3> head{tip, left, right};
        // The brush goes back to hollow so the context does not keep a filled brush afterwards.
        dc.Polygon(head);
        dc.SetBrush(platform::BrushStyle::Hollow);
    } else {
        // The open head is two strokes joined at the tip.
        dc.MoveTo(left.x, left.y);
        dc.LineTo(tip.x, tip.y);
        dc.LineTo(right.x, right.y);
    }
}

void Text(DC& dc, const LabelRecord& r, bool opaque, platform::ColorRef background) {
    // Empty text leaves the context's alignment and background settings as they were.
    if (r.text.empty()) return;
    unsigned align = r.h == HAlign::Left ? platform::kAlignLeft
                     : r.h == HAlign::Right ? platform::kAlignRight
                                            : platform::kAlignCenter;
    int y = r.y;
    // Middle has no alignment flag, so y is moved up by half the font's text height instead.
    if (r.v == VAlign::Bottom) align |= platform::kAlignBottom;
    else if (r.v == VAlign::Middle) y -= dc.GetTextMetrics().height / 2;
    dc.SetTextAlign(align);
    dc.SetBkMode(opaque ? platform::BkMode::Opaque : platform::BkMode::Transparent);
    // The background colour shows only in opaque mode.
    dc.SetBkColor(background);
    dc.TextOut(r.x, y, r.text);
}

}  // namespace

void PaintAxes(DC& dc, const AxesPlan& plan, const WorldMap& map, const AxesPaintStyle& style) {
    // A plan with nothing to draw leaves the context untouched.
    if (!plan.anything) return;
    dc.SetRop(platform::RasterOp::Copy);

    PenChoice gridPen = style.pens.grid;
    // Both grid pens take the dotted flag from the plan, overriding the style's.
    gridPen.dotted = plan.dottedGrid;
    PenChoice strongGridPen = style.pens.gridStrong;
    strongGridPen.dotted = plan.dottedGrid;
    for (const GridLine& g : plan.gridLines) {
        // Labelled grid lines get the strong pen.
        SetPen(dc, g.labelled ? strongGridPen : gridPen, style.gridColour);
        Segment(dc, map, g.from, g.to);
    }
    // Polar circles, rays and grid dots all use the plain grid pen.
    SetPen(dc, gridPen, style.gridColour);
    for (Real r : plan.polarRadii) Circle(dc, map, r);
    for (const GridLine& g : plan.polarRays) Segment(dc, map, g.from, g.to);
    for (const WorldPoint& p : plan.gridDots) {
        const Point c = Px(map, p);
        // Each dot is a cross with arms of dotArm pixels, the +1 making each stroke reach as far
        // on the far side.
        dc.MoveTo(c.x - plan.dotArm, c.y);
        dc.LineTo(c.x + plan.dotArm + 1, c.y);
        dc.MoveTo(c.x, c.y - plan.dotArm);
        dc.LineTo(c.x, c.y + plan.dotArm + 1);
    }

    SetPen(dc, style.pens.axis, style.axisColour);
    // tickSize 10 gives half 5, so an x tick runs from c.y - 5 to c.y + 6.
    const int half = style.tickSize / 2;
    if (plan.xAxis.drawn) {
        const Point a = Px(map, plan.xAxis.from);
        const Point b = Px(map, plan.xAxis.to);
        dc.MoveTo(a.x, a.y);
        // The axis is not clipped; its stroke runs one pixel past b.
        dc.LineTo(b.x + 1, b.y);
        for (Real t : plan.xAxis.ticks) {
            const Point c = Px(map, {t, 0});
            dc.MoveTo(c.x, c.y - half);
            dc.LineTo(c.x, c.y + half + 1);
        }
        if (plan.arrows) Arrow(dc, b, 1, 0, style.arrowSize, plan.solidArrows, style.axisColour);
    }
    if (plan.yAxis.drawn) {
        const Point a = Px(map, plan.yAxis.from);
        const Point b = Px(map, plan.yAxis.to);
        dc.MoveTo(a.x, a.y);
        // Pixel y grows downwards, so the y-axis stroke runs one pixel above b and its arrow
        // points up (dy -1).
        dc.LineTo(b.x, b.y - 1);
        for (Real t : plan.yAxis.ticks) {
            const Point c = Px(map, {0, t});
            dc.MoveTo(c.x - half, c.y);
            dc.LineTo(c.x + half + 1, c.y);
        }
        if (plan.arrows) Arrow(dc, b, 0, -1, style.arrowSize, plan.solidArrows, style.axisColour);
    }

    dc.SetFont(style.labelFont);
    dc.SetTextColor(style.labelColour);
    for (const LabelRecord& r : plan.xLabels) Text(dc, r, style.opaqueLabels, style.backgroundColour);
    for (const LabelRecord& r : plan.yLabels) Text(dc, r, style.opaqueLabels, style.backgroundColour);
    // The origin mark, like the axis names, is always transparent whatever opaqueLabels says.
    if (plan.originMark) Text(dc, *plan.originMark, false, style.backgroundColour);

    dc.SetFont(style.nameFont);
    dc.SetTextColor(style.nameColour);
    if (plan.xName) Text(dc, *plan.xName, false, style.backgroundColour);
    if (plan.yName) Text(dc, *plan.yName, false, style.backgroundColour);

    // The notice swaps colours: text in the background colour on a box in noticeColour, with the
    // style's text replacing the plan's.
    if (plan.notice) {
        LabelRecord notice = *plan.notice;
        notice.text = style.noticeText;
        // With a symbol character set label font, the notice is drawn in the name font instead.
        dc.SetFont(style.labelFont.charset == platform::LogFont::kSymbolCharset ? style.nameFont : style.labelFont);
        dc.SetTextColor(style.backgroundColour);
        Text(dc, notice, true, style.noticeColour);
    }
    // Later text on this context starts out transparent.
    dc.SetBkMode(platform::BkMode::Transparent);
}

}  // namespace zv
