/*
 * Builds derived items in three steps. StartFrom copies a source's record under a new kind.
 * SetFormula fills text slots from trees, so each text matches its tree. AppendConstruction
 * reserves a slot, compiles from the trees and then commits the item.
 */
#include "analysis/Construction.h"

#include "formula/TreeText.h"

namespace zv {

void Construction::SetFormula(int slot, Tree tree) {
    const auto s = static_cast<std::size_t>(slot);
    item.texts[s] = TreeToText(tree.get());
    formulas.texts[s] = item.texts[s];
    formulas.trees[s] = std::move(tree);
}

Construction StartFrom(const PlotItem& source, int16_t kind, int16_t derivation, int16_t sourceIndex) {
    Construction c;
    // Only the ItemRecord base part is copied, so buffers, texts and trees start empty.
    static_cast<ItemRecord&>(c.item) = static_cast<const ItemRecord&>(source);
    c.item.kind = kind;
    c.item.derivation = derivation;
    c.item.source = sourceIndex;
    c.item.SecondSource() = -1;
    if (kind != source.kind) {
        // A kind's own flags mean something else in another kind.
        const PlotItem fresh = MakeDefaultItem(kind);
        c.item.raw = fresh.raw;
    }
    AllocateItemBuffers(c.item);
    return c;
}

ErrorCode AppendConstruction(ItemArray& items, Construction c, FormulaTranslator& ft, int& newIndex) {
    int index = -1;
    // Adding the item first supplies the next colour and pen width; DiscardLast undoes the
    // addition if compiling fails.
    if (ErrorCode e = items.AddItem(c.item.kind, c.item.lower, c.item.upper, {}, index)) return e;
    const PlotItem& fresh = items.Item(index);
    c.item.colour = fresh.colour;
    c.item.penWidth = fresh.penWidth;
    c.item.visible = 1;
    if (ErrorCode e = CompileItem(c.item, ft, nullptr, &c.formulas)) {
        items.DiscardLast();
        return e;
    }
    items.Item(index) = std::move(c.item);
    newIndex = index;
    return err::kOk;
}

}  // namespace zv
