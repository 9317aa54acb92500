/*
 * Creates and refreshes plot items whose expression trees are computed from another item instead
 * of compiled from typed text: derivatives of curves, gradient fields of implicit curves and
 * evaluated copies. AddDerivative and AddGradientField append the new item to the ItemArray. They
 * record its derivation code and source index, then build its trees through the helpers in the
 * anonymous namespace; AddDerivative hands implicit sources over to AddGradientField.
 * RebuildDerivedTrees runs the same helpers again for derived items later on, so those helpers are
 * called on items that already hold trees.
 */
#include "plot/DerivedItems.h"

#include <array>
#include <string_view>

#include "formula/TreeText.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

// Frees every tree of the field first, so a source without an R tree leaves the field with none.
// Otherwise X and Y become the derivatives of the source's R tree by x and by y.
void GradientTrees(PlotItem& field, const PlotItem& source, FormulaTranslator& ft) {
    for (Tree& t : field.trees) FreeTree(t);
    const ExprNode* f = source.trees[kTreeR].get();
    if (!f) return;
    field.trees[kTreeX] = ft.Differentiate(f, op::kLetterX);
    field.trees[kTreeY] = ft.Differentiate(f, op::kLetterY);
}

// Copies each source tree and passes it to ReplaceLeaf with the code from EvaluatedCopyParameter
// and one number node holding EvaluatedCopyValue. An empty source slot leaves the copy's slot
// empty.
void EvaluatedTrees(PlotItem& copy, const PlotItem& source) {
    const Tree constant = NumberNode(Complex(copy.EvaluatedCopyValue()));
    for (int i = 0; i < kItemTrees; ++i) {
        copy.trees[i] = CopyTree(source.trees[i].get());
        if (copy.trees[i]) ReplaceLeaf(copy.trees[i], static_cast<op::Code>(copy.EvaluatedCopyParameter()), constant.get());
    }
}

// Each formula of a curve differentiated by the curve's variable: y = f(x)
// gives y = f'(x), r = f(t) gives r = f'(t), (x(t), y(t)) gives the velocity
// (x'(t), y'(t)). The texts are written from the trees, for the description
// and the dialog only.
void DerivativeTrees(PlotItem& d, const PlotItem& source, FormulaTranslator& ft) {
    for (Tree& t : d.trees) FreeTree(t);
    const op::Code v = CurveVariable(source);
    // derive writes nothing when the source slot is empty. It reports whether the target slot
    // ended up with a tree, which lets each kind branch stop early.
    const auto derive = [&](int from, int to) {
        if (source.trees[from]) d.trees[to] = ft.Differentiate(source.trees[from].get(), v);
        return d.trees[to] != nullptr;
    };
    if (d.kind == KindCode(ItemKind::Explicit)) {
        if (!derive(kTreeY, kTreeY)) return;
        // An explicit derivative keeps the plain letter x as its X tree, so it is drawn as (x,
        // f'(x)).
        d.trees[kTreeX] = MakeNode(op::kLetterX);
        d.texts[1] = TreeToText(d.trees[kTreeY].get());
    } else if (d.kind == KindCode(ItemKind::Polar)) {
        if (!derive(kTreeR, kTreeR)) return;
        const ExprNode* r = d.trees[kTreeR].get();
        // The polar derivative also gets Cartesian trees r'(v)·cos v and r'(v)·sin v, each built
        // on its own copy of the derived R tree.
        d.trees[kTreeX] = MakeNode(op::kMul, CopyTree(r), MakeNode(op::kCos, nullptr, MakeNode(v)));
        d.trees[kTreeY] = MakeNode(op::kMul, CopyTree(r), MakeNode(op::kSin, nullptr, MakeNode(v)));
        d.texts[2] = TreeToText(r);
    } else {
        if (!derive(kTreeX, kTreeX) || !derive(kTreeY, kTreeY)) return;
        d.texts[0] = TreeToText(d.trees[kTreeX].get());
        d.texts[1] = TreeToText(d.trees[kTreeY].get());
    }
    // Every kind gets a DY tree, the Y tree differentiated once more by the curve variable. The
    // explicit kind gets no DX tree, since its X tree is only the variable.
    if (d.kind != KindCode(ItemKind::Explicit))
        d.trees[kTreeDX] = ft.Differentiate(d.trees[kTreeX].get(), v);
    d.trees[kTreeDY] = ft.Differentiate(d.trees[kTreeY].get(), v);
    d.texts[4] = DescribeItem(d);
}

