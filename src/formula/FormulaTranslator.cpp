#include "formula/FormulaTranslator.h"

#include <cmath>

#include "formula/ParserSteps.h"

namespace zv {

namespace {
constexpr int kSlotI = op::kLetterI - op::kAt;
constexpr int kSlotX = op::kLetterX - op::kAt;
constexpr int kSlotY = op::kLetterY - op::kAt;
constexpr int kSlotZ = op::kLetterZ - op::kAt;
}  // namespace

// Slot E gets Euler's number at construction; other slots keep the store's defaults.
FormulaTranslator::FormulaTranslator() { store_.slots[op::kLetterE - op::kAt] = Complex(std::exp(1.0L)); }

void FormulaTranslator::SetComplexMode(bool on) {
    complexMode = on;
    if (on)
        store_.slots[kSlotI] = Complex(0, 1);
    else if (store_.slots[kSlotI] == Complex(0, 1))
        store_.slots[kSlotI] = Complex();
}

ErrorCode FormulaTranslator::ParseFormula(std::string_view input, Tree& out) {
    // Reset first, so every early error return leaves `out` empty.
    out.reset();
    std::string text;
    text.reserve(parse::kMaxText + 1);
    // The passes run in this order on one text buffer; the first nonzero code is returned at once.
    if (ErrorCode e = parse::PrepareText(input, text)) return e;
    if (ErrorCode e = parse::ExpandUserFunctions(text, userFunctions_)) return e;
    if (ErrorCode e = parse::ExpandSquares(text)) return e;
    if (ErrorCode e = parse::ReadKeywords(text, complexMode)) return e;
    if (ErrorCode e = parse::RewriteSumsAndChi(text)) return e;
    parse::MarkUnaryMinus(text);
    Tree tree;
    // The tree stays local until it is simplified, so `out` is written only on success.
    if (ErrorCode e = parse::BuildTree(text, tree)) return e;
    SimplifyTree(tree);
    out = std::move(tree);
    return err::kOk;
}

// --- the variable store ---

void FormulaTranslator::AddToVariable(int slot, Real delta) {
    if (slot >= 0 && slot < VariableStore::kSlots) {
        store_.slots[slot].re += delta;
        // Adding to x or y also moves the matching part of z; adding to z does not move x or y.
        if (complexMode && slot == kSlotX) store_.slots[kSlotZ].re += delta;
        if (complexMode && slot == kSlotY) store_.slots[kSlotZ].im += delta;
    } else if (slot >= op::kHiddenFirst && slot <= op::kHiddenLast) {
        store_.hidden[slot - op::kHiddenFirst].re += delta;
    }
}

Real FormulaTranslator::GetVariable(int slot) const {
    if (slot >= 0 && slot < VariableStore::kSlots) {
        // In complex mode x and y are read from z's parts, as ReadLetter does.
        if (complexMode && slot == kSlotX) return store_.slots[kSlotZ].re;
        if (complexMode && slot == kSlotY) return store_.slots[kSlotZ].im;
        return store_.slots[slot].re;
    }
    if (slot >= op::kHiddenFirst && slot <= op::kHiddenLast) return store_.hidden[slot - op::kHiddenFirst].re;
    return 0;
}

// Only the letter slots are backed up; hidden values are not restored.
void FormulaTranslator::SaveStore() { store_.backup = store_.slots; }
void FormulaTranslator::RestoreStore() { store_.slots = store_.backup; }

}  // namespace zv
