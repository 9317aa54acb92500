/*
 * Builds and draws roulettes. ReadRouletteFields checks the dialog's five numbers. AddRoulette
 * copies a curve item's x(t), y(t) into a new kind-207 item together with the radius, arm and
 * side. DrawCycloidItem samples that item from its start toward max and then toward min, passing
 * each sample through RoulettePoint. RoulettePoint needs one RouletteWalk per pass, because the
 * rolling angle comes from the arc length walked since the start.
 */
#include "analysis/Roulette.h"

#include <cmath>

#include "analysis/Construction.h"
#include "analysis/ItemCurves.h"
#include "analysis/SlotGuard.h"
#include "base/Real.h"

namespace zv {

ErrorCode ReadRouletteFields(FormulaTranslator& ft, std::string_view min, std::string_view start,
                             std::string_view max, std::string_view radius, std::string_view arm, bool left,
                             RouletteFields& out) {
    RouletteFields f;
    f.left = left;
    const std::pair<std::string_view, Real*> fields[] = {
        {min, &f.min}, {start, &f.start}, {max, &f.max}, {radius, &f.radius}, {arm, &f.arm}};
    int n = 1;
    for (const auto& [text, value] : fields) {
        // n counts the fields from 1, so an error in the radius comes back as 4000 + e.
        if (ErrorCode e = ft.EvaluateConstantText(text, *value)) return 1000 * n + e;
        ++n;
    }
    if (f.start < f.min || f.start > f.max || f.max < f.min + kEps || f.radius < kEps)
        return err::kDatosInconsistentes;
    out = f;
    return err::kOk;
}

ErrorCode AddRoulette(ItemArray& items, int source, const RouletteFields& fields, FormulaTranslator& ft,
                      int& newIndex) {
    if (source < 0 || source >= items.Count()) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    const PlotItem& src = items.Item(source);
    CurveTrees c;
    if (ErrorCode e = GetCurveTrees(src, ft, c)) return e;
    Construction con = StartFrom(src, KindCode(ItemKind::Cycloid), kDerivedRoulette, static_cast<int16_t>(source));
    PlotItem& it = con.item;
    it.lower = fields.min, it.upper = fields.max;
    it.CycloidStart() = fields.start;
    it.CycloidRadius() = fields.radius;
    it.CycloidArm() = fields.arm;
    it.CycloidInverseRadius() = 1 / fields.radius;
    it.CycloidArmRatio() = fields.arm / fields.radius;
    it.RollsLeft() = fields.left ? 1 : 0;
    it.CycloidSourceKind() = src.kind;
    // The curve in t: an explicit source runs along x = t.
    const Tree t = MakeNode(op::kLetterT);
    const bool explicitItem = src.kind == KindCode(ItemKind::Explicit);
    con.SetFormula(0, explicitItem ? CopyTree(t.get()) : CopyTree(c.x.get()));
    Tree y = CopyTree(c.y.get());
    if (explicitItem) ReplaceLeaf(y, op::kLetterX, t.get());
    con.SetFormula(1, std::move(y));
    // The name is cut to kItemTextCapacity − 1 characters.
    it.texts[4] = "roulette [" + src.texts[4] + "]";
    if (it.texts[4].size() >= kItemTextCapacity) it.texts[4].resize(kItemTextCapacity - 1);
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

bool RoulettePoint(const PlotItem& item, FormulaTranslator& ft, Real t, bool backward, RouletteWalk& walk,
                   WorldPoint& out) {
    SlotGuard guard(ft, op::kLetterT);
    ft.SetVariable(SlotOf(op::kLetterT), t);
    Real px, py, vx, vy;
    if (!EvaluateReal(ft, item.trees[kTreeX].get(), px) || !EvaluateReal(ft, item.trees[kTreeY].get(), py) ||
        !EvaluateReal(ft, item.trees[kTreeDX].get(), vx) || !EvaluateReal(ft, item.trees[kTreeDY].get(), vy))
        return false;
    const Real v2 = vx * vx + vy * vy;
    if (v2 < kEps) return false;  // a zero tangent: the line breaks
    const Real r = item.CycloidRadius();
    const Real len = std::sqrt(v2);
    // The tangent is scaled to length r and turned a quarter. n is then the radius from the
    // circle's centre to the touching point, so the centre p − n lies on the rolling side.
    vx = r * vx / len, vy = r * vy / len;
    const bool left = item.RollsLeft() != 0;
    const Real nx = left ? vy : -vy, ny = left ? -vx : vx;
    const Real cx = px - nx, cy = py - ny;
    // The first call of a walk sets s = 0. Later calls add the chord to the previous curve point,
    // counting chords shorter than sqrt(kEps) as 0.
    if (walk.s >= 0) {
        const Real dx = px - walk.previous.x, dy = py - walk.previous.y;
        const Real d2 = dx * dx + dy * dy;
        walk.s += d2 < kEps ? 0 : std::sqrt(d2);
    } else {
        walk.s = 0;
    }
    // phi is the angle rolled, arc length over radius, with its sign turned for a backward pass
    // and for the left side.
    Real phi = walk.s / r;
    if (backward) phi = -phi;
    if (left) phi = -phi;
    // The arm starts along n and turns by phi, and k = h / r stretches it to length h. With r = 1,
    // h = 1 and tangent (1, 0) on the left, n = (0, −1) and the centre is p + (0, 1). At s = 0 the
    // point is p itself.
    const Real rx = nx * std::cos(phi) - ny * std::sin(phi), ry = nx * std::sin(phi) + ny * std::cos(phi);
    const Real k = item.CycloidArm() / r;
    out = {cx + k * rx, cy + k * ry};
    walk.previous = {px, py};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

CurveDrawing DrawCycloidItem(const PlotItem& item, const ItemDrawEnv& env) {
    CurveDrawing out;
    out.pen = ItemPen(item, env.options);
    if (!item.trees[kTreeX] || !item.trees[kTreeY] || !item.trees[kTreeDX] || !item.trees[kTreeDY]) return out;
    const Real start = item.CycloidStart();
    // A density of 0 counts as 1, and a negative one counts by its size.
    const Real density = std::fabs(static_cast<Real>(item.density == 0 ? 1 : item.density));
    for (int pass = 0; pass < 2; ++pass) {
        const Real end = pass == 0 ? item.upper : item.lower;
        const Real product = std::fabs(end - start) / env.map.PixelSizeX() * density;
        // Gives about one step per pixel width times density: [0, 2π] at 0.01 units per pixel and
        // density 1 gives 628 steps. The count is at least 1 and capped at kIntMax.
        const int32_t n = product >= kIntMax ? kIntMax : std::max<int32_t>(1, RoundToInt(product));
        const Real step = (end - start) / n;
        // A fresh walk per pass, so both passes start rolling at s = 0 from the start value.
        RouletteWalk walk;
        CurveRun run;
        const auto flush = [&] {
            if (run.world.size() > 1) out.runs.push_back(std::move(run));
            run = CurveRun{};
        };
        for (int32_t i = 0; i <= n; ++i) {
            // Keys are polled every 64 samples when the options allow it; a key stops the drawing
            // and keeps the runs so far.
            if (i % 64 == 63 && env.options.pollKeys && env.poll) {
                if (int16_t key = env.poll()) {
                    out.stoppedBy = key;
                    flush();
                    return out;
                }
            }
            const Real t = i == n ? end : start + i * step;
            WorldPoint p;
            // An undefined point or one off the map ends the current run; flush drops a run of a
            // single point.
            if (!RoulettePoint(item, env.ft, t, pass == 1, walk, p) || !env.map.Contains(p)) {
                flush();
                continue;
            }
            run.world.push_back(p);
            run.pixels.push_back(env.map.ToPixel(p));
            ++out.samples;
        }
        flush();
    }
    return out;
}

}  // namespace zv
