/*
 * Builds the trajectory systems of items from their compiled trees and evaluates them through the
 * shared FormulaTranslator, writing each point into the x, y, z and t variable slots before a tree
 * runs. TraceSlots saves those slots, with an optional parameter slot, when it is made and writes
 * them back when it goes, so callers wrap each pass in one. PlaneRoom and SpaceRoom give the boxes
 * that ItemRegion tests, and VectorFieldSystem and ImplicitSystem answer Region through it.
 * ImplicitSystem also gives F, its gradient and Newton projection to the implicit curve search.
 */
#include "ode/ItemFields.h"

#include <cmath>
#include <memory>

#include "plot/CompileItem.h"

namespace zv {
namespace {

constexpr int Slot(op::Code letter) { return static_cast<int>(letter) - op::kAt; }
constexpr int kX = Slot(op::kLetterX), kY = Slot(op::kLetterY), kZ = Slot(op::kLetterZ), kT = Slot(op::kLetterT);

// t is written too, so every tree sees a complete point and time.
void SetPoint(FormulaTranslator& ft, const Vec3& p, Real t) {
    ft.SetVariable(kX, p.x);
    ft.SetVariable(kY, p.y);
    ft.SetVariable(kZ, p.z);
    ft.SetVariable(kT, t);
}

}  // namespace

TraceSlots::TraceSlots(FormulaTranslator& ft, int parameterSlot)
    : ft_(ft), slots_{kX, kY, kZ, kT, parameterSlot >= 0 ? parameterSlot : kT} {
    for (std::size_t i = 0; i < slots_.size(); ++i) saved_[i] = ft_.Store().slots[slots_[i]];
}

TraceSlots::~TraceSlots() {
    for (std::size_t i = slots_.size(); i-- > 0;) ft_.Store().slots[slots_[i]] = saved_[i];
}

bool TreeValue::Evaluate(FormulaTranslator& ft, Real& out) const {
    // Fails when there is no tree, when the program fails, or when the real part is not finite.
    // The imaginary part is ignored.
    if (!tree_ || !ft.Run(program_)) return false;
    out = tree_->value.re;
    return std::isfinite(out);
}

TrajectoryRoom PlaneRoom(const PlotItem& item, const WorldMap& map) {
    const ViewRect& v = map.View();
    const Real w = v.xMax - v.xMin, h = v.yMax - v.yMin, far = kLimits.pinf;
    TrajectoryRoom room;
    room.limited = item.windowLimit != 0;
    room.limitLo = {v.xMin, v.yMin, -far};
    room.limitHi = {v.xMax, v.yMax, far};
    // A view from x 0 to 10 gives a leash from -10 to 20: the view's own width on each side.
    room.leashLo = {v.xMin - w, v.yMin - h, -far};
    room.leashHi = {v.xMax + w, v.yMax + h, far};
    return room;
}

TrajectoryRoom SpaceRoom(const PlotItem& item, const Vec3& sceneLo, const Vec3& sceneHi) {
    TrajectoryRoom room;
    room.limited = item.windowLimit != 0;
    room.limitLo = item.boxLo;
    room.limitHi = item.boxHi;
    Real Vec3::*const axes[3] = {&Vec3::x, &Vec3::y, &Vec3::z};
    for (Real Vec3::*a : axes) {
        // Each axis takes the union of the scene box and the item box, then widens it by its own
        // extent. lo 0 and hi 4 give -4 to 8.
        const Real lo = std::fmin(sceneLo.*a, item.boxLo.*a), hi = std::fmax(sceneHi.*a, item.boxHi.*a);
        room.leashLo.*a = lo - (hi - lo);
        room.leashHi.*a = hi + (hi - lo);
    }
    return room;
}

namespace {

bool Inside(const Vec3& p, const Vec3& lo, const Vec3& hi) {
    return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z && p.z <= hi.z;
}

}  // namespace

bool OutsideLimit(const TrajectoryRoom& room, const Vec3& p) {
    return room.limited && !Inside(p, room.limitLo, room.limitHi);
}

ItemRegion::ItemRegion(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map)
    : ItemRegion(item, ft, PlaneRoom(item, map)) {}

ItemRegion::ItemRegion(const PlotItem& item, FormulaTranslator& ft, const TrajectoryRoom& room)
    : ft_(ft), restriction_(item.RestrictionActive() ? item.trees[kTreeFourth].get() : nullptr), room_(room) {}

TrajectoryEnd ItemRegion::Test(const Vec3& p, Real t) const {
    // A limited room is tested against the limit box only; an unlimited one is tested against the
    // leash box.
    if (room_.limited ? !Inside(p, room_.limitLo, room_.limitHi) : !Inside(p, room_.leashLo, room_.leashHi))
        return TrajectoryEnd::WindowLimit;
    if (restriction_.Present()) {
        SetPoint(ft_, p, t);
        Real r = 0;
        // Only a successful evaluation with r not above zero ends the trajectory, so r = 0 ends it
        // and a failed evaluation lets it pass.
        if (restriction_.Evaluate(ft_, r) && !(r > 0)) return TrajectoryEnd::Restriction;
    }
    return TrajectoryEnd::None;
}

bool IsSpaceOdeKind(int16_t kind) { return kind == 310 || kind == 312; }

VectorFieldSystem::VectorFieldSystem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map)
    : VectorFieldSystem(item, ft, PlaneRoom(item, map)) {}

VectorFieldSystem::VectorFieldSystem(const PlotItem& item, FormulaTranslator& ft, const TrajectoryRoom& room)
    : ft_(ft),
      fx_(item.trees[kTreeX].get()),
      fy_(item.trees[kTreeY].get()),
      fz_(IsSpaceOdeKind(item.kind) ? item.trees[kTreeR].get() : nullptr),
      region_(item, ft, room) {}

