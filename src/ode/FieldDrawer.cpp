/*
 * Turns slope fields, vector fields and recursions into CurveDrawings. AddFieldGrid fills the
 * drawing with short direction segments on a grid. DrawFieldItem then walks the item's records
 * from the back of the list and traces each one. It feeds the points to a RunBuilder for slope
 * fields, or to a RecordStrokes for other fields, which gives lines or stroboscope dots.
 * DrawRecursionItem does the same for sequence terms. Every record loop ends as soon as the
 * drawing's stoppedBy holds a key.
 */
#include "ode/FieldDrawer.h"

#include <algorithm>
#include <cmath>

#include "ode/ItemFields.h"
#include "ode/RunBuilder.h"
#include "ode/Sequences.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"
#include "plot/ItemKind.h"

namespace zv {
namespace {

constexpr int Slot(op::Code letter) { return static_cast<int>(letter) - op::kAt; }

// Indices 1 to 60 are kept; any other value falls back to 0.
int16_t ColourIndex(int16_t c) { return (c >= 1 && c <= 60) ? c : 0; }

// The field's direction at p in pixels (y downwards), unit length.
bool FieldDirection(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map, const WorldPoint& p, Real& ux,
                    Real& uy) {
    // The field is evaluated at t = 0. A slope field takes dy from its R tree with dx fixed at 1,
    // while other fields take dx and dy from their X and Y trees.
    ft.SetVariable(Slot(op::kLetterX), p.x);
    ft.SetVariable(Slot(op::kLetterY), p.y);
    ft.SetVariable(Slot(op::kLetterT), 0);
    Real dx = 1, dy = 0;
    auto value = [&](int tree, Real& out) {
        ExprNode* t = item.trees[tree].get();
        if (!t || !ft.EvaluateTree(t)) return false;
        out = t->value.re;
        return std::isfinite(out);
    };
    if (item.kind == KindCode(ItemKind::SlopeField)) {
        if (!value(kTreeR, dy)) return false;
    } else if (!value(kTreeX, dx) || !value(kTreeY, dy)) {
        return false;
    }
    // Dividing by the pixel sizes puts the direction on screen, and the sign flips because pixel y
    // grows downwards. For example, dx = dy = 1 with pixel sizes 0.01 and 0.02 gives (100, -50),
    // which normalises to about (0.894, -0.447).
    const Real px = dx / map.PixelSizeX(), py = -dy / map.PixelSizeY();
    const Real len = std::hypot(px, py);
    if (!(len > 0) || !std::isfinite(len)) return false;
    ux = px / len;
    uy = py / len;
    return true;
}

}  // namespace

CurvePen TrajectoryPen(const ItemAttachment& a, const CurveOptions& o) {
    CurvePen pen;
    // A black-and-white print forces colour 0. The width is at least 1 plus the print thickening,
    // then scaled by the resolution factor: pen width 0, thickening 1 and factor 2 give (1+1)*2 =
    // 4.
    pen.colour = (o.printing && !o.colourPrinting) ? 0 : ColourIndex(a.colour);
    pen.width = std::max<int32_t>(1, a.penWidth) + (o.printing ? o.printThickening : 0);
    if (o.resolutionFactor > 1) pen.width *= o.resolutionFactor;
    // A line style outside 0 to 4 falls back to 0.
    pen.style = (a.lineStyle >= 0 && a.lineStyle <= 4) ? a.lineStyle : 0;
    return pen;
}

RecordStrokes::RecordStrokes(const WorldMap& map, CurveDrawing& out, const CurvePen& pen,
                             const ItemAttachment& record, const TrajectorySettings* strobe)
    : map_(map),
      out_(out),
      runs_(map, out, pen),
      strobe_(strobe),
      sign_(record.tEnd < record.tStart ? -1 : 1),
      nextStrobe_(record.tStart) {}

void RecordStrokes::Add(Real t, Real x, Real y) {
    const WorldPoint w{x, y};
    Add(t, w, map_.Contains(w));
}

void RecordStrokes::Add(Real t, const WorldPoint& w, bool shown) {
    // The last point is always remembered, even when it is skipped, so that Flush can restart the
    // line from it.
    hasLast_ = true;
    last_ = w;
    lastShown_ = shown;
    if (!strobe_) {
        runs_.Add(w, shown);
        return;
    }
    // With the stroboscope on, points before the next strobe time are dropped. After a large jump
    // in time, the loop moves past t in whole intervals, so the jump yields a single dot. For
    // example, with tStart 0, interval 0.5 and points at 0, 0.3 and 0.7, the dots fall at 0 and
    // 0.7.
    if (sign_ * (t - nextStrobe_) < 0) return;
    // The interval has a floor so that a zero interval cannot make the while loop run forever.
    const Real interval = std::fmax(std::fabs(strobe_->strobeInterval), 1e-13L);
    while (sign_ * (t - nextStrobe_) >= 0) nextStrobe_ += sign_ * interval;
    if (shown) out_.dots.push_back(map_.ToPixel(w));
}

void RecordStrokes::Flush() {
    runs_.Break();
    // Re-adding the last point after the break makes the next point join on from it. Stroboscope
    // mode draws no line, so it needs nothing here.
    if (!strobe_ && hasLast_) runs_.Add(last_, lastShown_);
}

TrajectoryView PlaneTrajectoryView(const PlotItem& item, const WorldMap& map) {
    // The lambda captures the map by reference, so the returned view is valid only while the map
    // lives. The place test keeps just points inside the map, while project accepts every point.
    return {PlaneRoom(item, map),
            [&map](const Vec3& p, WorldPoint& w) {
                w = {p.x, p.y};
                return map.Contains(w);
            },
            [](const Vec3& p, WorldPoint& w) {
                w = {p.x, p.y};
                return true;
            }};
}

void AddFieldGrid(const PlotItem& item, const ItemDrawEnv& env, CurveDrawing& out) {
    // Display 1 draws plain segments and display 2 draws arrows; any other value draws no grid.
    const int16_t display = item.FieldDisplay();
    // A field in space shows its trajectories only.
    if ((display != 1 && display != 2) || IsSpaceOdeKind(item.kind)) return;
    const WorldMap& map = env.map;
    const ImageRect& image = map.Image();
    // Columns are chosen so that cells come out nearly square. For example, an 800x400 image with
    // 20 rows gives a spacing of 20, 40 columns and a cell width of 20.
    const int32_t rows = std::clamp<int32_t>(item.FieldRows(), 1, 100);
    const Real spacing = static_cast<Real>(image.height) / rows;
    const int32_t cols = std::clamp<int32_t>(RoundToInt(image.width / spacing), 1, 1000);
    const Real cellWidth = static_cast<Real>(image.width) / cols;
    // The length is fieldLength tenths of a percent of the image width: 50 on an 800 px image
    // gives 40 px, and the arrow head is then 10 px.
    const Real length = std::clamp<int32_t>(item.fieldLength, 1, 400) * static_cast<Real>(image.width) / 1000;
    out.webPen = {ColourIndex(item.colour2), 1, 0};
    if (env.options.printing && !env.options.colourPrinting) out.webPen.colour = 0;
    if (env.options.resolutionFactor > 1) out.webPen.width *= env.options.resolutionFactor;
    out.webArrowPx = std::max<int32_t>(3, RoundToInt(length / 4));
    TraceSlots slots(env.ft);
    for (int32_t j = 0; j < rows; ++j)
        for (int32_t i = 0; i < cols; ++i) {
            const Real cx = image.left + (i + 0.5L) * cellWidth, cy = image.top + (j + 0.5L) * spacing;
            Real ux = 0, uy = 0;
            // A cell whose field is undefined, infinite or zero at its centre gets no segment.
            // Otherwise the segment is centred on the cell's centre.
            if (!FieldDirection(item, env.ft, map, map.ToWorld(cx, cy), ux, uy)) continue;
            const Real half = length / 2;
            WebSegment s;
            s.from = {RoundToInt(cx - half * ux), RoundToInt(cy - half * uy), true};
            s.to = {RoundToInt(cx + half * ux), RoundToInt(cy + half * uy), true};
            s.arrow = display == 2;
            out.web.push_back(s);
        }
}

CurveDrawing DrawFieldItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectorySettings& settings) {
    return DrawFieldItem(item, env, settings, PlaneTrajectoryView(item, env.map));
}

