// The dependency set and the answer to a parameter change.
#include "plot/ParameterDependency.h"

namespace zv {

namespace {

// Walks the tree with an explicit stack instead of recursion and marks every node's op code.
// Visiting order does not matter because only the set is kept.
void AddTreeCodes(const ExprNode* root, DependencySet& set) {
    std::vector<const ExprNode*> stack;
    if (root) stack.push_back(root);
    while (!stack.empty()) {
        const ExprNode* n = stack.back();
        stack.pop_back();
        // The & 0xFF keeps the index inside the set's 256 bits.
        set.set(static_cast<std::size_t>(n->op) & 0xFF);
        for (const Tree* t : {&n->left, &n->right, &n->third, &n->extra})
            if (*t) stack.push_back(t->get());
    }
}

// A text that is empty or fails to parse adds nothing, so parameters in a broken formula are not
// recorded.
void AddTextCodes(std::string_view text, FormulaTranslator& ft, DependencySet& set) {
    if (text.empty()) return;
    Tree tree;
    if (ft.ParseFormula(text, tree) == err::kOk) AddTreeCodes(tree.get(), set);
}

// Slots outside the letter range add nothing. A slot inside it is marked by its letter code, the
// same bit a parsed formula sets for that parameter.
void AddSlot(int slot, DependencySet& set) {
    if (slot >= kParamFirstLetter && slot <= kParamLastLetter) set.set(static_cast<std::size_t>(ParameterLetter(slot)));
}

// Only fields and recursions have their attachment formulas scanned. Other kinds' attachments are
// skipped even when their type is above 1000.
bool CarriesFormulaAttachments(int16_t kind) {
    return kind == KindCode(ItemKind::VectorField) || kind == KindCode(ItemKind::SlopeField) ||
           kind == KindCode(ItemKind::Recursion);
}

bool IsFamilyOn(const PlotItem& item, int index) { return item.isFamily != 0 && item.familyParameter == index; }

}  // namespace

// Adds to `set` without clearing it, so calls accumulate. ItemUsesParameter passes a fresh set to
// get one item's codes alone.
void AddItemCodes(const PlotItem& item, FormulaTranslator& ft, DependencySet& set) {
    for (const Tree& t : item.trees) AddTreeCodes(t.get(), set);
    if (CarriesFormulaAttachments(item.kind))
        for (const ItemAttachment& a : item.attachments)
            if (a.type > 1000)
                for (const std::string& f : a.formulas) AddTextCodes(f, ft, set);
    // A web's seed and an integral's start may be read from a parameter.
    if (item.kind == KindCode(ItemKind::Explicit) && item.WebDefined() != 0) AddSlot(item.WebSeedSource(), set);
    if (item.kind == KindCode(ItemKind::IndefiniteIntegral)) AddSlot(item.IntegralParameter(), set);
}

std::vector<int> RegionParameters(const ShadedRegion& region) {
    std::vector<int> slots;
    // The region code packs two slots: left is (code / 9) mod 25 and right is code / 225. Code 460
    // gives left 51 mod 25 = 1 and right 2, and each is kept only if it lies in the letter range.
    const int left = (region.code / 9) % 25;
    const int right = region.code / 225;
    for (int s : {left, right})
        if (s >= kParamFirstLetter && s <= kParamLastLetter) slots.push_back(s);
    return slots;
}

// Rebuilt from scratch on each call from all items, the formula segments of evaluated texts,
// region bounds and extra letters. Nothing is cached between calls.
DependencySet BuildDependencySet(const ItemArray& items, FormulaTranslator& ft, const DependencyExtras& extras) {
    DependencySet set;
    for (int i = 0; i < items.Count(); ++i) AddItemCodes(items.Item(i), ft, set);
    for (const EvaluatedText& e : extras.evaluatedTexts)
        for (std::string_view formula : FormulaSegments(e.definition)) AddTextCodes(formula, ft, set);
    for (const ShadedRegion& r : extras.regions)
        for (int s : RegionParameters(r)) AddSlot(s, set);
    for (int s : extras.letters) AddSlot(s, set);
    return set;
}

bool DependsOnParameter(const DependencySet& set, int index) {
    // Slots outside kParamAt..kParamLastLetter always give false, so SetParameter on such a slot
    // stores the value but reports no change.
    if (index < kParamAt || index > kParamLastLetter) return false;
    return set.test(static_cast<std::size_t>(ParameterLetter(index)));
}

bool ItemUsesParameter(const PlotItem& item, FormulaTranslator& ft, int index) {
    DependencySet one;
    AddItemCodes(item, ft, one);
    return DependsOnParameter(one, index);
}

ParameterChange ParameterChanged(const DependencySet& set, const ItemArray& items, FormulaTranslator& ft, int index) {
    ParameterChange change;
    // A letter no item uses returns the empty change: no redraw and nothing sent to the dependent
    // window.
    if (!DependsOnParameter(set, index)) return change;
    change.redraw = true;
    change.toDependentWindow = true;
    // dependents gets the items whose own codes include the letter, reparsing each item's
    // attachment formulas. retrace gets every implicit item, even one that does not use the
    // letter, except a family swept by this letter.
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& item = items.Item(i);
        if (ItemUsesParameter(item, ft, index)) change.dependents.push_back(i);
        // An implicit family on this letter sweeps the letter itself.
        if (item.kind == KindCode(ItemKind::Implicit) && !IsFamilyOn(item, index)) change.retrace.push_back(i);
    }
    return change;
}

ParameterChange SetParameter(ParameterStore& store, const DependencySet& set, const ItemArray& items,
                             FormulaTranslator& ft, int index, Complex value) {
    // Out-of-range slots are ignored: nothing is stored and the empty change is returned.
    if (index < 0 || index >= kParameterSlots) return {};
    store.tables.value[static_cast<std::size_t>(index)] = value;
    // Both copies are written before answering, so a redraw that follows the answer evaluates with
    // the new value.
    ft.Store().slots[static_cast<std::size_t>(index)] = value;
    return ParameterChanged(set, items, ft, index);
}

// Copies the whole value table and nothing else from the owner's store.
void CopyValuesToDependent(const ParameterStore& owner, ParameterStore& dependent) {
    dependent.tables.value = owner.tables.value;
}

void CopyValueToDependent(const ParameterStore& owner, ParameterStore& dependent, int index) {
    if (index < 0 || index >= kParameterSlots) return;
    dependent.tables.value[static_cast<std::size_t>(index)] = owner.tables.value[static_cast<std::size_t>(index)];
}

// Modes 121..126 are kept, so 120 and 127..129 all become 125.
int16_t DependentMouseMode(int16_t mode) { return mode >= 121 && mode <= 126 ? mode : 125; }

}  // namespace zv
