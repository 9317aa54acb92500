/*
 * Creates and refreshes items whose trees are computed from another item instead of being parsed
 * from their own texts. A gradient field takes the x and y partial derivatives of an implicit
 * curve's R tree. An evaluated copy takes copies of its source's trees, with one leaf code
 * replaced by a constant. Each derived item keeps its source index and its derivation kind, and
 * RebuildDerivedTrees uses these to regenerate the trees.
 */
#include "plot2d/DerivedItems.h"

#include <array>
#include <string_view>

#include "plot2d/CompileItem.h"

namespace zv {
namespace {

void GradientTrees(PlotItem& field, const PlotItem& source, FormulaTranslator& ft) {
    // All trees are freed first, so a source without an R tree leaves the field with no trees
    // rather than stale ones.
    for (Tree& t : field.trees) FreeTree(t);
    const ExprNode* f = source.trees[kTreeR].get();
    if (!f) return;
    field.trees[kTreeX] = ft.Differentiate(f, op::kLetterX);
    field.trees[kTreeY] = ft.Differentiate(f, op::kLetterY);
}

void EvaluatedTrees(PlotItem& copy, const PlotItem& source) {
    // Each tree copied from the source has every leaf with op code kindValue36 replaced by a
    // number node holding circleHi. Source trees that are absent stay absent in the copy.
    const Tree constant = NumberNode(Complex(copy.circleHi));
    for (int i = 0; i < kItemTrees; ++i) {
        copy.trees[i] = CopyTree(source.trees[i].get());
        if (copy.trees[i]) ReplaceLeaf(copy.trees[i], static_cast<op::Code>(copy.kindValue36), constant.get());
    }
}

}  // namespace

ErrorCode AddGradientField(ItemArray& items, int implicitIndex, FormulaTranslator& ft, int& newIndex) {
    // The checks run before AddItem, so on any error nothing is added and newIndex is not set
    // here.
    if (implicitIndex < 0 || implicitIndex >= items.Count()) return err::kSeleccioneAlgo;
    const PlotItem& src = items.Item(implicitIndex);
    if (src.kind != KindCode(ItemKind::Implicit) || !src.trees[kTreeR]) return err::kNoPuedoDerivar;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    // Texts only describe the field; its trees come from the curve.
    const std::string f = src.texts[2];
    // If text slot 2 holds x^2+y^2, the texts read d(x^2+y^2)/dx and d(x^2+y^2)/dy.
    const std::array<std::string, 2> texts{"d(" + f + ")/dx", "d(" + f + ")/dy"};
    const std::array<std::string_view, 2> views{texts[0], texts[1]};
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::VectorField), src.lower, src.upper, views, newIndex)) return e;
    PlotItem& field = items.Item(newIndex);
    field.derivation = kDerivedGradientField;
    // The source index and derivation are what RebuildDerivedTrees later uses to regenerate these
    // trees.
    field.source = static_cast<int16_t>(implicitIndex);
    GradientTrees(field, items.Item(implicitIndex), ft);
    field.texts[4] = DescribeItem(field);
    return err::kOk;
}

void RebuildDerivedTrees(ItemArray& items, FormulaTranslator& ft) {
    // Sources may themselves be derived, so go in dependency order: repeat
    // while something that had no trees gets them.
    for (int pass = 0; pass < items.Count() + 1; ++pass) {
        bool changed = false;
        for (int i = 0; i < items.Count(); ++i) {
            PlotItem& p = items.Item(i);
            // Items without a valid source index, and an item that names itself, are skipped.
            if (p.source < 0 || p.source >= items.Count() || p.source == i) continue;
            const PlotItem& src = items.Item(p.source);
            const bool had = p.trees[kTreeX] || p.trees[kTreeY];
            if (p.derivation == kDerivedGradientField)
                GradientTrees(p, src, ft);
            else if (p.derivation == kDerivedEvaluatedCopy)
                EvaluatedTrees(p, src);
            else
                continue;
            // Only an item going from no trees to some counts as progress. Items already filled
            // are rebuilt on every pass but do not keep the loop going.
            if (!had && (p.trees[kTreeX] || p.trees[kTreeY])) changed = true;
        }
        if (!changed) break;
    }
}

}  // namespace zv
