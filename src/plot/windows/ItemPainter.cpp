#include "plot/windows/ItemPainter.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/Real.h"
#include "layers/windows/PaintAdapters.h"
#include "plot/DrawerRegistry.h"

namespace zv {
namespace {

PenDescription PenOf(const CurvePen& pen, const ItemPaintColours& colours) {
    return MakePen(*colours.table, *colours.roles, pen.colour, pen.width, pen.style, colours.context);
}

platform::ColorRef Platform(ColourWord c) { return static_cast<platform::ColorRef>(c); }

constexpr int kFineParts = 16;  // fine curve points per pixel

// The two back corners of an arrow head of `length` pixels whose tip is at
// `tip`, pointing along (dx, dy); a head half as wide as it is long reads as
// an arrow at any size.
std::array<platform::Point, 2> ArrowSides(int tipX, int tipY, Real dx, Real dy, int length) {
    const Real back = static_cast<Real>(length);
    const Real side = back / 2;
    std::array<platform::Point, 2> sides{};
    for (int k = 0; k < 2; ++k) {
        const Real sign = k == 0 ? -1 : 1;
        const Real ex = static_cast<Real>(tipX) - dx * back - sign * dy * side;
        const Real ey = static_cast<Real>(tipY) - dy * back + sign * dx * side;
        sides[static_cast<std::size_t>(k)] = {static_cast<int>(std::lround(ex)), static_cast<int>(std::lround(ey))};
    }
    return sides;
}

// Two strokes forming a V, in the selected pen.
void DrawArrowHead(platform::DC& dc, int tipX, int tipY, Real dx, Real dy, int length, platform::ColorRef colour) {
    for (const platform::Point& end : ArrowSides(tipX, tipY, dx, dy, length)) {
        dc.MoveTo(tipX, tipY);
        dc.LineTo(end.x, end.y);
    }
    // A line leaves out one of its end pixels; the tip is the one that must show.
    dc.SetPixel(tipX, tipY, colour);
}

// A closed head outlined with the selected pen and filled with the selected brush.
void DrawSolidArrowHead(platform::DC& dc, int tipX, int tipY, Real dx, Real dy, int length) {
    const std::array<platform::Point, 2> sides = ArrowSides(tipX, tipY, dx, dy, length);
    const platform::Point corners[] = {{tipX, tipY}, sides[0], sides[1]};
    dc.Polygon(corners);
}

}  // namespace

void PaintCurveDrawing(platform::DC& dc, const CurveDrawing& drawing, const ItemPaintColours& colours,
                       const WorldMap* planeMap) {
    const PenDescription pen = PenOf(drawing.pen, colours);
    const ColourWord background = ColourOfRole(*colours.table, *colours.roles, kBackgroundRole,
                                               colours.context.colour, false);
    if (pen.style != PenStyle::None) {
        SelectPen(dc, pen);
        const bool fine = planeMap && (dc.Antialias() || dc.Scale() > 1 || dc.IsRecording());
        std::vector<platform::Point> points;
        for (const CurveRun& run : drawing.runs) {
            points.clear();
            // A run with a pen of its own (a trajectory) is drawn with it, smooth or not.
            const PenDescription runPen = run.ownPen ? PenOf(run.pen, colours) : pen;
            if (run.ownPen) SelectPen(dc, runPen);
            if (fine && run.pixels.size() > 1 && run.world.size() == run.pixels.size()) {
                for (const WorldPoint& w : run.world)
                    points.push_back({RoundToInt(planeMap->PixelXExact(w.x) * kFineParts),
                                      RoundToInt(planeMap->PixelYExact(w.y) * kFineParts)});
                dc.PolylineFine(points, kFineParts);
                if (run.ownPen) SelectPen(dc, pen);
                continue;
            }
            for (const PixelPoint& p : run.pixels) points.push_back({p.x, p.y});
            // A lone sample still shows, as the pixel it is.
            if (points.size() == 1) dc.SetPixel(points[0].x, points[0].y, Platform(runPen.colour));
            else if (points.size() > 1) dc.Polyline(points);
            if (run.ownPen) SelectPen(dc, pen);
        }
    }
    const PenDescription solid{PenStyle::Solid, 1, pen.colour};
    SelectPen(dc, solid);
    dc.SetBrush(platform::BrushStyle::Solid, Platform(pen.colour));
    for (const PixelPoint& p : drawing.dots) {
        if (drawing.dotRadius <= 0) dc.SetPixel(p.x, p.y, Platform(pen.colour));
        else dc.Ellipse(p.x - drawing.dotRadius, p.y - drawing.dotRadius, p.x + drawing.dotRadius + 1,
                        p.y + drawing.dotRadius + 1);
    }
    if (!drawing.web.empty()) {
        SelectPen(dc, PenOf(drawing.webPen, colours));
        for (const WebSegment& s : drawing.web) {
            dc.MoveTo(s.from.x, s.from.y);
            dc.LineTo(s.to.x, s.to.y);
            if (s.arrow && drawing.webArrowPx > 0) {
                const Real dx = static_cast<Real>(s.to.x - s.from.x);
                const Real dy = static_cast<Real>(s.to.y - s.from.y);
                const Real len = std::hypot(dx, dy);
                if (len > 0)
                    DrawArrowHead(dc, (s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2, dx / len, dy / len,
                                  drawing.webArrowPx, Platform(PenOf(drawing.webPen, colours).colour));
            }
        }
    }
    SelectPen(dc, solid);
    for (const CurveMarker& m : drawing.markers) {
        // A positive size fills the marker with the item's colour, a negative one
        // with the background (open circle, hollow arrow).
        dc.SetBrush(platform::BrushStyle::Solid, Platform(m.filled ? pen.colour : background));
        if (m.shape == MarkerShape::Circle) {
            const int r = m.sizePx;
            dc.Ellipse(m.pixel.x - r, m.pixel.y - r, m.pixel.x + r + 1, m.pixel.y + r + 1);
        } else if (m.shape == MarkerShape::EndArrow) {
            DrawSolidArrowHead(dc, m.pixel.x, m.pixel.y, m.directionX, m.directionY, m.sizePx);
        } else if (m.shape == MarkerShape::Arrow) {
            DrawArrowHead(dc, m.pixel.x, m.pixel.y, m.directionX, m.directionY, m.sizePx, Platform(pen.colour));
        } else if (pen.style != PenStyle::None) {
            // The direction arrow of a parametric curve is drawn like the curve.
            SelectPen(dc, pen);
            DrawArrowHead(dc, m.pixel.x, m.pixel.y, m.directionX, m.directionY, m.sizePx, Platform(pen.colour));
            SelectPen(dc, solid);
        }
    }
    dc.SetBrush(platform::BrushStyle::Hollow);
}

int16_t PaintItems(platform::DC& dc, const DrawerRegistry& drawers, ItemArray& items, const ItemDrawEnv& env,
                   const ItemPaintColours& colours) {
    for (const int i : PaintOrder(items)) {
        const CurveDrawing drawing = drawers.Draw(items.Item(i), env);
        PaintCurveDrawing(dc, drawing, colours, env.projection ? nullptr : &env.map);
        if (drawing.stoppedBy != 0) return drawing.stoppedBy;
    }
    return 0;
}

}  // namespace zv
