#pragma once
// Slope and vector fields (kinds 210, 211) with their trajectories, and
// recursions (kind 212) with their sequences, as drawings.
#include <functional>

#include "ode/ItemFields.h"
#include "ode/RunBuilder.h"
#include "ode/Sequences.h"
#include "ode/TrajectoryRules.h"
#include "plot/DrawerRegistry.h"

namespace zv {

// The field's short segments on its grid of rows ("filas"), each as long as
// the item's tenths of a percent of the window width: centred slopes, or
// vectors with an arrow in the direction of the field (at t = 0).
void AddFieldGrid(const PlotItem& item, const ItemDrawEnv& env, CurveDrawing& out);

// Where an item's trajectories and sequences may run, and where each of
// their points shows in the drawing's map.
struct TrajectoryView {
    TrajectoryRoom room;
    // The point in the map's world; false where it is not shown.
    std::function<bool(const Vec3& p, WorldPoint& w)> place;
    // The same, shown or not (a direction is taken from it); false where the
    // point has no place in the map's world.
    std::function<bool(const Vec3& p, WorldPoint& w)> project;
};

// The plane: (x, y) as it is, shown inside the view.
TrajectoryView PlaneTrajectoryView(const PlotItem& item, const WorldMap& map);

// Collects the points of one record as its drawing shows them: a line
// through the visible points, or with the stroboscope of a dx/dt record
// isolated points at fixed time intervals.
class RecordStrokes {
public:
    // `strobe` null: a line. The drawing's dot radius is the caller's.
    RecordStrokes(const WorldMap& map, CurveDrawing& out, const CurvePen& pen, const ItemAttachment& record,
                  const TrajectorySettings* strobe);
    void Add(Real t, Real x, Real y);
    // A point placed by the caller: shown ones are drawn, the others break the line.
    void Add(Real t, const WorldPoint& w, bool shown);
    // A point that is not drawn: the line breaks.
    void Gap() { runs_.Break(); }
    // Ends the line here so that the drawing holds every point so far; the
    // next point joins on from the last one.
    void Flush();

private:
    const WorldMap& map_;
    CurveDrawing& out_;
    RunBuilder runs_;
    const TrajectorySettings* strobe_;
    Real sign_;
    Real nextStrobe_;
    bool hasLast_ = false;
    WorldPoint last_;
    bool lastShown_ = false;
};

// The field and every trajectory record, oldest first, in its record's pen;
// with the stroboscope on, isolated points at fixed time intervals instead
// of dx/dt curves. In the plane, or as `view` places the points.
CurveDrawing DrawFieldItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectorySettings& settings);
CurveDrawing DrawFieldItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectorySettings& settings,
                           const TrajectoryView& view);

// The terms of each sequence of a recursion: points of the record's size,
// joined when the item connects its points. A sequence stops where it leaves
// the limit of its room.
CurveDrawing DrawRecursionItem(const PlotItem& item, const ItemDrawEnv& env);
CurveDrawing DrawRecursionItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectoryView& view);

// The pen of a trajectory or sequence: its record's colour and width.
CurvePen TrajectoryPen(const ItemAttachment& record, const CurveOptions& options);

}  // namespace zv
