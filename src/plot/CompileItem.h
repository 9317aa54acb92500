#pragma once
// Turns an item's typed texts into the trees the drawers evaluate, and its
// description. No window is involved: the caller passes its translator.
#include <array>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

// Tree positions (the item's owned slots 12..18).
inline constexpr int kTreeX = 0;        // x or x(t)
inline constexpr int kTreeY = 1;        // y, f(x) or y(t)
inline constexpr int kTreeR = 2;        // r of polar forms; third formula
inline constexpr int kTreeFourth = 3;   // fourth formula, restriction
inline constexpr int kTreeDX = 4;       // x'(t); implicit dF/dx; segments: x(t)
inline constexpr int kTreeDY = 5;       // y'(t), f'(x); implicit dF/dy; segments: y(t)
inline constexpr int kTreeDerived = 6;  // lines: ax + by - c

// The letter an item's curve runs along: x for explicit items, t for polar
// and parametric ones (a parametric item may name another letter, ParametricVariable).
op::Code CurveVariable(const ItemRecord& item);

// Formulas parsed already (by the equation dialog's OK), by text slot, with
// the text each was parsed from.
struct ParsedTexts {
    std::array<std::string, kItemTexts> texts;
    std::array<Tree, kItemTexts> trees;
};

// Rebuilds every tree of the item from its texts and the description in text
// slot 4. Returns 0 or the parse error of the first failing text; then
// `failedSlot` (when given) receives that text slot and the trees of the item
// are left empty. Gradient fields, evaluated copies and derivatives keep the
// trees their source gave them. A slot whose text `parsed` holds a tree for
// takes that tree (once) instead of parsing the text again.
ErrorCode CompileItem(PlotItem& item, FormulaTranslator& ft, int* failedSlot = nullptr,
                      ParsedTexts* parsed = nullptr);

// The implicit equation "left=right" as the text the item compiles:
// "right-(left)". 112 without "=" or without anything after it; 116 when the
// equation is longer than 252 characters.
ErrorCode ImplicitEquationText(std::string_view equation, std::string& out);

// True when the tree has a node with that code.
bool TreeContains(const ExprNode* tree, op::Code code);

// The one-line description of an item (text slot 4 of most kinds).
std::string DescribeItem(const PlotItem& item);

}  // namespace zv
