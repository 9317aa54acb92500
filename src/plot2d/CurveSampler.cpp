#include "plot2d/CurveSampler.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "plot2d/CompileItem.h"
#include "plot2d/CurveWeb.h"

namespace zv {
namespace {

int SlotOf(op::Code letter) { return static_cast<int>(letter) - op::kAt; }

// Puts a variable slot back however the sampling ends, so what is drawn
// never depends on the order of the items.
class SlotGuard {
public:
    SlotGuard(FormulaTranslator& ft, int slot) : ft_(ft), slot_(slot), saved_(ft.Store().slots[slot]) {}
    ~SlotGuard() { ft_.Store().slots[slot_] = saved_; }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    FormulaTranslator& ft_;
    int slot_;
    Complex saved_;
};

struct Sample {
    bool ok = false;
    WorldPoint point;
};

// The item's trees flattened once per drawing: the sampling loop evaluates
// them at every step.
struct ItemPrograms {
    EvalProgram y, x, r, dy;
    explicit ItemPrograms(const PlotItem& p)
        : y(CompileTree(p.trees[kTreeY].get())),
          x(CompileTree(p.trees[kTreeX].get())),
          r(CompileTree(p.trees[kTreeR].get())),
          dy(CompileTree(p.trees[kTreeDY].get())) {}
};

// Evaluates the item at the current value of its variable. A branch change
// seen at the first sample only compares with an earlier drawing, so it
// lifts nothing there.
Sample Evaluate(const PlotItem& p, const ItemPrograms& programs, FormulaTranslator& ft, Real var, bool firstSample) {
    ft.jumpFlag = false;
    Sample s;
    ExprNode* y = p.trees[kTreeY].get();
    if (!y || !ft.Run(programs.y)) return s;
    if (p.kind == KindCode(ItemKind::Explicit)) {
        s.point = {var, y->value.re};
    } else {
        ExprNode* x = p.trees[kTreeX].get();
        if (!x || !ft.Run(programs.x)) return s;
        if (p.kind == KindCode(ItemKind::Polar) && p.PositiveROnly()) {
            ExprNode* r = p.trees[kTreeR].get();
            if (!r || !ft.Run(programs.r) || !(r->value.re > 0)) return s;
        }
        s.point = {x->value.re, y->value.re};
    }
    // Infinite and NaN values fail the view test that follows, as the view is finite.
    s.ok = firstSample || !ft.jumpFlag;
    return s;
}

// The slope of an explicit item at the current x; 0 without a derivative.
Real Slope(const PlotItem& p, const ItemPrograms& programs, FormulaTranslator& ft) {
    ExprNode* d = p.trees[kTreeDY].get();
    if (p.kind != KindCode(ItemKind::Explicit) || !d) return 0;
    const bool jump = ft.jumpFlag;
    const bool ok = ft.Run(programs.dy);
    ft.jumpFlag = jump;
    return ok && std::isfinite(d->value.re) ? d->value.re : 0;
}

// Pixel direction of a world direction (y grows downwards), unit length;
// false when shorter than 0.01 pixel.
bool PixelDirection(const WorldMap& map, Real dx, Real dy, Real& ux, Real& uy) {
    const Real px = dx / map.PixelSizeX();
    const Real py = -dy / map.PixelSizeY();
    const Real len = std::hypot(px, py);
    if (!(len >= 0.01L) || !std::isfinite(len)) return false;
    ux = px / len;
    uy = py / len;
    return true;
}

void AddEndMarkers(CurveDrawing& out, const WorldMap& map, const CurveOptions& o, WorldPoint at, Real circle,
                   Real arrow, Real dirX, Real dirY) {
    const int32_t c = static_cast<int32_t>(std::trunc(circle));
    const int32_t a = static_cast<int32_t>(std::trunc(arrow));
    if (c != 0)
        out.markers.push_back({MarkerShape::Circle, at, map.ToPixel(at), 0, 0,
                               MarkerRadiusPx(c, o.deviceWidthPx, o.resolutionFactor), c > 0});
    Real ux = 0, uy = 0;
    if (a != 0 && PixelDirection(map, dirX, dirY, ux, uy))
        out.markers.push_back({MarkerShape::Arrow, at, map.ToPixel(at), ux, uy,
                               MarkerRadiusPx(a, o.deviceWidthPx, o.resolutionFactor), a > 0});
}

// The sampling of one curve or family member.
struct Steps {
    Real a = 0;
    Real b = 0;
    Real h = 0;
    int64_t n = 1;
    int varSlot = 0;
};

// What the end markers need of a member's first and last samples.
struct MemberEnds {
    WorldPoint first{}, last{};
    bool firstOk = false, lastOk = false;
    Real m0 = 0, m1 = 0;
};

// Samples x_k = a + k h for k = 0 .. n (the last one exactly b) into runs
// or dots of out; returns the key that stopped it, 0 when complete. Kept
// apart from the rest of the drawing so that the compiler keeps its
// extended values in registers and the pixel conversion inline.
int16_t SampleMember(const PlotItem& p, const ItemPrograms& programs, FormulaTranslator& ft, const WorldMap& map,
                     const CurveOptions& o, const StopPoll& poll, const Steps& st, int32_t member, CurveDrawing& out,
                     MemberEnds& ends) {
    CurveRun run;
    run.member = member;
    auto endRun = [&] {
        if (run.world.empty()) return;
        if (run.world.size() >= 2) out.runs.push_back(std::move(run));
        run = CurveRun{};
        run.member = member;
    };
    const bool polling = o.pollKeys && poll;
    for (int64_t k = 0; k <= st.n; ++k) {
        const Real var = k == st.n ? st.b : st.a + static_cast<Real>(k) * st.h;
        ft.SetVariable(st.varSlot, var);
        Sample s = Evaluate(p, programs, ft, var, k == 0);
        ++out.samples;
        if (s.ok && !map.Contains(s.point)) s.ok = false;
        if (k == 0 || k == st.n) {
            const Real m = Slope(p, programs, ft);
            (k == 0 ? ends.m0 : ends.m1) = m;
            (k == 0 ? ends.first : ends.last) = s.point;
            (k == 0 ? ends.firstOk : ends.lastOk) = s.ok;
        }
        if (!s.ok) {
            endRun();
        } else if (!o.connectPoints) {
            out.dots.push_back(map.ToPixel(s.point));
        } else {
            // A run holds at most the samples still to come; growing it
            // step by step copied each run several times over.
            if (run.world.empty()) {
                run.world.reserve(static_cast<std::size_t>(st.n - k + 1));
                run.pixels.reserve(static_cast<std::size_t>(st.n - k + 1));
            }
            run.world.push_back(s.point);
            run.pixels.push_back(map.ToPixel(s.point));
        }
        // The stop key between samples.
        if (polling) {
            if (const int16_t key = poll()) {
                endRun();
                return key;
            }
        }
    }
    endRun();
    return 0;
}

}  // namespace

CurvePen ItemPen(const ItemRecord& p, const CurveOptions& o) {
    CurvePen pen;
    pen.colour = (p.colour >= 1 && p.colour <= 60) ? p.colour : 0;
    if (o.printing && !o.colourPrinting) pen.colour = 0;
    pen.width = p.penWidth + (o.printing ? o.printThickening : 0);
    if (o.resolutionFactor > 1) pen.width *= o.resolutionFactor;
    pen.style = (p.lineStyle >= -1 && p.lineStyle <= 4) ? p.lineStyle : 0;
    return pen;
}

int32_t MarkerRadiusPx(Real size, int32_t deviceWidthPx, int32_t resolutionFactor) {
    const Real s = std::fabs(size);
    int32_t r = RoundToInt((static_cast<Real>(deviceWidthPx) * (2 * s + 1) - 1023) / 2048);
    if (r < 1) r = 1;
    return resolutionFactor > 1 ? r * resolutionFactor : r;
}

CurveDrawing SampleCurve(const PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o,
                         const StopPoll& poll) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    const ViewRect& view = map.View();
    const bool isExplicit = p.kind == KindCode(ItemKind::Explicit);
    const bool lockedExplicit = isExplicit && p.lockedInterval;

