/*
 * Builds new items that are images of an existing item under a plane affine map. Each public tool
 * parses its texts, fills a PlaneMap with the map and its inverse, and calls Transform. Transform
 * first offers an explicit item to a tool-specific lambda that can keep it explicit. Otherwise
 * MapGeneral rewrites the item by kind: points and curves are pushed forward through the map,
 * while implicit, line, field and slope formulas are pulled back through the inverse. The
 * resulting Construction is appended with AppendConstruction.
 */
#include "analysis/Transformations.h"

#include <cmath>
#include <functional>

#include "analysis/Construction.h"
#include "analysis/ToolErrors.h"
#include "analysis/ItemCurves.h"
#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"
#include "formula/TreeText.h"

namespace zv {

using namespace build;

namespace {

// (x, y) -> (m[0] + m[1]x + m[2]y, m[3] + m[4]x + m[5]y), with its inverse.
struct PlaneMap {
    // Pulled and the line case read inv, so inv must really be the inverse of m.
    std::array<Tree, 6> m;
    std::array<Tree, 6> inv;
};

Tree Affine(const std::array<Tree, 6>& m, int row, const ExprNode* x, const ExprNode* y) {
    // Row 0 reads m[0..2] and row 1 reads m[3..5].
    const int o = row * 3;
    return Add(Copy(m[o].get()), Add(Mul(Copy(m[o + 1].get()), Copy(x)), Mul(Copy(m[o + 2].get()), Copy(y))));
}

// Linear part of one map, by row and column (1-based like L11).
const ExprNode* L(const std::array<Tree, 6>& m, int r, int c) { return m[(r - 1) * 3 + c].get(); }

struct Mapper {
    PlaneMap& map;
    FormulaTranslator& ft;

