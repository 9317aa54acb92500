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

// Where a trajectory of an item may go: inside the view when the item has
// "límite de ventana", and where its restriction 0 < r holds (a failed
// evaluation counts as allowed).
class ItemRegion {
public:
    ItemRegion(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
    TrajectoryEnd Test(const Vec3& p, Real t) const;

private:
    FormulaTranslator& ft_;
    TreeValue restriction_;
    bool windowLimit_;
    ViewRect view_;
    // Without the window limit a trajectory still ends far outside the view:
    // nothing there is ever drawn.
    WorldRect leash_;
};

// dx/dt = f(x, y, t), dy/dt = g(x, y, t) of a kind 210 item.
class VectorFieldSystem final : public TrajectoryField {
public:
    VectorFieldSystem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
    bool Velocity(const Vec3& p, Real t, Vec3& v) override;
    TrajectoryEnd Region(const Vec3& p, Real t) override { return region_.Test(p, t); }

private:
    FormulaTranslator& ft_;
    TreeValue fx_, fy_;
    ItemRegion region_;
};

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
