#include "plot/RevolutionTrees.h"

#include <cmath>

#include "plot/CompileItem.h"

namespace zv {
namespace {

Tree Num(Real v) { return NumberNode(Complex(v)); }
Tree Op(op::Code code, Tree a, Tree b) { return MakeNode(code, std::move(a), std::move(b)); }
Tree Fn(op::Code fn, Tree a) { return MakeNode(fn, nullptr, std::move(a)); }

// A bound: the parameter it is tied to (1..23 = A..W), else its value.
Tree Bound(Real value, int link) {
    return link >= 1 && link <= 23 ? MakeNode(static_cast<op::Code>(op::kAt + link)) : Num(value);
}

// lo + v (hi - lo), with v the letter running over [0, 1].
Tree Stretch(Real lo, Real hi, int16_t links, op::Code v) {
    return Op(op::kAdd, Bound(lo, links % 100), Op(op::kMul, MakeNode(v), Op(op::kSub, Bound(hi, links / 100), Bound(lo, links % 100))));
}

// The tree with every leaf `letter` replaced by `by`, through a hidden slot
// so that a letter inside `by` is not replaced again.
Tree Replace(const ExprNode* tree, op::Code letter, const ExprNode* by) {
    Tree out = CopyTree(tree);
    const Tree hidden = MakeNode(op::kHiddenFirst);
    ReplaceLeaf(out, letter, hidden.get());
    ReplaceLeaf(out, op::kHiddenFirst, by);
    return out;
}

}  // namespace

op::Code ProfileVariable(const ItemRecord& item) {
    const int16_t letter = item.ProfileLetter();
    if (letter >= 1 && letter <= 26) return static_cast<op::Code>(op::kAt + letter);
    return item.ProfileKind() == KindCode(ItemKind::Explicit) ? op::kLetterX : op::kLetterT;
}

ErrorCode BuildRevolutionTrees(PlotItem& item, FormulaTranslator& ft, int& failedSlot) {
    const Real a = item.RevolutionAxisA(), b = item.RevolutionAxisB(), c = item.RevolutionAxisC();
    if (!(a * a + b * b >= kEps)) return err::kDatosInconsistentes;
    Tree px, py;
    if (ErrorCode e = ft.ParseFormula(item.texts[0], px)) {
        failedSlot = 0;
        return e;
    }
    if (ErrorCode e = ft.ParseFormula(item.texts[1], py)) {
        failedSlot = 1;
        return e;
    }
    const Tree s = Stretch(item.ArcStart(), item.ArcEnd(), item.ArcLinks(), op::kLetterT);
    const Tree theta = Stretch(item.AngleStart(), item.AngleEnd(), item.AngleLinks(), static_cast<op::Code>(op::kLetterT + 1));
    const op::Code letter = ProfileVariable(item);
    Tree x = Replace(px.get(), letter, s.get()), y = Replace(py.get(), letter, s.get());
    // The profile point P lies rho = n.P - c/|(a,b)| from the line along its
    // unit normal n; turning by theta moves it to P - rho (1 - cos theta) n
    // in the plane and rho sin theta above it.
    const Real k = 1 / std::sqrt(a * a + b * b), nx = a * k, ny = b * k;
    const auto rho = [&] {
        return Op(op::kSub, Op(op::kAdd, Op(op::kMul, Num(nx), CopyTree(x.get())), Op(op::kMul, Num(ny), CopyTree(y.get()))),
                  Num(c * k));
    };
    const auto fall = [&] { return Op(op::kSub, Num(1), Fn(op::kCos, CopyTree(theta.get()))); };
    item.trees[0] = Op(op::kSub, CopyTree(x.get()), Op(op::kMul, Num(nx), Op(op::kMul, rho(), fall())));
    item.trees[1] = Op(op::kSub, CopyTree(y.get()), Op(op::kMul, Num(ny), Op(op::kMul, rho(), fall())));
    item.trees[2] = Op(op::kMul, rho(), Fn(op::kSin, CopyTree(theta.get())));
    for (int i = 0; i < 3; ++i) ft.SimplifyTree(item.trees[i]);
    return err::kOk;
}

}  // namespace zv