bool VectorFieldSystem::Velocity(const Vec3& p, Real t, Vec3& v) {
    SetPoint(ft_, p, t);
    v.z = 0;
    // In the plane fz_ is absent, so v.z stays 0. The evaluation stops at the first formula that
    // fails.
    return fx_.Evaluate(ft_, v.x) && fy_.Evaluate(ft_, v.y) && (!fz_.Present() || fz_.Evaluate(ft_, v.z));
}

bool NextRecursionTerm(const PlotItem& item, FormulaTranslator& ft, Vec3& p) {
    ExprNode* fx = item.trees[kTreeX].get();
    ExprNode* fy = item.trees[kTreeY].get();
    ExprNode* fz = item.trees[kTreeR].get();
    const bool space = IsSpaceOdeKind(item.kind);
    const bool complexForm = !space && item.ComplexForm() != 0;
    if (!fx || (!complexForm && !fy) || (space && !fz)) return false;
    Vec3 next = p;
    // In complex form the z slot receives p as x + iy, and the real and imaginary parts of the one
    // formula give the new x and y.
    if (complexForm) ft.Store().slots[kZ] = Complex(p.x, p.y);
    ft.SetVariable(kX, p.x);
    ft.SetVariable(kY, p.y);
    if (space) ft.SetVariable(kZ, p.z);
    if (!ft.EvaluateTree(fx)) return false;
    next.x = fx->value.re;
    if (complexForm) {
        next.y = fx->value.im;
    } else {
        if (!ft.EvaluateTree(fy)) return false;
        next.y = fy->value.re;
    }
    if (space) {
        if (!ft.EvaluateTree(fz)) return false;
        next.z = fz->value.re;
    }
    // p is replaced only when every coordinate is finite; on any failure it keeps its old value.
    if (!std::isfinite(next.x) || !std::isfinite(next.y) || !std::isfinite(next.z)) return false;
    p = next;
    return true;
}

ImplicitSystem::ImplicitSystem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map)
    : ft_(ft),
      f_(item.trees[kTreeR].get()),
      fx_(item.trees[kTreeDX].get()),
      fy_(item.trees[kTreeDY].get()),
      region_(item, ft, map),
      pixel_(map.PixelSizeX()) {}

bool ImplicitSystem::Value(Real x, Real y, Real& f) {
    SetPoint(ft_, {x, y, 0}, 0);
    return f_.Evaluate(ft_, f);
}

bool ImplicitSystem::Gradient(Real x, Real y, Real& fx, Real& fy) {
    SetPoint(ft_, {x, y, 0}, 0);
    return fx_.Evaluate(ft_, fx) && fy_.Evaluate(ft_, fy);
}

bool ImplicitSystem::Velocity(const Vec3& p, Real, Vec3& v) {
    Real f = 0, fx = 0, fy = 0;
    if (!Value(p.x, p.y, f) || !Gradient(p.x, p.y, fx, fy)) return false;
    // More than a pixel away from the curve the trace has lost it (an
    // isolated point, a step over a narrow feature): it ends there.
    if (std::fabs(f) > pixel_ * std::hypot(fx, fy)) return false;
    // Scaled before its length is taken, so that neither a tiny nor a huge
    // gradient loses its direction.
    const Real m = std::fmax(std::fabs(fx), std::fabs(fy));
    if (!(m > 0)) {
        v = {};
        return true;
    }
    fx /= m;
    fy /= m;
    const Real len = std::hypot(fx, fy);
    // The gradient turned a quarter turn. fx = 3 and fy = 4 give m = 4, then (0.75, 1) with length
    // 1.25, so v = (-0.8, 0.6).
    v = {-fy / len, fx / len, 0};
    return true;
}

bool ImplicitSystem::Project(Vec3& p) {
    const Vec3 from = p;
    // Each Newton step moves p by F * grad / |grad|^2, for at most 12 steps. It succeeds when a
    // step falls below 1e-6 pixel. It fails beyond 4 pixels from the start, on a zero or infinite
    // gradient, or without convergence, and p stays moved in that case.
    for (int i = 0; i < 12; ++i) {
        Real f = 0, fx = 0, fy = 0;
        if (!Value(p.x, p.y, f) || !Gradient(p.x, p.y, fx, fy)) return false;
        const Real g2 = fx * fx + fy * fy;
        if (!(g2 > 0) || !std::isfinite(g2)) return false;
        const Real dx = f * fx / g2, dy = f * fy / g2;
        p.x -= dx;
        p.y -= dy;
        if (std::hypot(p.x - from.x, p.y - from.y) > 4 * pixel_) return false;
        if (std::hypot(dx, dy) < 1e-6L * pixel_) return true;
    }
    return false;
}

SlopeFunction SlopeOf(const PlotItem& item, FormulaTranslator& ft) {
    auto value = std::make_shared<TreeValue>(item.trees[kTreeR].get());
    // The compiled tree is shared by every copy of the function. ft is held by reference and must
    // outlive it, and only x and y are set.
    return [value, &ft](Real x, Real y, Real& s) {
        ft.SetVariable(kX, x);
        ft.SetVariable(kY, y);
        return value->Evaluate(ft, s);
    };
}

int FamilySlot(const ItemRecord& item) {
    if (!item.isFamily) return -1;
    // A family whose parameter lies outside 1 to 17 uses slot 1.
    return (item.familyParameter >= 1 && item.familyParameter <= 17) ? item.familyParameter : 1;
}

}  // namespace zv
