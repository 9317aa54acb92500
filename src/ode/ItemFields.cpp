#include "ode/ItemFields.h"

#include <cmath>
#include <memory>

#include "plot/CompileItem.h"

namespace zv {
namespace {

constexpr int Slot(op::Code letter) { return static_cast<int>(letter) - op::kAt; }
constexpr int kX = Slot(op::kLetterX), kY = Slot(op::kLetterY), kZ = Slot(op::kLetterZ), kT = Slot(op::kLetterT);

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
    if (!tree_ || !ft.Run(program_)) return false;
    out = tree_->value.re;
    return std::isfinite(out);
}

ItemRegion::ItemRegion(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map)
    : ft_(ft),
      restriction_(item.RestrictionActive() ? item.trees[kTreeFourth].get() : nullptr),
      windowLimit_(item.windowLimit != 0),
      view_(map.View()) {
    const Real w = view_.xMax - view_.xMin, h = view_.yMax - view_.yMin;
    leash_ = {view_.xMin - w, view_.xMax + w, view_.yMin - h, view_.yMax + h};
}

TrajectoryEnd ItemRegion::Test(const Vec3& p, Real t) const {
    if (windowLimit_) {
        if (!(view_.xMin <= p.x && p.x <= view_.xMax && view_.yMin <= p.y && p.y <= view_.yMax))
            return TrajectoryEnd::WindowLimit;
    } else if (!(leash_.xLo <= p.x && p.x <= leash_.xHi && leash_.yLo <= p.y && p.y <= leash_.yHi)) {
        return TrajectoryEnd::WindowLimit;
    }
    if (restriction_.Present()) {
        SetPoint(ft_, p, t);
        Real r = 0;
        if (restriction_.Evaluate(ft_, r) && !(r > 0)) return TrajectoryEnd::Restriction;
    }
    return TrajectoryEnd::None;
}

VectorFieldSystem::VectorFieldSystem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map)
    : ft_(ft), fx_(item.trees[kTreeX].get()), fy_(item.trees[kTreeY].get()), region_(item, ft, map) {}

bool VectorFieldSystem::Velocity(const Vec3& p, Real t, Vec3& v) {
    SetPoint(ft_, p, t);
    v.z = 0;
    return fx_.Evaluate(ft_, v.x) && fy_.Evaluate(ft_, v.y);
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
    v = {-fy / len, fx / len, 0};
    return true;
}

bool ImplicitSystem::Project(Vec3& p) {
    const Vec3 from = p;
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
    return [value, &ft](Real x, Real y, Real& s) {
        ft.SetVariable(kX, x);
        ft.SetVariable(kY, y);
        return value->Evaluate(ft, s);
    };
}

int FamilySlot(const ItemRecord& item) {
    if (!item.isFamily) return -1;
    return (item.familyParameter >= 1 && item.familyParameter <= 17) ? item.familyParameter : 1;
}

}  // namespace zv