    // Simplifies in place and returns the same tree.
    Tree Simplified(Tree t) {
        ft.SimplifyTree(t);
        return t;
    }
    // The image of the point (x, y) under the map.
    Tree X(const ExprNode* x, const ExprNode* y) { return Simplified(Affine(map.m, 0, x, y)); }
    Tree Y(const ExprNode* x, const ExprNode* y) { return Simplified(Affine(map.m, 1, x, y)); }
    // F composed with the inverse map: F(M^-1(x, y)).
    Tree Pulled(const ExprNode* f) {
        // Substitutes the inverse image of (x, y) for x and y in f, giving F(M⁻¹(x, y)).
        const Tree x = Leaf(op::kLetterX), y = Leaf(op::kLetterY);
        const Tree ix = Affine(map.inv, 0, x.get(), y.get()), iy = Affine(map.inv, 1, x.get(), y.get());
        return Simplified(Substitute(f, {{op::kLetterX, ix.get()}, {op::kLetterY, iy.get()}}));
    }
};

// An explicit item's f without the periodic extension its compilation adds
// (the new item is made periodic again by its own compilation).
const ExprNode* ExplicitFormula(const PlotItem& p) {
    const ExprNode* f = p.trees[kTreeY].get();
    // The periodic wrapper is removed only when the item is flagged periodic. Its right operand
    // holds the formula itself.
    return f && f->op == op::kPeriodic && p.PeriodicExplicit() ? f->right.get() : f;
}

bool IsPolarPoint(const PlotItem& p) {
    return (p.kind == KindCode(ItemKind::Segment) || p.kind == KindCode(ItemKind::Point)) && p.PolarForm();
}

// The Cartesian coordinates of a segment's two ends or a point's one end.
void CartesianEnds(const PlotItem& p, Tree (&xy)[4]) {
    // Trees 0 and 1 hold the first end, and trees 2 and 3 the second.
    const int ends = p.kind == KindCode(ItemKind::Segment) ? 2 : 1;
    for (int e = 0; e < ends; ++e) {
        const ExprNode* a = p.trees[2 * e].get();
        const ExprNode* b = p.trees[2 * e + 1].get();
        if (IsPolarPoint(p)) {
            // A polar end (r, θ) becomes (r·cos θ, r·sin θ).
            xy[2 * e] = Mul(Copy(a), Fn(op::kCos, Copy(b)));
            xy[2 * e + 1] = Mul(Copy(a), Fn(op::kSin, Copy(b)));
        } else {
            xy[2 * e] = Copy(a), xy[2 * e + 1] = Copy(b);
        }
    }
}

// What the map does to each kind, when no special case applies.
ErrorCode MapGeneral(const PlotItem& src, Mapper& mp, Construction& c) {
    const int16_t kind = src.kind;
    PlotItem& it = c.item;
    // An explicit y = f(x) becomes the curve (t, f(t)) with letter 0. Other curves in t keep their
    // pair, and a parametric curve also keeps its letter.
    if (kind == KindCode(ItemKind::Explicit) || IsCurveInT(kind)) {
        // A curve in t: map its coordinate pair.
        Tree x, y;
        if (kind == KindCode(ItemKind::Explicit)) {
            x = Leaf(op::kLetterT);
            y = Substitute(ExplicitFormula(src), {{op::kLetterX, x.get()}});
            it.ParametricVariable() = 0;
        } else {
            x = Copy(src.trees[0].get()), y = Copy(src.trees[1].get());
            if (kind == KindCode(ItemKind::Parametric)) it.ParametricVariable() = src.ParametricVariable();
        }
        // The item is rejected unless All accepts both coordinate trees.
        if (!All({x.get(), y.get()})) return err::kSeleccioneAlgo;
        it.kind = KindCode(ItemKind::Parametric);
        c.SetFormula(0, mp.X(x.get(), y.get()));
        c.SetFormula(1, mp.Y(x.get(), y.get()));
        return err::kOk;
    }
    if (kind == KindCode(ItemKind::Segment) || kind == KindCode(ItemKind::Point)) {
        Tree xy[4];
        CartesianEnds(src, xy);
        const int ends = kind == KindCode(ItemKind::Segment) ? 2 : 1;
        // Points in complex form or with PointForm 4 are refused with kTiposIncompatibles.
        if (src.kind == KindCode(ItemKind::Point) && (src.ComplexForm() || src.PointForm() == 4))
            return err::kTiposIncompatibles;
        for (int e = 0; e < ends; ++e) {
            if (!All({xy[2 * e].get(), xy[2 * e + 1].get()})) return err::kSeleccioneAlgo;
            c.SetFormula(2 * e, mp.X(xy[2 * e].get(), xy[2 * e + 1].get()));
            c.SetFormula(2 * e + 1, mp.Y(xy[2 * e].get(), xy[2 * e + 1].get()));
        }
        // The mapped ends are always Cartesian, so the polar form and the point form are reset.
        it.PolarForm() = 0;
        if (kind == KindCode(ItemKind::Point)) it.PointForm() = 0;
        return err::kOk;
    }
    if (kind == KindCode(ItemKind::Implicit)) {
        if (!src.trees[kTreeR]) return err::kSeleccioneAlgo;
        Tree f = mp.Pulled(src.trees[kTreeR].get());
        // Built items carry the compiled side; "0 = F" compiles to F - (0).
        std::string side = "0=" + TreeToText(f.get());
        it.texts[4] = side;
        it.NeedsTracing() = 1;
        // An active restriction is pulled back by the same inverse map.
        if (src.RestrictionActive() && src.trees[kTreeFourth]) c.SetFormula(3, mp.Pulled(src.trees[kTreeFourth].get()));
        return err::kOk;
    }
    if (kind == KindCode(ItemKind::Line)) {
        // a·x + b·y - c composed with the inverse map is again linear.
        if (!All({src.trees[0].get(), src.trees[1].get(), src.trees[2].get()})) return err::kSeleccioneAlgo;
        const PlaneMap& m = mp.map;
        // Substituting x = i0 + L11·x + L12·y and y = i3 + L21·x + L22·y into a·x + b·y = c gives
        // x coefficient a·L11 + b·L21, y coefficient a·L12 + b·L22, and constant c − (a·i0 +
        // b·i3).
        const auto coef = [&](int col) {
            return Add(Mul(Copy(src.trees[0].get()), Copy(L(m.inv, 1, col))),
                       Mul(Copy(src.trees[1].get()), Copy(L(m.inv, 2, col))));
        };
        Tree shift = Add(Mul(Copy(src.trees[0].get()), Copy(m.inv[0].get())),
                         Mul(Copy(src.trees[1].get()), Copy(m.inv[3].get())));
        c.SetFormula(0, mp.Simplified(coef(1)));
        c.SetFormula(1, mp.Simplified(coef(2)));
        c.SetFormula(2, mp.Simplified(Sub(Copy(src.trees[2].get()), std::move(shift))));
        return err::kOk;
    }
    if (kind == KindCode(ItemKind::VectorField) || kind == KindCode(ItemKind::Recursion)) {
        if (src.ComplexForm()) return err::kTiposIncompatibles;
        if (!All({src.trees[0].get(), src.trees[1].get()})) return err::kSeleccioneAlgo;
        // A recursion is composed with the whole affine map. A field's vectors get only the linear
        // part, because vectors are not shifted.
        const Tree f1 = mp.Pulled(src.trees[0].get()), f2 = mp.Pulled(src.trees[1].get());
        if (kind == KindCode(ItemKind::Recursion)) {
            // M(R(M^-1 p))
            c.SetFormula(0, mp.X(f1.get(), f2.get()));
            c.SetFormula(1, mp.Y(f1.get(), f2.get()));
        } else {
            // L·F(M^-1 p)
            const PlaneMap& m = mp.map;
            c.SetFormula(0, mp.Simplified(Add(Mul(Copy(L(m.m, 1, 1)), Copy(f1.get())), Mul(Copy(L(m.m, 1, 2)), Copy(f2.get())))));
            c.SetFormula(1, mp.Simplified(Add(Mul(Copy(L(m.m, 2, 1)), Copy(f1.get())), Mul(Copy(L(m.m, 2, 2)), Copy(f2.get())))));
        }
        return err::kOk;
    }
    if (kind == KindCode(ItemKind::SlopeField)) {
        if (!src.trees[kTreeR]) return err::kSeleccioneAlgo;
        const Tree f = mp.Pulled(src.trees[kTreeR].get());
        const PlaneMap& m = mp.map;
        // The slope of the image of the direction (1, F).
        c.SetFormula(2, mp.Simplified(Div(Add(Copy(L(m.m, 2, 1)), Mul(Copy(L(m.m, 2, 2)), Copy(f.get()))),
                                          Add(Copy(L(m.m, 1, 1)), Mul(Copy(L(m.m, 1, 2)), Copy(f.get()))))));
        return err::kOk;
    }
    return err::kSeleccioneAlgo;
}

ErrorCode ParseAll(FormulaTranslator& ft, std::initializer_list<std::pair<std::string_view, Tree*>> texts) {
    int field = 1;
    for (const auto& [text, tree] : texts) {
        // An error in the k-th text, counted from 1, comes back as 1000·k + e. Example: the second
        // text failing with code e returns 2000 + e.
        if (ErrorCode e = ft.ParseFormula(text, *tree)) return 1000 * field + e;
        ++field;
    }
    return err::kOk;
}

void SetMap(std::array<Tree, 6>& m, Tree m0, Tree m1, Tree m2, Tree m3, Tree m4, Tree m5) {
    m = {std::move(m0), std::move(m1), std::move(m2), std::move(m3), std::move(m4), std::move(m5)};
}

void CopyMap(const std::array<Tree, 6>& from, std::array<Tree, 6>& to) {
    // Used for maps that are their own inverse.
    for (int i = 0; i < 6; ++i) to[static_cast<std::size_t>(i)] = Copy(from[static_cast<std::size_t>(i)].get());
}

bool ValidSource(const ItemArray& items, int source) { return source >= 0 && source < items.Count(); }

// Applies the map, with the special cases of explicit items handled by `keepExplicit`.
ErrorCode Transform(ItemArray& items, int source, PlaneMap& map, int16_t code,
                    const std::function<bool(const PlotItem&, Construction&, Mapper&)>& keepExplicit,
                    FormulaTranslator& ft, int& newIndex) {
    if (!ValidSource(items, source)) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    const PlotItem& src = items.Item(source);
    Construction c = StartFrom(src, src.kind, code, static_cast<int16_t>(source));
    Mapper mp{map, ft};
    // keepExplicit may be empty. If it returns false, the item goes through the general mapping
    // below.
    if (src.kind == KindCode(ItemKind::Explicit) && src.trees[kTreeY] && keepExplicit && keepExplicit(src, c, mp)) {
        // stays explicit
    } else {
        const int16_t kind = src.kind == KindCode(ItemKind::Explicit) || IsCurveInT(src.kind)
                                 ? KindCode(ItemKind::Parametric)
                                 : src.kind;
        // The construction is restarted, because StartFrom above used the source's kind.
        if (kind != src.kind) c = StartFrom(src, kind, code, static_cast<int16_t>(source));
        if (ErrorCode e = MapGeneral(src, mp, c)) return e;
    }
    return AppendConstruction(items, std::move(c), ft, newIndex);
}

}  // namespace

bool CanReflect(int16_t kind) {
    return (kind >= 201 && kind <= 205) || (kind >= 208 && kind <= 212);
}

bool CanTranslate(int16_t kind) {
    return kind == 201 || kind == 203 || kind == 204 || kind == 205 || kind == 208 || kind == 209;
}

ErrorCode ReflectItem(ItemArray& items, int source, Mirror mirror, std::string_view a, std::string_view b,
                      std::string_view c, bool showLine, FormulaTranslator& ft, int& newIndex) {
    if (source < 0 || source >= items.Count() || !CanReflect(items.Item(source).kind)) return err::kSeleccioneAlgo;
    // Room for two items is needed when the mirror line will also be added.
    if (!items.HasRoom(showLine ? 2 : 1)) return err::kNoHayEspacio;
    PlaneMap map;
    // Views of literals or of the caller's texts, which outlive this call.
    std::string_view lineTexts[3];
    switch (mirror) {
        case Mirror::XAxis:
            // The x-axis reflection is (x, y) → (x, −y). Each map is listed as constant, x
            // coefficient, y coefficient, per row.
            SetMap(map.m, Num(0), Num(1), Num(0), Num(0), Num(0), Num(-1));
            lineTexts[0] = "0", lineTexts[1] = "1", lineTexts[2] = "0";
            break;
        case Mirror::YAxis:
            SetMap(map.m, Num(0), Num(-1), Num(0), Num(0), Num(0), Num(1));
            lineTexts[0] = "1", lineTexts[1] = "0", lineTexts[2] = "0";
            break;
        case Mirror::Diagonal:
            SetMap(map.m, Num(0), Num(0), Num(1), Num(0), Num(1), Num(0));
            lineTexts[0] = "1", lineTexts[1] = "-1", lineTexts[2] = "0";
            break;
        case Mirror::Line: {
            Tree A, B, C;
            if (ErrorCode e = ParseAll(ft, {{a, &A}, {b, &B}, {c, &C}})) return e;
            Real av = 0, bv = 0;
            // A line with A² + B² below kEps has no direction. This is also returned when A or B
            // cannot be evaluated to a real number.
            if (!EvaluateReal(ft, A.get(), av) || !EvaluateReal(ft, B.get(), bv) || av * av + bv * bv < kEps)
                return err::kDatosInconsistentes;
            const auto s = [&] { return Add(Square(Copy(A.get())), Square(Copy(B.get()))); };
            const auto over = [&](Tree t) { return Div(std::move(t), s()); };
            // Reflection across A·x + B·y = C is x′ = [2AC + (B² − A²)x − 2AB·y]/s and y′ = [2BC −
            // 2AB·x + (A² − B²)y]/s. Example: A = 0, B = 1, C = 2 gives x′ = x and y′ = 4 − y.
            SetMap(map.m, over(Mul(Num(2), Mul(Copy(A.get()), Copy(C.get())))),
                   over(Sub(Square(Copy(B.get())), Square(Copy(A.get())))),
                   over(Neg(Mul(Num(2), Mul(Copy(A.get()), Copy(B.get()))))),
                   over(Mul(Num(2), Mul(Copy(B.get()), Copy(C.get())))),
                   over(Neg(Mul(Num(2), Mul(Copy(A.get()), Copy(B.get()))))),
                   over(Sub(Square(Copy(A.get())), Square(Copy(B.get())))));
            lineTexts[0] = a, lineTexts[1] = b, lineTexts[2] = c;
            break;
        }
    }
    CopyMap(map.m, map.inv);  // a reflection is its own inverse
    // The code is offset by the enumerator's position, so Mirror's order must match the order of
    // the derivation codes.
    const int16_t code = static_cast<int16_t>(kDerivedReflectXAxis + static_cast<int>(mirror));
    const auto keep = [mirror](const PlotItem& src, Construction& con, Mapper& mp) {
        const ExprNode* f = ExplicitFormula(src);
        if (mirror == Mirror::XAxis) {
            // Reflecting in the x-axis keeps the item explicit as y = −f(x).
            con.SetFormula(1, mp.Simplified(Neg(Copy(f))));
            return true;
        }
        // Diagonal and general-line reflections return false, so an explicit item becomes a
        // parametric curve.
        if (mirror != Mirror::YAxis) return false;
        const Tree minusX = Neg(Leaf(op::kLetterX));
        con.SetFormula(1, mp.Simplified(Substitute(f, {{op::kLetterX, minusX.get()}})));
        // The interval is mirrored: [1, 3] becomes [−3, −1]. A period [p, p + L) becomes one
        // starting at −(p + L).
        con.item.lower = -src.upper, con.item.upper = -src.lower;
        if (src.PeriodicExplicit()) con.item.PeriodStart() = -(src.PeriodStart() + src.PeriodLength());
        return true;
    };
    if (ErrorCode e = Transform(items, source, map, code, keep, ft, newIndex)) return e;
    if (!showLine) return err::kOk;
    int line = -1;
    const std::array<std::string_view, 3> texts{lineTexts[0], lineTexts[1], lineTexts[2]};
    // The mirror line is built from the same texts over [−5, 5], and its source is the reflected
    // item. The reflected item has already been appended at this point.
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::Line), -5, 5, texts, line)) return e;
    PlotItem& l = items.Item(line);
    l.derivation = kDerivedMirrorLine;
    l.source = static_cast<int16_t>(newIndex);
    if (ErrorCode e = CompileItem(l, ft)) {
        items.DiscardLast();
        return e;
    }
    return err::kOk;
}

