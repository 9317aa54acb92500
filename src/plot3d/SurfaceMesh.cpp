/*
 * Samples a surface item's formulas on its parameter grid. SlotKeeper saves the chosen variable
 * slots when built and writes them back when destroyed, so BuildMesh can overwrite them freely.
 * SurfaceEvaluator compiles the trees once. On each call it writes the two parameters and runs
 * either the height program or all three coordinate programs. BuildMesh walks the (n + 1)(m + 1)
 * nodes and either grows the automatic box or clamps the nodes to the fixed one.
 */
#include "plot3d/SurfaceMesh.h"

#include <limits>

#include "formula/OpCodes.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

// Slot index relative to op::kAt, so kSlotR is slot 18 and kSlotU is slot 21.
constexpr int Slot(op::Code letter) { return letter - op::kAt; }
constexpr int kSlotR = Slot(op::kAt + 18);
constexpr int kSlotU = Slot(op::kAt + 21);

constexpr Real kFlatBoxPad = 0.00001L;

}  // namespace

SlotKeeper::SlotKeeper(FormulaTranslator& ft, std::initializer_list<int> letters) : ft_(ft) {
    for (int s : letters) kept_.emplace_back(s, ft.Store().slots[static_cast<std::size_t>(s)]);
}

SlotKeeper::~SlotKeeper() {
    for (const auto& [s, v] : kept_) ft_.Store().slots[static_cast<std::size_t>(s)] = v;
}

SurfaceEvaluator::SurfaceEvaluator(const PlotItem& item, FormulaTranslator& ft) : ft_(ft), kind_(item.kind) {
    // Explicit surfaces read x and y, and cylindrical ones read kSlotR and t. Only tree 2 is
    // compiled.
    if (kind_ == kExplicitSurface || kind_ == kCylindricalSurface) {
        heightOnly_ = true;
        first_ = kind_ == kExplicitSurface ? Slot(op::kLetterX) : kSlotR;
        second_ = kind_ == kExplicitSurface ? Slot(op::kLetterY) : Slot(op::kLetterT);
        ready_ = item.trees[2] != nullptr;
        if (ready_) programs_[2] = CompileTree(item.trees[2].get());
        return;
    }
    first_ = Slot(op::kLetterT);
    second_ = kSlotU;
    // Every other kind, planes and tubes included, needs all three trees and takes its parameters
    // in t and kSlotU.
    ready_ = item.trees[0] && item.trees[1] && item.trees[2];
    if (!ready_) return;
    for (std::size_t i = 0; i < 3; ++i) programs_[i] = CompileTree(item.trees[i].get());
}

bool SurfaceEvaluator::RunOne(const EvalProgram& program, Real& out) {
    if (!ft_.Run(program)) return false;
    out = program.Root()->value.re;
    // A run that succeeds but yields infinity or NaN also counts as a failure.
    return std::isfinite(out);
}

bool SurfaceEvaluator::Height(Real a, Real b, Real& z) {
    if (!ready_ || !heightOnly_) return false;
    ft_.SetVariable(first_, a);
    ft_.SetVariable(second_, b);
    return RunOne(programs_[2], z);
}

bool SurfaceEvaluator::Point(Real t, Real u, Vec3& out) {
    if (!ready_) return false;
    ft_.SetVariable(first_, t);
    ft_.SetVariable(second_, u);
    if (heightOnly_) {
        out.x = kind_ == kExplicitSurface ? t : t * std::cos(u);
        out.y = kind_ == kExplicitSurface ? u : t * std::sin(u);
        return RunOne(programs_[2], out.z);
    }
    return RunOne(programs_[0], out.x) && RunOne(programs_[1], out.y) && RunOne(programs_[2], out.z);
}

int MeshNodeCount(const ItemRecord& item) {
    if (CheckGridCounts(item.GridCount1(), item.GridCount2()) != err::kOk) return 0;
    // Invalid divisions give 0, which callers treat as no mesh to build or draw.
    return (item.GridCount1() + 1) * (item.GridCount2() + 1);
}

ErrorCode BuildMesh(PlotItem& item, FormulaTranslator& ft, bool keepStoredBox) {
    const int nodes = MeshNodeCount(item);
    if (nodes == 0) return err::kFueraDeLimites;
    SlotKeeper keep(ft, {Slot(op::kLetterX), Slot(op::kLetterY), kSlotR, Slot(op::kLetterT), kSlotU});
    SurfaceEvaluator eval(item, ft);
    if (!eval.Ready()) return err::kNoEntiendo;
    // The array only grows. A larger old array keeps its tail nodes.
    if (item.points.size() < static_cast<std::size_t>(nodes)) item.points.resize(static_cast<std::size_t>(nodes));

    const int n = item.GridCount1(), m = item.GridCount2();
    // For example, lower -1, upper 1 and n 4 give t = -1, -0.5, 0, 0.5, 1. Each t is lower + a·dt,
    // so the last may differ from upper by rounding.
    const Real dt = (item.upper - item.lower) / n;
    const Real du = (item.upper2 - item.lower2) / m;
    const bool automatic = item.AutomaticBox() != 0;
    const bool computeBox = automatic && !keepStoredBox;
    const Real inf = NumericLimits().pinf;
    Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    const Vec3 boxLo = item.boxLo, boxHi = item.boxHi;
    const bool family = IsParametricFamily(item.kind);
    // Pushes a value outside [l, h] to kCoordEps beyond the nearer face, so the strict inside test
    // in the drawing drops it. NaN passes through unchanged.
    auto clamp = [](Real v, Real l, Real h) { return v < l ? l - kCoordEps : (v > h ? h + kCoordEps : v); };

    for (int a = 0; a <= n; ++a) {
        const Real t = item.lower + a * dt;
        for (int b = 0; b <= m; ++b) {
            const Real u = item.lower2 + b * du;
            Vec3 p;
            if (!eval.Point(t, u, p)) {
                if (family) {
                    // Only x is NaN, which IsMissingNode tests. The node also skips the box
                    // update.
                    item.points[static_cast<std::size_t>(a * (m + 1) + b)] = {std::numeric_limits<Real>::quiet_NaN(), 0, 0};
                    continue;
                }
                // A failed explicit or cylindrical node is placed at height 0 and still counts
                // towards the box.
                p = item.kind == kCylindricalSurface ? Vec3{t * std::cos(u), t * std::sin(u), 0} : Vec3{t, u, 0};
            }
            if (computeBox) {
                lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
                hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
            } else if (!automatic) {
                p = {clamp(p.x, boxLo.x, boxHi.x), clamp(p.y, boxLo.y, boxHi.y), clamp(p.z, boxLo.z, boxHi.z)};
            }
            item.points[static_cast<std::size_t>(a * (m + 1) + b)] = p;
        }
    }
    // A surface undefined everywhere keeps the box it had.
    if (computeBox && lo.x <= hi.x) {
        // An axis thinner than kCoordEps is widened on both sides. For example, a plane at z = 2
        // gets z from 1.99999 to 2.00001.
        for (Real Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z})
            if (hi.*axis - lo.*axis < kCoordEps) {
                lo.*axis -= kFlatBoxPad;
                hi.*axis += kFlatBoxPad;
            }
        item.boxLo = lo;
        item.boxHi = hi;
    }
    return err::kOk;
}

}  // namespace zv
