/*
 * Builds new items from existing ones and reads values off curves. Each Add function first checks
 * the source index and free room, then gets the source's curve trees through GetCurveTrees. It
 * assembles formula trees with the build helpers, simplifies them, and passes a Construction to
 * AppendConstruction, which sets newIndex. TraceAt and PointDistance only evaluate and add no
 * items. The translator's variable slots are shared state, and TraceAt keeps the parameter slot
 * with a SlotGuard.
 */
#include "analysis/CurveTools.h"

#include <cctype>
#include <cmath>
#include <string>

#include "analysis/Construction.h"
#include "analysis/ToolErrors.h"
#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"
#include "formula/TreeText.h"

namespace zv {

using namespace build;

namespace {

bool InRange(const ItemArray& items, int i) { return i >= 0 && i < items.Count(); }

Tree Simplified(FormulaTranslator& ft, Tree t) {
    ft.SimplifyTree(t);
    return t;
}

// The formula slots of a kind that combinations combine, by text slot.
std::vector<int> FormulaSlots(int16_t kind) {
    // Kinds 201 and 202 combine one slot each (1 and 2), kinds 203, 210 and 212 combine slots 0
    // and 1, and kind 211 combines slot 2. An empty list leaves a kind combinable only if it is
    // implicit.
    switch (kind) {
        case 201: return {1};
        case 202: return {2};
        case 203: case 210: case 212: return {0, 1};
        case 211: return {2};
        default: return {};
    }
}

// The tree of an item that compiles from text slot s (explicit y, polar r,
// parametric x and y, fields).
const ExprNode* SlotTree(const PlotItem& p, int s) {
    // Explicit items keep their formula in the y tree, and polar and slope field items keep theirs
    // in the r tree, whatever s is; other kinds use tree s.
    if (p.kind == KindCode(ItemKind::Explicit)) return p.trees[kTreeY].get();
    if (p.kind == KindCode(ItemKind::Polar) || p.kind == KindCode(ItemKind::SlopeField)) return p.trees[kTreeR].get();
    return p.trees[static_cast<std::size_t>(s)].get();
}

bool EnteredOrCombined(int16_t derivation) {
    switch (derivation) {
        // True for derivation 0 and for the combination codes, except projection (150) and
        // perpendicular (151).
        case 0: case 42: case 43: case 45: case 47: case 94: case 177: return true;
        default: return false;
    }
}

}  // namespace

ErrorCode AddEvolute(ItemArray& items, int source, FormulaTranslator& ft, int& newIndex) {
    // Index and room are checked before any tree is built, so a refusal leaves the array
    // untouched.
    if (!InRange(items, source)) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    const PlotItem& src = items.Item(source);
    CurveTrees c;
    if (ErrorCode e = GetCurveTrees(src, ft, c)) return e;
    const bool explicitItem = src.kind == KindCode(ItemKind::Explicit);
    // An explicit curve is (x, f(x)), so x' is constant and x'' is 0.
    const Tree ddx = explicitItem ? Num(0) : ft.Differentiate(c.dx.get(), c.letter);
    const Tree ddy = ft.Differentiate(c.dy.get(), c.letter);
    // K = (x'² + y'²)/(x'·y'' − y'·x''); the evolute is (x − y'·K, y + x'·K).
    const auto K = [&] {
        return Div(Add(Square(Copy(c.dx.get())), Square(Copy(c.dy.get()))),
                   Sub(Mul(Copy(c.dx.get()), Copy(ddy.get())), Mul(Copy(c.dy.get()), Copy(ddx.get()))));
    };
    Tree x = Sub(Copy(c.x.get()), Mul(Copy(c.dy.get()), K()));
    Tree y = Add(Copy(c.y.get()), Mul(Copy(c.dx.get()), K()));
    // An explicit source is written in x, but the result is parametric in t, so x is replaced by t
    // in both coordinates.
    if (explicitItem) {
        const Tree t = Leaf(op::kLetterT);
        x = Substitute(x.get(), {{op::kLetterX, t.get()}});
        y = Substitute(y.get(), {{op::kLetterX, t.get()}});
    }
    Construction con = StartFrom(src, KindCode(ItemKind::Parametric), kDerivedEvolute, static_cast<int16_t>(source));
    // A parametric source passes on its parameter variable; other sources keep what StartFrom set.
    if (src.kind == KindCode(ItemKind::Parametric)) con.item.ParametricVariable() = src.ParametricVariable();
    con.SetFormula(0, Simplified(ft, std::move(x)));
    con.SetFormula(1, Simplified(ft, std::move(y)));
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

bool CombinationAllowed(Combine op, int16_t kf, int16_t kg) {
    switch (op) {
        case Combine::Sum: case Combine::Difference: case Combine::Product:
            // Sum, difference and product need two items of the same kind, with combinable slots
            // or implicit curves.
            return kf == kg && (!FormulaSlots(kf).empty() || kf == KindCode(ItemKind::Implicit));
        case Combine::Quotient: case Combine::Power:
            // Quotient and power also exclude kinds 203, 212 and 210.
            return kf == kg && kf != 203 && kf != 212 && kf != 210 &&
                   (!FormulaSlots(kf).empty() || kf == KindCode(ItemKind::Implicit));
        case Combine::Projection: case Combine::Perpendicular:
            return kf == kg && kf == KindCode(ItemKind::VectorField);
        case Combine::Compose:
            return kf == KindCode(ItemKind::Explicit) && kg == KindCode(ItemKind::Explicit);
    }
    return false;
}

ErrorCode AddCombination(ItemArray& items, int f, int g, Combine op, FormulaTranslator& ft, int& newIndex) {
    if (!InRange(items, f) || !InRange(items, g)) return err::kSeleccioneAlgo;
    const PlotItem& F = items.Item(f);
    const PlotItem& G = items.Item(g);
    if (!CombinationAllowed(op, F.kind, G.kind)) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    // The result is a copy of f whose derivation is the operator code and whose second source is
    // g.
    Construction con = StartFrom(F, F.kind, static_cast<int16_t>(op), static_cast<int16_t>(f));
    con.item.SecondSource() = static_cast<int16_t>(g);
    if (F.kind == KindCode(ItemKind::Explicit)) {
        // An explicit result takes g's interval and lock.
        con.item.lower = G.lower, con.item.upper = G.upper, con.item.lockedInterval = G.lockedInterval;
        // A plain combination: no period, web or polynomial of f.
        con.item.raw = MakeDefaultItem(F.kind).raw;
        // g is recorded again after the raw reset.
        con.item.SecondSource() = static_cast<int16_t>(g);
    }
    if (op == Combine::Compose) {
        // Composition substitutes g's y tree for x in f's y tree: f = x² and g = x + 1 give (x +
        // 1)².
        if (!F.trees[kTreeY] || !G.trees[kTreeY]) return err::kSeleccioneAlgo;
        con.SetFormula(1, Simplified(ft, Substitute(F.trees[kTreeY].get(), {{op::kLetterX, G.trees[kTreeY].get()}})));
        return AppendConstruction(items, std::move(con), ft, newIndex);
    }
    if (op == Combine::Projection || op == Combine::Perpendicular) {
        if (!All({F.trees[0].get(), F.trees[1].get(), G.trees[0].get(), G.trees[1].get()})) return err::kSeleccioneAlgo;
        const auto dot = [](const ExprNode* a0, const ExprNode* a1, const ExprNode* b0, const ExprNode* b1) {
            return Add(Mul(Copy(a0), Copy(b0)), Mul(Copy(a1), Copy(b1)));
        };
        for (int i = 0; i < 2; ++i) {
            // Component i of the projection is ((F·G)/(G·G))·G_i. For example, F = (1, 2) and G =
            // (1, 0) give (1, 0), and the perpendicular part F − proj gives (0, 2).
            Tree ratio = Div(dot(F.trees[0].get(), F.trees[1].get(), G.trees[0].get(), G.trees[1].get()),
                             dot(G.trees[0].get(), G.trees[1].get(), G.trees[0].get(), G.trees[1].get()));
            Tree proj = Mul(std::move(ratio), Copy(G.trees[static_cast<std::size_t>(i)].get()));
            if (op == Combine::Perpendicular) proj = Sub(Copy(F.trees[static_cast<std::size_t>(i)].get()), std::move(proj));
            con.SetFormula(i, Simplified(ft, std::move(proj)));
        }
        return AppendConstruction(items, std::move(con), ft, newIndex);
    }
    // The remaining Combine values serve directly as the node's operator code.
    const op::Code code = static_cast<op::Code>(op);
    if (F.kind == KindCode(ItemKind::Implicit)) {
        if (!F.trees[kTreeR] || !G.trees[kTreeR]) return err::kSeleccioneAlgo;
        // Implicit curves F = 0 and G = 0 combine as 0 = F op G. This is stored as text slot 4,
        // not as a tree, and the item is marked for tracing with its restriction off.
        const Tree fg = Simplified(ft, MakeNode(code, Copy(F.trees[kTreeR].get()), Copy(G.trees[kTreeR].get())));
        con.item.texts[4] = "0=" + TreeToText(fg.get());
        con.item.NeedsTracing() = 1;
        con.item.RestrictionActive() = 0;
        return AppendConstruction(items, std::move(con), ft, newIndex);
    }
    // Every combinable slot must exist in both items; one missing slot refuses the whole
    // combination before anything is appended.
    for (int s : FormulaSlots(F.kind)) {
        const ExprNode* a = SlotTree(F, s);
        const ExprNode* b = SlotTree(G, s);
        if (!a || !b) return err::kSeleccioneAlgo;
        con.SetFormula(s, Simplified(ft, MakeNode(code, Copy(a), Copy(b))));
    }
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

ErrorCode AddTaylor(ItemArray& items, int source, int degree, std::string_view a, FormulaTranslator& ft,
                    int& newIndex) {
    if (!InRange(items, source)) return err::kSeleccioneAlgo;
    const PlotItem& src = items.Item(source);
    // Only entered items and arithmetic or composition combinations can be approximated, and this
    // is checked before room.
    if (!EnteredOrCombined(src.derivation)) return err::kNoPuedoAproximar;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    Tree at;
    // Any parse failure becomes kNoEntiendo; the parser's own code is dropped.
    if (ft.ParseFormula(a, at) != err::kOk) return err::kNoEntiendo;
    CurveTrees c;
    if (ErrorCode e = GetCurveTrees(src, ft, c)) return e;
    // The degree is checked only after a is parsed and the curve is fetched, so those errors take
    // precedence.
    if (degree < 0 || degree > 9) return err::kFueraDeLimites;
    const auto atA = [&](const ExprNode* t) { return Substitute(t, {{c.letter, at.get()}}); };
    if (src.kind == KindCode(ItemKind::Explicit)) {
        // From the innermost level out: c_k·f⁽ᵏ⁾(a) + (x − a)·(next level), c_k = 1/k!.
        std::vector<Tree> derivatives;
        derivatives.push_back(Copy(c.y.get()));
        // derivatives[k] is the k-th derivative in x, so the vector holds degree + 1 trees.
        for (int k = 1; k <= degree; ++k) derivatives.push_back(ft.Differentiate(derivatives.back().get(), op::kLetterX));
        Real factorial = 1;
        // factorial starts at degree!.
        for (int k = 1; k <= degree; ++k) factorial *= k;
        Tree poly = Mul(Num(1 / factorial), atA(derivatives[static_cast<std::size_t>(degree)].get()));
        for (int k = degree - 1; k >= 0; --k) {
            // Dividing by k + 1 turns (k+1)! into k!. Traced for degree 2: first f''(a)/2, then
            // f'(a) + (x − a)·that, then f(a) + (x − a)·that.
            factorial /= (k + 1);
            poly = Add(Mul(Num(1 / factorial), atA(derivatives[static_cast<std::size_t>(k)].get())),
                       Mul(Sub(Leaf(op::kLetterX), Copy(at.get())), std::move(poly)));
        }
        Construction con = StartFrom(src, KindCode(ItemKind::Explicit), kDerivedTaylor, static_cast<int16_t>(source));
        // The raw flags are reset to an explicit item's defaults.
        con.item.raw = MakeDefaultItem(KindCode(ItemKind::Explicit)).raw;
        con.item.taylorDegree = static_cast<int16_t>(degree);
        con.SetFormula(1, Simplified(ft, std::move(poly)));
        // Text slot 3 keeps the typed point a.
        con.item.texts[3] = std::string(a);
        return AppendConstruction(items, std::move(con), ft, newIndex);
    }
    // The tangent line (x'(a)·t + x(a), y'(a)·t + y(a)), t in [−5, 5].
    Construction con = StartFrom(src, KindCode(ItemKind::Parametric), kDerivedTangent, static_cast<int16_t>(source));
    // Degree 1 marks a tangent line; its own interval [−5, 5] is unlocked.
    con.item.taylorDegree = 1;
    con.item.lower = -5, con.item.upper = 5;
    con.item.lockedInterval = 0;
    const Tree t = Leaf(op::kLetterT);
    // In atA's results, a has replaced the parameter, so the line depends on t alone.
    con.SetFormula(0, Simplified(ft, Add(Mul(atA(c.dx.get()), Copy(t.get())), atA(c.x.get()))));
    con.SetFormula(1, Simplified(ft, Add(Mul(atA(c.dy.get()), Copy(t.get())), atA(c.y.get()))));
    con.item.texts[3] = std::string(a);
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

ErrorCode AddTracePoint(ItemArray& items, int source, std::string_view parameter, FormulaTranslator& ft,
                        int& newIndex) {
    if (!InRange(items, source)) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    Tree at;
    // Unlike AddTaylor, this returns the parser's own error code.
    if (ErrorCode e = ft.ParseFormula(parameter, at)) return e;
    const PlotItem& src = items.Item(source);
    CurveTrees c;
    if (ErrorCode e = GetCurveTrees(src, ft, c)) return e;
    Construction con = StartFrom(src, KindCode(ItemKind::Point), kDerivedTracePoint, static_cast<int16_t>(source));
    // The point's coordinates are the curve's x and y with the parameter replaced by the parsed
    // value.
    con.SetFormula(0, Simplified(ft, Substitute(c.x.get(), {{c.letter, at.get()}})));
    con.SetFormula(1, Simplified(ft, Substitute(c.y.get(), {{c.letter, at.get()}})));
    con.item.texts[3] = std::string(parameter);
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

TraceValues TraceAt(const PlotItem& item, FormulaTranslator& ft, Real v) {
    TraceValues out;
    CurveTrees c;
    // Any failure leaves defined false and every value at 0.
    if (GetCurveTrees(item, ft, c)) return out;
    CurvePoint p;
    if (!EvaluateCurvePoint(c, ft, v, p)) return out;
    out.defined = true;
    out.x = p.x, out.y = p.y, out.r = p.r;
    if (!p.hasDirection) return out;
    out.speed = std::hypot(p.dx, p.dy);
    // A slope is given only when |x'| ≥ kEps, so a vertical tangent reports none.
    if (std::fabs(p.dx) >= kEps) out.hasSlope = true, out.slope = p.dy / p.dx;
    Tree ddx = item.kind == KindCode(ItemKind::Explicit) ? Num(0) : ft.Differentiate(c.dx.get(), c.letter);
    Tree ddy = ft.Differentiate(c.dy.get(), c.letter);
    SlotGuard guard(ft, c.letter);
    Real xx, yy;
    // ddy is read with EvaluateReal, using the parameter slot as EvaluateAt left it, and curvature
    // also needs speed ≥ kEps. Example, a circle of radius 2 at t = 0: x' = 0, y' = 2, x'' = −2
    // and y'' = 0 give (0 − 2·(−2))/2³ = 0.5.
    if (EvaluateAt(ft, ddx.get(), c.letter, v, xx) && EvaluateReal(ft, ddy.get(), yy) && out.speed >= kEps) {
        out.hasCurvature = true;
        out.curvature = (p.dx * yy - p.dy * xx) / (out.speed * out.speed * out.speed);
    }
    return out;
}

namespace {

bool PointCoordinates(const PlotItem& p, FormulaTranslator& ft, Real& x, Real& y) {
    if (p.kind != KindCode(ItemKind::Point) || !p.trees[0]) return false;
    // Complex-form points hold x + iy in tree 0, and the coordinates are read from its real and
    // imaginary parts.
    if (p.ComplexForm() || p.PointForm() == 4) {
        if (!ft.EvaluateTree(p.trees[0].get())) return false;
        x = p.trees[0]->value.re, y = p.trees[0]->value.im;
        return std::isfinite(x) && std::isfinite(y);
    }
    Real a, b;
    if (!EvaluateReal(ft, p.trees[0].get(), a) || !EvaluateReal(ft, p.trees[1].get(), b)) return false;
    // Polar points hold (r, θ); for example, r = 2 and θ = 0 give (2, 0).
    if (p.PolarForm() || p.PointForm() == 1)
        x = a * std::cos(b), y = a * std::sin(b);
    else
        x = a, y = b;
    return true;
}

}  // namespace

bool PointDistance(const PlotItem& p, const PlotItem& q, FormulaTranslator& ft, Real& distance) {
    Real x1, y1, x2, y2;
    if (!PointCoordinates(p, ft, x1, y1) || !PointCoordinates(q, ft, x2, y2)) return false;
    distance = std::hypot(x2 - x1, y2 - y1);
    return true;
}

std::vector<Real> ParseNumberList(std::string_view text) {
    std::vector<Real> out;
    std::size_t i = 0;
    const auto part = [](char ch) { return ch == '-' || ch == '.' || std::isdigit(static_cast<unsigned char>(ch)); };
    // The 128 cap is checked at every character, so text after the 128th number is ignored.
    while (i < text.size() && out.size() < kMaxListNumbers) {
        if (!part(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && part(text[i])) ++i;
        const std::string word(text.substr(start, i - start));
        // With no point or one point, find and rfind agree, so this is true only for two or more
        // points.
        const bool twoPoints = word.find('.') != word.rfind('.');
        const bool innerMinus = word.find('-', 1) != std::string::npos;
        const bool digits = word.find_first_of("0123456789") != std::string::npos;
        // Example: "1.5, -2 3.4.5 5-3 -" gives 1.5 and −2. The word 3.4.5 has two points, 5-3 has
        // an inner minus, and '-' has no digit.
        if (twoPoints || innerMinus || !digits) continue;
        // strtold reads the whole accepted word, which can carry a minus only at its start.
        out.push_back(std::strtold(word.c_str(), nullptr));
    }
    return out;
}

ErrorCode AddNumberList(ItemArray& items, int source, std::string_view numbers, int16_t pointSize, int16_t colour,
                        FormulaTranslator& ft, int& newIndex) {
    if (!InRange(items, source)) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    if (pointSize < 0 || pointSize > 100) return err::kFueraDeLimites;
    const PlotItem& src = items.Item(source);
    CurveTrees c;
    if (ErrorCode e = GetCurveTrees(src, ft, c)) return e;
    Construction con = StartFrom(src, KindCode(ItemKind::NumberList), kDerivedNumberList, static_cast<int16_t>(source));
    PlotItem& it = con.item;
    const std::vector<Real> values = ParseNumberList(numbers);
    // The values are stored in the item's reals along with their count, the source's parameter
    // letter and its interval.
    it.reals.assign(values.begin(), values.end());
    it.ListCount() = static_cast<int16_t>(values.size());
    it.ListLetter() = static_cast<int16_t>(c.letter);
    it.ListFrom() = src.lower, it.ListTo() = src.upper;
    it.penWidth = pointSize;
    // Text slot 3 is cut to kItemTextCapacity − 1 characters.
    it.texts[3] = std::string(numbers.substr(0, kItemTextCapacity - 1));
    // The curve's x and y trees are moved in as the item's formulas.
    con.SetFormula(0, std::move(c.x));
    con.SetFormula(1, std::move(c.y));
    it.texts[4] = it.texts[3];
    ErrorCode e = AppendConstruction(items, std::move(con), ft, newIndex);
    // AppendConstruction assigns the next colour, so the window's colour is set afterwards, and
    // only on success.
    if (e == err::kOk) items.Item(newIndex).colour = colour;
    return e;
}

}  // namespace zv