ErrorCode RotateItem(ItemArray& items, int source, bool halfTurn, std::string_view angle, std::string_view cx,
                     std::string_view cy, FormulaTranslator& ft, int& newIndex) {
    if (source < 0 || source >= items.Count() || !CanReflect(items.Item(source).kind)) return err::kSeleccioneAlgo;
    Tree A, B, T;
    // A half turn parses the text "pi", so T always parses. The half-turn branch builds its map
    // without T.
    if (ErrorCode e = ParseAll(ft, {{cx, &A}, {cy, &B}, {halfTurn ? std::string_view("pi") : angle, &T}})) return e;
    PlaneMap map;
    const auto rotation = [&](std::array<Tree, 6>& m, bool inverse) {
        const auto cs = [&] { return Fn(op::kCos, Copy(T.get())); };
        const auto sn = [&] { return inverse ? Neg(Fn(op::kSin, Copy(T.get()))) : Fn(op::kSin, Copy(T.get())); };
        // a + (x - a)cos - (y - b)sin, b + (x - a)sin + (y - b)cos
        const auto a = [&] { return Copy(A.get()); };
        const auto b = [&] { return Copy(B.get()); };
        // Rotation about (a, b): the constant in x′ is a − a·cos θ + b·sin θ. The inverse negates
        // sin, which gives the rotation by −θ.
        SetMap(m, Add(a(), Sub(Mul(sn(), b()), Mul(cs(), a()))), cs(), Neg(sn()),
               Sub(b(), Add(Mul(sn(), a()), Mul(cs(), b()))), sn(), cs());
    };
    if (halfTurn) {
        // (x, y) → (2a − x, 2b − y), which is its own inverse.
        SetMap(map.m, Mul(Num(2), Copy(A.get())), Num(-1), Num(0), Mul(Num(2), Copy(B.get())), Num(0), Num(-1));
        CopyMap(map.m, map.inv);
    } else {
        rotation(map.m, false);
        rotation(map.inv, true);
    }
    const int16_t code = halfTurn ? kDerivedHalfTurn : kDerivedRotation;
    const auto keep = [halfTurn, &A, &B, &ft](const PlotItem& src, Construction& con, Mapper& mp) {
        if (!halfTurn) return false;
        // y = 2b - f(2a - x)
        const Tree mirrored = Sub(Mul(Num(2), Copy(A.get())), Leaf(op::kLetterX));
        con.SetFormula(1, mp.Simplified(Sub(Mul(Num(2), Copy(B.get())),
                                            Substitute(ExplicitFormula(src), {{op::kLetterX, mirrored.get()}}))));
        Real a = 0;
        if (EvaluateReal(ft, A.get(), a)) {
            // The interval is mirrored about a. Example: a = 1 turns [0, 3] into [−1, 2]. When A
            // is not a real number, the interval stays as StartFrom set it.
            con.item.lower = 2 * a - src.upper, con.item.upper = 2 * a - src.lower;
            if (src.PeriodicExplicit()) con.item.PeriodStart() = 2 * a - (src.PeriodStart() + src.PeriodLength());
        }
        return true;
    };
    return Transform(items, source, map, code, keep, ft, newIndex);
}

