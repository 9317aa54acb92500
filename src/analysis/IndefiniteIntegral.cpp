/*
 * Builds and draws the antiderivative item. AddIndefiniteIntegral copies f's y tree, minus g's
 * when given, as the item's formula and records the start and an optional linked parameter.
 * IntegralStartValue chooses which of those two the drawer uses. The drawer then accumulates the
 * trapezoid rule outward from that start, one pass to the right and one to the left.
 */
#include "analysis/IndefiniteIntegral.h"

#include <cmath>

#include "analysis/Construction.h"
#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"

namespace zv {

ErrorCode AddIndefiniteIntegral(ItemArray& items, int f, int g, Real start, int link, FormulaTranslator& ft,
                                int& newIndex) {
    const auto explicitAt = [&](int i) {
        return i >= 0 && i < items.Count() && items.Item(i).kind == KindCode(ItemKind::Explicit) &&
               items.Item(i).trees[kTreeY] != nullptr;
    };
    // A negative g means there is no second item. The kind checks come before the room check, so a
    // bad selection reports err::kSeleccioneAlgo even when the array is full.
    if (!explicitAt(f) || (g >= 0 && !explicitAt(g))) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    const PlotItem& F = items.Item(f);
    Construction con = StartFrom(F, KindCode(ItemKind::IndefiniteIntegral), kDerivedIndefiniteIntegral,
                                 static_cast<int16_t>(f));
    PlotItem& it = con.item;
    it.SecondSource() = static_cast<int16_t>(g);
    it.IntegralStart() = start;
    // Any link outside 1..23 is stored as 0, meaning no link. Only a stored link writes `start`
    // into that variable, so the two agree when the item is created.
    it.IntegralParameter() = static_cast<int16_t>(link >= 1 && link <= 23 ? link : 0);
    if (it.IntegralParameter()) ft.SetVariable(link, start);
    Tree integrand = build::Copy(F.trees[kTreeY].get());
    if (g >= 0) integrand = build::Sub(std::move(integrand), build::Copy(items.Item(g).trees[kTreeY].get()));
    con.SetFormula(1, std::move(integrand));
    it.texts[4] = "int(" + it.texts[1] + ")";
    // Keeps the label within kItemTextCapacity - 1 characters.
    if (it.texts[4].size() >= kItemTextCapacity) it.texts[4].resize(kItemTextCapacity - 1);
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

Real IntegralStartValue(const PlotItem& item, const FormulaTranslator& ft) {
    const int link = item.IntegralParameter();
    return link >= 1 && link <= 23 ? ft.GetVariable(link) : item.IntegralStart();
}

CurveDrawing DrawIndefiniteIntegralItem(const PlotItem& item, const ItemDrawEnv& env) {
    CurveDrawing out;
    out.pen = ItemPen(item, env.options);
    ExprNode* f = item.trees[kTreeY].get();
    if (!f) return out;
    FormulaTranslator& ft = env.ft;
    SlotGuard guard(ft, op::kLetterX);
    // A density of 0 counts as 1. A density of 1 or more divides the half-pixel step, and anything
    // below 1 multiplies it by |d|. With a half pixel of 0.01, d = 4 gives h = 0.0025 and d = 0.5
    // gives h = 0.005.
    const Real d = item.density == 0 ? 1 : item.density;
    Real h = env.map.PixelSizeX() / 2;
    h = d >= 1 ? h / d : h * std::fabs(d);
    const Real x0 = IntegralStartValue(item, ft);
    const auto at = [&](Real x) {
        Real v = 0;
        return EvaluateAt(ft, f, op::kLetterX, x, v) ? v : Real(0);
    };
    // Both passes restart from F = 0 at x0, so every curve goes through (x0, 0). On the left pass
    // step is negative, so F still equals the integral from x0 to x.
    for (int pass = 0; pass < 2; ++pass) {
        const Real step = pass == 0 ? h : -h;
        Real F = 0, p = at(x0), x = x0;
        CurveRun run;
        const auto flush = [&] {
            if (run.world.size() > 1) out.runs.push_back(std::move(run));
            run = CurveRun{};
        };
        for (int64_t k = 1;; ++k) {
            const WorldPoint point{x, F};
            if (env.map.Contains(point)) {
                run.world.push_back(point);
                run.pixels.push_back(env.map.ToPixel(point));
                ++out.samples;
            } else {
                flush();
            }
            // The bound is tested after the current point is recorded, so the first point at or
            // past the bound is still drawn.
            if (pass == 0 ? !(x < item.upper) : !(x > item.lower)) break;
            // Keys are polled every 256 steps. A stop returns at once, with the runs drawn so far,
            // and skips the remaining pass.
            if (k % 256 == 0 && env.options.pollKeys && env.poll) {
                if (int16_t key = env.poll()) {
                    out.stoppedBy = key;
                    flush();
                    return out;
                }
            }
            // x is computed from k times step rather than by repeated addition, so rounding does
            // not build up over many steps.
            x = x0 + static_cast<Real>(k) * step;
            const Real q = at(x);
            F += step * (p + q) / 2;
            p = q;
        }
        flush();
    }
    return out;
}

}  // namespace zv
