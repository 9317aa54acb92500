#pragma once
// A surface sampled on its parameter grid: the evaluator that runs the
// item's flat programs at a parameter pair, and BuildMesh, which fills the
// item's node array (row-major by the first parameter, M + 1 per row) in one
// pass and, with the automatic box, the item's box.
#include <array>
#include <cmath>
#include <vector>

#include "base/ErrorCodes.h"
#include "formula/EvalProgram.h"
#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

// Puts back the letters a loop writes, so that results never depend on the
// order things were drawn in.
class SlotKeeper {
public:
    SlotKeeper(FormulaTranslator& ft, std::initializer_list<int> letters);
    ~SlotKeeper();
    SlotKeeper(const SlotKeeper&) = delete;
    SlotKeeper& operator=(const SlotKeeper&) = delete;

private:
    FormulaTranslator& ft_;
    std::vector<std::pair<int, Complex>> kept_;
};

// Evaluates one surface at parameter pairs through its compiled programs.
// The item's trees must outlive it.
class SurfaceEvaluator {
public:
    SurfaceEvaluator(const PlotItem& item, FormulaTranslator& ft);
    // False when the item has no trees to evaluate.
    bool Ready() const { return ready_; }
    // The point of (t, u) by kind: (t, u, f) for explicit surfaces, (t cos u,
    // t sin u, f) for cylindrical ones, (x, y, z) of t and u for the rest.
    // False when a formula has no value there (or no finite one).
    bool Point(Real t, Real u, Vec3& out);
    // The height formula of an explicit (x, y) or cylindrical (r, angle) surface.
    bool Height(Real a, Real b, Real& z);

private:
    bool RunOne(const EvalProgram& program, Real& out);

    FormulaTranslator& ft_;
    int16_t kind_;
    int first_ = 0;   // the slots the two parameters are written to
    int second_ = 0;
    bool heightOnly_ = false;
    bool ready_ = false;
    std::array<EvalProgram, 3> programs_;
};

// A node whose parametric-family point could not be evaluated: it widens no
// box and the quads touching it are not drawn.
inline bool IsMissingNode(const Vec3& p) { return std::isnan(p.x); }

// The node count of the item's grid, 0 when its divisions are not valid.
int MeshNodeCount(const ItemRecord& item);

// Evaluates the nodes. With the automatic box the box is computed from the
// nodes (each flat axis widened by 0.00001 on both sides) unless
// `keepStoredBox` (a document's items keep the box they were saved with);
// with a fixed box, coordinates beyond it are put just outside it (1e-13),
// so that the drawing can cap or drop them. 17 when the divisions are not
// valid, 1 when the item has no trees; the nodes are then left alone.
ErrorCode BuildMesh(PlotItem& item, FormulaTranslator& ft, bool keepStoredBox = false);

}  // namespace zv
