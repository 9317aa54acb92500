/*
 * Turns two explicit items and a section shape into the texts of a parametric surface: x is t,
 * while y and z trace the section outline as u runs from 0 to 1. InT rewrites each item's y(x) in
 * t. Polygon and Clamp01 build piecewise-linear outlines from absolute values alone, and the
 * half-round shapes use cos and sin of π·u. CheckSolidCounts bounds the grid.
 */
#include "analysis/SectionSolid.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/TreeBuild.h"
#include "formula/TreeText.h"
#include "plot/CompileItem.h"

namespace zv {

using namespace build;

namespace {

constexpr int kMaxSolidNodes = 6000;
// The letter code after t.
constexpr op::Code kLetterU = static_cast<op::Code>(op::kLetterT + 1);

// min(max(v, 0), 1) with absolute values only: (|v| - |v - 1| + 1) / 2.
Tree Clamp01(Tree v) {
    // For v = 0.3: (0.3 − 0.7 + 1) / 2 = 0.3; v = −0.5 gives 0 and v = 2 gives 1.
    Tree shifted = Sub(Copy(v.get()), Num(1));
    return Div(Add(Sub(Abs(std::move(v)), Abs(std::move(shifted))), Num(1)), Num(2));
}

// The polygon through the corners, walked at even speed in its sides as u
// goes from 0 to 1: corner k is reached at u = k / sides.
Tree Polygon(const std::vector<const ExprNode*>& corners) {
    // Needs at least one corner. For corners (G, middle, F), sides = 2; at u = 0.5 the first term
    // has weight 1 and the second weight 0, giving middle.
    const auto sides = static_cast<Real>(corners.size() - 1);
    Tree out = Copy(corners[0]);
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        Tree along = Clamp01(Sub(Mul(Num(sides), Leaf(kLetterU)), Num(static_cast<Real>(k))));
        out = Add(std::move(out), Mul(Sub(Copy(corners[k + 1]), Copy(corners[k])), std::move(along)));
    }
    return out;
}

bool InT(const PlotItem& item, Tree& out) {
    if (item.kind != KindCode(ItemKind::Explicit) || !item.trees[kTreeY]) return false;
    const Tree t = Leaf(op::kLetterT);
    out = Substitute(item.trees[kTreeY].get(), {{op::kLetterX, t.get()}});
    return true;
}

}  // namespace

ErrorCode CheckSolidCounts(int32_t xSections, int32_t zSections) {
    if (xSections < 1 || zSections < 1) return err::kValorPositivo;
    // The node count is a 64-bit product: 59 and 99 sections give 60 · 100 = 6000 nodes, allowed,
    // while 60 and 99 give 6100, refused.
    if (static_cast<int64_t>(xSections + 1) * (zSections + 1) > kMaxSolidNodes) return err::kFueraDeLimites;
    return err::kOk;
}

ErrorCode SectionSolidTexts(const PlotItem& f, const PlotItem& g, SectionShape shape, std::string_view height,
                            bool mirror, FormulaTranslator& ft, std::array<std::string, 3>& out) {
    Tree F, G, H;
    if (!InT(f, F) || !InT(g, G)) return err::kSeleccioneAlgo;
    if (SectionUsesHeight(shape)) {
        Tree h;
        if (ErrorCode e = ft.ParseFormula(height, h)) return e;
        const Tree t = Leaf(op::kLetterT);
        H = Substitute(h.get(), {{op::kLetterX, t.get()}});
    }
    const Tree zero = Num(0);
    const Tree w = Sub(Copy(F.get()), Copy(G.get()));
    const Tree middle = Add(Copy(G.get()), Div(Copy(w.get()), Num(2)));
    // The section's height is √3/2 of the width for the equilateral triangle, h(t) when a height
    // was parsed, and otherwise the width itself, which makes the square.
    const Tree apex = shape == SectionShape::Equilateral ? Mul(Num(std::sqrt(Real(3)) / 2), Copy(w.get()))
                      : H                                ? Copy(H.get())
                                                         : Copy(w.get());
    Tree y, z;
    switch (shape) {
        case SectionShape::Square:
        case SectionShape::Rectangle:
            // Corners G, G, F, F against heights 0, apex, apex, 0 run up the side over g, across
            // the top and down over f.
            y = Polygon({G.get(), G.get(), F.get(), F.get()});
            z = Polygon({zero.get(), apex.get(), apex.get(), zero.get()});
            break;
        case SectionShape::Equilateral:
        case SectionShape::Isosceles:
            y = Polygon({G.get(), middle.get(), F.get()});
            z = Polygon({zero.get(), apex.get(), zero.get()});
            break;
        case SectionShape::Semicircle:
        case SectionShape::SemiEllipse: {
            const Tree angle = Mul(Num(std::numbers::pi_v<Real>), Leaf(kLetterU));
            // y = middle − (w/2)·cos(πu) runs from g at u = 0 to f at u = 1.
            y = Sub(Copy(middle.get()), Mul(Div(Copy(w.get()), Num(2)), Fn(op::kCos, Copy(angle.get()))));
            Tree reach = shape == SectionShape::Semicircle ? Div(Copy(w.get()), Num(2)) : Copy(H.get());
            z = Mul(std::move(reach), Fn(op::kSin, Copy(angle.get())));
            break;
        }
    }
    // The mirror image lies below, with z negated.
    if (mirror) z = Neg(std::move(z));
    out = {"t", TreeToText(y.get()), TreeToText(z.get())};
    return err::kOk;
}

}  // namespace zv
