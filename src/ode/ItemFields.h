#pragma once
// The trajectory systems of items, read from their compiled trees: the
// vector field of a dx/dt item, the slope of a dy/dx item and the tangent
// field of an implicit curve. Each evaluates through the window's translator
// and puts back every variable slot it wrote when it goes.
#include <array>
#include <optional>

#include "formula/EvalProgram.h"
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/HeunTracer.h"
#include "ode/SlopeSolver.h"
#include "plot/PlotItem.h"

namespace zv {

// Saves x, y, z, t and the given parameter slot; restores them when it goes.
class TraceSlots {
public:
    TraceSlots(FormulaTranslator& ft, int parameterSlot = -1);
    ~TraceSlots();
    TraceSlots(const TraceSlots&) = delete;
    TraceSlots& operator=(const TraceSlots&) = delete;

private:
    FormulaTranslator& ft_;
    std::array<int, 5> slots_;
    std::array<Complex, 5> saved_;
};

// A tree evaluated at many points, flattened once.
class TreeValue {
public:
    explicit TreeValue(ExprNode* tree) : tree_(tree), program_(CompileTree(tree)) {}
    bool Present() const { return tree_ != nullptr; }
    bool Evaluate(FormulaTranslator& ft, Real& out) const;

private:
    ExprNode* tree_;
    EvalProgram program_;
};

// The space an item's trajectories may run in. With the item's limit set
// they stop at the limit box: the view in the plane ("límite de ventana"),
// the item's box in space ("clip trayectorias"). Without it they still end
// in the leash box, far outside anything shown, where nothing is ever drawn.
struct TrajectoryRoom {
    bool limited = false;
    Vec3 limitLo, limitHi;
    Vec3 leashLo, leashHi;
};

// The plane: the view, and the view widened by its own size on every side;
// z runs free.
TrajectoryRoom PlaneRoom(const PlotItem& item, const WorldMap& map);
// Space: the item's box, and the scene box (with the item's) widened by its
// own extent on every side.
TrajectoryRoom SpaceRoom(const PlotItem& item, const Vec3& sceneLo, const Vec3& sceneHi);

// The point lies outside the room's limit box while the limit is set.
bool OutsideLimit(const TrajectoryRoom& room, const Vec3& p);

// Where a trajectory of an item may go: inside its room, and where its
// restriction 0 < r holds (a failed evaluation counts as allowed).
class ItemRegion {
public:
    ItemRegion(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
    ItemRegion(const PlotItem& item, FormulaTranslator& ft, const TrajectoryRoom& room);
    TrajectoryEnd Test(const Vec3& p, Real t) const;

private:
    FormulaTranslator& ft_;
    TreeValue restriction_;
    TrajectoryRoom room_;
};

// dx/dt = f(x, y, t), dy/dt = g(x, y, t) of a kind 210 item; in space
// (kind 310) also dz/dt = h(x, y, z, t), its third formula.
class VectorFieldSystem final : public TrajectoryField {
public:
    VectorFieldSystem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
    VectorFieldSystem(const PlotItem& item, FormulaTranslator& ft, const TrajectoryRoom& room);
    bool Velocity(const Vec3& p, Real t, Vec3& v) override;
    TrajectoryEnd Region(const Vec3& p, Real t) override { return region_.Test(p, t); }

private:
    FormulaTranslator& ft_;
    TreeValue fx_, fy_, fz_;
    ItemRegion region_;
};

// The next term of a recursion (kinds 212 and 312) from p: new x and y, or
// one complex formula z in the plane, and new z in space. False where a
// formula has no finite value.
bool NextRecursionTerm(const PlotItem& item, FormulaTranslator& ft, Vec3& p);

// Kinds 310 and 312 live in space: three coordinates.
bool IsSpaceOdeKind(int16_t kind);

// The tangent field of the level curve F = 0 of a kind 204 item, of unit
// length: the tracer steps along the curve whatever the size of F's
// gradient, so a curve where F vanishes to a high order (F = g^3) is traced
// like any other. A vanishing gradient gives the zero vector; a point more
// than a pixel from the curve (by |F| / |grad F|) has no field.
class ImplicitSystem final : public TrajectoryField {
public:
    ImplicitSystem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
    bool Velocity(const Vec3& p, Real t, Vec3& v) override;
    TrajectoryEnd Region(const Vec3& p, Real t) override { return region_.Test(p, t); }
    // Newton steps along the gradient onto F = 0.
    bool Project(Vec3& p) override;

    bool Value(Real x, Real y, Real& f);
    bool Gradient(Real x, Real y, Real& fx, Real& fy);
    TrajectoryEnd RegionAt(Real x, Real y) { return region_.Test({x, y, 0}, 0); }

private:
    FormulaTranslator& ft_;
    TreeValue f_, fx_, fy_;
    ItemRegion region_;
    Real pixel_;
};

// The slope function of a kind 211 item.
SlopeFunction SlopeOf(const PlotItem& item, FormulaTranslator& ft);

// The variable slot of a family's parameter (A..Q), or -1 when the item is none.
int FamilySlot(const ItemRecord& item);

}  // namespace zv