ErrorCode TranslateItem(ItemArray& items, int source, std::string_view a, std::string_view b, FormulaTranslator& ft,
                        int& newIndex) {
    if (source < 0 || source >= items.Count() || !CanTranslate(items.Item(source).kind)) return err::kSeleccioneAlgo;
    // Polar points and segments cannot be translated.
    if (IsPolarPoint(items.Item(source))) return err::kTiposIncompatibles;
    Tree A, B;
    if (ErrorCode e = ParseAll(ft, {{a, &A}, {b, &B}})) return e;
    // Offsets that depend on x or y would not give a fixed shift, so they are rejected.
    if (DependsOnXY(A.get()) || DependsOnXY(B.get())) return err::kDatosInconsistentes;
    PlaneMap map;
    // The map is (x + a, y + b), and its inverse is (x − a, y − b).
    SetMap(map.m, Copy(A.get()), Num(1), Num(0), Copy(B.get()), Num(0), Num(1));
    SetMap(map.inv, Neg(Copy(A.get())), Num(1), Num(0), Neg(Copy(B.get())), Num(0), Num(1));
    const auto keep = [&A, &B, &ft](const PlotItem& src, Construction& con, Mapper& mp) {
        // f(x - a) + b; a locked interval and the period move with it.
        const Tree shifted = Sub(Leaf(op::kLetterX), Copy(A.get()));
        con.SetFormula(1, mp.Simplified(Add(Substitute(ExplicitFormula(src), {{op::kLetterX, shifted.get()}}),
                                            Copy(B.get()))));
        Real av = 0;
        if (EvaluateReal(ft, A.get(), av)) {
            // Example: a = 2 turns [0, 3] into [2, 5]. The interval is left unchanged when A is
            // not a real number.
            con.item.lower = src.lower + av, con.item.upper = src.upper + av;
            if (src.PeriodicExplicit()) con.item.PeriodStart() = src.PeriodStart() + av;
        }
        return true;
    };
    return Transform(items, source, map, kDerivedTranslation, keep, ft, newIndex);
}

}  // namespace zv