    // Bounds.
    Real a = p.lower, b = p.upper;
    if (lockedExplicit) {
        if (view.xMax < a + kEps || b < view.xMin + kEps) return out;
        if (a < view.xMin) a = view.xMin;
        if (b > view.xMax) b = view.xMax;
    }
    if (!std::isfinite(a) || !std::isfinite(b) || !(b > a)) return out;
    // Markers apply to locked explicit items and to every polar or parametric item.
    const bool markers = lockedExplicit || !isExplicit;

    // Number of steps.
    const int64_t w = static_cast<int64_t>(map.Image().width) + 1;
    const int d = p.density == 0 ? 1 : p.density;
    int64_t n = d >= 1 ? d * w : w / std::abs(d);
    if (lockedExplicit) n = RoundToInt(static_cast<Real>(n) * (b - a) / 2 / view.halfWidth);
    if (n < 1) n = 1;
    out.steps = static_cast<int32_t>(n);
    const Real h = (b - a) / static_cast<Real>(n);

    // Variable, jump breaks, family.
    const int varSlot = SlotOf(CurveVariable(p));
    SlotGuard varGuard(ft, varSlot);
    const bool savedDetection = ft.jumpDetection;
    ft.jumpDetection = p.densityAt == 0;
    const int famSlot = (p.familyParameter >= 1 && p.familyParameter <= 17) ? p.familyParameter : 1;  // A..Q
    SlotGuard famGuard(ft, famSlot);
    const int32_t famSteps = p.isFamily ? std::abs(p.familySteps) : 0;
    const Real famGrowth = famSteps > 0 ? (p.familyMax - p.familyMin) / famSteps : 0;
    if (p.isFamily) ft.SetVariable(famSlot, p.familyMin);

