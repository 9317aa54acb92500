#pragma once
// Implicit curves F(x, y) = 0 of kind 204: the search of the view for
// pieces of the curve, their tracing on the trajectory engine, the
// components stored with the item, and their drawing.
//
// The search first makes the item's random attempts (start points found by
// bisection between two random points), then scans the view on a grid of a
// few pixels for sign changes of F and for places where |F| falls to zero
// without changing sign, and traces from every such point that no traced
// piece covers yet. Points where |F| grows under bisection are poles, not
// curve points, and are left alone.
#include <array>
#include <cstdint>

#include "base/Random.h"
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/HeunTracer.h"
#include "ode/TrajectoryRules.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotItem.h"

namespace zv {

// The velocity selectors of an implicit component: x' = -dF/dy, y' = dF/dx.
inline constexpr std::array<int16_t, 3> kImplicitVelocityTrees{13, 4, -1};

// Random attempts per family member, unless the item searches long.
inline constexpr int kImplicitAttempts = 25;
// Spacing of the scan grid, in pixels.
inline constexpr int kImplicitScanPixels = 3;

// Searches the view for the pieces of the curve that its stored components
// do not cover yet and stores each found piece as components (forward and,
// unless it closed, backward). Does nothing unless the item needs tracing;
// clears that flag. Returns 0, or the key that stopped the search.
int16_t SearchImplicitCurve(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                            const TrajectoryTolerances& tol, const StopPoll& poll, RandomSource& random);

// Traces one stored component again from its start point; the sink gets
// its points. The family parameter is set to the component's value.
TrajectoryResult TraceImplicitComponent(const PlotItem& item, const ItemAttachment& component, FormulaTranslator& ft,
                                        const WorldMap& map, const TrajectoryTolerances& tol, const StopPoll& poll,
                                        const TrajectorySink& sink);

// The stored components traced and joined where they are visible, oldest first.
CurveDrawing DrawImplicitItem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                              const TrajectoryTolerances& tol, const CurveOptions& options, const StopPoll& poll);

// True when every stored component starts on the curve as it is now (within
// a pixel): after a parameter change the curve has moved, and its
// components must be searched for again.
bool ComponentsOnCurve(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map);

// Frees the stored components; the caller sets the need of tracing.
void DiscardComponents(PlotItem& item);

// +1 or -1 from the direction byte of a trajectory record.
int RecordDirection(const ItemAttachment& a);

}  // namespace zv