CurveDrawing DrawFieldItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectorySettings& settings,
                           const TrajectoryView& view) {
    CurveDrawing out;
    out.pen = ItemPen(item, env.options);
    AddFieldGrid(item, env, out);
    const StopPoll none;
    // When key polling is off, the local empty StopPoll stands in, so the tracers never see a key.
    const StopPoll& poll = env.options.pollKeys ? env.poll : none;
    const TrajectoryTolerances tol = TolerancesFor(settings, env.map.PixelSizeX());
    const bool slopes = item.kind == KindCode(ItemKind::SlopeField);
    // The stroboscope does not apply to slope fields, whose records are drawn only as lines.
    const bool strobe = settings.stroboscope && !slopes;
    if (strobe) out.dotRadius = MarkerRadiusPx(settings.strobeSize, env.options.deviceWidthPx, env.options.resolutionFactor);
    for (auto it = item.attachments.rbegin(); it != item.attachments.rend() && out.stoppedBy == 0; ++it) {
        if (slopes) {
            RunBuilder runs(env.map, out, TrajectoryPen(*it, env.options));
            // A slope record's points inside the view extend the current line, and a point outside
            // breaks it.
            const SlopeResult r = SolveSlopeRecord(item, *it, env.ft, env.map, tol, poll, [&](Real x, Real y, bool in) {
                if (in) runs.Add(x, y);
                else runs.Break();
            });
            if (r.end == TrajectoryEnd::StopKey) out.stoppedBy = r.key;
            continue;
        }
        // The strokes receive the settings only in stroboscope mode. A null pointer makes them
        // draw a line.
        RecordStrokes strokes(env.map, out, TrajectoryPen(*it, env.options), *it, strobe ? &settings : nullptr);
        const TrajectoryResult r = TraceFieldRecord(item, *it, env.ft, view.room, tol, poll, [&](Real t, const Vec3& p) {
            WorldPoint w;
            const bool shown = view.place(p, w);
            strokes.Add(t, w, shown);
        });
        if (r.end == TrajectoryEnd::StopKey) out.stoppedBy = r.key;
    }
    return out;
}