bool IsCurveKind(int16_t kind) {
    return kind == KindCode(ItemKind::Explicit) || kind == KindCode(ItemKind::Polar) ||
           kind == KindCode(ItemKind::Parametric);
}

}  // namespace

ErrorCode AddDerivative(ItemArray& items, int index, FormulaTranslator& ft, int& newIndex) {
    // An index outside the array means nothing usable is selected.
    if (index < 0 || index >= items.Count()) return err::kSeleccioneAlgo;
    const PlotItem& src = items.Item(index);
    if (src.kind == KindCode(ItemKind::Implicit)) return AddGradientField(items, index, ft, newIndex);
    // A source counts as compiled when it has a Y tree; a polar source also needs its R tree.
    const bool compiled = src.trees[kTreeY] && (src.kind != KindCode(ItemKind::Polar) || src.trees[kTreeR]);
    if (!IsCurveKind(src.kind) || !compiled) return err::kNoPuedoDerivar;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    if (ErrorCode e = items.AddItem(src.kind, src.lower, src.upper, {}, newIndex)) return e;
    PlotItem& d = items.Item(newIndex);
    // The source is looked up again by index instead of through src, which was taken before
    // AddItem changed the array.
    const PlotItem& source = items.Item(index);
    d.derivation = kDerivedDerivative;
    d.source = static_cast<int16_t>(index);
    // The same stretch of the curve: its variable, interval and period.
    d.ParametricVariable() = source.kind == KindCode(ItemKind::Parametric) ? source.ParametricVariable() : int16_t{0};
    d.lockedInterval = source.lockedInterval;
    // A periodic explicit source passes its period on unless it is polynomial, so the derivative
    // repeats over the same stretch.
    if (source.kind == KindCode(ItemKind::Explicit) && source.PeriodicExplicit() && !source.IsPolynomial()) {
        d.PeriodicExplicit() = 1;
        d.PeriodStart() = source.PeriodStart();
        d.PeriodLength() = source.PeriodLength();
    }
    DerivativeTrees(d, source, ft);
    return err::kOk;
}

ErrorCode AddGradientField(ItemArray& items, int implicitIndex, FormulaTranslator& ft, int& newIndex) {
    if (implicitIndex < 0 || implicitIndex >= items.Count()) return err::kSeleccioneAlgo;
    const PlotItem& src = items.Item(implicitIndex);
    if (src.kind != KindCode(ItemKind::Implicit) || !src.trees[kTreeR]) return err::kNoPuedoDerivar;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    // Texts only describe the field; its trees come from the curve.
    const std::string f = src.texts[2];
    // For a source text F the texts read "d(F)/dx" and "d(F)/dy". The views point into texts,
    // which lives until AddItem has returned.
    const std::array<std::string, 2> texts{"d(" + f + ")/dx", "d(" + f + ")/dy"};
    const std::array<std::string_view, 2> views{texts[0], texts[1]};
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::VectorField), src.lower, src.upper, views, newIndex)) return e;
    PlotItem& field = items.Item(newIndex);
    field.derivation = kDerivedGradientField;
    field.source = static_cast<int16_t>(implicitIndex);
    GradientTrees(field, items.Item(implicitIndex), ft);
    field.texts[4] = DescribeItem(field);
    return err::kOk;
}

// A pass builds trees for the items whose sources already have them, so a chain of n derivations
// needs n passes. The Count() + 1 limit ends the loop even when source links form a cycle.
void RebuildDerivedTrees(ItemArray& items, FormulaTranslator& ft) {
    // Sources may themselves be derived, so go in dependency order: repeat
    // while something that had no trees gets them.
    for (int pass = 0; pass < items.Count() + 1; ++pass) {
        bool changed = false;
        for (int i = 0; i < items.Count(); ++i) {
            PlotItem& p = items.Item(i);
            // Items with no source, a source index outside the array, or themselves as source are
            // skipped.
            if (p.source < 0 || p.source >= items.Count() || p.source == i) continue;
            const PlotItem& src = items.Item(p.source);
            // had records whether X or Y existed before this pass. Only a change from none to some
            // asks for another pass.
            const bool had = p.trees[kTreeX] || p.trees[kTreeY];
            if (p.derivation == kDerivedGradientField)
                GradientTrees(p, src, ft);
            else if (p.derivation == kDerivedEvaluatedCopy)
                EvaluatedTrees(p, src);
            else if (p.derivation == kDerivedDerivative && IsCurveKind(p.kind))
                DerivativeTrees(p, src, ft);
            else
                continue;
            if (!had && (p.trees[kTreeX] || p.trees[kTreeY])) changed = true;
        }
        if (!changed) break;
    }
}

}  // namespace zv
