#pragma once
// What the initial-value dialogs do to an item, without the dialog: a new
// trajectory computed once and kept as a record, the end point of a record
// ("pto final"), and the sequences of a recursion. Trajectories and
// sequences run in the room the window gives the item (the plane's view, or
// a box in space); dy/dx solutions cross the plane's view.
#include <array>
#include <string>

#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/Sequences.h"
#include "ode/SlopeSolver.h"
#include "ode/TrajectoryRules.h"
#include "plot/PlotItem.h"

namespace zv {

enum class FieldDirection { Forward, Backward, Both };  // "seguir", "retr", "ambos"

// Follows a computation while it runs: told when each new record starts,
// then given every point reached (a dy/dx solution's t is its x, a
// sequence's t the number of the term).
class RecordWatcher {
public:
    virtual ~RecordWatcher() = default;
    virtual void Begin(const ItemAttachment& record) = 0;
    virtual void Point(Real t, const Vec3& p) = 0;
    // A point that is not drawn (a dy/dx point above or below the view): the line breaks.
    virtual void Gap() {}
};

// The start texts a record keeps ("guardar como texto"): x, y, z and t as
// typed. A record that keeps them computes its start from them each time.
using StartTexts = std::array<std::string, 4>;

struct FieldStart {
    Vec3 start;
    Real t0 = 0;
    Real duration = 0;  // not positive: no limit
    FieldDirection direction = FieldDirection::Forward;
    int16_t colour = 0;
    int16_t width = 1;
    bool keepTexts = false;
    StartTexts texts;
};

struct SequenceStart {
    Vec3 start;
    int32_t terms = 0;
    int16_t colour = 0;
    int16_t pointSize = 3;
    bool keepTexts = false;
    StartTexts texts;
};

// "ancho": the integer typed, 1 to 25; any other value gives 1.
int16_t TrajectoryPenWidth(Real typed);

// Adds the records of a dx/dt trajectory (for "ambos" the backward record,
// then the forward one) and computes each once. A record the stop key ended
// keeps the time it reached as its end. Returns 0 or the stop key.
int16_t AddFieldTrajectory(PlotItem& item, const FieldStart& start, FormulaTranslator& ft,
                           const TrajectoryRoom& room, const TrajectoryTolerances& tol, const StopPoll& poll, RecordWatcher* watcher = nullptr);

// Adds a dy/dx solution and computes it once; the record keeps the number of
// steps done. Returns 0 or the stop key.
int16_t AddSlopeSolution(PlotItem& item, Real x, Real y, Real h, int32_t steps, SlopeMethod method, int16_t colour,
                         int16_t width, FormulaTranslator& ft, const WorldMap& map, const TrajectoryTolerances& tol,
                         const StopPoll& poll, RecordWatcher* watcher = nullptr);

// Adds a sequence of a recursion from the start and computes its terms
// once. A sequence the stop key ended keeps the terms it reached.
SequenceOutcome AddSequence(PlotItem& item, const SequenceStart& start, FormulaTranslator& ft,
                            const TrajectoryRoom& room, const StopPoll& poll, RecordWatcher* watcher = nullptr);

// Where a record's computation ends: its last point and time (dy/dx: x as
// t, across the map's view; dx/dt in the room).
bool TrajectoryEndPoint(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                        const WorldMap& map, const TrajectoryRoom& room, const TrajectoryTolerances& tol, Vec3& point,
                        Real& t);

}  // namespace zv