CurveDrawing DrawRecursionItem(const PlotItem& item, const ItemDrawEnv& env) {
    return DrawRecursionItem(item, env, PlaneTrajectoryView(item, env.map));
}

CurveDrawing DrawRecursionItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectoryView& view) {
    CurveDrawing out;
    out.pen = ItemPen(item, env.options);
    const StopPoll none;
    const StopPoll& poll = env.options.pollKeys ? env.poll : none;
    // The dot radius is the largest marker radius of all records drawn, and never below 1.
    int32_t radius = 1;
    for (auto it = item.attachments.rbegin(); it != item.attachments.rend() && out.stoppedBy == 0; ++it) {
        radius = std::max(radius, MarkerRadiusPx(it->penWidth, env.options.deviceWidthPx, env.options.resolutionFactor));
        RunBuilder runs(env.map, out, TrajectoryPen(*it, env.options));
        // The stoppedBy value is overwritten from each sequence's key, and a zero key lets the
        // loop go on to the next record.
        out.stoppedBy = RunSequence(item, *it, env.ft, view.room, poll, [&](int32_t, const Vec3& p) {
                            WorldPoint w;
                            const bool shown = view.place(p, w);
                            if (shown) out.dots.push_back(env.map.ToPixel(w));
                            if (item.ConnectPoints()) runs.Add(w, shown);
                        }).key;
    }
    out.dotRadius = radius;
    return out;
}

}  // namespace zv