    const ItemPrograms programs(p);
    out.dotRadius = p.penWidth > 1 ? MarkerRadiusPx(p.penWidth, o.deviceWidthPx, o.resolutionFactor) : 0;
    MemberEnds ends;

    // What follows a completed member: the parametric arrow at its
    // chosen t and the end markers where the curve has a drawable end.
    auto finishMember = [&] {
        if (isExplicit && p.WebDefined() && !p.IsPolynomial()) AddWeb(out, p, ft, map, o, varSlot);
        if (p.kind == KindCode(ItemKind::Parametric) && p.ArrowAtT()) {
            ft.SetVariable(varSlot, p.arrowT);
            ExprNode* x = p.trees[kTreeX].get();
            ExprNode* y = p.trees[kTreeY].get();
            ExprNode* dx = p.trees[kTreeDX].get();
            ExprNode* dy = p.trees[kTreeDY].get();
            Real ux = 0, uy = 0;
            if (x && y && dx && dy && ft.EvaluateTree(x) && ft.EvaluateTree(y) && ft.EvaluateTree(dx) &&
                ft.EvaluateTree(dy) && PixelDirection(map, dx->value.re, dy->value.re, ux, uy)) {
                const WorldPoint at{x->value.re, y->value.re};
                const int32_t len = (p.arrowSizeLess10 + 10) * (o.resolutionFactor > 1 ? o.resolutionFactor : 1);
                out.markers.push_back({MarkerShape::Arrow, at, map.ToPixel(at), ux, uy, len, true});
            }
        }
        if (markers) {
            if (ends.firstOk) AddEndMarkers(out, map, o, ends.first, p.LowerEndCircle(), p.LowerEndArrow(), -1, -ends.m0);
            if (ends.lastOk) AddEndMarkers(out, map, o, ends.last, p.UpperEndCircle(), p.UpperEndArrow(), 1, ends.m1);
        }
    };

    const Steps steps{a, b, h, n, varSlot};
    for (int32_t member = 0; member <= famSteps && !out.stoppedBy; ++member) {
        out.stoppedBy = SampleMember(p, programs, ft, map, o, poll, steps, member, out, ends);
        if (out.stoppedBy) break;
        finishMember();
        if (p.isFamily) {
            if (p.familySteps < 0 && o.watchedMemberDone) o.watchedMemberDone(p.familyDelay);
            ft.AddToVariable(famSlot, famGrowth);
        }
    }
    ft.jumpDetection = savedDetection;
    ft.jumpFlag = false;
    return out;
}

}  // namespace zv
